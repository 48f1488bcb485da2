#pragma once

#include "app/pages/mall/ui/zlvmallhomegridcard.h"
#include "app/pages/mall/ui/zlvmallhomegridviewwidget.h"
#include "platform/core/zlvjson.h"
#include "platform/ui/zlvvirtuallist.h"
#include "platform/ui/zlvwindow.h"
#include "sections/core/uisection/zlvmallweblink.h"
#include "sections/core/uisection/zlvsectiontaparea.h"
#include "tests/network/zlvshelltestfixture.h"
#include "tests/support/zlvtestwait.h"
#include "uikit/utils/zlvorvexmessagecenter.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QStringList>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <memory>

// The mall pages' tests: the shell's fresh state against the sample service's mall, a fresh
// message centre, a 1280 x 800 window, and what the mall web links opened.
class MallTest : public ZlvShellTest {
protected:
    void SetUp() override {
        ZlvShellTest::SetUp();
        ZLVOrvexMessageCenter::resetForTesting();
        ZlvWindow::instance().setSizeForTesting(QSize(1280, 800));
        ZLVOrvexMessageCenter::shareInstance().registerMessage(QStringLiteral("kOrvex_Desktop_login_tip_key"),
                                                               nullptr,
                                                               [this](const ZlvJson &) { ++loginTips; });
    }
    void TearDown() override {
        m_window.reset();
        ZLVOrvexMessageCenter::resetForTesting();
        ZlvWindow::resetForTesting();
        ZlvShellTest::TearDown();
    }

    // The addresses the mall web links printed, oldest first.
    [[nodiscard]] static QStringList webLinks() {
        static const QString prefix = QStringLiteral("pathH5：");
        QStringList links;
        for (const QString &line : ZlvConsoleCapture::lines()) {
            if (line.startsWith(prefix))
                links << line.mid(prefix.size());
        }
        return links;
    }

    // Shows `page` filling a window of that size (the window size of ZlvWindow follows).
    template <typename Page> Page *show(Page *page, QSize size = QSize(1280, 800)) {
        m_window = std::make_unique<QWidget>();
        auto *layout = new QVBoxLayout(m_window.get());
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(page);
        m_window->resize(size);
        m_window->show();
        return page;
    }

    // `goods`, given `count` goods in the page that `scroll` scrolls, makes cards only near the
    // view (a view and a view of margin on either side, in whole rows), also once dragged to the
    // end, where the last card shows and its tap opens the goods page of `lastId`.
    static void expectCardsOnlyNearTheView(QScrollArea *scroll, ZLVMallHomeGridviewWidget *goods, int count,
                                           const QString &lastId) {
        const auto made = [scroll] {
            int shown = 0;
            for (const QWidget *card : scroll->widget()->findChildren<ZLVMallHomeGridCard *>())
                shown += card->isHidden() ? 0 : 1;
            return shown;
        };
        // Once laid out at the page's width.
        ASSERT_TRUE(QTest::qWaitFor([&] { return goods->grid()->width() > 0 && made() > 0; }, 10000));
        const int row = int(ZLVMallHomeGridviewWidget::adWidth(ZlvWindow::size().width())) + 80 +
                        ZLVMallHomeGridviewWidget::kSpacing;
        const int bound = (3 * scroll->viewport()->height() / row + 2) * goods->grid()->columns();
        EXPECT_LE(made(), bound);

        QScrollBar *bar = scroll->verticalScrollBar();
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return bar->setValue(bar->maximum()), goods->cardAt(count - 1) != nullptr; }, 10000));
        ZLVMallHomeGridCard *last = goods->cardAt(count - 1);
        ASSERT_TRUE(QTest::qWaitFor([last] { return !last->visibleRegion().isEmpty(); }, 5000));
        EXPECT_LE(made(), bound);
        const qsizetype opened = webLinks().size();
        QTest::mouseClick(last->findChild<ZlvSectionTapArea *>(), Qt::LeftButton);
        ASSERT_EQ(webLinks().size(), opened + 1);
        EXPECT_EQ(webLinks().last(), ZLVMallWebLink::goodsDetailAddress(lastId));
    }

    std::unique_ptr<QWidget> m_window;
    int loginTips = 0;
};

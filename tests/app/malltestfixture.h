#pragma once

#include "platform/core/zlvjson.h"
#include "platform/ui/zlvwindow.h"
#include "tests/network/zlvshelltestfixture.h"
#include "tests/support/zlvtestwait.h"
#include "uikit/utils/zlvorvexmessagecenter.h"

#include <QStringList>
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

    std::unique_ptr<QWidget> m_window;
    int loginTips = 0;
};

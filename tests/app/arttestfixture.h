#pragma once

#include "app/pages/home/ui/zlvhomepage.h"
#include "app/utils/zlvmainroutes.h"
#include "platform/core/zlvjson.h"
#include "platform/ui/zlvelidedlabel.h"
#include "routes/zlvmethodchannel.h"
#include "sections/core/uisection/zlvbasesectionpage.h"
#include "sections/core/uisection/zlvsectionartprogramme.h"
#include "tests/app/hometestfixture.h"
#include "tests/support/zlvhugeanswer.h"

#include <QLayoutItem>
#include <QList>
#include <QScrollArea>
#include <QScrollBar>
#include <QWidget>
#include <cmath>

// The art pages' tests: the home tests' fresh state with the main routes registered, the default
// city in the location store, and the desktop's two native-jump posts recorded.
class ArtTest : public HomeTest {
protected:
    using Json = ZlvJson;

    void SetUp() override {
        HomeTest::SetUp();
        ZLVMainRoutes::resetForTesting();
        ZLVMethodChannel::resetForTesting();
        (void)ZLVMainRoutes::instance();
        ZLVLocationManager::shareInstance().excuteUpdateData(ZLVHomePage::defaultCity());
        for (const QString &name :
             {QStringLiteral("kOrvex_Desktop_notfound_key"), QStringLiteral("kOrvex_Desktop_login_tip_key")})
            ZLVOrvexMessageCenter::shareInstance().registerMessage(
                name, nullptr, [this, name](const Json &) { nativeJumps << name; });
    }
    void TearDown() override {
        m_window.reset();
        ZLVMainRoutes::resetForTesting();
        ZLVMethodChannel::resetForTesting();
        HomeTest::TearDown();
    }

    // A root navigator over the registry's routes in a shown 1280 x 800 window.
    ZlvNavigator *startNavigator() {
        m_window = std::make_unique<QWidget>();
        auto *layout = new QVBoxLayout(m_window.get());
        layout->setContentsMargins(0, 0, 0, 0);
        m_root = new ZlvNavigator(m_window.get());
        layout->addWidget(m_root);
        m_root->setRouteTable(&ZLVRoutes::instance().routes());
        m_root->setHome([](QWidget *context) -> QWidget * { return new QWidget(context); });
        m_root->start();
        m_window->resize(1280, 800);
        m_window->show();
        return m_root;
    }
    // The page of a route pushed on the root navigator.
    template <class Page> Page *open(const QString &route, const Json &arguments = Json()) {
        if (!m_root)
            startNavigator();
        ZlvRoute *pushed = m_root->pushNamed(route, arguments);
        return pushed ? qobject_cast<Page *>(pushed->page()) : nullptr;
    }

    // The JSON bodies the service received on `path`, oldest first.
    QList<Json> sent(const QString &path) {
        QList<Json> out;
        for (const ZlvSampleRequest &request : service().requests(path))
            out.append(request.json);
        return out;
    }
    // The keys of a body, in order.
    static QStringList keysOf(const Json &body) {
        QStringList keys;
        for (const auto &[key, value] : body.items())
            keys << QString::fromStdString(key);
        return keys;
    }

    // The organisation cards under `root` that are made and stay (not on their way out).
    static QList<QWidget *> madeCards(QWidget *root) {
        QList<QWidget *> cards;
        for (QWidget *card : root->findChildren<QWidget *>(QStringLiteral("artProgrammeCard"))) {
            if (!card->isHidden())
                cards << card;
        }
        return cards;
    }
    // The made card of the organisation named `name`, or null.
    static QWidget *cardNamed(QWidget *root, const QString &name) {
        for (QWidget *card : madeCards(root)) {
            auto *label = card->findChild<ZlvElidedLabel *>(QStringLiteral("artProgrammeName"));
            if (label && label->text() == name)
                return card;
        }
        return nullptr;
    }
    // Organisation `index` of zlv::test::artOrganisations.
    static QString organisationName(int index) {
        return QString::fromStdString(zlv::test::numbered("小画家美术学堂", index));
    }

    // Organisations enough for a grid taller than an aligned layout item may be: the section
    // page's column must not cut it off there.
    static constexpr int kLongGridCount = 15000;

    // `sections` shows the `count` organisations of zlv::test::artOrganisations, a grid taller than
    // an aligned layout item may be: only the cards within its view and about a view on either side
    // are made, a tap on one opens its detail page on `navigator`, and scrolling to the end shows
    // the last.
    void expectOnlyCardsNearTheView(ZLVBaseSectionPage *sections, ZlvNavigator *navigator, int count) {
        QScrollArea *scroll = sections->scrollArea();
        QScrollBar *bar = scroll->verticalScrollBar();
        // The grid is the last section; the page makes it once it comes near.
        ZLV_WAIT_FOR((bar->setValue(bar->maximum()), sections->findChild<ZLVSectionArtProgramme *>()), 30000);
        QWidget *grid = sections->findChild<ZLVSectionArtProgramme *>();
        bar->setValue(grid->y());
        // Cards 370 at most, 10 apart across; rows 120 high, 20 apart.
        const auto fewEnough = [&] {
            const int columns = int(std::ceil(grid->width() / 380.0));
            const int rows = 3 * scroll->viewport()->height() / 140 + 2;
            return madeCards(sections).size() <= columns * rows;
        };
        const auto shownCard = [&]() -> QWidget * {
            for (QWidget *card : madeCards(sections)) {
                if (card->visibleRegion().boundingRect().size() == card->size())
                    return card;
            }
            return nullptr;
        };
        ZLV_WAIT_FOR(shownCard(), 10000);
        EXPECT_TRUE(fewEnough()) << madeCards(sections).size();

        // A tap while the list is loaded opens the tapped organisation.
        QWidget *tapped = shownCard();
        const QString name = tapped->findChild<ZlvElidedLabel *>(QStringLiteral("artProgrammeName"))->text();
        const int depth = navigator->depth();
        QTest::mouseClick(tapped, Qt::LeftButton);
        ZLV_WAIT_FOR(navigator->depth() == depth + 1, 10000);
        EXPECT_EQ(navigator->currentRoute()->name(), QStringLiteral("ZLVArtTrainingDetailPage"));
        int index = 0;
        while (index < count && organisationName(index) != name)
            ++index;
        EXPECT_EQ(navigator->currentRoute()->arguments().json, (Json{{"id", std::to_string(1000 + index)}}));
        navigator->pop();

        const auto lastShown = [&] {
            bar->setValue(bar->maximum());
            QWidget *last = cardNamed(sections, organisationName(count - 1));
            return last && !last->visibleRegion().isEmpty();
        };
        ZLV_WAIT_FOR(lastShown(), 30000)
            << " " << bar->maximum() << " " << grid->height() << " " << madeCards(sections).size();
        EXPECT_GT(grid->height(), QLAYOUTSIZE_MAX);
        EXPECT_TRUE(fewEnough()) << madeCards(sections).size();
    }

    QStringList nativeJumps;
};

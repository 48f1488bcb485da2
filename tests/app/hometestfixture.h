#pragma once

#include "app/pages/home/model/homebaritem.h"
#include "app/pages/home/ui/zlvhomepage.h"
#include "app/utils/navigatormachine.h"
#include "platform/media/zlvvlcengine.h"
#include "platform/ui/zlvnavigator.h"
#include "platform/ui/zlvroute.h"
#include "platform/ui/zlvwindow.h"
#include "routes/zlvroutes.h"
#include "tests/network/zlvshelltestfixture.h"
#include "tests/support/zlvroutetestpage.h"
#include "tests/support/zlvtestwait.h"
#include "uikit/utils/zlvlocationmanager.h"
#include "uikit/utils/zlvorvexmessagecenter.h"

#include <QStringList>
#include <QVBoxLayout>
#include <QWidget>
#include <memory>

// A server tab of that title and block index.
inline HomeBarItem homeTab(const QString &title, const QString &code) {
    HomeBarItem item;
    item.title = title;
    item.code = code;
    return item;
}

// The home screen's tests: the shell's fresh state plus fresh message centre, pane state, location
// store and route registry, a 1280 x 800 window, and the posts of "kVideoStop" and
// "kOrvex_Desktop_route_key" recorded.
class HomeTest : public ZlvShellTest {
protected:
    void SetUp() override {
        ZlvShellTest::SetUp();
        // Top video sections play through libVLC; keep it silent.
        ZlvVlcEngine::setAudioOutput(QStringLiteral("adummy"));
        resetSingletons();
        ZlvWindow::instance().setSizeForTesting(QSize(1280, 800));
        auto record = [this](const QString &name) {
            ZLVOrvexMessageCenter::shareInstance().registerMessage(name, nullptr, [this, name](ZlvJson body) {
                posts << name;
                bodies.push_back(std::move(body));
            });
        };
        record(QStringLiteral("kVideoStop"));
        record(QStringLiteral("kOrvex_Desktop_route_key"));
    }
    void TearDown() override {
        m_window.reset();
        resetSingletons();
        ZlvWindow::resetForTesting();
        ZlvShellTest::TearDown();
    }
    static void resetSingletons() {
        ZLVOrvexMessageCenter::resetForTesting();
        NavigatorMachine::resetForTesting();
        ZLVLocationManager::resetForTesting();
        ZLVRoutes::resetForTesting();
    }
    // Registered names as plain test pages, so tests see which opened where.
    static void registerRoutes(const QStringList &names) {
        ZLVRoutes::RouteMap map;
        for (const QString &name : names)
            map.emplace_back(
                name, [name](QWidget *context) -> QWidget * { return new ZlvRouteTestPage(name, context); });
        ZLVRoutes::instance().registerRoutesWithMap(map);
    }
    // The home page as the frame shows it: the first page of a root navigator in a shown window.
    ZLVHomePage *startHome(QSize size = QSize(1280, 800)) {
        ZlvWindow::instance().setSizeForTesting(size);
        registerRoutes(
            {QStringLiteral("tv/tvPlayer"), QStringLiteral("/search"), QStringLiteral("filterpage")});
        m_window = std::make_unique<QWidget>();
        auto *layout = new QVBoxLayout(m_window.get());
        layout->setContentsMargins(0, 0, 0, 0);
        m_root = new ZlvNavigator(m_window.get());
        layout->addWidget(m_root);
        m_root->setRouteTable(&ZLVRoutes::instance().routes());
        m_root->setHome([](QWidget *context) -> QWidget * { return new ZLVHomePage(context); });
        m_root->start();
        m_window->resize(size);
        m_window->show();
        return qobject_cast<ZLVHomePage *>(m_root->currentRoute()->page());
    }
    [[nodiscard]] qsizetype postsOf(const QString &name) const { return posts.count(name); }

    std::unique_ptr<QWidget> m_window;
    ZlvNavigator *m_root = nullptr;
    QStringList posts;
    std::vector<ZlvJson> bodies;
};

#pragma once

#include "platform/core/zlvjson.h"
#include "platform/ui/zlvnavigator.h"
#include "platform/ui/zlvroute.h"
#include "platform/ui/zlvwindow.h"
#include "routes/zlvmethodchannel.h"
#include "routes/zlvroutes.h"
#include "tests/network/zlvshelltestfixture.h"
#include "tests/support/zlvroutetestpage.h"
#include "tests/support/zlvtestwait.h"
#include "uikit/utils/zlvorvexmessagecenter.h"

#include <QStringList>
#include <QVBoxLayout>
#include <QWidget>
#include <memory>
#include <vector>

// The label filter and search pages' tests: the shell's fresh state, a 1280 x 800 window holding
// a navigator whose first route stands in for the home tabs, the pages under their route names,
// and every desktop message the pages post recorded with its body.
class BrowseTest : public ZlvShellTest {
protected:
    void SetUp() override {
        ZlvShellTest::SetUp();
        resetSingletons();
        ZlvWindow::instance().setSizeForTesting(QSize(1280, 800));
        for (const QString &name :
             {QStringLiteral("kOrvex_Desktop_route_key"), QStringLiteral("kOrvex_Desktop_part_goback"),
              QStringLiteral("kOrvex_Desktop_login_tip_key"),
              QStringLiteral("kOrvex_Desktop_notfound_key")}) {
            ZLVOrvexMessageCenter::shareInstance().registerMessage(name, nullptr, [this, name](ZlvJson body) {
                posts << name;
                bodies.push_back(std::move(body));
            });
        }
    }
    void TearDown() override {
        m_window.reset();
        resetSingletons();
        ZlvWindow::resetForTesting();
        ZlvShellTest::TearDown();
    }
    static void resetSingletons() {
        ZLVOrvexMessageCenter::resetForTesting();
        ZLVMethodChannel::resetForTesting();
        ZLVRoutes::resetForTesting();
    }

    // A shown window with a navigator whose first route is a stand-in; `pages` are registered.
    ZlvNavigator *startNavigator(const ZLVRoutes::RouteMap &pages) {
        ZLVRoutes::instance().registerRoutesWithMap(pages);
        m_window = std::make_unique<QWidget>();
        auto *layout = new QVBoxLayout(m_window.get());
        layout->setContentsMargins(0, 0, 0, 0);
        m_navigator = new ZlvNavigator(m_window.get());
        layout->addWidget(m_navigator);
        m_navigator->setRouteTable(&ZLVRoutes::instance().routes());
        m_navigator->setHome([](QWidget *context) -> QWidget * {
            return new ZlvRouteTestPage(QStringLiteral("home"), context);
        });
        m_navigator->start();
        m_window->resize(1280, 800);
        m_window->show();
        return m_navigator;
    }
    // The page of `name` pushed with `arguments`, once its route has settled.
    template <class Page> Page *open(const QString &name, const ZlvRouteArguments &arguments = {}) {
        ZlvRoute *route = m_navigator->pushNamed(name, arguments);
        if (!route)
            return nullptr;
        return qobject_cast<Page *>(route->page());
    }
    [[nodiscard]] qsizetype postsOf(const QString &name) const { return posts.count(name); }

    std::unique_ptr<QWidget> m_window;
    ZlvNavigator *m_navigator = nullptr;
    QStringList posts;
    std::vector<ZlvJson> bodies;
};

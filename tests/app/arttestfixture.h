#pragma once

#include "app/pages/home/ui/zlvhomepage.h"
#include "app/utils/zlvmainroutes.h"
#include "platform/core/zlvjson.h"
#include "routes/zlvmethodchannel.h"
#include "tests/app/hometestfixture.h"

#include <QList>
#include <QWidget>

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

    QStringList nativeJumps;
};

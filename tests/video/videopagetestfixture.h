#pragma once

// The detail page and the desktop player against the sample service: a silent libVLC, a shown
// window the window manager knows, a root navigator whose "tv/tvPlayer" is the real page, and the
// message-centre posts of the home screen's dialogs recorded.
#include "platform/media/zlvvlcengine.h"
#include "platform/ui/zlvnavigator.h"
#include "platform/ui/zlvroute.h"
#include "platform/ui/zlvwindow.h"
#include "platform/ui/zlvwindowmanager.h"
#include "routes/zlvroutes.h"
#include "tests/video/videotestfixture.h"
#include "uikit/utils/zlvorvexmessagecenter.h"
#include "video/pages/videodetailpage.h"
#include "video/pages/videodetailstate.h"
#include "video/pages/videodetailvm.h"
#include "video/zelvovideoroute.h"

#include <QVBoxLayout>
#include <memory>

// Generous: the first libVLC start under the sanitizers is slow. Nothing asserts on time.
constexpr int kPlayWaitMs = 60000;

class VideoPageTest : public VideoTest {
protected:
    void SetUp() override {
        VideoTest::SetUp();
        ZlvVlcEngine::setAudioOutput(QStringLiteral("adummy"));
        ZLVOrvexMessageCenter::resetForTesting();
        ZLVRoutes::resetForTesting();
        ZELVOVideoRoute::resetForTesting();
        (void)ZELVOVideoRoute::instance();
        for (const char *name : {"kOrvex_Desktop_login_tip_key", "kOrvex_Desktop_notfound_key"}) {
            const QString message = QString::fromLatin1(name);
            ZLVOrvexMessageCenter::shareInstance().registerMessage(
                message, nullptr, [this, message](const ZlvJson &) { posts << message; });
        }
    }
    void TearDown() override {
        m_window.reset();
        ZlvWindowManager::resetForTesting();
        ZlvWindow::resetForTesting();
        ZELVOVideoRoute::resetForTesting();
        ZLVRoutes::resetForTesting();
        ZLVOrvexMessageCenter::resetForTesting();
        VideoTest::TearDown();
    }

    // A shown window of `size` with a root navigator on a first page of its own.
    void showWindow(QSize size) {
        m_window = std::make_unique<QWidget>();
        auto *layout = new QVBoxLayout(m_window.get());
        layout->setContentsMargins(0, 0, 0, 0);
        m_root = new ZlvNavigator(m_window.get());
        layout->addWidget(m_root);
        m_root->setRouteTable(&ZLVRoutes::instance().routes());
        m_root->setHome([](QWidget *context) -> QWidget * { return new QWidget(context); });
        m_root->start();
        m_window->resize(size);
        ZlvWindowManager::instance().setWindow(m_window.get());
        m_window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
    }
    // Pushes the detail page with these arguments (shown at `size`) and returns its state.
    VideoDetailState *openPage(const ZlvJson &arguments, QSize size = QSize(1280, 800)) {
        if (!m_window)
            showWindow(size);
        ZlvRoute *route = m_root->pushNamed(QStringLiteral("tv/tvPlayer"), arguments);
        auto *page = route ? qobject_cast<VideoDetailPage *>(route->page()) : nullptr;
        return page ? page->state() : nullptr;
    }
    static void notifySession() { ZLVUserInfoViewModel::shareInstance().notifyListeners(); }
    static void signOut() {
        auto &session = ZLVUserInfoViewModel::shareInstance();
        session.setToken(QString());
        session.setIsVip(false);
        session.notifyListeners();
    }

    std::unique_ptr<QWidget> m_window;
    ZlvNavigator *m_root = nullptr;
    QStringList posts;
};

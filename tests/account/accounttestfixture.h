#pragma once

#include "account/mine/ui/zlvloginregister.h"
#include "account/mine/viewmodel/zlvphonenumberloginviewmodel.h"
#include "account/mine/viewmodel/zlvscancodeloginviewmodel.h"
#include "platform/core/zlvjson.h"
#include "platform/core/zlvtimer.h"
#include "platform/ui/zlvnavigator.h"
#include "platform/ui/zlvroute.h"
#include "sample-service/lib/zlvsampleaccountroutes.h"
#include "tests/network/zlvshelltestfixture.h"
#include "tests/support/zlvtestwait.h"

#include <QCoreApplication>
#include <QPointer>
#include <QVBoxLayout>
#include <QWidget>
#include <memory>

using namespace std::chrono_literals;

// The account dialogs' tests: the shell's fresh state, the poll and the countdown on the manual
// clock (they tick only when a test moves it), and a 1280 x 800 window whose root navigator shows the dialogs
// as the home screen does (over the whole window; the login dialog's close callback counted and removing
// exactly its route).
class AccountTest : public ZlvShellTest {
protected:
    // How long a test waits for the service: past the pipeline's own 10 s send and 10 s receive
    // time-outs, so that only a request the pipeline gives up on fails a test.
    static constexpr int kAnswerMs = 30000;

    void SetUp() override {
        ZlvShellTest::SetUp();
        ZlvTimer::setManualClockForTesting(true);
        m_window = std::make_unique<QWidget>();
        auto *layout = new QVBoxLayout(m_window.get());
        layout->setContentsMargins(0, 0, 0, 0);
        m_root = new ZlvNavigator(m_window.get());
        layout->addWidget(m_root);
        m_root->setHome([](QWidget *context) -> QWidget * { return new QWidget(context); });
        m_root->start();
        m_window->resize(1280, 800);
        m_window->show();
    }
    void TearDown() override {
        m_window.reset();
        ZlvTimer::setManualClockForTesting(false);
        ZlvShellTest::TearDown();
    }

    // Moves the manual clock; the requests that its ticks send are then on their way.
    static void advance(std::chrono::milliseconds time) {
        ZlvTimer::advanceForTesting(time);
        QCoreApplication::processEvents();
    }
    // Every request the client sent to `path` has had its answer (or its failure): the pipeline
    // writes the address (and the parameters' names) once when it sends and once when the answer
    // comes.
    [[nodiscard]] bool allAnswered(const QString &path) const {
        qsizetype lines = 0;
        for (const QString &line : m_console->lines())
            lines += line.startsWith(QStringLiteral("uri: ")) &&
                     (line.endsWith(path) || line.contains(path + QStringLiteral(" (parameters: ")));
        return lines == 2 * requestsTo(path);
    }

    // The scan codes that "/urm/createScanCode" hands out from now on, in turn.
    void scriptScanCodes(const ZlvJson &codes) { service().state()["scanScript"] = codes; }

    ZLVLoginRegister *openLogin() {
        ZlvDialogOptions options;
        options.fillWindow = true;
        ZlvRoute *route = m_root->pushDialog(
            [this](QWidget *context) -> QWidget * {
                const QPointer<QWidget> self(context);
                return new ZLVLoginRegister(
                    [this, self] {
                        ++closeCount;
                        if (auto *dialog = qobject_cast<ZlvRoute *>(self.data()))
                            m_root->removeRoute(dialog);
                    },
                    context);
            },
            options);
        return route ? qobject_cast<ZLVLoginRegister *>(route->page()) : nullptr;
    }
    // The page on top of the dialog's navigator.
    template <typename Page> Page *currentPage(ZLVLoginRegister *dialog) const {
        ZlvRoute *route = dialog->navigator()->currentRoute();
        return route ? qobject_cast<Page *>(route->page()) : nullptr;
    }
    [[nodiscard]] qsizetype requestsTo(const QString &path) const {
        return const_cast<AccountTest *>(this)->service().requests(path).size();
    }
    // What the client sent in its last request to `path`.
    [[nodiscard]] ZlvJson lastBody(const QString &path) const {
        const auto requests = const_cast<AccountTest *>(this)->service().requests(path);
        return requests.isEmpty() ? ZlvJson() : requests.constLast().json;
    }
    [[nodiscard]] static std::vector<std::string> keysOf(const ZlvJson &object) {
        std::vector<std::string> keys;
        if (object.is_object()) {
            for (auto it = object.begin(); it != object.end(); ++it)
                keys.push_back(it.key());
        }
        return keys;
    }
    // Waits for the session to take a login and its token to be stored.
    void waitForLogin() {
        ZLV_WAIT_FOR(ZLVUserInfoViewModel::shareInstance().isSignedIn(), kAnswerMs);
        readStoredToken();
    }
    // The stored token into `storedToken` (empty when none is), once the writes before are done.
    void readStoredToken() {
        storedToken.clear();
        bool read = false;
        ZlvKeyValueStore::instance().get(ZLVUserInfoViewModel::kTokenKey, nullptr,
                                         [this, &read](const ZlvStoreResult &result) {
                                             storedToken = result.value.value_or(QString());
                                             read = true;
                                         });
        ZLV_WAIT_FOR(read, kAnswerMs);
    }

    std::unique_ptr<QWidget> m_window;
    ZlvNavigator *m_root = nullptr;
    int closeCount = 0;
    QString storedToken;
};

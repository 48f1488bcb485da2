#include "platform/services/zlvpackageversion.h"

#include "zlvconfig.h"

#include <QCoreApplication>
#include <QTimer>

#include <optional>

namespace {
struct TestSetting {
    QString version;
    int delayMs = 0;
};
std::optional<TestSetting> g_testSetting;
} // namespace

void ZlvPackageVersion::load(const QObject *context, std::function<void(const QString &version)> done) {
    const QString version =
        g_testSetting ? g_testSetting->version : QString::fromUtf8(zlvconfig::kAppVersion);
    const int delayMs = g_testSetting ? g_testSetting->delayMs : 0;
    if (delayMs < 0 || !done)
        return;
    // The platform answers later, never inside the call. The timer dies with its context (the
    // application object when none is given), so the callback never reaches a destroyed receiver.
    const QObject *guard = context ? context : QCoreApplication::instance();
    if (!guard)
        return;
    QTimer::singleShot(delayMs, guard, [version, done = std::move(done)] { done(version); });
}

void ZlvPackageVersion::setForTesting(const QString &version, int delayMs) {
    g_testSetting = TestSetting{version, delayMs};
}

void ZlvPackageVersion::resetForTesting() {
    g_testSetting.reset();
}

// The platform's facts about the running program: its version, the device id and the wake lock.
#include "platform/services/zlvdeviceid.h"
#include "platform/services/zlvpackageversion.h"
#include "platform/services/zlvwakelock.h"

#include "zlvconfig.h"

#include <QElapsedTimer>
#include <QTest>
#include <gtest/gtest.h>

class ZlvPackageVersionTest : public ::testing::Test {
protected:
    // The version override is shared state, so it is reset after each test to keep it from
    // reaching the next one.
    void TearDown() override { ZlvPackageVersion::resetForTesting(); }
};

TEST_F(ZlvPackageVersionTest, TheVersionArrivesLaterOnTheEventLoop) {
    QObject context;
    std::optional<QString> version;
    ZlvPackageVersion::load(&context, [&](const QString &v) { version = v; });
    // The callback must not run inside load itself; it needs the event loop, which qWaitFor turns
    // for up to five seconds.
    EXPECT_FALSE(version.has_value());
    ASSERT_TRUE(QTest::qWaitFor([&] { return version.has_value(); }, 5000));
    EXPECT_EQ(*version, QString::fromUtf8(zlvconfig::kAppVersion));
}

TEST_F(ZlvPackageVersionTest, TestsSetTheVersionAndItsDelay) {
    ZlvPackageVersion::setForTesting(QStringLiteral("9.9.9"), 200);
    QObject context;
    std::optional<QString> version;
    QElapsedTimer clock;
    clock.start();
    ZlvPackageVersion::load(&context, [&](const QString &v) { version = v; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return version.has_value(); }, 5000));
    EXPECT_EQ(*version, QStringLiteral("9.9.9"));
    // The delay is 200 ms, and the lower bound of 150 leaves room for a timer that fires a little
    // early.
    EXPECT_GE(clock.elapsed(), 150);

    // Never arrives, and never reaches a context that is gone.
    int calls = 0;
    // A negative delay means the version is never delivered.
    ZlvPackageVersion::setForTesting(QStringLiteral("1.0.0"), -1);
    ZlvPackageVersion::load(&context, [&](const QString &) { ++calls; });
    ZlvPackageVersion::setForTesting(QStringLiteral("1.0.0"), 10);
    auto gone = std::make_unique<QObject>();
    ZlvPackageVersion::load(gone.get(), [&](const QString &) { ++calls; });
    // The context dies before its 10 ms are over, so its callback must be dropped.
    gone.reset();
    // Adds 100 where the other callbacks add 1, so a total of exactly 100 shows that neither of
    // them ran by then.
    ZlvPackageVersion::load(&context, [&](const QString &) { calls += 100; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return calls >= 100; }, 5000));
    EXPECT_EQ(calls, 100);
}

TEST(ZlvDeviceIdTest, EmptyOnTheDesktopUnlessATestSetsIt) {
    EXPECT_EQ(ZlvDeviceId::current(), QString());
    ZlvDeviceId::setForTesting(QStringLiteral("device-1"));
    EXPECT_EQ(ZlvDeviceId::current(), QStringLiteral("device-1"));
    // There is no fixture here, so the test itself puts the shared id back to empty.
    ZlvDeviceId::setForTesting({});
}

TEST(ZlvWakeLockTest, RecordsTheStateItWasAskedFor) {
    EXPECT_FALSE(ZlvWakeLock::enabled());
    ZlvWakeLock::enable();
    EXPECT_TRUE(ZlvWakeLock::enabled());
    ZlvWakeLock::disable();
    EXPECT_FALSE(ZlvWakeLock::enabled());
    // Switched on again so that the reset has a state to clear.
    ZlvWakeLock::enable();
    ZlvWakeLock::resetForTesting();
    EXPECT_FALSE(ZlvWakeLock::enabled());
}

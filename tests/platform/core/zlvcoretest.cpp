#include "platform/core/zlvplatform.h"
#include "platform/core/zlvservicehosts.h"
#include "platform/core/zlvvaluenotifier.h"

#include <gtest/gtest.h>

TEST(ZlvValueNotifierTest, NotifiesOnlyOnADifferentValueAndStopsWithItsContext)
{
    ZlvValueNotifier<int> value(1);
    int calls = 0;
    auto context = std::make_unique<QObject>();
    value.addListener(context.get(), [&] { ++calls; });
    value.setValue(1);
    EXPECT_EQ(calls, 0);
    value.setValue(2);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(value.value(), 2);
    context.reset();
    value.setValue(3);
    EXPECT_EQ(calls, 1);
}

TEST(ZlvPlatformTest, OverrideReachesTheDesktopTestAndTheSystemName)
{
    EXPECT_TRUE(ZlvPlatform::isDesktop());
    ZlvPlatform::setOverrideForTesting(ZlvPlatformKind::android);
    EXPECT_FALSE(ZlvPlatform::isDesktop());
    EXPECT_EQ(ZlvPlatform::operatingSystem(), QStringLiteral("android"));
    ZlvPlatform::setOverrideForTesting(ZlvPlatformKind::macos);
    EXPECT_TRUE(ZlvPlatform::isDesktop());
    ZlvPlatform::setOverrideForTesting(std::nullopt);
    EXPECT_EQ(ZlvPlatform::operatingSystem(), QStringLiteral("linux"));
}

TEST(ZlvServiceHostsTest, BasesAreHttpsAndFollowTheTestOrigin)
{
    EXPECT_TRUE(ZlvServiceHosts::apiBase().startsWith(QStringLiteral("https://")));
    ZlvServiceHosts::setOriginOverrideForTesting(QStringLiteral("https://127.0.0.1:1234"));
    EXPECT_EQ(ZlvServiceHosts::api2Base(), QStringLiteral("https://127.0.0.1:1234"));
    ZlvServiceHosts::setOriginOverrideForTesting({});
    EXPECT_NE(ZlvServiceHosts::reportBase(), QStringLiteral("https://127.0.0.1:1234"));
}

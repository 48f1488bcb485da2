// The location store: empty at start, an update replaces every field with one notification.
#include "uikit/utils/zlvlocationmanager.h"
#include "platform/core/zlvjson.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using json = ZlvJson;

namespace {

TEST(LocationManagerTest, StartsEmptyAndAPartialUpdateClearsTheOtherFieldsWithOneNotification) {
    ZLVLocationManager::resetForTesting();
    auto &location = ZLVLocationManager::shareInstance();
    EXPECT_FALSE(location.cityName() || location.cityCode() || location.lat() || location.lng());

    QSignalSpy changes(&location, &ZlvChangeNotifier::changed);
    location.excuteUpdateData(
        json{{"cityName", "长沙市"}, {"cityCode", "430100"}, {"lat", "28.239451"}, {"lng", "113.044553"}});
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(location.cityName(), std::optional<QString>(u"长沙市"_s));
    EXPECT_EQ(location.lng(), std::optional<QString>(u"113.044553"_s));

    location.excuteUpdateData(json{{"cityName", "株洲市"}});
    EXPECT_EQ(changes.count(), 2);
    EXPECT_EQ(location.cityName(), std::optional<QString>(u"株洲市"_s));
    EXPECT_FALSE(location.cityCode() || location.lat() || location.lng());

    // Values that are not texts leave their field absent rather than failing.
    location.excuteUpdateData(json{{"cityName", 5}, {"lat", nullptr}});
    EXPECT_EQ(changes.count(), 3);
    EXPECT_FALSE(location.cityName() || location.lat());
    ZLVLocationManager::resetForTesting();
}

} // namespace

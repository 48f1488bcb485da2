/*
 * Reads small JSON objects into the video records and writes them back, to pin down what counts as
 * absent, what is refused and which keys are written in which order. The readers return an
 * optional that is empty when the object is refused, so tests assert it before they look at a
 * field. Most inputs are literals inside the tests; only the clarity record is shared.
 */
#include "platform/core/zlvjson.h"
#include "tests/support/zlvjsonkeys.h"
#include "video/pages/model/copyrightexception.h"
#include "video/pages/model/eduvideoinfo.h"
#include "video/pages/model/httpresult.h"
#include "video/pages/model/itemopenvip.h"
#include "video/pages/model/itemrecommend.h"
#include "video/pages/model/itemsummary.h"
#include "video/pages/model/regioninfo.h"
#include "video/pages/model/resultlistwrapper.h"
#include "video/pages/model/resultwrapper.h"
#include "video/pages/model/videoviewproxy.h"
#include "video/pages/model/zelvobi.h"
#include "video/pages/model/zlvvideoclarity.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;
using Json = ZlvJson;

namespace {
// A complete clarity record in which even the numbers are texts. The clarity test copies it and
// spoils one key at a time.
const Json kClarity = Json::parse(R"({"bitrate":"560","definition":"HD","encrypt":"0",
    "playURL":"https://x/hd.mp4","streamType":"video","fps":"25","height":"360","jobId":"j",
    "format":"mp4","duration":"3.0","size":"151000","width":"640"})");
} // namespace

TEST(VideoRecords, OnlyAnIdLeavesEveryOtherFieldAbsentAndTheWriterEmitsSixteenKeys) {
    const auto record = VideoInfo::fromJson(Json{{"id", "v1"}});
    ASSERT_TRUE(record);
    EXPECT_EQ(record->id, u"v1"_s);
    // The lambda is called on the spot to build a record that has nothing but its id, so the
    // comparison covers the fields that are not checked by name.
    EXPECT_EQ(*record, [] {
        VideoInfo expected;
        expected.id = u"v1"_s;
        return expected;
    }());
    EXPECT_EQ(record->duration(), QString());
    const Json written = record->toJson();
    // Compares names and order together: the writer has a fixed sequence and emits keys without a
    // value too.
    EXPECT_EQ(
        zlvJsonKeys(written),
        (std::vector<std::string>{"id", "bundleId", "title", "descript", "resId", "alyId", "alyUrl", "enable",
                                  "duration", "videoType", "programIntro", "programTitle",
                                  "programCollectStatus", "playProgressIcon", "year", "vipVideoFreeTime"}));
    int nulls = 0;
    for (const auto &[key, value] : written.items())
        nulls += value.is_null() ? 1 : 0;
    // Sixteen keys less the id. duration is among the nulls, although duration() gives an empty
    // text for the same record.
    EXPECT_EQ(nulls, 15);
}

TEST(VideoRecords, NullReadsAsAbsentAndNumbersKeepTheirForm) {
    const auto record = VideoInfo::fromJson(Json::parse(
        R"({"id":null,"enable":1.5,"playNumber":1234,"vipVideoFreeTime":300,"duration":"5025.9"})"));
    ASSERT_TRUE(record);
    EXPECT_FALSE(record->id);
    ASSERT_TRUE(record->enable);
    // A fractional number is kept as it came, neither rounded nor refused, and is written back as
    // 1.5.
    EXPECT_FALSE(record->enable->isInteger());
    EXPECT_EQ(record->toJson()["enable"], Json(1.5));
    EXPECT_EQ(record->playNumber, 1234);
    // The accessor gives the formatted time, not the text that was read: 5025 whole seconds are
    // 01:23:45.
    EXPECT_EQ(record->duration(), u"01:23:45"_s);

    const auto edu = EduVideoInfo::fromJson(Json::parse(R"({"playNum":150.0,"needPay":1})"));
    ASSERT_TRUE(edu && edu->playNum);
    EXPECT_EQ(VideoViewProxy::formatPlayNum(*edu->playNum), u"150.0"_s);
    // Dumped texts are compared because 150.0 and 150 are equal as numbers; only the text shows
    // that the decimal form has survived.
    EXPECT_EQ(edu->toJson()["playNum"].dump(), "150.0");
    EXPECT_EQ(edu->toJson()["needPay"].dump(), "1");
}

// Each row: a reader, and one object it must refuse because a value has the wrong JSON kind.
TEST(VideoRecords, AValueOfTheWrongKindFailsTheWholeReading) {
    using Reader = std::function<bool(const Json &)>;
    // The readers return different record types. Wrapping each as a function from JSON to bool
    // lets one table hold them all.
    const Reader video = [](const Json &j) { return VideoInfo::fromJson(j).has_value(); };
    const Reader recommend = [](const Json &j) { return ItemRecommend::fromJson(j).has_value(); };
    const Reader edu = [](const Json &j) { return EduVideoInfo::fromJson(j).has_value(); };
    const Reader list = [](const Json &j) { return ResultListWrapper::fromJson(j).has_value(); };
    const Reader wrapper = [](const Json &j) { return ResultWrapper::fromJson(j).has_value(); };
    const Reader envelope = [](const Json &j) { return HttpResult::fromJson(j).has_value(); };
    const Reader region = [](const Json &j) { return RegionInfo::fromJson(j).has_value(); };
    const Reader coins = [](const Json &j) { return ZelvoBi::fromJson(j).has_value(); };
    // The rows fix how strict the readers are: 12.0 is refused where an integer is expected,
    // numbers and texts are not converted into each other, and one bad list entry fails the whole
    // list.
    const struct {
        const char *what;
        Reader read;
        const char *json;
    } cases[] = {
        {"integer written as decimal", video, R"({"playNumber":12.5})"},
        {"integer written as 12.0", video, R"({"vipVideoFreeTime":12.0})"},
        {"number as text", video, R"({"enable":"1"})"},
        {"text as number", video, R"({"alyId":12})"},
        {"duration as number", video, R"({"duration":600})"},
        {"flag as number", video, R"({"programCollectStatus":1})"},
        {"not an object", video, R"(["id"])"},
        {"recommendation type as text", recommend, R"({"type":"0"})"},
        {"knowledge flag as text", edu, R"({"alreadyBuy":"true"})"},
        {"goods record not an object", edu, R"({"merGoodsOfKnowledge":[]})"},
        {"goods price as text", edu, R"({"merGoodsOfKnowledge":{"salesPrice":"30"}})"},
        {"one bad list entry", list, R"({"resItems":[{"id":"a"},{"id":1}]})"},
        {"list not a list", list, R"({"resItems":{"id":"a"}})"},
        {"page number as text", list, R"({"pageNum":"1"})"},
        {"programme record not an object", wrapper, R"({"resItem":"v1"})"},
        {"code as number", envelope, R"({"msgCd":0})"},
        {"region id as text", region, R"({"userRegionID":"430100"})"},
        {"balance as text", coins, R"({"androidBal":"10"})"},
    };
    for (const auto &c : cases)
        EXPECT_FALSE(c.read(Json::parse(c.json))) << c.what;
}

TEST(VideoRecords, ResItemsAbsentDiffersFromEmpty) {
    const auto absent = ResultListWrapper::fromJson(Json::parse(R"({"total":0})"));
    const auto empty = ResultListWrapper::fromJson(Json::parse(R"({"total":0,"resItems":[]})"));
    // An explicit null is treated like a missing key, not like an empty list.
    const auto null = ResultListWrapper::fromJson(Json::parse(R"({"resItems":null})"));
    ASSERT_TRUE(absent && empty && null);
    EXPECT_FALSE(absent->resItems);
    EXPECT_FALSE(null->resItems);
    ASSERT_TRUE(empty->resItems);
    EXPECT_TRUE(empty->resItems->empty());
    // The difference survives writing: an absent list leaves its key out, and an empty one is
    // written as [].
    EXPECT_FALSE(absent->toJson().contains("resItems"));
    EXPECT_EQ(empty->toJson()["resItems"], Json::array());

    const auto wrapper = ResultWrapper::fromJson(Json::object());
    ASSERT_TRUE(wrapper);
    EXPECT_FALSE(wrapper->resItem);
    EXPECT_EQ(wrapper->toJson(), Json::object());
}

TEST(VideoRecords, KnowledgeWriterLeavesOutAMissingGoodsRecordAndKeepsSalesPromAsItCame) {
    const auto without = EduVideoInfo::fromJson(Json{{"knowledgeId", "KN1"}});
    ASSERT_TRUE(without);
    const Json written = without->toJson();
    EXPECT_FALSE(written.contains("merGoodsOfKnowledge"));
    // Fifteen keys without the goods record. The others are written even without a value, as only
    // knowledgeId was given here.
    EXPECT_EQ(written.size(), 15u);
    EXPECT_EQ(zlvJsonKeys(written).back(), "title");

    const auto with = EduVideoInfo::fromJson(Json::parse(
        R"({"knowledgeId":"KN2","merGoodsOfKnowledge":{"salesPrice":30,"salesProm":{"x":[1,"a"]}}})"));
    ASSERT_TRUE(with && with->merGoodsOfKnowledge);
    // The value under salesProm is carried through unchanged, whatever its structure, instead of
    // being read into fields.
    EXPECT_EQ(with->toJson()["merGoodsOfKnowledge"]["salesProm"], Json::parse(R"({"x":[1,"a"]})"));
    // When present, the goods record takes the ninth place among the keys and is not appended
    // after title.
    EXPECT_EQ(zlvJsonKeys(with->toJson())[8], "merGoodsOfKnowledge");
}

TEST(VideoRecords, EveryClarityKeyIsARequiredText) {
    const auto clarity = zlvvideo::ZlvVideoClarity::fromJson(kClarity);
    ASSERT_TRUE(clarity);
    EXPECT_EQ(clarity->definition, u"HD"_s);
    EXPECT_EQ(clarity->playURL, u"https://x/hd.mp4"_s);
    EXPECT_EQ(clarity->width, u"640"_s);
    // Each key is spoiled in two ways on a fresh copy, once as a number and once by removal, so a
    // refusal can only be due to that key.
    for (const auto &[key, value] : kClarity.items()) {
        Json number = kClarity;
        number[key] = 720;
        EXPECT_FALSE(zlvvideo::ZlvVideoClarity::fromJson(number)) << key;
        Json missing = kClarity;
        missing.erase(key);
        EXPECT_FALSE(zlvvideo::ZlvVideoClarity::fromJson(missing)) << key;
    }
}

TEST(VideoRecords, ListEntriesTellTheirKindAndExceptionsWriteTheirEnvelope) {
    // These numbers tell the kinds of entries in the mixed list apart, so they must stay distinct.
    EXPECT_EQ(ItemOpenVip().getItemType(), -1);
    EXPECT_EQ(ItemSummary(u"猜你喜欢"_s).getItemType(), -2);
    EXPECT_EQ(ItemRecommend().getItemType(), 0);
    EXPECT_EQ(VideoInfo().getItemType(), 1);
    EXPECT_EQ(CopyrightException().toJson(),
              (Json{{"msgCd", "VALID00011"}, {"msgInfo", "由于版权限制,当前资源暂时无法观看"}}));
    // Without details both keys are still written, with null as their value.
    EXPECT_EQ(NetworkException().toJson(), (Json{{"msgCd", nullptr}, {"msgInfo", nullptr}}));
}

// The strict art records of the detail, introduction and filter pages: number kinds, optional
// and defaulted keys, nested similar organisations, and what the writers give back.
#include "app/pages/art/model/courselist.h"
#include "app/pages/art/model/zlvartareasmodel.h"
#include "app/pages/art/model/zlvartintroducemodel.h"
#include "app/pages/art/model/zlvartorderlistmodel.h"
#include "app/pages/art/model/zlvarttrainingdetailmodel.h"
#include "platform/services/zlvjsontext.h"
#include "sample-service/lib/zlvsampledata.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Json = ZlvJson;

namespace {
// Numbers as the service writes them: the JSON text decides integer or decimal.
Json parsed(const char *text) {
    // The parse result is unwrapped unchecked, so each text passed here must be valid JSON.
    return ZlvJsonText::parse(text).value();
}

// Each test starts from sample organisations that SetUp reshapes into one valid input per record
// type. Tests copy a member and spoil one key at a time, so a failed read can be traced to that
// key.
class ArtRecordsTest : public ::testing::Test {
protected:
    void SetUp() override {
        const Json orgs = ZlvSampleData().load(u"art-orgs"_s, u"https://127.0.0.1"_s);
        // A fatal failure here keeps the test body from running, so no test works on half-filled
        // members.
        ASSERT_TRUE(orgs.is_array() && orgs.size() > 2);
        m_org = orgs[0];
        // The list is removed from the detail input only; the introduction input takes it from
        // orgs[0] below, because m_org no longer has it.
        m_org.erase("environmentPicsList");
        m_course = m_org["courseList"][0];
        m_intro = Json::object();
        // orgs is const, so these lookups cannot add a key: all 18 must be present in the first
        // sample organisation.
        for (const char *key : {"orgId", "orgName", "orgLogo", "orgIntro", "categoryFirst", "categorySecond",
                                "categorySecondShortName", "addrProvinceCode", "addrProvince", "addrCityCode",
                                "addrCity", "addrCountyCode", "addrCounty", "addrDetail", "environmentPics",
                                "environmentVideos", "addrLng", "addrLat"})
            m_intro[key] = orgs[0][key];
        m_intro["environmentPicsList"] = orgs[0]["environmentPicsList"];
        m_other = orgs[1];
        m_other.erase("environmentPicsList");
    }
    Json m_org;
    Json m_other;
    Json m_course;
    Json m_intro;
};
} // namespace

TEST_F(ArtRecordsTest, DetailNumbersAreReadByTheirKind) {
    struct Case {
        const char *key;
        const char *value;
        bool reads;
    };
    // The score must be written as a decimal, so 0 fails and 0.0 reads, while coordinates also
    // take integers. Quoted numbers fail for both. An id refuses 57.0 although its value is whole,
    // a null count still reads, and 1 does not pass for a boolean.
    const std::vector<Case> cases = {
        {"orgScore", "0", false},        {"orgScore", "0.0", true}, {"orgScore", "4.5", true},
        {"orgScore", "\"4.5\"", false},  {"addrLng", "113", true},  {"addrLat", "28", true},
        {"addrLng", "\"113.0\"", false}, {"orgId", "57.0", false},  {"commentsCount", "null", true},
        {"hasConsultant", "1", false},
    };
    for (const Case &c : cases) {
        Json json = m_org;
        json[c.key] = parsed(c.value);
        EXPECT_EQ(ZlvArtTrainingDetailModel::fromJson(json).has_value(), c.reads) << c.key << "=" << c.value;
    }
    Json courseCases = m_course;
    // The two prices differ: an integer 99 reads as price and is written back as a decimal, but
    // the same 99 fails as originPrice until it is spelled 99.0.
    courseCases["price"] = 99;
    const auto course = CourseList::fromJson(courseCases);
    ASSERT_TRUE(course);
    EXPECT_EQ(course->price, 99.0);
    EXPECT_TRUE(course->toJson()["price"].is_number_float());
    courseCases["originPrice"] = 99;
    EXPECT_FALSE(CourseList::fromJson(courseCases));
    courseCases["originPrice"] = parsed("99.0");
    EXPECT_TRUE(CourseList::fromJson(courseCases));
}

TEST_F(ArtRecordsTest, DetailDefaultsOptionalTextsAndListsAndWritesEveryKey) {
    Json json = m_org;
    for (const char *key : {"courseList", "otherOrgList", "orgLabelList", "hasConsultant", "commentsCount",
                            "sellCnt", "shareUrl", "categorySecondShortName", "distance", "applyId"})
        json.erase(key);
    const auto record = ZlvArtTrainingDetailModel::fromJson(json);
    ASSERT_TRUE(record);
    EXPECT_TRUE(record->courseList.empty() && record->otherOrgList.empty());
    EXPECT_EQ(record->orgLabelList, Json::array());
    EXPECT_FALSE(record->hasConsultant);
    EXPECT_EQ(record->commentsCount, 0);
    EXPECT_EQ(record->sellCnt, 0);
    EXPECT_FALSE(record->categorySecondShortName);
    const Json written = record->toJson();
    // All 51 keys are written although ten were erased from the input. Absent optional texts come
    // out as null, and null reads back as absent, so the round trip below gives an equal record.
    EXPECT_EQ(written.size(), 51u);
    EXPECT_TRUE(written["shareUrl"].is_null());
    EXPECT_TRUE(written["distance"].is_null());
    EXPECT_EQ(ZlvArtTrainingDetailModel::fromJson(written), record);

    // Optional covers a missing key, not a wrong kind: a number here fails the record.
    json["categorySecondShortName"] = 3;
    EXPECT_FALSE(ZlvArtTrainingDetailModel::fromJson(json));
    Json course = m_course;
    // Unlike the optional texts above, these two become empty strings when missing, and both are
    // still among the 24 keys written.
    course.erase("offlineTime");
    course.erase("markClassType");
    const auto read = CourseList::fromJson(course);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->offlineTime, u""_s);
    EXPECT_EQ(read->markClassType, u""_s);
    EXPECT_EQ(read->toJson().size(), 24u);
}

TEST_F(ArtRecordsTest, OneFaultyNestedEntryFailsTheWholeRecordAndNestingIsBounded) {
    Json other = m_other;
    // Emptying the inner list makes this entry exactly one level deep, which the level count in
    // nested relies on.
    other["otherOrgList"] = Json::array();
    Json json = m_org;
    json["otherOrgList"] = Json::array({other, other});
    // Two good copies must read first, so that the failures below can only come from the second
    // entry.
    ASSERT_TRUE(ZlvArtTrainingDetailModel::fromJson(json));
    json["otherOrgList"][1].erase("addrDetail");
    EXPECT_FALSE(ZlvArtTrainingDetailModel::fromJson(json));
    json["otherOrgList"][1] = 7;
    EXPECT_FALSE(ZlvArtTrainingDetailModel::fromJson(json));
    // Starts again from the good record, since the list above still holds the faulty entry.
    json = m_org;
    json["courseList"][0]["originPrice"] = 5;
    EXPECT_FALSE(ZlvArtTrainingDetailModel::fromJson(json));

    // Similar organisations nest: up to the limit reads, one more level fails.
    const auto nested = [&](int levels) {
        // The innermost organisation is already level one, so the loop adds levels - 1 wrappers:
        // nested(3) wraps it twice.
        Json top = other;
        for (int i = 1; i < levels; ++i) {
            Json outer = other;
            outer["otherOrgList"] = Json::array({top});
            top = std::move(outer);
        }
        return top;
    };
    EXPECT_TRUE(ZlvArtTrainingDetailModel::fromJson(nested(ZlvArtTrainingDetailModel::kMaxDepth)));
    EXPECT_FALSE(ZlvArtTrainingDetailModel::fromJson(nested(ZlvArtTrainingDetailModel::kMaxDepth + 1)));
}

TEST_F(ArtRecordsTest, TheIntroductionRequiresItsPictureTextsAndShortName) {
    const auto record = ZlvArtIntroduceModel::fromJson(m_intro);
    ASSERT_TRUE(record);
    EXPECT_EQ(ZlvArtIntroduceModel::fromJson(record->toJson()), record);
    // One key more than the 19 that SetUp supplies.
    EXPECT_EQ(record->toJson().size(), 20u);
    struct Case {
        const char *key;
        Json value; // null: the key is removed
        bool reads;
    };
    const std::vector<Case> cases = {
        {"environmentPicsList", Json::array(), true},
        {"environmentPicsList", Json(), false},
        {"environmentPicsList", Json::array({"a", 3}), false},
        {"categorySecondShortName", Json(), false},
        {"environmentVideosList", Json(), true},
        {"addrLat", 28, true},
    };
    for (const Case &c : cases) {
        Json json = m_intro;
        // Null serves as the removal marker, so this table cannot express a key that is present
        // with a null value.
        if (c.value.is_null())
            json.erase(c.key);
        else
            json[c.key] = c.value;
        EXPECT_EQ(ZlvArtIntroduceModel::fromJson(json).has_value(), c.reads)
            << c.key << " " << c.value.dump();
    }
}

TEST(ArtFilterRecordsTest, OrdersAndDistrictsRequireTheirKeysWithTheirKinds) {
    EXPECT_EQ(ZlvArtOrderListModel::fromJson(Json{{"order", 2}, {"orderName", "距离最近"}}),
              (ZlvArtOrderListModel{2, u"距离最近"_s}));
    EXPECT_FALSE(ZlvArtOrderListModel::fromJson(Json{{"order", "2"}, {"orderName", "距离最近"}}));
    EXPECT_FALSE(ZlvArtOrderListModel::fromJson(Json{{"order", 2}}));

    // The id is a number while areaid and cityid are digits in a text. The time keys are left out,
    // and modifyTime then reads as an empty text.
    const Json district{{"id", 430104}, {"areaid", "430104"}, {"area", "岳麓区"}, {"cityid", "430100"}};
    const auto read = ZlvArtAreasModel::fromJson(district);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->modifyTime, u""_s);
    EXPECT_EQ(ZlvArtAreasModel::fromJson(read->toJson()), read);
    for (const char *key : {"id", "areaid", "area", "cityid"}) {
        Json missing = district;
        missing.erase(key);
        EXPECT_FALSE(ZlvArtAreasModel::fromJson(missing)) << key;
    }
    Json timed = district;
    // The same input read without createTime, so the failure comes from its kind: the key may be
    // missing, but a number is refused.
    timed["createTime"] = 5;
    EXPECT_FALSE(ZlvArtAreasModel::fromJson(timed));
}

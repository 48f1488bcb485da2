/*
 * Tests how three user records are read from JSON and written back. Base records come either from
 * the sample service's data files or from a table built here, and go through a model's fromJson
 * and then toJson. The plain tests check field values, key order and date forms on that round
 * trip. The parameterised suites start from a record that reads, apply the edit of one case and
 * check only whether fromJson gives a value. Such a case proves something only because the
 * unedited record is accepted, so a change to the sample data or the table affects the cases built
 * on it.
 */
#include "network/user_infos/zlvquerymesuserinfomodel.h"
#include "network/user_infos/zlvqueryvipinfomodel.h"
#include "network/user_infos/zlvuserinfomodel.h"
#include "tests/support/zlvjsonkeys.h"
#include "zlvconfig.h"

#include <QFile>
#include <functional>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
// Builds the path from the configured source directory, so the result does not depend on the
// directory the tests are started in. Each call parses the file afresh, which lets a test edit the
// returned value without touching another test.
ZlvJson sampleData(const char *name) {
    QFile file(QString::fromUtf8(zlvconfig::kSourceDir) + u"/sample-service/data/"_s +
               QString::fromUtf8(name) + u".json"_s);
    // EXPECT rather than ASSERT, because ASSERT leaves with a bare return and cannot be used in a
    // function that returns a value. A failed open is therefore recorded and the function goes on
    // to parse empty text.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return ZlvJson::parse(file.readAll().toStdString());
}

// Builds a login record that the model accepts, as a base for edits. The order of the rows
// matters: the round-trip test compares the keys of this object with the keys written by toJson,
// so moving a row here without the same move in the model fails that test. The null rows also show
// which keys may hold null.
ZlvJson loginRecord() {
    ZlvJson json = ZlvJson::object();
    const std::vector<std::pair<const char *, ZlvJson>> rows = {
        {"userId", "u1"},
        {"zelId", "ZL1"},
        {"status", 1},
        {"clientType", 3},
        {"userName", "name"},
        {"babyRealName", nullptr},
        {"userNick", "nick"},
        {"phone", "139"},
        {"userIcon", "icon"},
        {"sign", nullptr},
        {"sex", 1},
        {"zodiac", nullptr},
        {"realName", nullptr},
        {"provinceId", 11},
        {"provinceName", "北京"},
        {"cityId", 1101},
        {"cityName", "北京"},
        {"solar", nullptr},
        {"babyName", "小柚子"},
        {"babyRelation", nullptr},
        {"babyBirthday", "2019-06-01"},
        {"token", "t"},
        {"accessKeyId", "ak"},
        {"accessKeySecret", "sk"},
        {"securityToken", "st"},
        {"akExpiration", "2026-01-01T08:00:00.123456Z"},
        {"wxInfo", nullptr},
        {"qqInfo", nullptr},
        {"weboInfo", nullptr},
        {"createTime", "2023-03-04 10:00:00"},
        {"flag", 0},
        {"refUserId", ""},
        {"countryCodeLogin", "86"},
        {"provinceIdLogin", nullptr},
        {"cityIdLogin", nullptr},
        {"gpsLogin", nullptr},
        {"youthStyle", 0},
        {"personalCode", "P1"},
        {"loginType", 2},
        {"badgeInfo", ZlvJson::object()}};
    for (const auto &[key, value] : rows)
        json[key] = value;
    return json;
}

// One parameterised case: the edit to make on a fresh valid record, and whether the edited record
// must still be read. The edit works in place through the reference and may replace the whole
// value, as NotAnObject does.
struct RecordCase {
    const char *name;
    std::function<void(ZlvJson &)> change;
    bool reads;
};

// Gives each case its own name in the test output in place of an index. GoogleTest wants these
// names unique within a suite and made of letters and digits, so a new case needs a name of that
// form.
std::string caseName(const ::testing::TestParamInfo<RecordCase> &info) {
    return info.param.name;
}
} // namespace

TEST(ZlvUserRecordsTest, SampleProfileReadsAndWritesBackEveryKeyInOrder) {
    const ZlvJson json = sampleData("mes-user-info");
    const auto profile = ZlvQueryMesUserInfoModel::fromJson(json);
    ASSERT_TRUE(profile);
    EXPECT_EQ(profile->isVip, 1);
    EXPECT_EQ(profile->zelId, u"ZL20480917"_s);
    EXPECT_EQ(profile->getLisksNumber, 132);
    const ZlvJson written = profile->toJson();
    // Pins the number of written keys, so that dropping a key from both the sample and the model
    // does not go unnoticed by the comparison below.
    EXPECT_EQ(zlvJsonKeys(written).size(), 44u);
    // Compares the values as well, which the key count alone would let pass.
    EXPECT_EQ(written, json);
}

TEST(ZlvUserRecordsTest, SampleVipRecordReadsWithItsPrivileges) {
    const ZlvJson json = sampleData("mes-vip-info");
    const auto vip = ZlvQueryVipInfoModel::fromJson(json);
    ASSERT_TRUE(vip);
    // ASSERT stops the test here when a list is too short, before the lines below index into it.
    ASSERT_EQ(vip->privilegeList.size(), 2u);
    ASSERT_EQ(vip->privilegeList[0].privilegeList.size(), 2u);
    EXPECT_EQ(vip->privilegeList[0].privilegeList[1].privilegeUrl, QString()); // absent
    EXPECT_EQ(vip->privilegeList[1].privilegeList[0].privilegeUrl, QString()); // null
    EXPECT_EQ(vip->welfarePrivilegeList[1].privilegeDesc, QString());
    // The sample writes "yyyy-MM-dd HH:mm:ss", local time.
    const QString expiry = QString::fromStdString(json["expireTime"].get<std::string>());
    // The expected time is taken from the sample itself, so the sample's date can change without
    // an edit here.
    EXPECT_EQ(vip->expireTime.dateTime, QDateTime::fromString(expiry, u"yyyy-MM-dd HH:mm:ss"_s));

    const ZlvJson written = vip->toJson();
    // The whole objects cannot be compared as in the profile test, because the date is written in
    // another form than it was read. Keys and date are checked apart instead.
    EXPECT_EQ(zlvJsonKeys(written), zlvJsonKeys(json));
    // Writing puts a T between date and time and adds milliseconds: a text such as "2024-05-31
    // 08:00:00" comes back as "2024-05-31T08:00:00.000", with no zone suffix because the time is
    // local.
    EXPECT_EQ(QString::fromStdString(written["expireTime"].get<std::string>()),
              QString(expiry).replace(u' ', u'T') + u".000"_s);
    // This is the item that was read without privilegeUrl. The key is written all the same, in its
    // fixed place between privilegeType and privilegeDesc.
    EXPECT_EQ(zlvJsonKeys(written["privilegeList"][0]["privilegeList"][1]),
              (std::vector<std::string>{"privilegeId", "privilegeCode", "privilegeName", "privilegeIcon",
                                        "privilegeType", "privilegeUrl", "privilegeDesc"}));
}

TEST(ZlvUserRecordsTest, DateWithoutTimeIsLocalMidnight) {
    ZlvJson json = sampleData("mes-vip-info");
    json["expireTime"] = "2024-05-31";
    const auto vip = ZlvQueryVipInfoModel::fromJson(json);
    ASSERT_TRUE(vip);
    // Without a zone in the text the value counts as local, so the expected time below is built in
    // local time too.
    EXPECT_FALSE(vip->expireTime.utc);
    EXPECT_EQ(vip->expireTime.dateTime, QDateTime(QDate(2024, 5, 31), QTime(0, 0)));
}

TEST(ZlvUserRecordsTest, LoginRecordReadsDefaultsAndWritesBackInOrder) {
    const ZlvJson json = loginRecord();
    const auto login = ZLVUserInfoModel::fromJson(json);
    ASSERT_TRUE(login);
    EXPECT_EQ(login->token, u"t"_s);
    EXPECT_TRUE(login->akExpiration.utc);
    // QDateTime holds no more than milliseconds, so the rest is kept beside it: of the fraction
    // .123456 this field holds 456. Without it the text compared below could not come back with
    // all six digits.
    EXPECT_EQ(login->akExpiration.microsecond, 456);
    const ZlvJson written = login->toJson();
    EXPECT_EQ(zlvJsonKeys(written), zlvJsonKeys(json));
    EXPECT_EQ(written["akExpiration"], "2026-01-01T08:00:00.123456Z");
    EXPECT_EQ(written["provinceId"], 11);

    // Edits go to copies, since the original is still needed for the key comparison at the end.
    ZlvJson nullCode = json;
    nullCode["personalCode"] = nullptr;
    ASSERT_TRUE(ZLVUserInfoModel::fromJson(nullCode));
    // A null is read as an empty string. QString treats null and empty strings as equal in
    // comparisons, so this check does not tell them apart.
    EXPECT_EQ(ZLVUserInfoModel::fromJson(nullCode)->personalCode, QString());
    ZlvJson noOptional = json;
    for (const char *key : {"personalCode", "babyRealName", "wxInfo", "loginType", "badgeInfo"})
        noOptional.erase(key);
    const auto sparse = ZLVUserInfoModel::fromJson(noOptional);
    ASSERT_TRUE(sparse);
    // Keys the reader lets go missing are written back all the same, in table order.
    EXPECT_EQ(zlvJsonKeys(sparse->toJson()), zlvJsonKeys(json));
    // A key that was missing on reading comes back as null, so the written record does not show
    // whether the key was absent or null.
    EXPECT_TRUE(sparse->toJson()["wxInfo"].is_null());
}

// An empty fixture of its own for each record, because a TEST_P body runs for the cases
// instantiated on its fixture. Sharing one would run the edits of one record against another.
class ZlvProfileReadingTest : public ::testing::TestWithParam<RecordCase> {};

// The reader returns an optional: one unacceptable field leaves no record at all, rather than a
// record with that field at its default.
TEST_P(ZlvProfileReadingTest, ReadsOrFailsAsAWhole) {
    ZlvJson json = sampleData("mes-user-info");
    GetParam().change(json);
    EXPECT_EQ(ZlvQueryMesUserInfoModel::fromJson(json).has_value(), GetParam().reads);
}

// Integer fields go by the kind of the JSON number and not by its value: 1.0 and 1e0 both equal 1,
// yet are refused because they parse as reals, while -1 is read. Required keys may be neither
// missing nor null.
INSTANTIATE_TEST_SUITE_P(
    Profile, ZlvProfileReadingTest,
    ::testing::Values(
        RecordCase{"IsVipReal", [](ZlvJson &j) { j["isVip"] = 1.0; }, false},
        RecordCase{"IsVipExponent", [](ZlvJson &j) { j["isVip"] = ZlvJson::parse("1e0"); }, false},
        RecordCase{"UserIdNumber", [](ZlvJson &j) { j["userId"] = 5; }, false},
        RecordCase{"MesLevText", [](ZlvJson &j) { j["mesLev"] = "3"; }, false},
        RecordCase{"ZelIdMissing", [](ZlvJson &j) { j.erase("zelId"); }, false},
        RecordCase{"BabyNameNull", [](ZlvJson &j) { j["babyName"] = nullptr; }, false},
        RecordCase{"BalanceFlag", [](ZlvJson &j) { j["balance"] = true; }, false},
        RecordCase{"RefundMissing", [](ZlvJson &j) { j.erase("refund"); }, false},
        RecordCase{"NotAnObject", [](ZlvJson &j) { j = ZlvJson::array({j}); }, false},
        RecordCase{"AnyKeysMissing",
                   [](ZlvJson &j) {
                       // Several optional keys go at once, so a failure of this case does not say
                       // which of them has become required.
                       for (const char *key : {"id", "sign", "newCommentCount", "badgeInfo", "realName"})
                           j.erase(key);
                   },
                   true},
        RecordCase{"AnyKeysOtherKinds",
                   [](ZlvJson &j) {
                       // These fields take a value of another kind, unlike mesLev above, where a
                       // text makes the whole record fail.
                       j["sign"] = 3;
                       j["newCommentCount"] = "many";
                   },
                   true},
        RecordCase{"NegativeInteger", [](ZlvJson &j) { j["isVip"] = -1; }, true}),
    caseName);

class ZlvVipReadingTest : public ::testing::TestWithParam<RecordCase> {};

// The edits reach into nested groups and items, so this also checks that a failure deep inside
// travels up and fails the whole record.
TEST_P(ZlvVipReadingTest, ReadsOrFailsAsAWhole) {
    ZlvJson json = sampleData("mes-vip-info");
    GetParam().change(json);
    EXPECT_EQ(ZlvQueryVipInfoModel::fromJson(json).has_value(), GetParam().reads);
}

// The lists must be present and be arrays, though they may be empty; null or an object is refused.
// An item's privilegeUrl may be absent or null, as the sample shows, but a number is refused. The
// expiry must be text that reads as a date, with or without a zone.
INSTANTIATE_TEST_SUITE_P(
    Vip, ZlvVipReadingTest,
    ::testing::Values(
        RecordCase{"PrivilegeCodeMissing",
                   [](ZlvJson &j) { j["privilegeList"][0]["privilegeList"][0].erase("privilegeCode"); },
                   false},
        RecordCase{"WelfareCodeMissing",
                   [](ZlvJson &j) { j["welfarePrivilegeList"][0].erase("privilegeCode"); }, false},
        RecordCase{"PrivilegeIdText", [](ZlvJson &j) { j["welfarePrivilegeList"][0]["privilegeId"] = "301"; },
                   false},
        RecordCase{"PrivilegeUrlNumber", [](ZlvJson &j) { j["welfarePrivilegeList"][0]["privilegeUrl"] = 1; },
                   false},
        RecordCase{"ElementNotAnObject", [](ZlvJson &j) { j["welfarePrivilegeList"].push_back("VIP"); },
                   false},
        RecordCase{"GroupDescMissing", [](ZlvJson &j) { j["privilegeList"][1].erase("privilegeDesc"); },
                   false},
        RecordCase{"GroupListMissing", [](ZlvJson &j) { j["privilegeList"][1].erase("privilegeList"); },
                   false},
        RecordCase{"ListMissing", [](ZlvJson &j) { j.erase("welfarePrivilegeList"); }, false},
        RecordCase{"ListNull", [](ZlvJson &j) { j["privilegeList"] = nullptr; }, false},
        RecordCase{"ListAnObject", [](ZlvJson &j) { j["privilegeList"] = ZlvJson::object(); }, false},
        RecordCase{"ExpireNotADate", [](ZlvJson &j) { j["expireTime"] = "next May"; }, false},
        RecordCase{"ExpireNumber", [](ZlvJson &j) { j["expireTime"] = 1717113600; }, false},
        RecordCase{"GiftReal", [](ZlvJson &j) { j["giftTicketAmount"] = 0.0; }, false},
        RecordCase{"ListsEmpty",
                   [](ZlvJson &j) {
                       // With no items there is nothing nested to check, so the record is read on
                       // its outer fields alone.
                       j["privilegeList"] = ZlvJson::array();
                       j["welfarePrivilegeList"] = ZlvJson::array();
                   },
                   true},
        RecordCase{"IdMissing", [](ZlvJson &j) { j.erase("id"); }, true},
        RecordCase{"ExpireWithZone", [](ZlvJson &j) { j["expireTime"] = "2024-05-31T08:00:00+08:00"; },
                   true}),
    caseName);

class ZlvLoginReadingTest : public ::testing::TestWithParam<RecordCase> {};

// Starts from the table in loginRecord instead of a sample file, so a row changed there changes
// the base of each case below.
TEST_P(ZlvLoginReadingTest, ReadsOrFailsAsAWhole) {
    ZlvJson json = loginRecord();
    GetParam().change(json);
    EXPECT_EQ(ZLVUserInfoModel::fromJson(json).has_value(), GetParam().reads);
}

// Shows the three degrees of strictness side by side: token must be a text, personalCode may be
// missing or null but not a number, and sex takes a value of another kind.
INSTANTIATE_TEST_SUITE_P(
    Login, ZlvLoginReadingTest,
    ::testing::Values(RecordCase{"TokenMissing", [](ZlvJson &j) { j.erase("token"); }, false},
                      RecordCase{"TokenNull", [](ZlvJson &j) { j["token"] = nullptr; }, false},
                      RecordCase{"StatusReal", [](ZlvJson &j) { j["status"] = 1.0; }, false},
                      RecordCase{"AkExpirationMissing", [](ZlvJson &j) { j.erase("akExpiration"); }, false},
                      RecordCase{"AkExpirationGarbage", [](ZlvJson &j) { j["akExpiration"] = "soon"; },
                                 false},
                      RecordCase{"RefUserIdNumber", [](ZlvJson &j) { j["refUserId"] = 0; }, false},
                      RecordCase{"PersonalCodeNumber", [](ZlvJson &j) { j["personalCode"] = 7; }, false},
                      RecordCase{"YouthStyleMissing", [](ZlvJson &j) { j.erase("youthStyle"); }, false},
                      RecordCase{"PersonalCodeMissing", [](ZlvJson &j) { j.erase("personalCode"); }, true},
                      RecordCase{"AnyOfAnotherKind", [](ZlvJson &j) { j["sex"] = "girl"; }, true}),
    caseName);

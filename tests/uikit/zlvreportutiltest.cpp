/*
 * Sends usage reports through a chain of setters and checks the request that the test service
 * recorded at /s.gif. A test first puts the platform, user id or device id in place, then calls
 * the setters, and ends with click, view or exit, which sends the report. Sending is asynchronous,
 * so waitForReport runs the event loop until the request is there. The checks then cover the query
 * and its key order, the headers, and that the user sees nothing of it.
 */
#include "network/core/stringcrypto.h"
#include "platform/core/zlvservicehosts.h"
#include "platform/services/zlvdeviceid.h"
#include "tests/network/zlvshelltestfixture.h"
#include "uikit/utils/zlvcommonmodel.h"
#include "uikit/utils/zlvreportutil.h"
#include "zlvconfig.h"

using namespace Qt::StringLiterals;

namespace {
// Keeps the order of the query, so comparing with a list also tests the order and would reveal a
// doubled key. The ampersand that ends the query adds no key.
QStringList keysOf(const ZlvSampleRequest &request) {
    QStringList keys;
    for (const auto &pair : request.queryItems())
        keys << pair.first;
    return keys;
}
} // namespace

class ZlvUsageReportTest : public ZlvShellTest {
protected:
    // The n-th report the pixel endpoint received.
    ZlvSampleRequest waitForReport(int count) {
        // The count starts at 1 and covers all reports recorded so far, so a second report in the
        // same test needs 2. On a timeout the test is marked as failed and an empty request comes
        // back, which avoids an index past the end.
        EXPECT_TRUE(QTest::qWaitFor([&] { return service().requests(u"/s.gif"_s).size() >= count; }, 15000));
        const auto reports = service().requests(u"/s.gif"_s);
        return reports.size() >= count ? reports[count - 1] : ZlvSampleRequest{};
    }
};

TEST_F(ZlvUsageReportTest, ClickListsItsKeysInOrderAndIsSignedOverTheEmptyMap) {
    ZLVReportUtil(ZlvJson::object())
        .setPg(u"ZLVMedalPage"_s)
        .setTg(u"clickmedalitem"_s)
        .setAr(u"阅读之星"_s)
        .click();
    const ZlvSampleRequest sent = waitForReport(1);

    // The caller's keys come first, in the order they were set; ev, pj, os and uid are added on
    // sending.
    EXPECT_EQ(keysOf(sent), (QStringList{u"pg"_s, u"tg"_s, u"ar"_s, u"ev"_s, u"pj"_s, u"os"_s, u"uid"_s}));
    EXPECT_EQ(sent.queryValue(u"ar"_s), u"阅读之星"_s);
    EXPECT_EQ(sent.queryValue(u"ev"_s), u"click"_s);
    EXPECT_EQ(sent.queryValue(u"pj"_s), u"zelvoMedalCoins"_s);
    EXPECT_EQ(sent.queryValue(u"os"_s), u"Other"_s); // Linux
    // Without a user id the key is still sent, with the text null as its value.
    EXPECT_TRUE(sent.query.endsWith(u"&uid=null&"_s)) << sent.query.toStdString();
    EXPECT_EQ(sent.method, u"GET"_s);
    EXPECT_TRUE(sent.body.isEmpty());
    // The signature covers "{}" followed by the salt. The query values do not enter it, so
    // changing pg or ar leaves the sign header the same.
    EXPECT_EQ(sent.header(u"sign"_s),
              StringCrypto::generateMd5(u"{}"_s + QString::fromUtf8(zlvconfig::kSignSalt)));
    EXPECT_EQ(m_overlay.shows, 0);
}

TEST_F(ZlvUsageReportTest, ViewOnWindowsGivesTheDocumentedQuery) {
    ZlvPlatform::setOverrideForTesting(ZlvPlatformKind::windows);
    ZLVReportUtil().setPg(u"ZLVMedalPage"_s).view();
    // tg and ar were not set and are left out entirely, not sent with empty values.
    EXPECT_EQ(waitForReport(1).query, u"pg=ZLVMedalPage&ev=view&pj=zelvoMedalCoins&os=Windows&uid=null&"_s);
}

TEST_F(ZlvUsageReportTest, TitlesWithBlanksAndAmpersandsCannotChangeTheQuery) {
    // Unencoded, the & would start a new key, the # would cut off the rest and the + could be read
    // as a blank. The title must come back whole, with the count still at seven keys.
    ZLVReportUtil().setPg(u"ZLVMedalPage"_s).setTg(u"task"_s).setAr(u"Tom & Jerry #2 a+b=c"_s).click();
    const ZlvSampleRequest sent = waitForReport(1);
    EXPECT_EQ(sent.queryValue(u"ar"_s), u"Tom & Jerry #2 a+b=c"_s);
    EXPECT_EQ(keysOf(sent).size(), 7);
}

TEST_F(ZlvUsageReportTest, CallerProjectUserIdAndPlatformsAreKept) {
    ZLVUserInfoViewModel::shareInstance().setUserId(u"u-42"_s);
    ZlvPlatform::setOverrideForTesting(ZlvPlatformKind::macos);
    ZLVReportUtil(ZlvJson{{"pj", "zelvoMall"}}).setPg(u"ZLVMallPage"_s).exit();
    const ZlvSampleRequest macReport = waitForReport(1);
    EXPECT_EQ(macReport.queryValue(u"pj"_s), u"zelvoMall"_s);
    EXPECT_EQ(keysOf(macReport).front(), u"pj"_s); // first set, first listed
    EXPECT_EQ(macReport.queryValue(u"os"_s), u"Other"_s);
    EXPECT_EQ(macReport.queryValue(u"uid"_s), u"u-42"_s);
    EXPECT_FALSE(keysOf(macReport).contains(u"did"_s));

    ZlvDeviceId::setForTesting(u"QP1A.190711.020"_s);
    ZlvPlatform::setOverrideForTesting(ZlvPlatformKind::android);
    // A null project counts as absent, so the default takes its place.
    ZLVReportUtil(ZlvJson{{"pj", nullptr}}).setPg(u"ZLVMallPage"_s).view();
    const ZlvSampleRequest androidReport = waitForReport(2);
    // Cleared only once the report has arrived, because the id may be read as late as the sending.
    ZlvDeviceId::setForTesting(QString());
    EXPECT_EQ(androidReport.queryValue(u"pj"_s), u"zelvoMedalCoins"_s);
    EXPECT_EQ(androidReport.queryValue(u"os"_s), u"Android"_s);
    EXPECT_EQ(androidReport.queryValue(u"did"_s), u"QP1A.190711.020"_s);
    EXPECT_EQ(androidReport.header(u"appOs"_s), u"android"_s);
}

TEST_F(ZlvUsageReportTest, FailingReportIsLostQuietly) {
    service().setFault(u"/s.gif"_s, ZlvSampleFault{500, R"({"result": 401})", 0, false});
    ZLVReportUtil().setPg(u"ZLVMedalPage"_s).view();
    // This proves only that the request reached the service; its answer may still be under way.
    waitForReport(1);
    // Give the failed answer time to come back, then nothing may have been shown.
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return m_console->contains(u"bad response, status 500"_s); }, 15000));
    EXPECT_TRUE(m_overlay.errors.isEmpty());
    EXPECT_EQ(m_overlay.shows, 0);
    EXPECT_FALSE(m_console->contains(u"请求出错："_s));
}

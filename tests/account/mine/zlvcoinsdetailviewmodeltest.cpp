#include "account/mine/viewmodel/zlvcoinsdetailviewmodel.h"
#include "tests/network/zlvshelltestfixture.h"
#include "tests/support/zlvtestwait.h"

#include <QSignalSpy>

#include <limits>

using namespace Qt::StringLiterals;

namespace {
const QString kDetail = u"/api/v1/coin/detail"_s;
}

class ZlvCoinsDetailViewModelTest : public ZlvShellTest {
protected:
    void SetUp() override {
        ZlvShellTest::SetUp();
        ZLVUserInfoViewModel::shareInstance().setToken(ZlvSampleService::validToken());
    }
    QList<ZlvSampleRequest> detailRequests() { return service().requests(kDetail); }
};

TEST_F(ZlvCoinsDetailViewModelTest, LoadsBalanceLayoutThenEachTabsRecords) {
    ZLVCoinsDetailViewModel model;
    ZLV_WAIT_FOR(model.records().size() == 5, 15000);
    EXPECT_EQ(model.coinCount()->amount, 1280);
    EXPECT_EQ(model.ruleButton()->image.isEmpty(), false);
    EXPECT_TRUE(model.openVipButton() && model.lotteryButton());
    // The "+" rule: numbers and texts alike, "-" kept.
    const QStringList shown = [&] {
        QStringList v;
        for (const auto &r : model.records())
            v << r.variate;
        return v;
    }();
    EXPECT_EQ(shown, (QStringList{u"+15"_s, u"-200"_s, u"+10"_s, u"-50"_s, u"+20"_s}));

    ASSERT_EQ(detailRequests().size(), 1);
    const ZlvSampleRequest first = detailRequests().front();
    EXPECT_TRUE(first.hasHeader(u"offset"_s));
    EXPECT_EQ(first.header(u"offset"_s), QString());
    EXPECT_EQ(first.query, u"variation=&count=1000&name=ZelvoCoin"_s);
    EXPECT_EQ(first.json.dump(), R"({"variation":"","count":"1000","name":"ZelvoCoin"})");

    model.clickTitleItem(2);
    EXPECT_TRUE(model.records().empty());
    EXPECT_TRUE(model.titleItems()[2].selected && !model.titleItems()[0].selected);
    ZLV_WAIT_FOR(model.records().size() == 2, 15000);
    EXPECT_EQ(detailRequests().back().queryValue(u"variation"_s), u"expense"_s);

    // Tapping the selected tab loads it again; the balance is not asked again.
    model.clickTitleItem(2);
    ZLV_WAIT_FOR(detailRequests().size() == 3 && model.records().size() == 2, 15000);
    EXPECT_EQ(service().requests(u"/api/v1/coin"_s).size(), 1);
}

// A tab index past the three tabs changes nothing: no tab, no records, no request, no notification.
TEST_F(ZlvCoinsDetailViewModelTest, ATabIndexPastTheTabsIsIgnored) {
    ZLVCoinsDetailViewModel model;
    ZLV_WAIT_FOR(model.records().size() == 5, 15000);
    model.clickTitleItem(1);
    ZLV_WAIT_FOR(detailRequests().size() == 2 && model.records().size() == 3, 15000);
    ASSERT_EQ(model.titleItems().size(), 3u);
    const int shows = m_overlay.shows;
    QSignalSpy changed(&model, &ZlvChangeNotifier::changed);
    for (const std::size_t index :
         {std::size_t(3), std::size_t(4), std::numeric_limits<std::size_t>::max()}) {
        model.clickTitleItem(index);
        // A records request empties the list and shows the loading indicator as it goes out.
        EXPECT_EQ(model.records().size(), 3u) << index;
        EXPECT_EQ(m_overlay.shows, shows) << index;
        EXPECT_EQ(changed.count(), 0) << index;
        for (std::size_t tab = 0; tab < model.titleItems().size(); ++tab)
            EXPECT_EQ(model.titleItems()[tab].selected, tab == 1) << index << " " << tab;
    }
    // The last tab is still a tab.
    model.clickTitleItem(2);
    EXPECT_EQ(changed.count(), 1);
    ZLV_WAIT_FOR(detailRequests().size() == 3, 15000);
    EXPECT_EQ(detailRequests().back().queryValue(u"variation"_s), u"expense"_s);
}

// Quick taps: the answer to an earlier tab never fills the list of the later one.
TEST_F(ZlvCoinsDetailViewModelTest, StaleRecordsAnswerIsDropped) {
    ZLVCoinsDetailViewModel model;
    ZLV_WAIT_FOR(model.records().size() == 5, 15000);
    model.clickTitleItem(1);
    model.clickTitleItem(2);
    ZLV_WAIT_FOR(detailRequests().size() == 3, 15000);
    ZLV_WAIT_FOR(m_overlay.hides >= m_overlay.shows, 15000);
    QTest::qWait(100);
    ASSERT_EQ(model.records().size(), 2u);
    for (const auto &record : model.records())
        EXPECT_TRUE(record.variate.startsWith(u'-'));
}

TEST_F(ZlvCoinsDetailViewModelTest, UnreadableRecordStopsTheList) {
    service().addPlainRoute(
        u"GET"_s, kDetail,
        [](const ZlvSampleRequest &) {
            return ZlvSampleReply::json(ZlvJson::array(
                {{{"balance", 1}, {"description", "a"}, {"lastUpdatedAt", 1}, {"date", "2026-12-01"}},
                 {{"balance", "x"},
                  {"description", "b"},
                  {"lastUpdatedAt", 1},
                  {"variate", 2},
                  {"date", "d"}}}));
        },
        true);
    ZLVCoinsDetailViewModel model;
    QSignalSpy changed(&model, &ZlvChangeNotifier::changed);
    ZLV_WAIT_FOR(changed.count() == 1 && detailRequests().size() == 1 && m_overlay.hides >= 3, 15000);
    QTest::qWait(100);
    // The first record was read (its missing variate reads "null", so the page shows no amount);
    // the second stops the list without a notification.
    ASSERT_EQ(model.records().size(), 1u);
    EXPECT_FALSE(model.records()[0].hasVariate);
    EXPECT_EQ(changed.count(), 1);
}

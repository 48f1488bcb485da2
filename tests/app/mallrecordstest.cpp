// The strict mall records: which answers they read, which they refuse, and what they keep.
#include "app/pages/mall/model/zlvmallhomenavimodel.h"
#include "app/pages/mall/model/zlvmallhomerecmodel.h"
#include "app/pages/mall/model/zlvmallotherbannermodel.h"
#include "app/pages/mall/model/zlvmallproductmodel.h"
#include "platform/json/zlvjsonreader.h"
#include "platform/services/zlvjsontext.h"
#include "tests/support/zlvjsonkeys.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
// Feeds hand-written JSON to the fromJson functions of four mall records and checks which entries
// are read, what the records then hold and what toJson writes back. The tests start from a
// complete entry and change or erase keys in a copy, so a refusal can be traced to that one
// change. A refused entry comes back as an empty result, which the tests read as false. Parsing
// takes .value() directly, so a literal that is not JSON fails in the helper and is not mistaken
// for a refused record.
ZlvJson json(std::string_view text) {
    return ZlvJsonText::parse(text).value();
}

// A goods entry with every required key and a few kept ones.
ZlvJson goods() {
    // The spelling of the numbers matters: 9.9 and 19.0 parse as decimals, 12 and 35 as integers,
    // and the record tells the two kinds apart. someFutureKey is there to show that an unknown key
    // does not get the entry refused.
    return json(R"({"mallGoodsId": "10001", "strategyPrice": 9.9, "mallGoodsName": "磁力积木",
        "mallGoodsDes": "大颗粒", "bigCategory": 12, "oriPrice": 19.0, "perPrice": 9.9,
        "mallGoodsEspImg": "https://img/a.jpg", "qualityRspDTO": [], "chantCoupons": [],
        "goodsCoupons": [], "goodsSkuList": [{"skuId": "1"}], "totalsales": 35, "newFlag": false,
        "someFutureKey": {"x": 1}})");
}

ZlvJson recEntry() {
    // Holds two date forms on purpose: upDate has a space and no fraction, downDate a T,
    // microseconds and a Z. The null tag and extendedField5 show which nulls still read.
    return json(R"({"id": "a1", "recPosition": "5a77916e609a477c9f4f919964b26136", "title": "三人拼团",
        "descript": "", "tag": null, "skipType": "mall", "resourceId": "10010", "imgUrl": "https://img/t.jpg",
        "itemId": "10010", "customImgResid": "r1", "customImgUrl": "https://img/c.jpg",
        "customImgWidth": 1242, "upDate": "2026-11-20 00:00:00", "downDate": "2027-02-28T23:59:59.123456Z",
        "sort": "1", "positionCode": "p", "program": "mall", "skipCode": "goods", "skipName": "商品详情",
        "extendedField5": null, "platType": 3, "advType": 1, "advIndex": "0"})");
}

ZlvJson section() {
    return json(R"({"id": 501, "createDate": "2026-11-01", "modifyDate": "2026-12-01", "sort": 1,
        "chantCate": 12, "name": "热卖榜", "imagePath": "https://img/s.jpg", "jumpType": 1, "jumpId": "10003"})");
}
} // namespace

TEST(MallRecordsTest, GoodsEntriesNeedTheirRequiredKeysAndPricesWrittenAsDecimals) {
    struct Case {
        const char *name;
        std::function<void(ZlvJson &)> change;
        bool reads;
    };
    // Each row makes one change to a complete entry. Three of the lists must be present, even if
    // empty, while qualityRspDTO may be missing. Numbers are not converted: 12 is refused for
    // oriPrice, and 12.0 for bigCategory.
    const std::vector<Case> cases = {
        {"as given", [](ZlvJson &) {}, true},
        {"no newFlag", [](ZlvJson &g) { g.erase("newFlag"); }, false},
        {"null newFlag", [](ZlvJson &g) { g["newFlag"] = nullptr; }, false},
        {"no chantCoupons", [](ZlvJson &g) { g.erase("chantCoupons"); }, false},
        {"no goodsCoupons", [](ZlvJson &g) { g.erase("goodsCoupons"); }, false},
        {"no goodsSkuList", [](ZlvJson &g) { g.erase("goodsSkuList"); }, false},
        {"goodsSkuList not a list", [](ZlvJson &g) { g["goodsSkuList"] = "x"; }, false},
        {"no qualityRspDTO", [](ZlvJson &g) { g.erase("qualityRspDTO"); }, true},
        {"integer oriPrice", [](ZlvJson &g) { g["oriPrice"] = 12; }, false},
        {"integer strategyPrice", [](ZlvJson &g) { g["strategyPrice"] = 9; }, false},
        {"decimal bigCategory", [](ZlvJson &g) { g["bigCategory"] = 12.0; }, false},
        {"text totalsales", [](ZlvJson &g) { g["totalsales"] = "35"; }, false},
        {"numeric name", [](ZlvJson &g) { g["mallGoodsName"] = 5; }, false},
        {"any kind where any is allowed", [](ZlvJson &g) { g["sellType"] = ZlvJson::array({1}); }, true},
    };
    for (const Case &c : cases) {
        // Built anew for each row, because change() edits the entry in place and an erased key
        // would otherwise stay erased for the rows after it.
        ZlvJson entry = goods();
        c.change(entry);
        EXPECT_EQ(ZlvMallProductModel::fromJson(entry).has_value(), c.reads) << c.name;
    }
}

TEST(MallRecordsTest, GoodsEntryKeepsItsCardValuesAndDefaultsTheRest) {
    const auto model = ZlvMallProductModel::fromJson(goods());
    ASSERT_TRUE(model);
    const auto item = model->mallHomeItem();
    EXPECT_EQ(item->id, u"10001"_s);
    EXPECT_EQ(item->name, u"磁力积木"_s);
    EXPECT_EQ(item->desc, u"大颗粒"_s);
    EXPECT_EQ(item->image, u"https://img/a.jpg"_s);
    EXPECT_EQ(item->oriPrice, 19.0);
    EXPECT_EQ(item->perPrice, 9.9);
    EXPECT_EQ(item->totalSales, 35);
    EXPECT_FALSE(item->selected);

    // A missing optional key differs from one of the wrong kind: without oriPrice the entry reads
    // and the price is 0.0, whereas an integer oriPrice gets the whole entry refused.
    ZlvJson sparse = goods();
    for (const char *key : {"oriPrice", "totalsales", "mallGoodsName"})
        sparse.erase(key);
    sparse["perPrice"] = 1e2; // an exponent makes a decimal too
    const auto defaults = ZlvMallProductModel::fromJson(sparse);
    ASSERT_TRUE(defaults);
    EXPECT_EQ(defaults->oriPrice, 0.0);
    EXPECT_EQ(defaults->perPrice, 100.0);
    EXPECT_EQ(defaults->totalsales, 0);
    EXPECT_EQ(defaults->mallGoodsName, u""_s);
}

TEST(MallRecordsTest, CategoryEntriesNeedAllThreeTextsAndOneBadEntryFailsTheList) {
    // The keys stand in the order toJson writes them, since the two dumps are compared as text.
    const ZlvJson good = json(R"({"cateId": "12", "name": "益智玩具", "imagePath": "https://img/t.jpg"})");
    const auto model = ZlvMallHomeNaviModel::fromJson(good);
    ASSERT_TRUE(model);
    EXPECT_EQ(model->toJson().dump(), good.dump()); // same keys, same order, same texts
    EXPECT_EQ(zlvJsonKeys(model->toJson()), (std::vector<std::string>{"cateId", "name", "imagePath"}));

    for (const char *key : {"cateId", "name", "imagePath"}) {
        ZlvJson entry = good;
        entry.erase(key);
        EXPECT_FALSE(ZlvMallHomeNaviModel::fromJson(entry)) << key;
    }
    // The id is a text of digits: "12" reads, the number 12 is refused and not turned into text.
    ZlvJson numericId = good;
    numericId["cateId"] = 12;
    EXPECT_FALSE(ZlvMallHomeNaviModel::fromJson(numericId));

    ZlvJson noImage = good;
    noImage.erase("imagePath");
    // The good entry comes first, so a reader that merely skipped or stopped at the bad one would
    // return a list of one here. The result must be empty as a whole.
    const ZlvJson body{{"chantCategoryList", ZlvJson::array({good, noImage})}};
    EXPECT_FALSE(ZlvJsonReader::records<ZlvMallHomeNaviModel>(body, "chantCategoryList",
                                                              &ZlvMallHomeNaviModel::fromJson));
    const ZlvJson notAnObject{{"chantCategoryList", ZlvJson::array({good, "12"})}};
    EXPECT_FALSE(ZlvJsonReader::records<ZlvMallHomeNaviModel>(notAnObject, "chantCategoryList",
                                                              &ZlvMallHomeNaviModel::fromJson));
    // The counterpart to the two refusals above: the same good entry alone gives a list of one, so
    // it was the second element that failed them.
    EXPECT_EQ(ZlvJsonReader::records<ZlvMallHomeNaviModel>(ZlvJson{{"chantCategoryList", {good}}},
                                                           "chantCategoryList",
                                                           &ZlvMallHomeNaviModel::fromJson)
                  ->size(),
              1u);
}

TEST(MallRecordsTest, RecommendationEntriesReadTheirDatesAndWriteTheirKeysBack) {
    const auto model = ZlvMallHomeRecModel::fromJson(recEntry());
    ASSERT_TRUE(model);
    // extendedField5 was null in the entry and reads as an empty text; videoType was not there at
    // all and ends up empty too.
    EXPECT_EQ(model->extendedField5, ZlvJson(""));
    EXPECT_EQ(model->videoType, u""_s);
    const auto item = model->mallHomeItem();
    EXPECT_EQ(item->id, u"10010"_s);
    // The entry's title is not carried over to the item, and the picture is customImgUrl, not
    // imgUrl.
    EXPECT_EQ(item->name, u""_s);
    EXPECT_EQ(item->image, u"https://img/c.jpg"_s);

    const ZlvJson written = model->toJson();
    // The entry has 23 keys, yet 34 are written: toJson also writes keys the entry lacked, such as
    // modifyTime, which comes first.
    EXPECT_EQ(zlvJsonKeys(written).size(), 34u);
    EXPECT_EQ(zlvJsonKeys(written).front(), "modifyTime");
    EXPECT_EQ(zlvJsonKeys(written).back(), "advIndex");
    // Dates are written in one form: a T replaces the space and a missing fraction becomes .000.
    // Microseconds and the Z are kept when the entry had them.
    EXPECT_EQ(written["upDate"], "2026-11-20T00:00:00.000");
    EXPECT_EQ(written["downDate"], "2027-02-28T23:59:59.123456Z");
    EXPECT_TRUE(written["platType"].is_number_integer());
    EXPECT_EQ(written["customImgWidth"], 1242);
    // What it wrote reads back the same.
    const auto again = ZlvMallHomeRecModel::fromJson(written);
    ASSERT_TRUE(again);
    // Compared with the first output and not with recEntry(), because writing has already added
    // keys and changed the form of upDate. From then on, reading and writing change nothing.
    EXPECT_EQ(again->toJson(), written);

    struct Case {
        const char *name;
        std::function<void(ZlvJson &)> change;
    };
    // A thirteenth month is refused, not carried over into January 2027. A null advIndex fails the
    // entry although a null tag or extendedField5 does not.
    const std::vector<Case> unreadable = {
        {"thirteenth month", [](ZlvJson &e) { e["upDate"] = "2026-13-01 00:00:00"; }},
        {"no downDate", [](ZlvJson &e) { e.erase("downDate"); }},
        {"no recPosition", [](ZlvJson &e) { e.erase("recPosition"); }},
        {"text platType", [](ZlvJson &e) { e["platType"] = "3"; }},
        {"null advIndex", [](ZlvJson &e) { e["advIndex"] = nullptr; }},
    };
    for (const Case &c : unreadable) {
        ZlvJson entry = recEntry();
        c.change(entry);
        EXPECT_FALSE(ZlvMallHomeRecModel::fromJson(entry)) << c.name;
    }
}

TEST(MallRecordsTest, CategoryPageSectionsNeedTheirDatesAndKeepNameImageAndJumpId) {
    const auto model = ZlvMallOtherBannerModel::fromJson(section());
    ASSERT_TRUE(model);
    const auto item = model->mallHomeItem();
    // The item's id is the section's jumpId, 10003, and not its own id, 501.
    EXPECT_EQ(item->id, u"10003"_s);
    EXPECT_EQ(item->name, u"热卖榜"_s);
    EXPECT_EQ(item->image, u"https://img/s.jpg"_s);

    ZlvJson noCreateDate = section();
    noCreateDate.erase("createDate");
    EXPECT_FALSE(ZlvMallOtherBannerModel::fromJson(noCreateDate));
    // section() has no del and still reads, so the key is optional; once present it must be of the
    // right kind, and the text "false" is not.
    ZlvJson textDel = section();
    textDel["del"] = "false";
    EXPECT_FALSE(ZlvMallOtherBannerModel::fromJson(textDel));
    ZlvJson sparse = section();
    for (const char *key : {"name", "jumpId", "sort"})
        sparse.erase(key);
    const auto defaults = ZlvMallOtherBannerModel::fromJson(sparse);
    ASSERT_TRUE(defaults);
    EXPECT_EQ(defaults->name, u""_s);
    EXPECT_EQ(defaults->jumpId, u""_s);
}

/*
 * Round-trip tests for the art records: JSON goes through fromJson, the fields are checked, and
 * the output of toJson is read back and compared with the first result. The builders below make
 * records that read successfully; a test then breaks one thing, such as a key, a type or a date,
 * and expects no result. A bad element refuses the whole page or tree around it. Optional keys
 * missing from the input are written with their defaults, so key counts grow on the way out.
 */
#include "sections/core/uisection/mode/art/zlvartbannermodel.h"
#include "sections/core/uisection/mode/art/zlvartcategorymodel.h"
#include "sections/core/uisection/mode/art/zlvartlocationmodel.h"
#include "sections/core/uisection/mode/art/zlvartsearchmodel.h"
#include "sections/core/uisection/mode/art/zlvartsubcategorylistmodel.h"

#include "tests/support/zlvjsonkeys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace {
// The date is a parameter so that a test can try others while the rest stays valid. The default
// has no zone and downDate ends in Z, which covers both kinds, and createTime shows that null is
// accepted there.
ZlvJson advert(const ZlvJson &upDate = "2024-05-01 08:00:00") {
    return ZlvJson{{"modifyTime", "2024-04-30 10:00:00"},
                   {"createTime", nullptr},
                   {"id", "ADV1"},
                   {"recPosition", "ART_HOME"},
                   {"title", "少儿美术 暑期班"},
                   {"descript", "0基础也能画"},
                   {"skipType", "orvex"},
                   {"resourceId", "R1"},
                   {"imgUrl", "https://img/a.jpg"},
                   {"itemId", "57"},
                   {"customImgResid", "C1"},
                   {"customImgUrl", "https://img/c.jpg"},
                   {"upDate", upDate},
                   {"downDate", "2024-08-31T23:59:59Z"},
                   {"sort", "1"},
                   {"positionCode", "P1"},
                   {"program", ""},
                   {"skipCode", "ORG"},
                   {"skipName", "机构"},
                   {"platType", 2}};
}

// Leaves out categoryFirst, categorySecond and createBy, so that the tests see their defaults.
ZlvJson category() {
    return ZlvJson{{"id", 7},
                   {"parentId", 0},
                   {"typeName", "美术"},
                   {"shortName", "美术"},
                   {"typeDeep", 1},
                   {"typeIcon", "https://img/i.png"},
                   {"sort", 1},
                   {"status", "0"},
                   {"homepageShow", "1"},
                   {"updateBy", "admin"},
                   {"updateTime", "2024-01-01"},
                   {"delFlag", "0"}};
}

ZlvJson organisation(int id) {
    return ZlvJson{{"orgId", id},       {"orgName", "小画家美术"}, {"orgLogo", "https://img/o.png"},
                   {"orgScore", "4.8"}, {"distance", "1.2km"},     {"category", "美术"}};
}

// Parsed from text: building it by copies would itself recurse once per level.
ZlvJson nested(int levels) {
    // For two levels this gives {"id": 1, "subCategoryList": [{"id": 2}]}: levels - 1 openings,
    // the innermost record, then as many closings. One level is a single record without a list.
    std::string text;
    for (int level = 1; level < levels; ++level)
        text += "{\"id\": " + std::to_string(level) + ", \"subCategoryList\": [";
    text += "{\"id\": " + std::to_string(levels) + "}";
    for (int level = 1; level < levels; ++level)
        text += "]}";
    return ZlvJson::parse(text);
}
} // namespace

TEST(ZlvArtRecordsTest, BannerEntriesReadWithTheirDefaultsAndWriteIsoDates) {
    const auto page = ZlvArtBannerModel::fromJson(ZlvJson{
        {"pageNum", 1}, {"pageSize", 10}, {"totalPages", 1}, {"allAdvList", ZlvJson::array({advert()})}});
    ASSERT_TRUE(page);
    const AllAdvList &entry = page->allAdvList.front();
    // Missing keys do not share one default: coverUrl and videoId become empty text, tag and resId
    // stay null.
    EXPECT_EQ(entry.coverUrl, ZlvJson(""));
    EXPECT_EQ(entry.videoId, ZlvJson(""));
    EXPECT_TRUE(entry.tag.is_null());
    EXPECT_TRUE(entry.resId.is_null());
    EXPECT_EQ(entry.extendedField1, QString());
    EXPECT_EQ(entry.videoType, QString());
    // Whether a date was in UTC is remembered: one without a zone is written back without a Z, a
    // UTC date keeps it.
    EXPECT_FALSE(entry.upDate.utc);
    EXPECT_TRUE(entry.downDate.utc);

    const ZlvJson written = page->toJson();
    EXPECT_EQ(zlvJsonKeys(written),
              (std::vector<std::string>{"pageNum", "pageSize", "totalPages", "allAdvList"}));
    const ZlvJson entryJson = written["allAdvList"][0];
    // Twenty keys went in and thirty come out. upDate was the thirteenth key of the input and is
    // now at index 13, the fourteenth, so one defaulted key is written ahead of it.
    EXPECT_EQ(zlvJsonKeys(entryJson).size(), 30u);
    EXPECT_EQ(zlvJsonKeys(entryJson)[13], "upDate");
    EXPECT_EQ(entryJson["upDate"], ZlvJson("2024-05-01T08:00:00.000"));
    EXPECT_EQ(entryJson["downDate"], ZlvJson("2024-08-31T23:59:59.000Z"));
    EXPECT_EQ(ZlvArtBannerModel::fromJson(written), page);

    ZlvJson withCover = advert();
    withCover["coverUrl"] = 42;
    EXPECT_EQ(AllAdvList::fromJson(withCover)->coverUrl, ZlvJson(42));
    // An offset is turned into UTC: midnight at +08:00 less eight hours is 16:00 on the day
    // before.
    EXPECT_EQ(AllAdvList::fromJson(advert("2024-05-01T00:00:00+08:00"))->toJson()["upDate"],
              ZlvJson("2024-04-30T16:00:00.000Z"));

    // Text that is empty or no date is refused, and so is the number 20240501 although its digits
    // look like one. One such entry costs the whole page.
    for (const ZlvJson &bad : {ZlvJson(""), ZlvJson("soon"), ZlvJson(20240501)}) {
        EXPECT_FALSE(AllAdvList::fromJson(advert(bad))) << bad.dump();
        EXPECT_FALSE(ZlvArtBannerModel::fromJson(ZlvJson{{"pageNum", 1},
                                                         {"pageSize", 10},
                                                         {"totalPages", 1},
                                                         {"allAdvList", ZlvJson::array({advert(bad)})}}));
    }
    for (const char *key : {"id", "title", "skipType", "customImgUrl", "downDate", "platType"}) {
        ZlvJson missing = advert();
        missing.erase(key);
        EXPECT_FALSE(AllAdvList::fromJson(missing)) << key;
    }
    EXPECT_FALSE(ZlvArtBannerModel::fromJson(ZlvJson{{"pageNum", 1}, {"pageSize", 10}, {"totalPages", 1}}));
    // The list is empty here, so the refusal can come only from pageNum being text.
    EXPECT_FALSE(ZlvArtBannerModel::fromJson(
        ZlvJson{{"pageNum", "1"}, {"pageSize", 10}, {"totalPages", 1}, {"allAdvList", ZlvJson::array()}}));
}

TEST(ZlvArtRecordsTest, CategoriesRequireTheirKeysAndKeepSubCategoriesUnchanged) {
    ZlvJson json = category();
    // The content of a sub category is not interpreted: an unknown key holding mixed values must
    // come back unchanged.
    json["subCategoryList"] = ZlvJson::array({ZlvJson{{"whatever", ZlvJson::array({1, "two"})}}});
    const auto read = ZlvArtCategoryModel::fromJson(json);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->categoryFirst, 0);
    EXPECT_EQ(read->createBy, QString());
    EXPECT_TRUE(read->categorySecond.is_null());
    EXPECT_EQ(read->toJson()["subCategoryList"], json["subCategoryList"]);
    EXPECT_EQ(zlvJsonKeys(read->toJson()).size(), 17u);
    EXPECT_EQ(ZlvArtCategoryModel::fromJson(read->toJson()), read);

    ZlvJson noUpdateBy = category();
    noUpdateBy.erase("updateBy");
    EXPECT_FALSE(ZlvArtCategoryModel::fromJson(noUpdateBy));
    ZlvJson textId = category();
    textId["id"] = "7";
    EXPECT_FALSE(ZlvArtCategoryModel::fromJson(textId));
    // An optional key may be absent, but once present its type counts.
    ZlvJson wrongFirst = category();
    wrongFirst["categoryFirst"] = "1";
    EXPECT_FALSE(ZlvArtCategoryModel::fromJson(wrongFirst));
}

TEST(ZlvArtRecordsTest, SubCategoryTreesReadToDepthThirtyTwo) {
    const auto tree = ZlvArtSubCategoryListModel::fromJson(ZlvJson{
        {"id", 21},
        {"shortName", "绘画"},
        {"subCategoryList",
         ZlvJson::array({ZlvJson{{"id", 301}, {"subCategoryList", ZlvJson::array({ZlvJson{{"id", 4001}}})}},
                         ZlvJson{{"id", 302}, {"subCategoryList", nullptr}}})}});
    ASSERT_TRUE(tree);
    ASSERT_EQ(tree->subCategoryList.size(), 2u);
    EXPECT_EQ(tree->subCategoryList[0].subCategoryList[0].id, 4001);
    // A null list reads as empty and is written as [], so the two forms are equal after one round.
    EXPECT_TRUE(tree->subCategoryList[1].subCategoryList.empty());
    EXPECT_TRUE(tree->categoryFirst.is_null());
    const ZlvJson written = tree->toJson();
    ASSERT_EQ(written["subCategoryList"].size(), 2u);
    EXPECT_EQ(zlvJsonKeys(written["subCategoryList"][1]).size(), 17u);
    EXPECT_EQ(written["subCategoryList"][1]["subCategoryList"], ZlvJson::array());
    EXPECT_EQ(ZlvArtSubCategoryListModel::fromJson(written), tree);

    // Unlike ZlvArtCategoryModel, no key is required here: an empty object gives id 0. A key of
    // the wrong type is still refused.
    const auto empty = ZlvArtSubCategoryListModel::fromJson(ZlvJson::object());
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->id, 0);
    EXPECT_FALSE(ZlvArtSubCategoryListModel::fromJson(ZlvJson{{"id", "21"}}));
    EXPECT_FALSE(ZlvArtSubCategoryListModel::fromJson(ZlvJson{{"subCategoryList", ZlvJson::array({1})}}));

    // The root counts as the first level. One level beyond the limit gives no result at all rather
    // than a tree cut short, and 5000 levels end the same way.
    EXPECT_TRUE(ZlvArtSubCategoryListModel::fromJson(nested(ZlvArtSubCategoryListModel::kMaxDepth)));
    EXPECT_FALSE(ZlvArtSubCategoryListModel::fromJson(nested(ZlvArtSubCategoryListModel::kMaxDepth + 1)));
    EXPECT_FALSE(ZlvArtSubCategoryListModel::fromJson(nested(5000)));
}

TEST(ZlvArtRecordsTest, SearchPagesFailOnOneBadOrganisation) {
    const auto page = ZlvArtSearchModel::fromJson(ZlvJson{
        {"pageNum", 1}, {"pageCount", 3}, {"orgList", ZlvJson::array({organisation(57), organisation(58)})}});
    ASSERT_TRUE(page);
    ASSERT_EQ(page->orgList.size(), 2u);
    EXPECT_EQ(page->orgList[0].orgId, 57);
    EXPECT_TRUE(page->orgList[0].sort.is_null());
    EXPECT_EQ(zlvJsonKeys(page->toJson()["orgList"][0]),
              (std::vector<std::string>{"orgId", "orgName", "orgLogo", "orgScore", "distance", "category",
                                        "sort"}));
    EXPECT_EQ(ZlvArtSearchModel::fromJson(page->toJson()), page);

    // An empty list is a valid page, while a missing or null one is refused below; the sub
    // category trees take both.
    EXPECT_TRUE(
        ZlvArtSearchModel::fromJson(ZlvJson{{"pageNum", 1}, {"pageCount", 0}, {"orgList", ZlvJson::array()}})
            ->orgList.empty());
    // The score must be text, so 4.8 as a number fails, and the good organisation 57 before it is
    // not kept.
    ZlvJson numericScore = organisation(59);
    numericScore["orgScore"] = 4.8;
    EXPECT_FALSE(ZlvArtSearchModel::fromJson(ZlvJson{
        {"pageNum", 1}, {"pageCount", 1}, {"orgList", ZlvJson::array({organisation(57), numericScore})}}));
    EXPECT_FALSE(ZlvArtSearchModel::fromJson(ZlvJson{{"pageNum", 1}, {"pageCount", 1}}));
    EXPECT_FALSE(
        ZlvArtSearchModel::fromJson(ZlvJson{{"pageNum", 1}, {"pageCount", 1}, {"orgList", nullptr}}));

    // Values are given by position: the label comes first and the second text becomes the id.
    const ZLVArtLocationModel nearby{u"1km"_s, u"1000"_s};
    EXPECT_EQ(nearby.id, u"1000"_s);
}

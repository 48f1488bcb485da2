/*
 * Checks how the page JSON of a home screen is read into typed records and written back, from the
 * page through its blocks, cards and works to the member panel. Each record's fromJson yields a
 * value or nothing, and its toJson writes the full key set. One test fetches a page from a local
 * sample service; the others build small JSON trees in memory, so they pin exact defaults, key
 * order and refusals. The same key can have a different kind on the page and on a block, which is
 * why both levels are tested separately.
 */
#include "sections/core/uisection/mode/homedatamodel.h"
#include "network/core/zlvquibnetworkrequest.h"
#include "sample-service/lib/zlvsampleservicescope.h"

#include "tests/support/zlvjsonkeys.h"
#include "tests/support/zlvtestwait.h"
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace {
// Holds just the four keys that the panel reader insists on. babyName and userIcon are left out on
// purpose: later tests expect them to read as null, and to be written all the same.
ZlvJson panel() {
    return ZlvJson{
        {"isVip", 1}, {"isVipMessage", "会员"}, {"notice", "续费"}, {"noticeJumpUrl", "zlv://orvex/vip"}};
}

// A page with one block holding one card holding one work: every record level is reachable.
ZlvJson nestedPage() {
    // Keys not set here take their defaults, so the key counts below prove that writers also emit
    // what never came in. The page itself has no member panel; only its block has one. The fault
    // table further down indexes into exactly this shape, with element 0 at each level.
    return ZlvJson{
        {"blockIndex", "NEW_APP_CARTOON_PAGE"},
        {"children",
         ZlvJson::array({ZlvJson{
             {"blockIndex", "NEW_APP_CHOICE_BLOCK"},
             {"typeId", 3},
             {"mesPageUserInfo", panel()},
             {"blockItems", ZlvJson::array({ZlvJson{
                                {"itemTitle", "佩奇"},
                                {"actWorkRspDTOList", ZlvJson::array({ZlvJson{{"workId", "W1"}}})}}})}}})}};
}
} // namespace

TEST(HomeDataModelTest, TheSampleServicePageReadsWritesAndReadsBackEqual) {
    // The service has to listen before the request goes out, and the scope stays alive to the end
    // because sample.origin() is compared with an image address later.
    ZlvSampleServiceScope sample;
    ASSERT_TRUE(sample.isListening());
    std::optional<ZLVResponse> got;
    // Kept apart from got, because a failed request may deliver an empty response: the wait then
    // still ends, and the assertion on got reports the failure.
    bool finished = false;
    ZLVRequestOptions options;
    options.showLoading = false;
    ZLVQuibNetWorkRequest::POST_RequestForResponse(
        u"/mkt/block/getByIndex"_s, ZlvJson{{"blockIndex", "NEW_APP_CARTOON_PAGE"}}, nullptr,
        [&](std::optional<ZLVResponse> response) {
            got = std::move(response);
            finished = true;
        },
        options);
    ZLV_WAIT_FOR(finished, 15000);
    ASSERT_TRUE(got);
    const ZlvJson body = got->data["body"];

    const auto page = HomeDataModel::fromJson(body);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->blockIndex, u"NEW_APP_CARTOON_PAGE"_s);
    // Guards the fixed index 2 below.
    ASSERT_GE(page->children.size(), 8u);
    for (const Child &block : page->children) {
        // A block's typeId can hold any JSON value, so the reader would let a text through. That
        // the sample data carries an integer needs its own check.
        EXPECT_TRUE(block.typeId.is_number_integer()) << block.blockIndex.toStdString();
        EXPECT_FALSE(block.blockItems.empty()) << block.blockIndex.toStdString();
    }
    const Child &choice = page->children[2];
    EXPECT_EQ(choice.blockIndex, u"NEW_APP_CHOICE_BLOCK"_s);
    EXPECT_EQ(choice.blockName, u"精选推荐"_s);
    EXPECT_TRUE(choice.blockItems.front().imgUrl.startsWith(sample.origin() + u"/img/"_s));
    EXPECT_EQ(choice.blockItems.front().videoType, u"VIPVIDEO"_s);
    EXPECT_EQ(choice.blockItems[5].playNumber, u"125000.0"_s); // a JSON decimal in text form
    // The flags gather over all blocks, since it is enough that one block has a panel and one
    // first card has works. Without them the round trip below could pass while never touching
    // those two record types.
    bool hasPanel = false;
    bool hasWorks = false;
    for (const Child &block : page->children) {
        hasPanel = hasPanel || block.mesPageUserInfo.has_value();
        hasWorks = hasWorks || !block.blockItems.front().actWorkRspDTOList.empty();
    }
    EXPECT_TRUE(hasPanel);
    EXPECT_TRUE(hasWorks);

    // Comparing the records catches a key that the writer drops or renames, since it would read
    // back as its default. Comparing the JSON as well shows that a second write changes nothing.
    const ZlvJson written = page->toJson();
    const auto again = HomeDataModel::fromJson(written);
    ASSERT_TRUE(again);
    EXPECT_EQ(*again, *page);
    EXPECT_EQ(again->toJson(), written);
}

TEST(HomeDataModelTest, WritersEmitEveryKeyInTableOrder) {
    const auto page = HomeDataModel::fromJson(nestedPage());
    ASSERT_TRUE(page);
    const ZlvJson pageJson = page->toJson();
    const ZlvJson blockJson = pageJson["children"][0];
    const auto pageKeys = zlvJsonKeys(pageJson);
    const auto blockKeys = zlvJsonKeys(blockJson);
    // These are assertions, not expectations, because fixed positions are read from both lists
    // next.
    ASSERT_EQ(pageKeys.size(), 55u);
    ASSERT_EQ(blockKeys.size(), 56u);
    // The block has "hdLogoImg" right after "logoImg"; the page has no such key.
    EXPECT_EQ(pageKeys[10], "logoImg");
    EXPECT_EQ(pageKeys[11], "backgroundImg");
    EXPECT_EQ(blockKeys[11], "hdLogoImg");
    // With position 11 removed, the 56 block keys must equal the 55 page keys in the same order.
    // So every block key after it sits one place later than on the page: "children" is at 36 here
    // and at 37 in a block.
    std::vector<std::string> withoutHd = blockKeys;
    withoutHd.erase(withoutHd.begin() + 11);
    EXPECT_EQ(withoutHd, pageKeys);
    EXPECT_EQ(pageKeys.front(), "blockId");
    EXPECT_EQ(pageKeys.back(), "stageId");
    EXPECT_EQ(pageKeys[36], "children");
    EXPECT_EQ(pageKeys[44], "mesPageUserInfo");

    const ZlvJson card = blockJson["blockItems"][0];
    EXPECT_EQ(zlvJsonKeys(card).size(), 25u);
    EXPECT_EQ(zlvJsonKeys(card)[22], "actWorkRspDTOList");
    EXPECT_EQ(zlvJsonKeys(card["actWorkRspDTOList"][0]).size(), 28u);
    // Six keys come out although panel() supplied four; the two optional ones lead the list.
    EXPECT_EQ(zlvJsonKeys(blockJson["mesPageUserInfo"]),
              (std::vector<std::string>{"babyName", "userIcon", "isVip", "isVipMessage", "notice",
                                        "noticeJumpUrl"}));
    // An absent panel is written as null, and the reader takes null as absent, so a page without a
    // panel survives the round trip.
    EXPECT_EQ(pageJson["mesPageUserInfo"], ZlvJson(nullptr));
}

// The default depends on the kind of the field: 0 for integers, empty for texts and lists, an
// empty JSON text for fields of any kind, and the word "null" for fields in text form.
TEST(HomeDataModelTest, MissingAndNullKeysTakeTheDefaultOfTheirKind) {
    const auto empty = HomeDataModel::fromJson(ZlvJson::object());
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->blockId, 0);
    EXPECT_EQ(empty->blockName, QString());
    EXPECT_EQ(empty->typeId, 0);
    EXPECT_EQ(empty->nameShowFlag, 0);
    EXPECT_TRUE(empty->children.empty());
    EXPECT_FALSE(empty->mesPageUserInfo);
    EXPECT_EQ(*empty, HomeDataModel{});

    const ZlvJson nulls{
        {"blockId", nullptr}, {"children", nullptr}, {"typeId", nullptr}, {"mesPageUserInfo", nullptr}};
    // An empty result would not equal a default record, so this one line checks both that the read
    // succeeds and that nulls count as missing keys.
    EXPECT_EQ(HomeDataModel::fromJson(nulls), HomeDataModel{});
    EXPECT_TRUE(HomeDataModel::fromJson(ZlvJson{{"children", ZlvJson::array()}})->children.empty());
    // "blockItems" is a text on the page: the empty text reads.
    EXPECT_TRUE(HomeDataModel::fromJson(ZlvJson{{"blockItems", ""}}));

    // Here typeId and nameShowFlag are of any kind, while on the page they are integers: a missing
    // typeId gives 0 there and "" here.
    const auto block = Child::fromJson(ZlvJson{{"blockId", nullptr}, {"blockItems", nullptr}});
    ASSERT_TRUE(block);
    EXPECT_EQ(block->blockId, 0);
    EXPECT_EQ(block->typeId, ZlvJson("")); // kind any: the empty text, not 0
    EXPECT_EQ(block->nameShowFlag, ZlvJson(""));
    EXPECT_EQ(block->data, ZlvJson(""));
    EXPECT_EQ(block->elementHeight, QString());
    EXPECT_TRUE(block->blockItems.empty());

    const auto card = BlockItem::fromJson(ZlvJson::object());
    ASSERT_TRUE(card);
    EXPECT_EQ(card->itemTitle, QString());
    EXPECT_EQ(card->imgWidth, 0);
    EXPECT_EQ(card->imgHeight, 0);
    EXPECT_EQ(card->advType, ZlvJson(""));
    EXPECT_TRUE(card->actWorkRspDTOList.empty());
    // These fields hold the text form of whatever came, so a missing key becomes the four letters
    // "null". Code that tests them for emptiness will not notice that the value was absent.
    for (const QString *textForm : {&card->actApply, &card->actLive, &card->oriPrice, &card->perPrice,
                                    &card->playNumber, &card->videoType, &card->fareFree, &card->canApply})
        EXPECT_EQ(*textForm, u"null"_s);
    // The text "null" is written as that text, not as a JSON null.
    EXPECT_EQ(card->toJson()["actApply"], ZlvJson("null"));

    const auto work = ActWorkRspDtoListElement::fromJson(ZlvJson::object());
    ASSERT_TRUE(work);
    EXPECT_EQ(work->isVip, 0);
    EXPECT_EQ(work->likes, ZlvJson(""));
    EXPECT_EQ(work->content, u"null"_s);
}

// Fields of any kind keep the JSON type, so 1 stays a number and "7" stays a text. Fields in text
// form keep only the spelling, and the original type is gone once written.
TEST(HomeDataModelTest, AnyAndTextFormValuesKeepWhatCame) {
    const auto block =
        Child::fromJson(ZlvJson{{"nameShowFlag", 1}, {"typeId", "7"}, {"data", ZlvJson{{"a", 1}}}});
    ASSERT_TRUE(block);
    EXPECT_EQ(block->nameShowFlag, ZlvJson(1));
    EXPECT_TRUE(block->toJson()["nameShowFlag"].is_number_integer());
    EXPECT_EQ(block->typeId, ZlvJson("7"));
    EXPECT_EQ(block->toJson()["data"], (ZlvJson{{"a", 1}}));

    struct Case {
        ZlvJson value;
        QString text;
    };
    // Whole and decimal numbers stay distinct, as 20 gives "20" but 12.0 gives "12.0". A text
    // comes through without added quotes, and 1e21 takes the exponent form "1e+21".
    const std::vector<Case> cases{
        {19.9, u"19.9"_s}, {20, u"20"_s},       {12.0, u"12.0"_s}, {"VIPVIDEO", u"VIPVIDEO"_s},
        {true, u"true"_s}, {false, u"false"_s}, {-3, u"-3"_s},     {1e21, u"1e+21"_s}};
    for (const Case &c : cases) {
        const auto card = BlockItem::fromJson(ZlvJson{{"oriPrice", c.value}});
        ASSERT_TRUE(card) << c.value.dump();
        EXPECT_EQ(card->oriPrice, c.text) << c.value.dump();
        // The value is written as a JSON text whatever it was before: the number 19.9 goes out as
        // "19.9".
        EXPECT_EQ(card->toJson()["oriPrice"], ZlvJson(c.text.toStdString()));
    }
}

// Unlike the other records, the panel has no defaults for these keys: missing or null, each one
// makes the read fail.
TEST(HomeDataModelTest, MemberPanelRequiresItsFourNoticeKeys) {
    const auto read = MesPageUserInfo::fromJson(panel());
    ASSERT_TRUE(read);
    EXPECT_TRUE(read->babyName.is_null());
    EXPECT_TRUE(read->userIcon.is_null());
    EXPECT_EQ(read->toJson()["babyName"], ZlvJson(nullptr));
    for (const char *key : {"isVip", "isVipMessage", "notice", "noticeJumpUrl"}) {
        // A new copy for each case keeps exactly one key wrong at a time.
        ZlvJson missing = panel();
        missing.erase(key);
        EXPECT_FALSE(MesPageUserInfo::fromJson(missing)) << key;
        ZlvJson null = panel();
        null[key] = nullptr;
        EXPECT_FALSE(MesPageUserInfo::fromJson(null)) << key;
        // ... and the page that holds the panel cannot be read either.
        ZlvJson page = nestedPage();
        // The failure climbs from panel to block to page. Leaving the panel out is accepted, but a
        // panel that is present and incomplete costs the whole page.
        page["children"][0]["mesPageUserInfo"] = missing;
        EXPECT_FALSE(HomeDataModel::fromJson(page)) << key;
    }
    // The two optional keys accept any JSON value, so a number is kept as a number.
    ZlvJson named = panel();
    named["babyName"] = 12;
    EXPECT_EQ(MesPageUserInfo::fromJson(named)->babyName, ZlvJson(12));
}

// One wrong value anywhere in the tree fails the whole page.
TEST(HomeDataModelTest, ASingleWrongKeyFailsTheWholePage) {
    struct Fault {
        const char *what;
        std::function<void(ZlvJson &)> apply;
    };
    // Integers are judged by their JSON type, not their value, so 2.0 is refused for blockId
    // although it is whole. Some cases hinge on the level: an array is wrong for blockItems on the
    // page but required in a block, and children is the reverse.
    const std::vector<Fault> faults{
        {"page text holds a number", [](ZlvJson &p) { p["blockName"] = 1; }},
        {"page integer holds a text", [](ZlvJson &p) { p["blockId"] = "1"; }},
        {"page integer holds a decimal", [](ZlvJson &p) { p["typeId"] = 1.5; }},
        {"page integer holds a boolean", [](ZlvJson &p) { p["sort"] = true; }},
        {"page nameShowFlag holds a text", [](ZlvJson &p) { p["nameShowFlag"] = "1"; }},
        {"page elementHeight holds a text", [](ZlvJson &p) { p["elementHeight"] = "44"; }},
        {"page blockItems is an array", [](ZlvJson &p) { p["blockItems"] = ZlvJson::array(); }},
        {"page children is an object", [](ZlvJson &p) { p["children"] = ZlvJson::object(); }},
        {"page children element is not an object", [](ZlvJson &p) { p["children"].push_back(3); }},
        {"page member panel is a text", [](ZlvJson &p) { p["mesPageUserInfo"] = "panel"; }},
        {"block text holds an array", [](ZlvJson &p) { p["children"][0]["blockIndex"] = ZlvJson::array(); }},
        {"block blockId holds a decimal", [](ZlvJson &p) { p["children"][0]["blockId"] = 2.0; }},
        {"block children is an array", [](ZlvJson &p) { p["children"][0]["children"] = ZlvJson::array(); }},
        {"block elementWidth holds a number", [](ZlvJson &p) { p["children"][0]["elementWidth"] = 120; }},
        {"block blockItems is a text", [](ZlvJson &p) { p["children"][0]["blockItems"] = "items"; }},
        {"block blockItems element is a text",
         [](ZlvJson &p) { p["children"][0]["blockItems"].push_back("x"); }},
        {"card integer holds a text",
         [](ZlvJson &p) { p["children"][0]["blockItems"][0]["imgWidth"] = "350"; }},
        {"card text holds a boolean",
         [](ZlvJson &p) { p["children"][0]["blockItems"][0]["imgUrl"] = false; }},
        {"card works is an object",
         [](ZlvJson &p) { p["children"][0]["blockItems"][0]["actWorkRspDTOList"] = ZlvJson::object(); }},
        {"work zelId holds a number",
         [](ZlvJson &p) { p["children"][0]["blockItems"][0]["actWorkRspDTOList"][0]["zelId"] = 5; }},
        {"work isVip holds a decimal",
         [](ZlvJson &p) { p["children"][0]["blockItems"][0]["actWorkRspDTOList"][0]["isVip"] = 0.5; }},
        {"panel isVip holds a text", [](ZlvJson &p) { p["children"][0]["mesPageUserInfo"]["isVip"] = "1"; }},
    };
    // The untouched page must read first; otherwise every refusal below could come from a broken
    // template instead of the fault under test.
    ASSERT_TRUE(HomeDataModel::fromJson(nestedPage()));
    for (const Fault &fault : faults) {
        // Faults change the page in place, so each starts from a fresh one and cannot hide behind
        // an earlier fault.
        ZlvJson page = nestedPage();
        fault.apply(page);
        EXPECT_FALSE(HomeDataModel::fromJson(page)) << fault.what;
    }
    // Not an object at all.
    EXPECT_FALSE(HomeDataModel::fromJson(ZlvJson::array()));
    EXPECT_FALSE(HomeDataModel::fromJson(ZlvJson("garbage")));
}

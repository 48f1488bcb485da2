/*
 * Checks how the coins records turn JSON into models and back, and how layout buttons are taken
 * from a layout. Small helpers build JSON either from text fragments or as a complete two-block
 * layout, and each test passes it to a model's fromJson, whose result is empty when the input is
 * refused. One table drives the accept and reject rules for four record types. The layout tests
 * share one sample, so a change to its blocks or cards shifts the indices and expected values they
 * use.
 */
#include "account/mine/model/zlvzelvocoinsbgmodel.h"
#include "account/mine/model/zlvzelvocoinscountmodel.h"
#include "account/mine/model/zlvzelvocoinsdetaillistmodel.h"
#include "account/mine/model/zlvzelvocoinssigninmodel.h"
#include "account/mine/model/zlvzelvocoinstasklistmodel.h"
#include "account/mine/viewmodel/zlvzelvocoinslayoutbuttonitem.h"
#include "platform/services/zlvjsontext.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// Text that does not parse is recorded as a test failure, and a default value is returned so that
// the remaining cases still run.
ZlvJson json(const std::string &text) {
    auto value = ZlvJsonText::parse(text);
    EXPECT_TRUE(value.has_value()) << text;
    return value.value_or(ZlvJson());
}

// Keys are added in the order the layout test expects in the written text, which is why image sits
// between two loops. Reordering them would break the dump comparison.
ZlvJson card(const std::string &image, const std::string &target) {
    ZlvJson c = ZlvJson::object();
    for (const char *key : {"title", "subTitle", "titleColor", "subTitleColor", "bgColor"})
        c[key] = "";
    c["image"] = image;
    for (const char *key : {"video", "subscript", "subscriptColor", "eventType"})
        c[key] = "";
    c["eventTarget"] = target;
    return c;
}

// Many values are empty strings on purpose: a key that is present but empty must be accepted,
// unlike a missing one.
ZlvJson layout() {
    // This block carries an imageMap with content and the next has none, so both states of the
    // optional field are covered.
    ZlvJson block0{{"style", "coins"},
                   {"bgImage", ""},
                   {"bgColor", "#fff"},
                   {"cardList", ZlvJson::array({card("detail.png", "zelvo://detail"), card("shop.png", "")})},
                   {"imageMap", ZlvJson{{"any", 1}}}};
    ZlvJson block1{{"style", "banner"},
                   {"bgImage", ""},
                   {"bgColor", ""},
                   {"cardList", ZlvJson::array({card("banner.png", "zelvo://banner")})}};
    // Both times exceed 2147483647, so the round trip holds only if the model keeps more than 32
    // bits.
    return ZlvJson{{"createTime", 1700000000000},
                   {"updateTime", 1700000000001},
                   {"id", "l1"},
                   {"pageId", "taskcenter"},
                   {"title", "t"},
                   {"bgImageTop", "top.png"},
                   {"bgImageBottom", ""},
                   {"bgColor", ""},
                   {"paddingTop", 0},
                   {"paddingBottom", 0},
                   {"shareTitle", ""},
                   {"shareDesc", ""},
                   {"shareCover", ""},
                   {"shareUrl", ""},
                   {"shareBtnColor", ""},
                   {"blockList", ZlvJson::array({block0, block1})}};
}

// One row of the reader table: the text is parsed, handed to reads, and the outcome compared with
// ok. The name appears only in the failure message.
struct ReadCase {
    const char *name;
    std::function<bool(const ZlvJson &)> reads;
    std::string text;
    bool ok;
};

// The four wrappers reduce differently typed results to a bool, so one table can hold every record
// type.
bool readsCount(const ZlvJson &j) {
    return ZlvZelvoCoinsCountModel::fromJson(j).has_value();
}
bool readsTask(const ZlvJson &j) {
    return ZlvZelvoCoinsTaskListModel::fromJson(j).has_value();
}
bool readsSignin(const ZlvJson &j) {
    return ZlvZelvoCoinsSigninModel::fromJson(j).has_value();
}
bool readsDetail(const ZlvJson &j) {
    return ZlvZelvoCoinsDetailListModel::fromJson(j).has_value();
}

// Members without the enclosing braces and without uri, so a case can append its own ending or
// leave the required key out.
const std::string kTask =
    R"("name":"n","typeImage":"t.png","rewardCoinAmount":10,"isCompleted":false,"image":"i.png","title":"看视频")";
// Lacks variate for the same reason: cases append it as number, text or null, or omit it.
const std::string kDetailFields = R"("balance":100,"description":"签到","lastUpdatedAt":1,"date":"2026-12-16")";

} // namespace

// The strict readers: required keys, exact JSON kinds, defaults only where the record names one.
TEST(ZlvCoinsRecords, ReadersAcceptAndRejectByTheirKeyRules) {
    // Neighbouring rows mark the limits. A count amount may be absent or null but not 1.5 or "5",
    // a signin reward may not be null, and isCompleted given as 0 is not taken for false.
    const ReadCase cases[] = {
        {"count empty object", readsCount, "{}", true},
        {"count null amount", readsCount, R"({"amount":null})", true},
        {"count decimal amount", readsCount, R"({"amount":1.5})", false},
        {"count amount as text", readsCount, R"({"amount":"5"})", false},
        {"count not an object", readsCount, "[]", false},
        {"task full", readsTask, "{" + kTask + R"(,"uri":"zelvo://x"})", true},
        {"task without uri", readsTask, "{" + kTask + "}", false},
        {"task flag as number", readsTask,
         R"({"name":"n","typeImage":"t","rewardCoinAmount":1,"isCompleted":0,"image":"i","uri":"u","title":"t"})",
         false},
        {"task subTitle as number", readsTask, "{" + kTask + R"(,"uri":"u","subTitle":3})", false},
        {"signin without date", readsSignin,
         R"({"rewardCoinAmount":5,"weekday":"Monday","isCompleted":true})", true},
        {"signin without weekday", readsSignin, R"({"rewardCoinAmount":5,"isCompleted":true})", false},
        {"signin null reward", readsSignin,
         R"({"rewardCoinAmount":null,"weekday":"Monday","isCompleted":true})", false},
        {"detail number variate", readsDetail, "{" + kDetailFields + R"(,"variate":15})", true},
        {"detail missing variate", readsDetail, "{" + kDetailFields + "}", true},
        {"detail missing date", readsDetail,
         R"({"balance":1,"description":"d","lastUpdatedAt":1,"variate":"5"})", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.reads(json(c.text)), c.ok) << c.name;
}

TEST(ZlvCoinsRecords, DefaultsAndVariateTextForms) {
    const auto count = ZlvZelvoCoinsCountModel::fromJson(json("{}"));
    ASSERT_TRUE(count);
    EXPECT_EQ(*count, ZlvZelvoCoinsCountModel{});

    // Each fragment starts with a comma because it follows kDetailFields directly; the empty one
    // leaves the key out, which must read the same as an explicit null.
    const struct {
        std::string variate;
        QString text;
    } variates[] = {{R"(,"variate":15)", u"15"_qs},
                    {R"(,"variate":-20)", u"-20"_qs},
                    {R"(,"variate":"-3")", u"-3"_qs},
                    {R"(,"variate":null)", u"null"_qs},
                    {"", u"null"_qs}};
    for (const auto &v : variates) {
        const auto record = ZlvZelvoCoinsDetailListModel::fromJson(json("{" + kDetailFields + v.variate + "}"));
        ASSERT_TRUE(record) << v.variate;
        EXPECT_EQ(record->variate, v.text) << v.variate;
        // Writing gives text whatever was read: the number 15 comes back as the string "15".
        EXPECT_EQ(record->toJson()["variate"], v.text.toStdString());
    }
}

TEST(ZlvCoinsRecords, LayoutIsReadWholeAndWritesBackItsKeys) {
    const ZlvJson source = layout();
    const auto read = ZlvZelvoCoinsbgModel::fromJson(source);
    ASSERT_TRUE(read);
    ASSERT_EQ(read->blockList.size(), 2u);
    EXPECT_TRUE(read->blockList[0].imageMap.has_value());
    EXPECT_FALSE(read->blockList[1].imageMap.has_value());

    ZlvJson written = read->toJson();
    // Only the presence of the map survives: {"any": 1} is written as an empty object, and an
    // absent map as null.
    EXPECT_EQ(written["blockList"][0]["imageMap"], ZlvJson::object());
    EXPECT_TRUE(written["blockList"][1]["imageMap"].is_null());
    // Apart from the image maps the written layout is the one read, keys in the same order.
    ZlvJson expected = source;
    // The second block had no imageMap key, so the next assignment appends one after cardList,
    // where the written text must have it too.
    expected["blockList"][0]["imageMap"] = ZlvJson::object();
    expected["blockList"][1]["imageMap"] = nullptr;
    // Comparing dumped text also exposes key order and number form, for example 0 against 0.0.
    EXPECT_EQ(written.dump(), expected.dump());
    // Reading the output again must give an equal model, so a null imageMap has to be accepted
    // like a missing one.
    EXPECT_EQ(ZlvZelvoCoinsbgModel::fromJson(written), read);

    // One missing key anywhere fails the whole layout.
    const std::function<void(ZlvJson &)> breaks[] = {
        [](ZlvJson &j) { j.erase("shareBtnColor"); },
        [](ZlvJson &j) { j["blockList"][1]["cardList"][0].erase("eventTarget"); },
        [](ZlvJson &j) { j["blockList"][0]["cardList"].push_back(3); },
        [](ZlvJson &j) { j["blockList"][0]["imageMap"] = "map"; },
        [](ZlvJson &j) { j["blockList"][1].erase("cardList"); },
        [](ZlvJson &j) { j["paddingTop"] = 1.0; },
    };
    // Every edit works on a fresh copy, so failures cannot mask each other. Besides removed keys,
    // the edits cover wrong kinds: a number among the cards, text as imageMap, and 1.0 where an
    // integer is required.
    for (std::size_t i = 0; i < std::size(breaks); ++i) {
        ZlvJson broken = source;
        breaks[i](broken);
        EXPECT_FALSE(ZlvZelvoCoinsbgModel::fromJson(broken)) << "case " << i;
    }
}

TEST(ZlvCoinsRecords, LayoutButtonsExistOnlyForPresentCards) {
    const auto read = ZlvZelvoCoinsbgModel::fromJson(layout());
    ASSERT_TRUE(read);
    // Arguments are layout, block index, card index. An empty eventTarget still yields a button,
    // and QString() compares equal to an empty string.
    EXPECT_EQ(ZLVZelvoCoinsLayoutButtonItem::fromLayout(*read, 0, 1),
              (ZLVZelvoCoinsLayoutButtonItem{u"shop.png"_qs, QString()}));
    EXPECT_EQ(ZLVZelvoCoinsLayoutButtonItem::fromLayout(*read, 1, 0)->eventTarget, u"zelvo://banner"_qs);
    // Both indices are one past the end: block 1 has a single card, and the layout has two blocks.
    EXPECT_FALSE(ZLVZelvoCoinsLayoutButtonItem::fromLayout(*read, 1, 1));
    EXPECT_FALSE(ZLVZelvoCoinsLayoutButtonItem::fromLayout(*read, 2, 0));
}

// The route registry and the jump-type table.
#include "routes/zlvroutes.h"
#include "routes/kzlvglobaljumptype.h"
#include "routes/zlvglobalconfig.h"

#include <QWidget>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Checks the two lookups that decide where a jump goes: from a card's skipType to a jump type, and
// from a route name to its page builder. Both compare the whole text exactly, so another case or
// an extra blank or slash is a miss. An unknown, empty or absent skipType gives kOther, and an
// unknown route gives an empty builder. The registry is one shared object, so its test resets it
// before and after use.
TEST(JumpTypeTest, SkipTypesMapExactlyToJumpTypes) {
    const auto &config = zlvroutes::ZLVGlobalConfig::sharedInstance();
    const struct {
        std::optional<QString> skipType;
        kZLVGlobalJumpType type;
        const char *text;
    } rows[] = {
        {u"39a6af18b90352b50f0a5a1a46f41820"_s, kZLVGlobalJumpType::kKnowledge,
         "kZLVGlobalJumpType.kKnowledge"},
        {u"35eb8339f34b4531b7238a23b55f0418"_s, kZLVGlobalJumpType::kH5, "kZLVGlobalJumpType.kH5"},
        {u"4f235f1c60249c3aeee54f35191be858"_s, kZLVGlobalJumpType::kProgram, "kZLVGlobalJumpType.kProgram"},
        {u"5a278eda9b1d4dfbbbcda00b81f0492d"_s, kZLVGlobalJumpType::kNewBabyShow,
         "kZLVGlobalJumpType.kNewBabyShow"},
        {u"orvex"_s, kZLVGlobalJumpType::kOrvexJump, "kZLVGlobalJumpType.kOrvexJump"},
        {u"ORVEX"_s, kZLVGlobalJumpType::kOther, "kZLVGlobalJumpType.kOther"},
        {u"4F235F1C60249C3AEEE54F35191BE858"_s, kZLVGlobalJumpType::kOther, "kZLVGlobalJumpType.kOther"},
        {u" orvex"_s, kZLVGlobalJumpType::kOther, "kZLVGlobalJumpType.kOther"},
        {u""_s, kZLVGlobalJumpType::kOther, "kZLVGlobalJumpType.kOther"},
        {std::nullopt, kZLVGlobalJumpType::kOther, "kZLVGlobalJumpType.kOther"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.skipType.value_or(u"<none>"_s).toStdString());
        EXPECT_EQ(config.videoPlayType(row.skipType), row.type);
        EXPECT_EQ(toString(config.videoPlayType(row.skipType)), QString::fromUtf8(row.text));
    }
}

TEST(RoutesTest, NamesMatchExactlyAndALaterEntryReplacesTheEarlierOne) {
    ZLVRoutes::resetForTesting();
    auto &routes = ZLVRoutes::instance();
    int built = 0;
    routes.registerRoutesWithMap({{u"filterpage"_s,
                                   [&](QWidget *) -> QWidget * {
                                       // The builders return no page; the number left in built
                                       // tells which of them ran.
                                       built = 1;
                                       return nullptr;
                                   }},
                                  {u"/search"_s, [](QWidget *) -> QWidget * { return nullptr; }}});
    EXPECT_TRUE(routes.isSupportOrvexRouteJump(u"filterpage"_s));
    EXPECT_TRUE(routes.isSupportOrvexRouteJump(u"/search"_s));
    for (const QString &miss : {u"Filterpage"_s, u"/filterpage"_s, u"filterpage/"_s, u"search"_s, u""_s})
        EXPECT_FALSE(routes.isSupportOrvexRouteJump(miss)) << miss.toStdString();

    // Registering a name again swaps its builder and adds no entry: the size stays 2 and
    // filterpage keeps its first place in the order.
    routes.registerRoutesWithMap({{u"filterpage"_s, [&](QWidget *) -> QWidget * {
                                       built = 2;
                                       return nullptr;
                                   }}});
    routes.builderFor(u"filterpage"_s)(nullptr);
    EXPECT_EQ(built, 2);
    EXPECT_EQ(routes.routes().size(), 2u);
    EXPECT_EQ(routes.registrationOrder(), (QStringList{u"filterpage"_s, u"/search"_s}));
    EXPECT_FALSE(routes.builderFor(u"missing"_s));
    // The registered builders hold a reference to the local built, so they must be gone before the
    // test returns.
    ZLVRoutes::resetForTesting();
}

} // namespace

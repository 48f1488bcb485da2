// The icon sections (home, art categories, mall categories) and the member recommendation
// sections with their member panel.
#include "network/user_infos/zlvuserinfoviewmodel.h"
#include "platform/core/zlvservicehosts.h"
#include "platform/services/zlvurlencoding.h"
#include "platform/ui/zlvelidedlabel.h"
#include "platform/ui/zlvfitgrid.h"
#include "platform/ui/zlvhorizontalstrip.h"
#include "platform/ui/zlvnetworkimage.h"
#include "sections/core/uisection/mode/art/zlvartcategorymodel.h"
#include "sections/core/uisection/viewmodel/zlvglobalsectionactivityareaviewmodel.h"
#include "sections/core/uisection/viewmodel/zlvglobalsectionmallactivityareaviewmodel.h"
#include "sections/core/uisection/viewmodel/zlvsectionrecommendviewmodel.h"
#include "sections/core/uisection/zlvglobalsectiontemplateactivityarea.h"
#include "sections/core/uisection/zlvglobalsectiontemplatemallactivityarea.h"
#include "sections/core/uisection/zlvsectionheaderrow.h"
#include "sections/core/uisection/zlvsectionicontile.h"
#include "sections/core/uisection/zlvsectionrecommend.h"
#include "sections/core/uisection/zlvsectionrecommend2.h"
#include "sections/core/uisection/zlvsectionrecommendcard.h"
#include "tests/sections/sectiontestfixture.h"
#include "tests/support/zlvtestwait.h"

#include <QLabel>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
// The type name is the short name with "type " in front, so a test can tell which of the two ended
// up as title and which as description. The icon address is a loopback one, which keeps the tests
// off outside hosts.
ZlvArtCategoryModel category(std::int64_t id, const char *name) {
    ZlvArtCategoryModel model;
    model.id = id;
    model.shortName = QString::fromUtf8(name);
    model.typeName = u"type "_s + model.shortName;
    model.typeIcon = u"https://127.0.0.1:1/img/icon.png"_s;
    return model;
}
} // namespace

// Of five entries the first is dropped for the "/app/newHome/" in its detailId, while
// "app/newhome" stays. All later indexes therefore count the four that remain: item 0 is the
// second entry of the JSON, and item 3 is the fifth.
TEST_F(SectionTest, HomeIconAreaDropsPhoneHomeEntriesAndShowsAStrip) {
    setWindow(1200, 800);
    const ZlvJson items = ZlvJson::array(
        {{{"itemTitle", "动画"}, {"detailId", "x/app/newHome/y"}},
         {{"itemTitle", "儿歌"}, {"detailId", "app/newhome"}, {"imgUrl", "https://a/i.png"}},
         {{"itemTitle", "学画"},
          {"detailId", "12"},
          {"skipType", "orvex"},
          {"jumpUrl", "kZLVArtTrainingSearchPage"}},
         {{"itemTitle", "空"}, {"detailId", "3"}, {"skipType", "orvex"}, {"jumpUrl", ""}},
         {{"itemTitle", "片"}, {"detailId", "v9"}, {"skipType", "4f235f1c60249c3aeee54f35191be858"}}});
    auto vm = ZLVGlobalSectionActivityAreaViewModel::fromChild(block(items, ZlvJson{{"moreLabel", ""}}));
    ASSERT_TRUE(vm);
    EXPECT_EQ(vm->templateKey(), u"NEW_APP_HOME_NAV_ICON"_s);
    // Zero columns and the list type belong together: the view then builds a strip and leaves
    // grid() null. Code using the view must check which of the two exists.
    EXPECT_EQ(vm->columns(), 0);
    EXPECT_EQ(vm->showTypeValue(), ShowType::list);
    EXPECT_EQ(toString(vm->showTypeValue()), u"ShowType.list"_s);
    ASSERT_EQ(vm->items().size(), 4u);
    EXPECT_EQ(vm->items()[0].itemTitle, std::optional(u"儿歌"_s));

    auto *view = place(new ZLVGlobalSectionTemplateActivityArea(vm), 1080);
    EXPECT_EQ(view->kindTag(), u"ZLVGlobalSectionTemplateActivityArea"_s);
    EXPECT_EQ(view->grid(), nullptr);
    ASSERT_NE(view->strip(), nullptr);
    EXPECT_EQ(view->strip()->count(), 4);
    EXPECT_EQ(view->strip()->height(), 110);
    EXPECT_EQ(view->strip()->spacing(), 20);
    // An empty more label: the header shows the title only.
    EXPECT_FALSE(view->header()->isHidden());
    EXPECT_EQ(view->header()->titleText(), u"精选"_s);
    EXPECT_FALSE(view->header()->isMoreShown());

    // The cast gives null for any other widget type, so the assertion also proves that the strip
    // holds icon tiles.
    auto *icon = qobject_cast<ZLVSectionIconTile *>(view->strip()->itemAt(0));
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->picture()->url(), u"https://a/i.png"_s);
    EXPECT_TRUE(icon->picture()->isCircle());
    EXPECT_EQ(icon->picture()->width(), 70);

    // "orvex" pushes the jump URL with the category.
    click(view->strip()->itemAt(1));
    EXPECT_TRUE(m_console->contains(u"-----判断是否有orvex内部跳转"_s));
    EXPECT_EQ(currentPage()->name, u"kZLVArtTrainingSearchPage"_s);
    // The category comes from the entry's detailId and is passed on as the text "12", not as a
    // number.
    EXPECT_EQ(currentPage()->arguments, (ZlvJson{{"categoryFirst", "12"}}));
    // Back to the starting page, so that the depth of 1 checked below shows that the refused push
    // added nothing.
    m_navigator->pop();
    // An empty name is pushed too; this navigator knows no such route, and nothing goes native.
    std::vector<ZlvRouteSettings> asked;
    // Returning no route makes the push fail, yet the settings are recorded first. That is how the
    // test sees a push that leaves no page behind.
    m_navigator->setRouteGenerator([&asked](const ZlvRouteSettings &settings) {
        asked.push_back(settings);
        return std::optional<ZlvGeneratedRoute>();
    });
    click(view->strip()->itemAt(2));
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].name, QString());
    EXPECT_EQ(asked[0].arguments.json, (ZlvJson{{"categoryFirst", "3"}}));
    // The generator holds a reference to the local asked, and the navigator belongs to the
    // fixture, so it is taken out before asked goes out of scope.
    m_navigator->setRouteGenerator({});
    EXPECT_EQ(m_navigator->depth(), 1);
    // None of the "orvex" taps posted anything, so the single post counted after the last tap can
    // only come from that tap.
    EXPECT_TRUE(m_posts.empty());
    // Other kinds open like a card.
    view->strip()->scrollToItem(3);
    ZLV_WAIT_FOR(view->strip()->itemAt(3) != nullptr, 5000);
    click(view->strip()->itemAt(3));
    ASSERT_EQ(m_posts.size(), 1u);
    // The detailId "v9" becomes the videoId of the post.
    EXPECT_EQ(m_posts[0].body, (ZlvJson{{"videoId", "v9"}}));
}

// A non-empty moreLabel is what makes the link appear; the previous test passes an empty one and
// gets none.
TEST_F(SectionTest, HomeIconAreaEndsItsMoreTextAtTheSectionEdgeAsOtherSectionsDo) {
    setWindow(1280, 800);
    const ZlvJson items = ZlvJson::array({{{"itemTitle", "热播榜"}, {"detailId", "1"}}});
    auto icons =
        ZLVGlobalSectionActivityAreaViewModel::fromChild(block(items, ZlvJson{{"moreLabel", "查看更多"}}));
    ASSERT_TRUE(icons);
    auto *view = place(new ZLVGlobalSectionTemplateActivityArea(icons), 1080);
    ASSERT_TRUE(view->header()->isMoreShown());
    // Every section ends its "more" text at its right edge, the icons too.
    QWidget *more = view->header()->moreLink();
    // Maps the link's right edge into the section's coordinates. In a section 1080 wide, a link 60
    // wide would have to start at 1020. Padding on the right of the header would break this.
    EXPECT_EQ(more->mapTo(view, QPoint(more->width(), 0)).x(), view->width());
}

TEST_F(SectionTest, ArtCategoriesBecomeAGridOfFiveColumns) {
    // An empty list still yields a usable model with its columns and type set, just without items.
    auto empty = ZLVGlobalSectionActivityAreaViewModel::buildWithArtCategoryList({});
    EXPECT_TRUE(empty->items().empty());
    EXPECT_EQ(empty->columns(), 5);
    EXPECT_EQ(empty->showTypeValue(), ShowType::grid);
    EXPECT_FALSE(empty->title().has_value());
    // Grid is only the default; the second argument overrides it.
    EXPECT_EQ(
        ZLVGlobalSectionActivityAreaViewModel::buildWithArtCategoryList({}, ShowType::list)->showTypeValue(),
        ShowType::list);

    // The category id becomes the text detailId, and each item gets "orvex" and the search page as
    // its target. A tap thus takes the same path as a home icon, with no separate handling for art
    // categories.
    auto vm = ZLVGlobalSectionActivityAreaViewModel::buildWithArtCategoryList(
        {category(12, "舞蹈"), category(13, "美术")});
    const auto &item = vm->items()[0];
    EXPECT_EQ(item.itemTitle, std::optional(u"舞蹈"_s));
    EXPECT_EQ(item.itemDesc, std::optional(u"type 舞蹈"_s));
    EXPECT_EQ(item.detailId, std::optional(u"12"_s));
    EXPECT_EQ(item.jumpUrl, std::optional(u"kZLVArtTrainingSearchPage"_s));
    EXPECT_EQ(item.skipType, std::optional(u"orvex"_s));

    // Five columns share 1000 evenly, giving 200 each. Zero columns, the value the home strip
    // uses, cannot be divided by, and gives 100 for this width.
    EXPECT_DOUBLE_EQ(ZLVGlobalSectionTemplateActivityArea::gridTileMaxWidth(1000, 5), 200);
    EXPECT_DOUBLE_EQ(ZLVGlobalSectionTemplateActivityArea::gridTileMaxWidth(1000, 0), 100);

    setWindow(1000, 800);
    auto *view = place(new ZLVGlobalSectionTemplateActivityArea(vm), 880);
    ASSERT_NE(view->grid(), nullptr);
    EXPECT_EQ(view->grid()->count(), 2);
    // The column count does not shrink to the number of items: two tiles still sit in a grid of
    // five.
    EXPECT_EQ(view->grid()->columnsForWidth(880), 5);
    // The tolerance of 1 leaves room for rounding when the grid divides its width.
    EXPECT_NEAR(view->grid()->itemGeometry(0).height(), 125, 1);
    // This model has no title, so the whole header goes. The home area has a title, so there an
    // empty more label hides only the link.
    EXPECT_TRUE(view->header()->isHidden());
    // Tile 1 is the category with id 13, which shows that the argument follows the tile and is not
    // fixed to the first.
    click(view->grid()->itemAt(1));
    EXPECT_EQ(currentPage()->name, u"kZLVArtTrainingSearchPage"_s);
    EXPECT_EQ(currentPage()->arguments, (ZlvJson{{"categoryFirst", "13"}}));
}

TEST_F(SectionTest, MallCategoryOpensItsWebGoodsList) {
    setWindow(1200, 800);
    // The second entry is a null pointer, which the model has to skip: two entries in, one item
    // out.
    ZLVMallHomeItemList list{std::make_shared<ZLVMallHomeItem>(), nullptr};
    list[0]->id = u"1001"_s;
    list[0]->name = u"玩具"_s;
    list[0]->image = u"https://127.0.0.1:1/img/toy.png"_s;
    ZLVGlobalSectionMallActivityAreaViewModel vm(list);
    EXPECT_EQ(vm.templateKey(), u"NEW_APP_HOME_NAV_ICON"_s);
    EXPECT_EQ(vm.columns(), 4);
    ASSERT_EQ(vm.items().size(), 1u);
    // Description and skip type are set to an empty text and not left unset, so a has_value()
    // check on them succeeds.
    EXPECT_EQ(vm.items()[0].itemDesc, std::optional(QString()));
    EXPECT_EQ(vm.items()[0].skipType, std::optional(QString()));

    // The view takes shared ownership of its model, so a second one is made from the same list
    // instead of passing the local vm.
    auto *view = place(new ZLVGlobalSectionTemplateMallActivityArea(
                           std::make_shared<ZLVGlobalSectionMallActivityAreaViewModel>(list)),
                       1080);
    EXPECT_EQ(view->grid()->columnsForWidth(1080), 4);
    EXPECT_NEAR(view->grid()->itemGeometry(0).height(), 120, 1);
    auto *tile = qobject_cast<ZLVSectionIconTile *>(view->grid()->itemAt(0));
    ASSERT_NE(tile, nullptr);
    EXPECT_TRUE(tile->picture()->isCircle());
    EXPECT_EQ(tile->caption(), u"玩具"_s);

    // Signing in comes first because the expected post is the signed-in one; the member panel test
    // below shows a route URI posting the login key while signed out.
    signIn();
    click(tile);
    ASSERT_EQ(m_posts.size(), 1u);
    EXPECT_EQ(m_posts[0].name, u"kOrvex_Desktop_notfound_key"_s);
    // The web address travels percent-encoded inside webUrl, so its own "&" signs do not end the
    // parameter. The test cuts off the prefix and decodes the rest, and the item id 1001 must
    // reappear as smallCategory.
    const QString uri = QString::fromStdString(m_posts[0].body["url"].get<std::string>());
    const QString prefix = u"zlv://orvex.zelvotv.app/activity/web?webUrl="_s;
    ASSERT_TRUE(uri.startsWith(prefix));
    EXPECT_EQ(ZlvUrlEncoding::decodeUriComponent(uri.mid(prefix.size())),
              ZlvServiceHosts::mallWebBase() +
                  u"/pages/goods/searchPage/goods?smallCategory=1001&hideNav=1&hideShare=1"_s);
    EXPECT_TRUE(m_console->contains(u"pathH5："_s));
}

TEST_F(SectionTest, MemberPanelShowsNameAvatarAndNotice) {
    setWindow(1200, 800);
    // The two optional keys, userIcon and babyName, are missing here. A missing icon falls back to
    // the default one and a missing name to the empty text.
    const ZlvJson withNull = {{"isVip", 1},
                              {"isVipMessage", "VIP会员"},
                              {"notice", "https://127.0.0.1:1/img/n.png"},
                              {"noticeJumpUrl", "zlv://orvex.zelvotv.app/vip/buy"}};
    auto vm = ZLVSectionRecommendViewModel::fromChild(
        u"APP_MES_RECOMMEND"_s, block(programmeItems(3), ZlvJson{{"mesPageUserInfo", withNull}}));
    // Checks the model before its record, as both are dereferenced below.
    ASSERT_TRUE(vm && vm->vipMessageItem());
    EXPECT_EQ(vm->vipMessageItem()->userIcon, ZLVUserInfoViewModel::defaultUserIcon());
    EXPECT_EQ(vm->vipMessageItem()->babyName, QString());
    EXPECT_EQ(vm->vipMessageItem()->jumpUrl, std::optional(u"zlv://orvex.zelvotv.app/vip/buy"_s));

    auto *view = place(new ZLVSectionRecommend2(vm), 1080);
    EXPECT_EQ(view->kindTag(), u"ZLVSectionRecommend2"_s);
    EXPECT_EQ(view->panelBox()->width(), 200);
    EXPECT_EQ(view->avatar()->url(), ZLVUserInfoViewModel::defaultUserIcon());
    EXPECT_EQ(view->nameLabel()->text(), QString());
    EXPECT_EQ(view->messageLabel()->text(), u"VIP会员"_s);
    EXPECT_EQ(view->strip()->count(), 3);
    // The strip starts where the 200-wide panel box ends.
    EXPECT_EQ(view->strip()->x(), 200);

    // The notice opens its route URI: the login dialog signed out, the download guide signed in.
    click(view->notice());
    ASSERT_EQ(m_posts.size(), 1u);
    EXPECT_EQ(m_posts[0].name, u"kOrvex_Desktop_login_tip_key"_s);
    signIn();
    click(view->notice());
    // Posts add up over the test, so the second tap is found at index 1. The same tap gives a
    // different key once the user is signed in, and only then is the URI compared.
    ASSERT_EQ(m_posts.size(), 2u);
    EXPECT_EQ(m_posts[1].name, u"kOrvex_Desktop_notfound_key"_s);
    EXPECT_EQ(m_posts[1].body, (ZlvJson{{"url", "zlv://orvex.zelvotv.app/vip/buy"}}));

    // An empty avatar address shows the asset and loads nothing; a name shows as it came.
    ZlvJson named = withNull;
    // An empty text counts as a given value, so the default icon used for a missing key does not
    // step in.
    named["userIcon"] = "";
    named["babyName"] = "小明";
    auto second = ZLVSectionRecommendViewModel::fromChild(
        u"APP_MES_RECOMMEND"_s, block(ZlvJson::array(), ZlvJson{{"mesPageUserInfo", named}}));
    auto *other = place(new ZLVSectionRecommend2(second), 1080);
    EXPECT_EQ(other->avatar()->url(), QString());
    EXPECT_EQ(other->avatar()->state(), ZlvNetworkImage::State::idle);
    EXPECT_EQ(other->nameLabel()->text(), u"小明"_s);
    // An empty item list still builds the section, with the panel shown beside an empty strip.
    EXPECT_EQ(other->strip()->count(), 0);

    // Without a record the 200-wide box stays empty and the strip still starts after it.
    auto bare = ZLVSectionRecommendViewModel::fromChild(u"APP_MES_RECOMMEND"_s, block(programmeItems(2)));
    // No panel record means no avatar widget either, so avatar() can be null and callers have to
    // check it.
    EXPECT_FALSE(bare->vipMessageItem().has_value());
    auto *third = place(new ZLVSectionRecommend2(bare), 1080);
    EXPECT_EQ(third->avatar(), nullptr);
    EXPECT_EQ(third->strip()->x(), 200);
}

TEST_F(SectionTest, RecommendCardsOpenTheirVideos) {
    setWindow(1200, 800);
    ZlvJson items = programmeItems(1);
    items[0]["itemDesc"] = "一段很长很长很长很长很长很长很长很长很长很长很长很长的介绍";
    // This entry has no detailId, to show that a tap still posts, with "" as videoId, and is not
    // ignored.
    items.push_back({{"itemTitle", "none"}, {"skipType", "4f235f1c60249c3aeee54f35191be858"}});
    auto vm = ZLVSectionRecommendViewModel::fromChild(u"APP_MES_NEW"_s, block(items));
    auto *view = place(new ZLVSectionRecommend(vm), 1080);
    EXPECT_EQ(view->kindTag(), u"ZLVSectionRecommend"_s);
    EXPECT_EQ(view->titleLabel()->text(), u"精选"_s);
    EXPECT_EQ(view->strip()->height(), 315);
    EXPECT_EQ(view->strip()->x(), 0);
    auto *card = qobject_cast<ZLVSectionRecommendCard *>(view->strip()->itemAt(0));
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->picture()->size(), QSize(160, 220));
    EXPECT_EQ(card->picture()->url(),
              u"https://127.0.0.1:1/img/c0.jpg?x-oss-process=image/resize,w_220,h_160,m_mfit/format,webp"_s);
    // The same model gives a limit of 0 here and 1 in ZLVSectionRecommend2 below. The line limit
    // is thus chosen by the section, not by the data.
    EXPECT_EQ(card->description()->maxLines(), 0);
    EXPECT_EQ(card->title()->text(), u"t0"_s);

    click(card);
    EXPECT_TRUE(m_console->contains(u"点击会员的精心推荐"_s));
    // One tap, one post: the detailId "v0" of the first programme item arrives as videoId.
    ASSERT_EQ(m_posts.size(), 1u);
    EXPECT_EQ(m_posts[0].body, (ZlvJson{{"videoId", "v0"}}));
    // A card without a detail id opens with the empty text.
    click(view->strip()->itemAt(1));
    ASSERT_EQ(m_posts.size(), 2u);
    EXPECT_EQ(m_posts[1].body, (ZlvJson{{"videoId", ""}}));

    // Both section types can be built on one shared model. This one has no panel record, and its
    // cards are there all the same.
    auto *second = place(new ZLVSectionRecommend2(vm), 1080);
    auto *oneLine = qobject_cast<ZLVSectionRecommendCard *>(second->strip()->itemAt(0));
    ASSERT_NE(oneLine, nullptr);
    EXPECT_EQ(oneLine->description()->maxLines(), 1);
}

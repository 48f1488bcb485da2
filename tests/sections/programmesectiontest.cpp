// The programme grid and its variants: column and card counts by window shape, the view models'
// constructors, the grid geometry, and every card and "more" jump.
#include "platform/core/zlvservicehosts.h"
#include "platform/services/zlvurlencoding.h"
#include "platform/ui/zlvfitgrid.h"
#include "platform/ui/zlvhorizontalstrip.h"
#include "sections/core/uisection/mode/homedatamodel.h"
#include "sections/core/uisection/mode/zlvvideohistorymodel.h"
#include "sections/core/uisection/viewmodel/zlvglobalsectiontemplateprogrammeviewmodel.h"
#include "sections/core/uisection/zlvglobalsectiontemplateactivityprogramme.h"
#include "sections/core/uisection/zlvglobalsectiontemplatemallprogramme.h"
#include "sections/core/uisection/zlvglobalsectiontemplateprogramme.h"
#include "sections/core/uisection/zlvglobalsectiontemplatevipactivityprogramme.h"
#include "sections/core/uisection/zlvmallweblink.h"
#include "sections/core/uisection/zlvsectionheaderrow.h"
#include "sections/core/uisection/zlvsectionprogrammecard.h"
#include "tests/sections/sectiontestfixture.h"
#include "uikit/utils/hexcolor.h"

#include <QLabel>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using ProgrammeVM = ZLVGlobalSectionTemplateProgrammeViewModel;

namespace {

// `i` keeps the texts of each record distinct, and `bundleType` decides the skip type the card
// gets in the view model.
ZlvVideoHistoryModel history(int i, std::int64_t bundleType) {
    ZlvVideoHistoryModel record;
    record.videoId = u"h%1"_s.arg(i);
    record.title = u"history %1"_s.arg(i);
    record.descript = u"desc %1"_s.arg(i);
    record.alyUrl = u"https://127.0.0.1:1/img/h%1.jpg"_s.arg(i);
    record.bundleType = bundleType;
    return record;
}

// The cards carry a title and nothing else, since only their number matters to the count tests.
// The integer type id is required: withChild() returns null without one.
std::shared_ptr<ProgrammeVM> programme(int count) {
    auto body = std::make_shared<const Child>(
        *Child::fromJson(ZlvJson{{"typeId", 3},
                                 {"blockName", "b"},
                                 {"moreLabel", "m"},
                                 {"blockItems", [count] {
                                      // The lambda is called on the spot, so the array can be
                                      // built in a loop inside the initializer.
                                      ZlvJson items = ZlvJson::array();
                                      for (int i = 0; i < count; ++i)
                                          items.push_back({{"itemTitle", std::to_string(i)}});
                                      return items;
                                  }()}}));
    return ProgrammeVM::withChild(u"NEW_APP_CHOICE_BLOCK"_s, body);
}

} // namespace

// A portrait window gives 3 columns; a square or wide one gives the landscape column count. The
// cards are first capped by maxCount, then cut down to whole rows: 8 items with a cap of 4 leave
// 4, and in 3 columns that is one row of 3. A list shorter than one row is kept whole, so 2 items
// stay 2.
TEST(ProgrammeCountsTest, ColumnsAndCardsFollowTheWindowCutToWholeRows) {
    struct Case {
        int items;
        QSize window;
        int maxCount;
        int landscapeColumns;
        int columns;
        int shown;
    };
    // A maxCount of -1 or 0 means no cap: 7 items in 3 columns give 6 either way. A cap above the
    // item count, such as 20 for 5 items, changes nothing.
    const Case cases[] = {
        {7, {800, 1200}, -1, 4, 3, 6},  {2, {800, 1200}, -1, 4, 3, 2}, {9, {800, 1200}, -1, 4, 3, 9},
        {7, {1000, 1000}, -1, 4, 4, 4}, {9, {1600, 900}, -1, 4, 4, 8}, {9, {1600, 900}, -1, 3, 3, 9},
        {7, {800, 1200}, 0, 4, 3, 6},   {5, {800, 1200}, 20, 4, 3, 3}, {8, {800, 1200}, 4, 4, 3, 3},
        {0, {800, 1200}, -1, 4, 3, 0},
    };
    for (const Case &c : cases) {
        auto vm = programme(c.items);
        ASSERT_TRUE(vm);
        vm->setMaxCount(c.maxCount);
        vm->setLandscapeColumnCount(c.landscapeColumns);
        // Comes after both setters, so the counts read below reflect the cap and the landscape
        // columns together with the window shape.
        vm->initScreenSize(c.window);
        EXPECT_EQ(vm->columnCount(), c.columns) << c.items << " items";
        EXPECT_EQ(vm->itemsLength(), c.shown)
            << c.items << " items, window " << c.window.width() << "x" << c.window.height();
    }
}

TEST(ProgrammeCountsTest, HistoryShowsAtMostFourWithItsKindCodes) {
    std::vector<ZlvVideoHistoryModel> five;
    // The remainder gives the bundle types 0, 1, 2, 0, 1, so the first three cards cover each
    // branch checked below.
    for (int i = 0; i < 5; ++i)
        five.push_back(history(i, i % 3));
    auto vm = ProgrammeVM::buildWithHistoryModel(five);
    EXPECT_EQ(vm->templateKey(), u"NEW_APP_HOME_ZLV_ZP"_s);
    EXPECT_EQ(vm->maxCount(), 4);
    // The cap of 4 takes effect only once a window size is known; until then all five records are
    // counted.
    EXPECT_EQ(vm->itemsLength(), 5);
    EXPECT_EQ(vm->jumpUrl(), std::optional(u"zlv://orvex.zelvotv.app/tv/history"_s));
    EXPECT_FALSE(vm->title().has_value());
    EXPECT_FALSE(vm->moreLabel().has_value());
    vm->initScreenSize({800, 1200});
    // Five records are capped to 4, and 4 cards in 3 columns leave one full row of 3.
    EXPECT_EQ(vm->itemsLength(), 3);
    // The second call counts again from the full list, not from the 3 cards left by the portrait
    // window, which is why 4 can come back.
    vm->initScreenSize({1200, 800});
    EXPECT_EQ(vm->itemsLength(), 4);

    const auto &cards = vm->items();
    // Bundle type 0 maps to the programme skip type and 1 to the knowledge one. The type 2 here
    // matches neither and becomes the plain string "0".
    EXPECT_EQ(cards[0].skipType, std::optional<QString>(ProgrammeVM::kProgrammeSkipType));
    EXPECT_EQ(cards[1].skipType, std::optional<QString>(ProgrammeVM::kKnowledgeSkipType));
    EXPECT_EQ(cards[2].skipType, std::optional(u"0"_s));
    EXPECT_EQ(cards[1].videoType, std::optional(u"1"_s));
    EXPECT_EQ(cards[0].detailId, std::optional(u"h0"_s));
    EXPECT_EQ(cards[0].itemDesc, std::optional(u"desc 0"_s));
    EXPECT_FALSE(cards[0].jumpUrl.has_value());
    for (const auto &card : cards)
        EXPECT_FALSE(card.tagVisible);

    // Two records do not fill a row of 3, yet both stay, because cutting to whole rows spares a
    // lone short row.
    auto two = ProgrammeVM::buildWithHistoryModel({history(0, 0), history(1, 1)});
    two->initScreenSize({800, 1200});
    EXPECT_EQ(two->itemsLength(), 2);
    // The history link is set only when there is at least one record.
    EXPECT_FALSE(ProgrammeVM::buildWithHistoryModel({})->jumpUrl().has_value());
}

TEST(ProgrammeViewModelTest, WithChildTakesHeaderTagsAndRewritesTheFirstLabelSortLink) {
    // The last two cards probe the fallback: the kind is matched with regard to case, so
    // "vipvideo" is not VIP, and the empty object has no kind at all.
    const ZlvJson items = ZlvJson::array({{{"videoType", "VIPVIDEO"}, {"itemTitle", "a"}, {"jumpUrl", "j"}},
                                          {{"videoType", "EXCVIDEO"}},
                                          {{"videoType", "SELFVIDEO"}},
                                          {{"videoType", "COMMON"}},
                                          {{"videoType", "vipvideo"}},
                                          ZlvJson::object()});
    // The link holds tv/videoLabelSort twice, once as its path and once inside a parameter, so
    // that a replace-all would show up as a wrong result.
    auto body = std::make_shared<const Child>(
        *Child::fromJson(ZlvJson{{"typeId", 7},
                                 {"blockName", "动画"},
                                 {"moreLabel", "更多"},
                                 {"blockNameLabelImg", "https://x/l.png"},
                                 {"jumpUrl", "zlv://h/tv/videoLabelSort?label=a&next=tv/videoLabelSort"},
                                 {"blockItems", items}}));
    auto vm = ProgrammeVM::withChild(u"NEW_APP_HOME_CARTOON"_s, body);
    ASSERT_TRUE(vm);
    EXPECT_EQ(vm->kindTag(), u"ZLVGlobalSectionTemplateProgrammeViewModel"_s);
    EXPECT_EQ(vm->title(), std::optional(u"动画"_s));
    // Only the first occurrence becomes filterpage; the value of `next` stays as the server sent
    // it.
    EXPECT_EQ(vm->jumpUrl(), std::optional(u"zlv://h/filterpage?label=a&next=tv/videoLabelSort"_s));
    EXPECT_EQ(vm->labelImage(), std::optional(u"https://x/l.png"_s));
    EXPECT_EQ(vm->itemsLength(), 6);
    EXPECT_EQ(vm->items()[0].jumpUrl, std::optional(u"j"_s));

    struct Tag {
        QString text;
        bool visible;
        QColor color;
    };
    // Entries stand in the order of the six cards above. A hidden tag still has its text and the
    // same blue as the second entry, so visibility has to be read from tagVisible and not from an
    // empty text.
    const Tag tags[] = {
        {u"VIP"_s, true, HexColor(u"#ffc847"_s)},         {u"独播"_s, true, QColor::fromRgba(0xFF2196F3)},
        {u"自制"_s, true, QColor::fromRgba(0xFFF44336)},  {u"普通"_s, false, QColor::fromRgba(0xFF2196F3)},
        {u"普通"_s, false, QColor::fromRgba(0xFF2196F3)}, {u"普通"_s, false, QColor::fromRgba(0xFF2196F3)}};
    for (std::size_t i = 0; i < std::size(tags); ++i) {
        EXPECT_EQ(vm->items()[i].tagText, tags[i].text) << i;
        EXPECT_EQ(vm->items()[i].tagVisible, tags[i].visible) << i;
        EXPECT_EQ(vm->items()[i].tagColor, tags[i].color) << i;
    }

    // The activity constructor keeps the link and has no label image.
    auto activity = ProgrammeVM::withActivityProgramme(u"NEW_APP_ACT_HOT"_s, body);
    // Built from the same body as `vm`, so the difference comes from the constructor alone, and
    // the earlier rewrite has not altered the shared block.
    EXPECT_EQ(activity->jumpUrl(),
              std::optional(u"zlv://h/tv/videoLabelSort?label=a&next=tv/videoLabelSort"_s));
    EXPECT_FALSE(activity->labelImage().has_value());

    // Without cards there is no header; without an integer type id there is no section.
    auto empty = ProgrammeVM::withChild(u"K"_s, std::make_shared<const Child>(*Child::fromJson(ZlvJson{
                                                    {"typeId", 1}, {"blockName", "x"}, {"moreLabel", "y"}})));
    EXPECT_FALSE(empty->title().has_value());
    EXPECT_FALSE(empty->moreLabel().has_value());
    EXPECT_FALSE(empty->labelImage().has_value());
    // A string, a fraction and a null all fail the integer check. The block itself still has to
    // parse, since its result is dereferenced; it is withChild() that answers with null.
    for (const ZlvJson &typeId : {ZlvJson("1"), ZlvJson(1.5), ZlvJson(nullptr)}) {
        auto bad = std::make_shared<const Child>(*Child::fromJson(ZlvJson{{"typeId", typeId}}));
        EXPECT_EQ(ProgrammeVM::withChild(u"K"_s, bad), nullptr) << typeId.dump();
    }
}

// The view model shares the item objects with the caller instead of copying them, which is how a
// later change of `selected` reaches the section. Mall items live in their own list: itemsLength()
// counts them while items() stays empty.
TEST(ProgrammeViewModelTest, MallItemsAreKeptThemselvesInOrder) {
    ZLVMallHomeItemList list{std::make_shared<ZLVMallHomeItem>(), std::make_shared<ZLVMallHomeItem>()};
    list[0]->id = u"g1"_s;
    EXPECT_FALSE(list[0]->totalSales.has_value());
    auto vm = ProgrammeVM::buildWithMallHomeItems(list);
    EXPECT_EQ(vm->templateKey(), QString());
    // No window size has been given here, so this is the column count the view model starts with.
    EXPECT_EQ(vm->columnCount(), 4);
    EXPECT_EQ(vm->itemsLength(), 2);
    ASSERT_EQ(vm->mallItems().size(), 2u);
    // Compares addresses, as two separate items with equal fields would not prove that the object
    // is shared.
    EXPECT_EQ(vm->mallItems()[0].get(), list[0].get());
    EXPECT_TRUE(vm->items().empty());
    // The selection made by the mall page is seen through the section.
    list[1]->selected = true;
    EXPECT_TRUE(vm->mallItems()[1]->selected);
}

// Card width comes from the window and not from the pane: 1200 / 4 = 300, although each column of
// the 1080 pane has at most 270. The grid must still keep all 4 columns, so the expected width and
// the expected column count are checked separately.
TEST_F(SectionTest, ProgrammeGridFitsItsColumnsToThePaneWithTileSizesFromTheWindow) {
    struct Case {
        QSize window;
        int pane;
        int items;
        int columns;
        qreal cardWidth;
        int shown;
    };
    // The pane is the window less the 120-wide tab column.
    const Case cases[] = {{{1200, 800}, 1080, 7, 4, 300, 4},
                          {{800, 1200}, 680, 7, 3, 800.0 / 3, 6},
                          {{1000, 1000}, 880, 9, 4, 250, 8}};
    for (const Case &c : cases) {
        setWindow(c.window.width(), c.window.height());
        auto vm = ProgrammeVM::withChild(u"NEW_APP_CHOICE_BLOCK"_s, block(programmeItems(c.items)));
        auto *view = place(new ZLVGlobalSectionTemplateProgramme(vm), c.pane);
        EXPECT_EQ(view->kindTag(), u"ZLVGlobalSectionTemplateProgramme"_s);
        EXPECT_DOUBLE_EQ(view->cardWidth(), c.cardWidth);
        EXPECT_EQ(view->grid()->count(), c.shown);
        EXPECT_EQ(view->grid()->columnsForWidth(c.pane), c.columns) << c.pane;
        // Widget geometry is in whole pixels, hence the tolerance of 1: for 800 / 3 the height is
        // 0.65 * 266.67, about 173.3.
        EXPECT_NEAR(view->grid()->itemGeometry(0).height(), 0.65 * c.cardWidth, 1);
        EXPECT_EQ(view->cardAt(0)->titleText(), u"t0"_s);
        // The address is the item's imgUrl with an image processing query added. The requested
        // size is 350 by 202 in all three cases, whatever the card width.
        EXPECT_EQ(
            view->cardAt(0)->cover()->url(),
            u"https://127.0.0.1:1/img/c0.jpg?x-oss-process=image/resize,w_350,h_202,m_mfit/format,webp"_s);
        // Removed before the next case resizes the window, so an old section on the home page does
        // not react to it.
        delete view;
    }

    // The window turning round rebuilds the section: fewer columns, whole rows.
    setWindow(1200, 800);
    auto vm = ProgrammeVM::withChild(u"NEW_APP_CHOICE_BLOCK"_s, block(programmeItems(7)));
    auto *view = place(new ZLVGlobalSectionTemplateProgramme(vm), 1080);
    EXPECT_EQ(view->grid()->count(), 4);
    // The view is not created again by the test. It has to notice the new size itself and go from
    // one row of 4 to two rows of 3 out of the 7 cards.
    setWindow(800, 1200);
    EXPECT_EQ(view->grid()->count(), 6);
    EXPECT_EQ(vm->columnCount(), 3);
}

// Three states are told apart: both labels set, an empty "more" label, and no cards. The first two
// show the header, but the second hides its link. In the third the view model leaves title and
// label unset, so the whole header is hidden.
TEST_F(SectionTest, ProgrammeHeaderShowsWhenTitleAndMoreLabelAreSet) {
    setWindow(1200, 800);
    auto vm = ProgrammeVM::withChild(u"NEW_APP_CHOICE_BLOCK"_s, block(programmeItems(2)));
    auto *view = place(new ZLVGlobalSectionTemplateProgramme(vm), 1080);
    EXPECT_FALSE(view->header()->isHidden());
    EXPECT_EQ(view->header()->titleText(), u"精选"_s);
    EXPECT_EQ(view->header()->moreText(), u"更多 >"_s);
    // A video tag only where the card has one.
    EXPECT_EQ(view->cardAt(0)->tag(), nullptr);

    // An empty string still counts as a set label, which keeps the header visible while the link
    // has no text to show.
    auto emptyMore = ProgrammeVM::withChild(u"K"_s, block(programmeItems(1), ZlvJson{{"moreLabel", ""}}));
    auto *second = place(new ZLVGlobalSectionTemplateProgramme(emptyMore), 1080);
    EXPECT_FALSE(second->header()->isHidden());
    EXPECT_FALSE(second->header()->isMoreShown());

    auto noCards = ProgrammeVM::withChild(u"K"_s, block(ZlvJson::array()));
    auto *third = place(new ZLVGlobalSectionTemplateProgramme(noCards), 1080);
    EXPECT_TRUE(third->header()->isHidden());
    EXPECT_EQ(third->grid()->count(), 0);
}

// m_posts is not cleared between the steps, so each click is proved by the size growing by one and
// the newest entry is read at the last index. The ASSERT on the size comes first because reading
// past the end would crash the test.
TEST_F(SectionTest, ProgrammeCardsAndMoreLinkJumpOnTheDesktop) {
    setWindow(1200, 800);
    ZlvJson items = programmeItems(1);
    items.push_back({{"itemTitle", "web"},
                     {"detailId", "https://example.org/x"},
                     {"skipType", "35eb8339f34b4531b7238a23b55f0418"}});
    auto vm = ProgrammeVM::withChild(
        u"K"_s,
        block(items, ZlvJson{{"jumpUrl", "zlv://orvex.zelvotv.app/tv/videoLabelSort?label=cartoon"}}));
    auto *view = place(new ZLVGlobalSectionTemplateProgramme(vm), 1080);

    // A programme card posts the video page's message, signed in or not.
    click(view->cardAt(0));
    ASSERT_EQ(m_posts.size(), 1u);
    EXPECT_EQ(m_posts[0].name, u"kOrvex_Desktop_route_key"_s);
    EXPECT_EQ(m_posts[0].body, (ZlvJson{{"videoId", "v0"}}));
    // The card prints its detail id as well as posting it.
    EXPECT_TRUE(m_console->contains(u"点击了item.detailId!：v0"_s));
    signIn();
    click(view->cardAt(0));
    ASSERT_EQ(m_posts.size(), 2u);
    EXPECT_EQ(m_posts[1].name, u"kOrvex_Desktop_route_key"_s);

    // Another kind goes to the native side: the download guide signed in, else the login dialog.
    click(view->cardAt(1));
    ASSERT_EQ(m_posts.size(), 3u);
    EXPECT_EQ(m_posts[2].name, u"kOrvex_Desktop_notfound_key"_s);
    // Clearing the token on the shared user view model signs the user out again, so the same card
    // can be clicked in both states.
    ZLVUserInfoViewModel::shareInstance().setToken(QString());
    click(view->cardAt(1));
    ASSERT_EQ(m_posts.size(), 4u);
    EXPECT_EQ(m_posts[3].name, u"kOrvex_Desktop_login_tip_key"_s);

    // The rewritten "more" link opens the label filter page with its label.
    click(view->header()->moreLink());
    EXPECT_TRUE(m_console->contains(u"点击测试"_s));
    EXPECT_TRUE(m_console->contains(u"点击:更多 >"_s));
    EXPECT_EQ(currentPage()->name, u"filterpage"_s);
    EXPECT_EQ(currentPage()->arguments, (ZlvJson{{"label", "cartoon"}}));
    // Returns to the home page, so that the filter page found after the next click must come from
    // that click.
    m_navigator->pop();

    // Without a link the filter page opens without a label.
    vm->setJumpUrl(std::nullopt);
    // The link was removed after the view was built, so this passes only if the header reads
    // jumpUrl() at the moment of the click.
    click(view->header()->moreLink());
    EXPECT_EQ(currentPage()->name, u"filterpage"_s);
    // Without a label the page gets a null and not an empty object.
    EXPECT_TRUE(currentPage()->arguments.is_null());
}

// On Android the cards act inside the app where the desktop posts messages, so m_posts has to stay
// empty to the end. The three cards stand for the three branches: programme, knowledge, and a skip
// type that is neither.
TEST_F(SectionTest, ProgrammeCardsOnAPhonePushThePlayerOrCallNativeCode) {
    // The platform is set before the view is built and clicked, so the whole jump runs as it would
    // on a phone.
    ZlvPlatform::setOverrideForTesting(ZlvPlatformKind::android);
    setWindow(800, 1200);
    ZlvJson items = programmeItems(1);
    items.push_back(
        {{"itemTitle", "k"}, {"detailId", "k1"}, {"skipType", "39a6af18b90352b50f0a5a1a46f41820"}});
    items.push_back(
        {{"itemTitle", "o"}, {"detailId", "o1"}, {"skipType", "other"}, {"jumpUrl", "zlv://x/y"}});
    auto vm = ProgrammeVM::withChild(u"K"_s, block(items));
    auto *view = place(new ZLVGlobalSectionTemplateProgramme(vm), 680);
    click(view->cardAt(0));
    EXPECT_EQ(currentPage()->name, u"tv/tvPlayer"_s);
    // A programme card hands its detail id over as videoId. The knowledge card below uses itemId,
    // so the two keys must not be swapped.
    EXPECT_EQ(currentPage()->arguments, (ZlvJson{{"videoId", "v0"}}));
    m_navigator->pop();
    click(view->cardAt(1));
    EXPECT_EQ(currentPage()->arguments, (ZlvJson{{"itemId", "k1"}}));
    m_navigator->pop();
    click(view->cardAt(2));
    ASSERT_EQ(m_native.calls.size(), 1u);
    // For an unknown skip type the card's jumpUrl itself is the name of the native method; its
    // detail id is not used for that.
    EXPECT_EQ(m_native.calls[0].method, u"zlv://x/y"_s);
    EXPECT_TRUE(m_posts.empty());
}

// The goods address travels as one encoded parameter inside the app's own web route. The test
// unpacks the posted route and compares the decoded address with the one printed to the console.
TEST_F(SectionTest, MallProgrammeOpensTheGoodsPageThroughTheWebRoute) {
    setWindow(800, 1200);
    // Five cards in all: enough for one row of 3 in portrait and one row of 4 in landscape, with
    // the rest cut off both times.
    ZlvJson items = ZlvJson::array({{{"itemTitle", "积木"}, {"detailId", "123"}}, {{"detailId", "1&x=2"}}});
    for (int i = 0; i < 3; ++i)
        items.push_back({{"detailId", std::to_string(i)}});
    auto vm = ProgrammeVM::withChild(u"NEW_APP_KNOWLEDGE_BZFL"_s, block(items, ZlvJson{{"moreLabel", ""}}));
    auto *view = place(new ZLVGlobalSectionTemplateMallProgramme(vm), 680);
    EXPECT_EQ(view->grid()->count(), 3);
    // Mall tiles are square, unlike the 0.65 ratio of the plain programme grid.
    EXPECT_NEAR(view->grid()->itemGeometry(0).height(), view->cardWidth(), 1);
    EXPECT_FALSE(view->header()->isHidden());
    EXPECT_FALSE(view->header()->isMoreShown());

    signIn();
    click(view->cardAt(0));
    const QString address = ZlvServiceHosts::mallWebBase() +
                            u"/pages/goods/detail/detail?id=123&type=normal&hideNav=1&hideShare=1"_s;
    EXPECT_TRUE(m_console->contains(u"pathH5："_s + address));
    ASSERT_EQ(m_posts.size(), 1u);
    EXPECT_EQ(m_posts[0].name, u"kOrvex_Desktop_notfound_key"_s);
    const QString uri = QString::fromStdString(m_posts[0].body["url"].get<std::string>());
    const QString prefix = u"zlv://orvex.zelvotv.app/activity/web?webUrl="_s;
    ASSERT_TRUE(uri.startsWith(prefix));
    const QString encoded = uri.mid(prefix.size());
    // Each of these characters has a meaning in a URL. A bare & in the goods address, for
    // instance, would end webUrl early and turn type=normal into a parameter of the outer route.
    for (const QChar c : {u':', u'/', u'?', u'&', u'='})
        EXPECT_FALSE(encoded.contains(c)) << QString(c).toStdString();
    // Decoding once must give back the exact address, which also shows that it was not encoded
    // twice.
    EXPECT_EQ(ZlvUrlEncoding::decodeUriComponent(encoded), address);

    // Server text cannot add parameters to the shop's address.
    EXPECT_EQ(ZLVMallWebLink::goodsDetailAddress(u"1&x=2"_s),
              ZlvServiceHosts::mallWebBase() +
                  u"/pages/goods/detail/detail?id=1%26x%3D2&type=normal&hideNav=1&hideShare=1"_s);

    // The existing view follows the turn of the window: 5 cards in 4 columns leave one row of 4.
    setWindow(1200, 800);
    EXPECT_EQ(view->grid()->count(), 4);
}

// Activity tiles have a height tied to the window, 290 at a width of 1200 and 260 at 1000 and 800,
// and not a ratio of the card width. The second half checks that "more" does nothing but print
// here, while the cards jump as they do elsewhere.
TEST_F(SectionTest, ActivityProgrammeTilesAndVipStrip) {
    struct Case {
        QSize window;
        int columns;
        int tileHeight;
        int shown;
    };
    // With 5 cards each window shows exactly one row, so the shown count equals the column count.
    const Case cases[] = {{{1000, 1000}, 4, 260, 4}, {{1200, 800}, 4, 290, 4}, {{800, 1200}, 3, 260, 3}};
    for (const Case &c : cases) {
        setWindow(c.window.width(), c.window.height());
        auto vm = ProgrammeVM::withActivityProgramme(u"NEW_APP_ACT_HOT"_s, block(programmeItems(5)));
        auto *view = place(new ZLVGlobalSectionTemplateActivityProgramme(vm), c.window.width() - 120);
        EXPECT_EQ(vm->columnCount(), c.columns);
        EXPECT_EQ(view->grid()->count(), c.shown);
        EXPECT_NEAR(view->grid()->itemGeometry(0).height(), c.tileHeight, 1);
        delete view;
    }
    setWindow(1200, 800);
    auto vm = ProgrammeVM::withActivityProgramme(u"NEW_APP_ACT_HOT"_s, block(programmeItems(5)));
    auto *view = place(new ZLVGlobalSectionTemplateActivityProgramme(vm), 1080);
    click(view->header()->moreLink());
    EXPECT_TRUE(m_console->contains(u"点击:更多 >"_s));
    // The depth of 1 means that only the root page is there: the click was printed but pushed
    // nothing.
    EXPECT_EQ(m_navigator->depth(), 1);
    EXPECT_TRUE(m_posts.empty());
    click(view->cardAt(1));
    ASSERT_EQ(m_posts.size(), 1u);
    EXPECT_EQ(m_posts[0].body, (ZlvJson{{"videoId", "v1"}}));

    // The VIP strip shows every card whatever the window.
    setWindow(800, 1200);
    // Seven cards in a portrait window would be cut to 6 by the grid's whole-row rule, so a count
    // of 7 shows that the strip does not apply it.
    auto vip = ProgrammeVM::withChild(u"APP_MES_ACT"_s, block(programmeItems(7)));
    auto *strip = place(new ZLVGlobalSectionTemplateVIPActivityProgramme(vip), 1080);
    // Seven items of 240 need at least 1680, more than the 1080 given, so the count includes cards
    // that lie outside the visible part.
    EXPECT_EQ(strip->strip()->count(), 7);
    EXPECT_EQ(strip->strip()->height(), 150);
    EXPECT_EQ(strip->strip()->itemExtent(), 240);
    QWidget *card = strip->strip()->itemAt(0);
    // itemAt() can return null for a strip, and findChild() on a null card would crash instead of
    // failing.
    ASSERT_NE(card, nullptr);
    // The badge text is fixed by the card: the block built above holds no such value. The title
    // comes from the item.
    EXPECT_EQ(card->findChild<QLabel *>(u"cardBadge"_s)->text(), u"活动"_s);
    EXPECT_EQ(card->findChild<QLabel *>(u"cardTitle"_s)->text(), u"t0"_s);
    click(card);
    ASSERT_EQ(m_posts.size(), 2u);
    EXPECT_EQ(m_posts[1].body, (ZlvJson{{"videoId", "v0"}}));
    click(strip->header()->moreLink());
    // Still the two posts made by the card clicks, so the strip's "more" link posts nothing.
    EXPECT_EQ(m_posts.size(), 2u);
    EXPECT_EQ(m_navigator->depth(), 1);
}

// Guards the sample data the other parts depend on: each listed block must be there, have cards,
// show a picture from the sample service and be accepted by withChild().
TEST_F(SectionTest, SampleHomeDataHoldsABlockOfEveryKindWithPictures) {
    const std::optional<HomeDataModel> page =
        HomeDataModel::fromJson(service().data(u"mkt-block-getbyindex"_s));
    ASSERT_TRUE(page.has_value());
    std::map<QString, std::shared_ptr<const Child>> blocks;
    // Keyed by blockIndex, so if an index occurs twice the later block replaces the earlier one.
    for (const Child &child : page->children)
        blocks[child.blockIndex] = std::make_shared<const Child>(child);
    for (const char *index : {"NEW_APP_CARTOON_BANNER", "NEW_APP_HOME_NAV_ICON", "NEW_APP_CHOICE_BLOCK",
                              "NEW_APP_CARTOON_BANNER1", "NEW_APP_ACT_HOT", "APP_MES_ACT", "APP_MES_NEW",
                              "APP_MES_RECOMMEND", "NEW_APP_KNOWLEDGE_BZFL"}) {
        const auto found = blocks.find(QString::fromUtf8(index));
        // Has to stop the test here, because `found` is dereferenced on the next lines and front()
        // needs a list that is not empty.
        ASSERT_NE(found, blocks.end()) << index;
        ASSERT_FALSE(found->second->blockItems.empty()) << index;
        EXPECT_TRUE(found->second->blockItems.front().imgUrl.startsWith(service().origin() + u"/img/"_s))
            << index;
        // A null result would mean that the block lacks an integer type id.
        EXPECT_TRUE(ProgrammeVM::withChild(QString::fromUtf8(index), found->second)) << index;
    }
    // operator[] would insert a null pointer for a missing key, but the loop has already asserted
    // that this index exists.
    EXPECT_TRUE(blocks[u"APP_MES_RECOMMEND"_s]->mesPageUserInfo.has_value());
}

/*
 * Feeds hand-made blocks to the baby show, text grid and mall grid sections and follows them from
 * parsed fields to the effect of a click. The view model is checked first, then a view is placed
 * and its strip or grid supplies the item to press. Strip items are waited for, because they may
 * not exist yet when the view has been placed. Navigation shows as the navigator's depth, which
 * starts at 1, and calls that leave for the desktop show as posted messages.
 */
#include "tests/sections/sectiontestfixture.h"

#include "platform/ui/zlvelidedlabel.h"
#include "platform/ui/zlvfitgrid.h"
#include "platform/ui/zlvhorizontalstrip.h"
#include "sections/core/uisection/viewmodel/zlvglobalsectionshowbabyviewmodel.h"
#include "sections/core/uisection/viewmodel/zlvsectionmallgridviewmodel.h"
#include "sections/core/uisection/viewmodel/zlvtextgridwidgetviewmodel.h"
#include "sections/core/uisection/zlvglobalsectionshowbaby.h"
#include "sections/core/uisection/zlvsectionmallgridview.h"
#include "sections/core/uisection/zlvsectiontaparea.h"
#include "sections/core/uisection/zlvtextgridwidget.h"
#include "tests/support/zlvtestwait.h"

#include <QLabel>

using namespace Qt::StringLiterals;

namespace {

// A discarded JSON value stands for "no such key": the likes entry is then left out altogether,
// whereas null is stored as null. The tests need both, since a missing count and a null one are
// different inputs.
ZlvJson babyWork(const char *id, ZlvJson likes) {
    ZlvJson work{{"resourceId", id},
                 {"resourceUrl", "https://127.0.0.1:1/img/w.jpg"},
                 {"content", std::string("作品") + id},
                 {"userName", "小明"},
                 {"userIcon", "https://127.0.0.1:1/img/u.jpg"}};
    if (!likes.is_discarded())
        work["likes"] = likes;
    return work;
}

class GridsTest : public SectionTest {};

// The works of all items are joined into one flat list: 2 + 0 + 2 + 2 = 6. An item without a work
// list adds nothing and does not end the walk. The likes cover an integer, zero, the text "12",
// null, a fraction and a missing key.
TEST_F(GridsTest, BabyShowTakesEveryWorkInOrder) {
    const ZlvJson items = {
        {{"actWorkRspDTOList", {babyWork("a", 3), babyWork("b", 0)}}},
        {{"itemTitle", "没有作品"}},
        {{"actWorkRspDTOList", {babyWork("c", "12"), babyWork("d", nullptr)}}},
        {{"actWorkRspDTOList", {babyWork("e", 2.5), babyWork("f", ZlvJson::value_t::discarded)}}}};
    auto viewModel = ZLVGlobalSectionShowBabyViewModel::fromChild(
        u"NEW_APP_HOME_MWX_TZ"_s, blockOf("NEW_APP_HOME_MWX_TZ", items, {{"blockName", "萌娃秀"}}));
    ASSERT_NE(viewModel, nullptr);
    EXPECT_EQ(viewModel->title(), u"萌娃秀"_s);
    ASSERT_EQ(viewModel->items().size(), 6u);
    QStringList ids;
    std::vector<std::int64_t> likes;
    for (const auto &item : viewModel->items()) {
        // The id is dereferenced without a check, so this relies on every work having brought its
        // resourceId along.
        ids << *item.detailId;
        likes.push_back(item.likes);
        // The works carry no skip type of their own; the view model gives them all the same one.
        EXPECT_EQ(item.skipType, u"35eb8339f34b4531b7238a23b55f0418"_s);
        EXPECT_FALSE(item.jumpUrl.has_value());
    }
    EXPECT_EQ(ids, (QStringList{u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s, u"f"_s}));
    // Only an integer counts; anything else shows 0.
    EXPECT_EQ(likes, (std::vector<std::int64_t>{3, 0, 0, 0, 0, 0}));
    EXPECT_EQ(viewModel->items()[0].itemTitle, u"作品a"_s);

    auto empty = ZLVGlobalSectionShowBabyViewModel::fromChild(
        u"NEW_APP_HOME_MWX_TZ"_s,
        blockOf("NEW_APP_HOME_MWX_TZ", ZlvJson::array(), {{"blockName", "萌娃秀"}}));
    // The block does have a name, but without works the title is dropped too.
    EXPECT_FALSE(empty->title().has_value());
    EXPECT_TRUE(empty->items().empty());
}

TEST_F(GridsTest, BabyShowCardOpensTheRouteUriAndTheHeartDoesNot) {
    // array() is spelled out because a brace list holding a single JSON value can be read as that
    // value instead of a list of one.
    const ZlvJson items = ZlvJson::array({{{"actWorkRspDTOList", ZlvJson::array({babyWork("w&1", 7)})}}});
    auto viewModel = ZLVGlobalSectionShowBabyViewModel::fromChild(u"NEW_APP_HOME_MWX_TZ"_s,
                                                                  blockOf("NEW_APP_HOME_MWX_TZ", items));
    auto *view = place(new ZLVGlobalSectionShowBaby(viewModel), 1000);
    ZLV_WAIT_FOR(view->strip()->itemAt(0) != nullptr, 5000);
    QWidget *card = view->strip()->itemAt(0);
    auto *count = card->findChild<QLabel *>(u"babyShowLikeCount"_s);
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->text(), u"7"_s);

    // The heart lies on the card, so its tap area has to keep the press to itself. It is pressed
    // before the card because the messages add up, and the empty list proves something only while
    // the card is untouched.
    click(card->findChild<ZlvSectionTapArea *>(u"babyShowLikes"_s));
    EXPECT_TRUE(m_console->contains(u"clickMore--"_s));
    EXPECT_TRUE(m_posts.empty());

    // Nobody is logged in: on the desktop the route URI ends in the login hint.
    QTest::mouseClick(card, Qt::LeftButton, {}, QPoint(100, 100));
    EXPECT_TRUE(m_console->contains(u"跳转类型 showItem.detailId：w&1"_s));
    const QString uri = ZLVGlobalSectionShowBaby::routeFor(viewModel->items()[0]);
    EXPECT_TRUE(uri.startsWith(u"zlv://"_s));
    // The ampersand in the id "w&1" must be escaped as %26, or the query would end at "w" and a
    // second parameter would begin.
    EXPECT_TRUE(uri.endsWith(u"/babyshow/babyShowHome?videoId=w%261"_s));
    EXPECT_TRUE(m_console->contains(u"执行跳转---："_s + uri));
    ASSERT_EQ(postNames(), std::vector<QString>{u"kOrvex_Desktop_login_tip_key"_s});
}

TEST_F(GridsTest, BabyShowLongNameIsCut) {
    ZlvJson work = babyWork("a", 1);
    work["userName"] = "一个名字非常非常非常非常长的小朋友";
    auto viewModel = ZLVGlobalSectionShowBabyViewModel::fromChild(
        u"NEW_APP_HOME_MWX_TZ"_s,
        blockOf("NEW_APP_HOME_MWX_TZ", ZlvJson::array({{{"actWorkRspDTOList", ZlvJson::array({work})}}})));
    auto *view = place(new ZLVGlobalSectionShowBaby(viewModel), 1000);
    ZLV_WAIT_FOR(view->strip()->itemAt(0) != nullptr, 5000);
    auto *name = view->strip()->itemAt(0)->findChild<ZlvElidedLabel *>(u"babyShowUserName"_s);
    ASSERT_NE(name, nullptr);
    // Before layout the label can have no width, and the limit of 100 below would then hold
    // without saying anything.
    ZLV_WAIT_FOR(name->width() > 0, 5000);
    EXPECT_LE(name->width(), 100);
    EXPECT_TRUE(name->isElided());
}

// The result is what follows the last "blockIndex=", so "blockIndex=A&blockIndex=B" gives "B".
// Text without that marker is taken whole, and a marker with nothing behind it gives an empty
// string.
TEST_F(GridsTest, TextGridBlockIndexOfDetailId) {
    const std::pair<const char *, const char *> cases[] = {
        {"a=1&blockIndex=NEW_APP_KNOWLEDGE_YE", "NEW_APP_KNOWLEDGE_YE"},
        {"NEW_APP_X", "NEW_APP_X"},
        {"blockIndex=A&blockIndex=B", "B"},
        {"", ""},
        {"blockIndex=", ""},
    };
    // The input is streamed into the failure message because the cases share this one line.
    for (const auto &[detailId, expected] : cases)
        EXPECT_EQ(ZLVTextGridWidget::blockIndexOf(QString::fromLatin1(detailId)),
                  QString::fromLatin1(expected))
            << detailId;
}

TEST_F(GridsTest, TextGridPushesTheKnowledgeRoute) {
    const ZlvJson items = {
        {{"itemTitle", "儿歌"}, {"detailId", "x=1&blockIndex=NEW_APP_ERGE"}, {"imgUrl", "i"}}};
    auto viewModel = ZLVTextGridWidgetViewModel::fromChild(
        u"NEW_APP_KNOWLEDGE_NAVI"_s, blockOf("NEW_APP_KNOWLEDGE_NAVI", items, {{"blockName", "知识"}}));
    EXPECT_EQ(viewModel->title(), u"知识"_s);
    auto *view = place(new ZLVTextGridWidget(viewModel), 1000);
    EXPECT_EQ(view->strip()->height(), 50);
    ZLV_WAIT_FOR(view->strip()->itemAt(0) != nullptr, 5000);
    click(view->strip()->itemAt(0));
    ZLV_WAIT_FOR(m_navigator->depth() == 2, 5000);
    EXPECT_EQ(currentPage()->name, u"kZLVHomeKnowledgePage"_s);
    // The block index is cut out of detailId, dropping "x=1", and the page title is a fixed prefix
    // with the item's title behind it.
    EXPECT_EQ(currentPage()->arguments,
              (ZlvJson{{"blockIndex", "NEW_APP_ERGE"}, {"title", "知识频道.儿歌"}}));

    auto empty = ZLVTextGridWidgetViewModel::fromChild(u"NEW_APP_KNOWLEDGE_NAVI"_s,
                                                       blockOf("NEW_APP_KNOWLEDGE_NAVI", ZlvJson::array()));
    EXPECT_FALSE(empty->title().has_value());
    auto *emptyView = place(new ZLVTextGridWidget(empty), 1000);
    EXPECT_EQ(emptyView->strip()->count(), 0);
    // The strip keeps its height of 50 with no items, so an empty section still takes up room.
    EXPECT_EQ(emptyView->strip()->height(), 50);
}

// The view model keeps the items' own texts, but the tiles show the same three captions whatever
// the item holds. Two different items are used to make that visible.
TEST_F(GridsTest, MallGridShowsItsFixedCaptions) {
    const ZlvJson items = {{{"itemTitle", "玩具"}, {"itemDesc", "好玩"}, {"imgUrl", "i"}, {"skipType", "s"}},
                           {{"itemTitle", "绘本"}}};
    auto viewModel = ZLVSectionMallGridViewModel::fromChild(
        u"NEW_APP_HOME_SCRM"_s, blockOf("NEW_APP_HOME_SCRM", items,
                                        {{"blockName", "商城"}, {"jumpUrl", "m"}, {"moreLabel", "更多"}}));
    EXPECT_EQ(viewModel->title(), u"商城"_s);
    EXPECT_EQ(viewModel->jumpUrl(), u"m"_s);
    EXPECT_EQ(viewModel->moreLabel(), u"更多"_s);
    ASSERT_EQ(viewModel->items().size(), 2u);
    EXPECT_EQ(viewModel->items()[0].itemDesc, u"好玩"_s);
    // A key missing from the item stays absent and is not replaced by empty text.
    EXPECT_FALSE(viewModel->items()[0].detailId.has_value());

    auto *view = place(new ZLVSectionMallGridView(viewModel), 1000);
    ASSERT_EQ(view->grid()->count(), 2);
    for (int i = 0; i < 2; ++i) {
        QStringList texts;
        for (const QLabel *label : view->grid()->itemAt(i)->findChildren<QLabel *>())
            texts << label->text();
        // findChildren follows the order of the tile's children, so this comparison fixes the
        // order of the labels as well as their texts.
        EXPECT_EQ(texts, (QStringList{u"data"_s, u"￥20"_s, u"￥20"_s}));
    }
    // The tile pressed is the one with a skip type, and even so nothing is pushed or posted.
    click(view->grid()->itemAt(0));
    EXPECT_EQ(m_navigator->depth(), 1);
    EXPECT_TRUE(m_posts.empty());
}

} // namespace

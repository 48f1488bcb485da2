/*
 * Builds reservation sections from made-up blocks, presses their tags and cards, and compares the
 * outcome with what the service, overlay, console and navigator recorded. A block becomes a view
 * model first and a widget on top of it second, and a press on the widget changes the item held by
 * the view model. The tag leads to a reservation request, while the rest of the card leads to a
 * route: a posted message on the desktop, a pushed page on Android. The recorders belong to the
 * fixture and pile up during a test, so counts cover everything since the test began.
 */
#include "tests/sections/sectiontestfixture.h"

#include "platform/ui/zlvhorizontalstrip.h"
#include "sections/core/uisection/viewmodel/zlvsectionreserveviewmodel.h"
#include "sections/core/uisection/zlvsectionreserve.h"
#include "tests/support/zlvtestwait.h"
#include "uikit/utils/zlvthememanager.h"

#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

// Blue goes with the tag "预约" alone, while "已预约" and an empty tag both get yellow. Yellow does not
// mean that a press is ignored: a card with an empty tag still sends its request.
const QColor kBlue(ZLVThemeManager::kMaterialBlue);
const QColor kRed(ZLVThemeManager::kMaterialRed);
const QColor kYellow(ZLVThemeManager::kMaterialYellow);

// The id also ends the title, so "p1" gives "节目p1", which the console check relies on. An empty
// jump address is the default and stands for a card that leads nowhere.
ZlvJson reserveItem(const char *detailId, const char *tag, const char *jumpUrl = "") {
    return {{"itemTitle", std::string("节目") + detailId},
            {"itemDesc", "即将上线"},
            {"itemTag", tag},
            {"detailId", detailId},
            {"jumpUrl", jumpUrl},
            {"skipType", "x"},
            {"imgUrl", "https://127.0.0.1:1/img/r.jpg"}};
}

class ReserveTest : public SectionTest {
protected:
    // Needs at least one item, because it waits up to five seconds for the first tag button before
    // handing the view over. The null check is an EXPECT since a gtest ASSERT cannot return from a
    // function that gives a value.
    ZLVSectionReserve *section(const ZlvJson &items) {
        auto viewModel = ZLVSectionReserveViewModel::fromChild(u"NEW_APP_HOME_MMRT"_s,
                                                               blockOf("NEW_APP_HOME_MMRT", items));
        EXPECT_NE(viewModel, nullptr);
        auto *view = place(new ZLVSectionReserve(viewModel), 1000);
        ZLV_EXPECT_WAIT_FOR(view->tagButton(0) != nullptr, 5000);
        return view;
    }
    [[nodiscard]] int reservationRequests() {
        return int(service().requests(u"/mkt/addMyProgramReservation"_s).size());
    }
    // The card itself, away from its tag button.
    static void clickCard(ZLVSectionReserve *view, int index) {
        // Halfway across and 20 pixels down: a card 200 wide is pressed at (100, 20).
        QWidget *card = view->strip()->itemAt(index);
        // This ASSERT leaves only the helper; the calling test goes on and fails at its own
        // checks.
        ASSERT_NE(card, nullptr);
        QTest::mouseClick(card, Qt::LeftButton, {}, QPoint(card->width() / 2, 20));
    }
};

TEST_F(ReserveTest, BuildsCardsWithTagColours) {
    // The third argument of blockOf sets fields of the block itself, here its name and jump
    // address, which come back as the title and jumpUrl.
    auto viewModel = ZLVSectionReserveViewModel::fromChild(
        u"NEW_APP_HOME_MMRT"_s,
        blockOf("NEW_APP_HOME_MMRT",
                {reserveItem("p1", "预约"), reserveItem("p2", "已预约"), reserveItem("p3", "")},
                {{"blockName", "即将上线"}, {"jumpUrl", "more"}}));
    ASSERT_NE(viewModel, nullptr);
    EXPECT_EQ(viewModel->templateKey(), u"NEW_APP_HOME_MMRT"_s);
    EXPECT_EQ(viewModel->title(), u"即将上线"_s);
    EXPECT_EQ(viewModel->jumpUrl(), u"more"_s);
    // A jump address alone gives no label; the value stays unset rather than empty.
    EXPECT_FALSE(viewModel->moreLabel().has_value());
    ASSERT_EQ(viewModel->items().size(), 3u);
    const auto &items = viewModel->items();
    EXPECT_EQ(items[0].tagColors[0], kBlue);
    EXPECT_EQ(items[1].tagColors[0], kYellow);
    EXPECT_EQ(items[2].tagColors[0], kYellow);
    for (const auto &item : items)
        EXPECT_EQ(item.tagColors[1], kRed);
    // The sample item has no "id" key, so the optional stays unset, while detailId is filled.
    EXPECT_FALSE(items[0].id.has_value());
    EXPECT_EQ(items[0].detailId, u"p1"_s);
    // No widget exists in this test, so this line must come from building the view model.
    EXPECT_TRUE(m_console->contains(u"即将上线：节目p1,状态：预约"_s));

    // A block whose type id is not an integer cannot become a section.
    EXPECT_EQ(ZLVSectionReserveViewModel::fromChild(u"NEW_APP_HOME_MMRT"_s,
                                                    blockOf("NEW_APP_HOME_MMRT", {}, {{"typeId", "6"}})),
              nullptr);
}

TEST_F(ReserveTest, ReservingTurnsTheTagAndASecondPressSendsNothing) {
    ZLVSectionReserve *view = section(ZlvJson::array({reserveItem("p1", "预约")}));
    QPushButton *tag = view->tagButton(0);
    EXPECT_EQ(tag->text(), u"预约"_s);

    click(tag);
    EXPECT_TRUE(m_console->contains(u"点击预约按钮"_s));
    // The answer comes through the event loop, so the text turns some time after the click. Once
    // it has turned the request is certain to be logged, and the checks below need no wait of
    // their own.
    ZLV_WAIT_FOR(tag->text() == u"已预约"_s, 10000);
    const auto requests = service().requests(u"/mkt/addMyProgramReservation"_s);
    ASSERT_EQ(requests.size(), 1);
    // The item's detailId travels under the key "progamId", spelled exactly so, and nothing else
    // is in the body.
    EXPECT_EQ(requests[0].json, (ZlvJson{{"progamId", "p1"}}));
    // The colour follows the tag: blue before the press, yellow as soon as the item counts as
    // reserved.
    EXPECT_EQ(view->viewModel()->items()[0].tagColors[0], kYellow);
    EXPECT_EQ(m_overlay.count(u"loading"_s), 1);
    EXPECT_EQ(m_overlay.count(u"success:预约成功，上线后会通知您"_s), 1);

    click(tag);
    // The pipeline would have shown its indicator at once had anything been sent.
    EXPECT_EQ(m_overlay.count(u"loading"_s), 1);
    EXPECT_EQ(reservationRequests(), 1);
}

TEST_F(ReserveTest, ServerTagReservedSendsNothing) {
    ZLVSectionReserve *view = section(ZlvJson::array({reserveItem("p1", "已预约")}));
    bool done = false;
    // Both ways in are tried, the item's own method and the button, and both must stop at the tag
    // "已预约" before anything is shown or sent.
    view->viewModel()->items()[0].excuteAddMyProgramReservation([&] { done = true; }, view);
    click(view->tagButton(0));
    EXPECT_TRUE(m_overlay.calls.isEmpty());
    // The callback belongs to an answered request, so it stays uncalled when nothing is sent.
    EXPECT_FALSE(done);
    EXPECT_EQ(reservationRequests(), 0);
}

TEST_F(ReserveTest, FailureCodeKeepsTheTagAndStillCallsOnDone) {
    // The service refuses a programme reserved before in the same run.
    ZLVSectionReserve *first = section(ZlvJson::array({reserveItem("p7", "")}));
    click(first->tagButton(0));
    ZLV_WAIT_FOR(first->tagButton(0)->text() == u"已预约"_s, 10000);

    // A fresh view model knows nothing of the earlier reservation: its tag comes from the JSON, so
    // the request does go out and only the service can refuse it.
    ZLVSectionReserve *second = section(ZlvJson::array({reserveItem("p7", "预约")}));
    bool done = false;
    // Called directly rather than by a click so that the test can pass its own callback.
    second->viewModel()->items()[0].excuteAddMyProgramReservation([&] { done = true; }, second);
    ZLV_WAIT_FOR(done, 10000);
    const auto &item = second->viewModel()->items()[0];
    EXPECT_EQ(item.itemTag, u"预约"_s);
    EXPECT_EQ(item.tagColors[0], kBlue);
    // An answer with a failure code is shown through the overlay's success call with the failure
    // text. The error call appears when the service gives no usable answer, as in the next test.
    EXPECT_EQ(m_overlay.count(u"success:预约失败"_s), 1);
    EXPECT_EQ(m_overlay.count(u"error:预约失败"_s), 0);
}

TEST_F(ReserveTest, NoAnswerLeavesTheTagAndSkipsOnDone) {
    service().setFault(u"/mkt/addMyProgramReservation"_s, {.status = 503});
    ZLVSectionReserve *view = section(ZlvJson::array({reserveItem("p1", "预约")}));
    bool done = false;
    view->viewModel()->items()[0].excuteAddMyProgramReservation([&] { done = true; }, view);
    // Waits for both the hidden indicator and the error message, so it does not depend on which
    // comes first. Only after both does an uncalled callback mean anything.
    ZLV_WAIT_FOR(m_overlay.count(u"hide"_s) == 1 && !m_overlay.calls.filter(u"error:"_s).isEmpty(), 15000);
    EXPECT_FALSE(done);
    EXPECT_EQ(view->viewModel()->items()[0].itemTag, u"预约"_s);
}

TEST_F(ReserveTest, DesktopCardPostsTheQueryParameters) {
    struct Case {
        const char *jumpUrl;
        ZlvJson body;
    };
    // Parameters stay strings, so 12 is posted as "12", and a plus sign in the query reads as a
    // blank: "k+9" becomes "k 9".
    const Case cases[] = {
        {"zlv://host/tv/tvPlayer?videoId=12", {{"videoId", "12"}}},
        {"zlv://host/tv/tvPlayer?videoId=3&itemId=k+9", {{"videoId", "3"}, {"itemId", "k 9"}}},
        // Server addresses hold raw blanks, bars, braces and lone "%": read as written.
        {"zlv://host/tv/tvPlayer?videoId=亲子 动画|{1}%", {{"videoId", "亲子 动画|{1}%"}}},
        // Without a query the body is an empty map, not nothing.
        {"zlv://host/tv/tvPlayer", ZlvJson::object()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.jumpUrl);
        // Posts pile up over the loop; without this the second case would find two instead of one.
        m_posts.clear();
        ZLVSectionReserve *view = section(ZlvJson::array({reserveItem("p1", "预约", c.jumpUrl)}));
        clickCard(view, 0);
        const auto posts = postsOf(u"kOrvex_Desktop_route_key"_s);
        ASSERT_EQ(posts.size(), 1u);
        EXPECT_EQ(posts[0], c.body);
        EXPECT_TRUE(m_console->contains(u"点击预约节目"_s));
        EXPECT_TRUE(m_console->contains(u"path: tv/tvPlayer"_s));
        // The tag is still "预约" here, yet pressing the card around it must not reserve.
        EXPECT_EQ(reservationRequests(), 0);
        // Removes this case's section before the next one is placed.
        delete view;
    }
}

TEST_F(ReserveTest, DesktopCardWithoutAddressOpensNothing) {
    ZLVSectionReserve *view = section(ZlvJson::array({reserveItem("p1", "预约", "")}));
    clickCard(view, 0);
    // No wait is needed: the desktop test reads its post straight after the click, so a post would
    // already be here.
    EXPECT_TRUE(m_posts.empty());
}

TEST_F(ReserveTest, PhoneCardPushesARegisteredPath) {
    // Set before the section is built, so that both the building and the click run as on Android.
    ZlvPlatform::setOverrideForTesting(ZlvPlatformKind::android);
    ZLVSectionReserve *view =
        section(ZlvJson::array({reserveItem("p1", "预约", "zlv://host/filterpage?videoId=12")}));
    clickCard(view, 0);
    // The push is not finished when the click returns. Depth 2 means the page underneath plus the
    // new one.
    ZLV_WAIT_FOR(m_navigator->depth() == 2, 5000);
    EXPECT_EQ(currentPage()->name, u"filterpage"_s);
    // The arguments are the same map of query strings that the desktop would have posted.
    EXPECT_EQ(currentPage()->arguments, (ZlvJson{{"videoId", "12"}}));
    EXPECT_TRUE(m_posts.empty());
}

} // namespace

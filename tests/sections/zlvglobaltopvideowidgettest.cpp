/*
 * Drives the top video section from its block data through the play address request to the player,
 * on desktop and on a phone. The view model takes one work from the block, the section asks for
 * that work's addresses, fills the view model's clarity list and opens the first one. Desktop
 * playback begins by itself, while the phone waits for a tap; a kVideoStop message pauses either.
 * Whether the user has tapped decides if the cover returns on a pause. Other tests cover layering,
 * scaling, painted pixels, logging and what remains after a section is deleted.
 */
#include "tests/sections/sectiontestfixture.h"

#include "platform/media/zlvfakephonevideocontroller.h"
#include "platform/media/zlvvlcplayer.h"
#include "platform/media/zlvvlcsurface.h"
#include "platform/ui/zlvnetworkimage.h"
#include "sections/core/uisection/mode/zlvvideoclarity.h"
#include "sections/core/uisection/viewmodel/zlvglobaltopvideowidgetviewmodel.h"
#include "sections/core/uisection/zlvglobaltopvideowidget.h"
#include "sections/core/uisection/zlvsectiontaparea.h"
#include "tests/support/zlvtestwait.h"

#include <QImage>
#include <QLabel>
#include <QSignalSpy>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;
using zlvsections::ZlvVideoClarity;

namespace {

// Generous: libVLC's first start under the sanitizers is slow. Nothing asserts on time.
constexpr int kVlcWaitMs = 20000;

// Supplies blocks, placed sections and the two inputs that steer playback, a tap and the stop
// message. Tests use real libVLC on desktop and a fake controller for the phone.
class TopVideoTest : public SectionTest {
protected:
    // The base fixture is set up first, and libVLC is silenced before a test can create a section,
    // because a desktop section starts playing without being asked.
    void SetUp() override {
        SectionTest::SetUp();
        silentVlc();
    }
    // The phone controller factory is static and may hold a lambda that refers to a finished
    // test's local variable, so it is reset after each test, before the base fixture goes down.
    void TearDown() override {
        ZlvPhoneVideoController::resetForTesting();
        SectionTest::TearDown();
    }

    // Builds one card holding the given works. Fields in extra replace defaults of the same name,
    // so a test can change a single field and leave the rest of the block as it is.
    std::shared_ptr<const Child> topBlock(const ZlvJson &works, const ZlvJson &extra = ZlvJson::object()) {
        const QString origin = service().origin();
        ZlvJson json = {{"blockName", "精彩推荐"},
                        {"moreLabel", "更多"},
                        {"hdLogoImg", QString(origin + u"/img/背景.jpg"_s).toStdString()},
                        {"backgroundImg", QString(origin + u"/img/边框.png"_s).toStdString()}};
        for (const auto &[key, value] : extra.items())
            json[key] = value;
        return blockOf("APP_PROGRAM_TOP",
                       ZlvJson::array({{{"skipType", "4f235f1c60249c3aeee54f35191be858"},
                                        {"actWorkRspDTOList", works}}}),
                       json);
    }
    // The resourceId ends up as the videoId of the address request: the default v100 is sent as
    // {"videoId": "v100"}.
    ZlvJson work(const char *resourceId = "v100") {
        return {{"resourceId", resourceId},
                {"title", "小熊"},
                {"resourceUrl", QString(service().origin() + u"/img/封面.jpg"_s).toStdString()}};
    }
    // Without a block the section gets one default work. The width of 1000 leaves room for the
    // video area at its full 590. The null check is an EXPECT because a fatal gtest assertion
    // cannot stand in a function that returns a value.
    ZLVGlobalTopVideoWidget *section(std::shared_ptr<const Child> block = nullptr) {
        auto viewModel =
            ZLVGlobalTopVideoWidgetViewModel::fromChild(block ? block : topBlock(ZlvJson::array({work()})));
        EXPECT_NE(viewModel, nullptr);
        return place(new ZLVGlobalTopVideoWidget(viewModel), 1000);
    }
    // The click goes to the video area, the part of the section that reacts to taps.
    static void tap(ZLVGlobalTopVideoWidget *view) { click(view->videoArea()); }
    // The message centre is shared, so one post reaches all sections registered at that moment,
    // not just the one a test is looking at.
    void postStop() { ZLVOrvexMessageCenter::shareInstance().orvexPostNotification(u"kVideoStop"_s); }
};

TEST_F(TopVideoTest, ViewModelTakesTheFirstWorkOfTheFirstCard) {
    auto viewModel = ZLVGlobalTopVideoWidgetViewModel::fromChild(topBlock({work("v1"), work("v2")}));
    ASSERT_NE(viewModel, nullptr);
    EXPECT_EQ(viewModel->templateKey(), u"ZLVGlobalTopVideoWidgetViewModel"_s);
    EXPECT_EQ(viewModel->title(), u"精彩推荐"_s);
    EXPECT_EQ(viewModel->moreLabel(), u"更多"_s);
    EXPECT_FALSE(viewModel->jumpUrl().has_value());
    EXPECT_TRUE(viewModel->hdLogoImg().endsWith(u"/img/背景.jpg"_s));
    EXPECT_TRUE(viewModel->backgroundImg().endsWith(u"/img/边框.png"_s));
    // Two works go in and one item comes out, v1. The second work is dropped, not queued.
    ASSERT_EQ(viewModel->items().size(), 1u);
    const auto &card = viewModel->items().front();
    EXPECT_EQ(card.id, u"v1"_s);
    EXPECT_EQ(card.itemTitle, u"小熊"_s);
    EXPECT_EQ(card.skipType, u"4f235f1c60249c3aeee54f35191be858"_s);
    EXPECT_FALSE(card.detailId.has_value());
    // The block carries no addresses. This list stays empty until a section built on the view
    // model has fetched them.
    EXPECT_TRUE(viewModel->clarityItems().empty());
}

TEST_F(TopVideoTest, BlockWithoutWorksShowsNothingAndSendsNothing) {
    // Covers both ways to have no work: a block without cards, and a card whose work list is
    // empty.
    for (const auto &block : {blockOf("APP_PROGRAM_TOP", ZlvJson::array()), topBlock(ZlvJson::array())}) {
        ZLVGlobalTopVideoWidget *view = section(block);
        EXPECT_TRUE(view->viewModel()->items().empty());
        EXPECT_EQ(view->player(), nullptr);
        EXPECT_EQ(view->height(), 0);
        EXPECT_FALSE(view->isShowVideoIcon());
        // A stop must also be harmless for a section that never made a player.
        postStop();
        delete view;
    }
    // Counted after both sections are gone, so a request from either of them would show.
    EXPECT_EQ(service().requests(u"/aly/getPlayAddressList"_s).size(), 0);
}

TEST_F(TopVideoTest, DesktopPlaysTheFirstAddressByItself) {
    ZLVGlobalTopVideoWidget *view = section();
    ASSERT_NE(view->player(), nullptr);
    EXPECT_GE(view->player()->id(), 0);
    EXPECT_LT(view->player()->id(), 100);
    // Waiting for the address: cover and icon.
    EXPECT_TRUE(view->cover()->isVisible());
    EXPECT_TRUE(view->playIcon()->isVisible());
    EXPECT_TRUE(view->background()->isVisible());

    // No tap comes before this wait, so playback can only come from the section itself.
    ZLV_WAIT_FOR(view->player()->isPlaying(), kVlcWaitMs);
    const auto requests = service().requests(u"/aly/getPlayAddressList"_s);
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].json, (ZlvJson{{"videoId", "v100"}}));
    // Quiet: no loading indicator.
    EXPECT_EQ(m_overlay.count(u"loading"_s), 0);
    // All three entries are kept in the view model, but the player receives just the first one,
    // the ld file.
    ASSERT_EQ(view->viewModel()->clarityItems().size(), 3u);
    EXPECT_EQ(view->player()->addresses(), QStringList{service().origin() + u"/media/sample-ld.mp4"_s});
    EXPECT_TRUE(
        m_console->contains(u"object-----clarityItem: "_s + service().origin() + u"/media/sample-ld.mp4"_s));
    // A wait of its own, because the cover and icon need not vanish at the moment the player
    // reports playing.
    ZLV_WAIT_FOR(!view->cover()->isVisible() && !view->playIcon()->isVisible(), kVlcWaitMs);
    // Started means tapped, not playing. Automatic playback leaves it false, which is why a stop
    // at this stage brings the cover back.
    EXPECT_FALSE(view->isStarted());
}

TEST_F(TopVideoTest, TheConsoleShowsWhereThePlayAddressLeadsButNotItsKeys) {
    // Adds user info, a query and a fragment to the sample address. The logged form must lose all
    // three and keep scheme, host and path.
    const QString signedAddress = service().origin().replace(u"https://"_s, u"https://viewer:pw9k2@"_s) +
                                  u"/media/sample-ld.mp4?auth_key=1700000000-0-0-sig5f2bq#frag-7q"_s;
    // Registered before the section exists, since building the section triggers the request. The
    // address is captured by value because the handler runs later.
    service().addFirstBaseRoute(u"/aly/getPlayAddressList"_s,
                                [this, signedAddress](const ZlvSampleRequest &) {
                                    ZlvJson entry = service().data(u"aly-play-address-list"_s)["playInfo"][0];
                                    entry["playURL"] = signedAddress.toStdString();
                                    return ZlvJson{{"playInfo", {entry}}};
                                });
    ZLVGlobalTopVideoWidget *view = section();
    ZLV_WAIT_FOR(m_console->contains(u"object-----clarityItem"_s), 10000);
    // The list's contains compares whole lines, so anything left over after the path would fail
    // here.
    EXPECT_TRUE(m_console->lines().contains(u"object-----clarityItem: "_s + service().origin() +
                                            u"/media/sample-ld.mp4"_s))
        << m_console->lines().join(u'\n').toStdString();
    // Searches the whole console, so the parts must not slip out through another log line either.
    for (const auto &secret : {u"auth_key"_s, u"sig5f2bq"_s, u"pw9k2"_s, u"frag-7q"_s})
        EXPECT_FALSE(m_console->contains(secret)) << secret.toStdString();
    // Only the log is shortened. The view model keeps the full address, which is what playback
    // needs.
    EXPECT_EQ(view->viewModel()->clarityItems().front().url, signedAddress);
    postStop();
}

TEST_F(TopVideoTest, StopMessagePausesAndATapResumes) {
    ZLVGlobalTopVideoWidget *view = section();
    ZLV_WAIT_FOR(view->player()->isPlaying(), kVlcWaitMs);

    postStop();
    ZLV_WAIT_FOR(!view->player()->isPlaying(), kVlcWaitMs);
    // Nobody has tapped yet, so the pause restores the cover along with the icon.
    EXPECT_TRUE(view->cover()->isVisible());
    EXPECT_TRUE(view->playIcon()->isVisible());

    tap(view);
    EXPECT_TRUE(m_console->contains(u"点击了这儿"_s));
    // The tap marks the section as started at once, while playback follows later and needs a wait.
    EXPECT_TRUE(view->isStarted());
    ZLV_WAIT_FOR(view->player()->isPlaying(), kVlcWaitMs);

    // Once started, a stop shows the icon but not the cover.
    postStop();
    ZLV_WAIT_FOR(!view->player()->isPlaying(), kVlcWaitMs);
    EXPECT_TRUE(view->playIcon()->isVisible());
    EXPECT_FALSE(view->cover()->isVisible());
}

// Paused by a stop message before any tap, the cover comes back over a window that has shown
// frames: the strip of the window above the cover shows what lies behind the window (the
// background picture), not the last frame nor the player's black.
TEST_F(TopVideoTest, TheCoverLeavesNoStripOfTheLastFrame) {
    ZLVGlobalTopVideoWidget *view = section();
    // A painted frame is required, because without one there would be no last frame to leave
    // behind and the pixel check would prove nothing.
    ZLV_WAIT_FOR(view->player()->isPlaying() && view->surface()->paintedFrames() > 0, kVlcWaitMs);
    postStop();
    ZLV_WAIT_FOR(!view->player()->isPlaying() && view->cover()->isVisible(), kVlcWaitMs);
    // Pictures fade in, so each one must have left the loading state and reached full opacity. A
    // grab taken earlier would catch blended colours.
    for (ZlvNetworkImage *picture : {view->background(), view->frame(), view->cover()})
        ZLV_WAIT_FOR(picture->state() != ZlvNetworkImage::State::loading && picture->pictureOpacity() == 1,
                     10000);

    QWidget *window = view->cover()->parentWidget();
    // The part of the window above the cover, moved into section coordinates. Its height is the
    // cover's y position, 9 pixels here.
    const QRect strip(window->mapTo(view, QPoint(0, 0)), QSize(window->width(), view->cover()->y()));
    ASSERT_EQ(strip.height(), 9);
    // What the background and the frame paint alone, and what the section shows.
    QImage behind(view->size(), QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so it is cleared before painting. DrawChildren alone
    // keeps the widget's own window background out of the picture.
    behind.fill(Qt::transparent);
    view->background()->render(&behind, {}, {}, QWidget::DrawChildren);
    QImage frame(view->frame()->size(), QImage::Format_ARGB32);
    frame.fill(Qt::transparent);
    view->frame()->render(&frame, {}, {}, QWidget::DrawChildren);
    const QImage shown = view->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    // Equal sizes mean that one image pixel is one widget pixel, so the same x and y can be used
    // in both images.
    ASSERT_EQ(shown.size(), view->size());
    const QPoint frameAt = view->frame()->mapTo(view, QPoint(0, 0));
    int judged = 0;
    for (int y = strip.top(); y <= strip.bottom(); ++y) {
        // Leaves out 20 pixels at either end and takes every seventh column. For a strip 582 wide
        // that gives 78 columns, so 702 samples over the 9 rows.
        for (int x = strip.left() + 20; x < strip.right() - 20; x += 7) {
            // Where the frame paints anything, its colour hides or tints the background, so only
            // fully clear frame pixels can be compared. frameAt converts section coordinates into
            // the frame's own.
            if (frame.pixelColor(QPoint(x, y) - frameAt).alpha() != 0)
                continue;
            ++judged;
            const QColor want = behind.pixelColor(x, y);
            const QColor got = shown.pixelColor(x, y);
            // Each channel may differ by up to 3 levels; a black or leftover video pixel over a
            // differently coloured background lies further off.
            ASSERT_TRUE(std::abs(want.red() - got.red()) <= 3 && std::abs(want.green() - got.green()) <= 3 &&
                        std::abs(want.blue() - got.blue()) <= 3)
                << x << "," << y << ": " << got.name().toStdString() << " where the background is "
                << want.name().toStdString();
        }
    }
    // Guards against a pass in which the frame covered nearly everything and almost no pixel was
    // compared.
    EXPECT_GT(judged, 100);
    // Played again, the window shows the video.
    tap(view);
    // Asks for a visible surface as well as playback, since a player can run without its picture
    // being shown.
    ZLV_WAIT_FOR(view->player()->isPlaying() && view->surface()->isVisible(), kVlcWaitMs);
}

TEST_F(TopVideoTest, TwoLiveSectionsPauseAndDisposalKeepsTheOther) {
    ZLVGlobalTopVideoWidget *first = section();
    ZLVGlobalTopVideoWidget *second = section(topBlock(ZlvJson::array({work("v200")})));
    ZLV_WAIT_FOR(first->player()->isPlaying() && second->player()->isPlaying(), kVlcWaitMs);
    // Each live section registers its own callback under the same name.
    EXPECT_EQ(ZLVOrvexMessageCenter::shareInstance().registrationCount(u"kVideoStop"_s), 2);

    postStop();
    ZLV_WAIT_FOR(!first->player()->isPlaying() && !second->player()->isPlaying(), kVlcWaitMs);

    tap(second);
    ZLV_WAIT_FOR(second->player()->isPlaying(), kVlcWaitMs);
    // The spy is attached before the delete and read right after it, without an event loop in
    // between, so the player has to be destroyed together with its section.
    QSignalSpy released(first->player(), &QObject::destroyed);
    delete first;
    EXPECT_EQ(released.count(), 1);
    // Only the disposed section's own callback went.
    EXPECT_EQ(ZLVOrvexMessageCenter::shareInstance().registrationCount(u"kVideoStop"_s), 1);
    // The remaining section must still hear the message after the other one has removed its
    // registration.
    postStop();
    ZLV_WAIT_FOR(!second->player()->isPlaying(), kVlcWaitMs);
}

TEST_F(TopVideoTest, DisposalWhilePlayingReleasesThePlayer) {
    ZLVGlobalTopVideoWidget *view = section();
    ZLV_WAIT_FOR(view->player()->isPlaying(), kVlcWaitMs);
    QSignalSpy released(view->player(), &QObject::destroyed);
    delete view;
    EXPECT_EQ(released.count(), 1);
    // A registration that outlived the section would let the post below call into a deleted
    // object.
    EXPECT_EQ(ZLVOrvexMessageCenter::shareInstance().registrationCount(u"kVideoStop"_s), 0);
    postStop();
}

TEST_F(TopVideoTest, DesktopTapBeforeTheAddressOnlyMarksStarted) {
    // The fault is set before the section sends its request. The one second delay keeps the
    // address away while the tap and the checks run.
    service().setFault(u"/aly/getPlayAddressList"_s, {.stallMs = 1000});
    ZLVGlobalTopVideoWidget *view = section();
    tap(view);
    EXPECT_TRUE(view->isStarted());
    EXPECT_FALSE(view->player()->isPlaying());
    // The tap already hides the cover, but the icon stays because nothing is playing yet.
    EXPECT_FALSE(view->cover()->isVisible());
    EXPECT_TRUE(view->playIcon()->isVisible());
    // Gone before the address arrives: the late answer reaches nothing.
    delete view;
    // Waits for the delayed answer to be logged first. Checking earlier would pass simply because
    // no answer had come.
    ZLV_WAIT_FOR(m_console->contains(u"*** Response ***"_s), 10000);
    EXPECT_FALSE(m_console->contains(u"object-----clarityItem"_s));
}

TEST_F(TopVideoTest, UnreadablePlayListOpensNothing) {
    service().addFirstBaseRoute(u"/aly/getPlayAddressList"_s, [this](const ZlvSampleRequest &) {
        ZlvJson good = service().data(u"aly-play-address-list"_s)["playInfo"][0];
        ZlvJson bad = good;
        // A number where the reader wants text makes this entry unreadable. The good entry goes
        // first, so the list is seen to stop at one item.
        bad["fps"] = 25;
        return ZlvJson{{"playInfo", {good, bad}}};
    });
    ZLVGlobalTopVideoWidget *view = section();
    ZLV_WAIT_FOR(service().requests(u"/aly/getPlayAddressList"_s).size() == 1, 10000);
    // The entry read before the bad one stays; nothing is opened.
    ZLV_WAIT_FOR(view->viewModel()->clarityItems().size() == 1, 10000);
    // Although a usable address was read, one bad entry keeps the whole answer from reaching the
    // player.
    EXPECT_EQ(view->player()->count(), 0);
    EXPECT_TRUE(view->cover()->isVisible());
    EXPECT_FALSE(m_console->contains(u"object-----clarityItem"_s));
}

TEST_F(TopVideoTest, ClarityReaderTakesTwelveTexts) {
    const ZlvJson entry = service().data(u"aly-play-address-list"_s)["playInfo"][1];
    const auto clarity = ZlvVideoClarity::fromJson(entry);
    ASSERT_TRUE(clarity.has_value());
    EXPECT_EQ(clarity->playURL, service().origin() + u"/media/sample-sd.mp4"_s);
    // Writing the entry back must give the same JSON, so no field is lost or changed on the way;
    // the size check then fixes the number of fields at twelve.
    EXPECT_EQ(clarity->toJson(), entry);
    EXPECT_EQ(clarity->toJson().size(), 12u);
    // Each key is tried twice, once absent and once as a number. Either fault rejects the entry as
    // a whole, with no default filled in.
    for (const char *key : {"bitrate", "playURL", "width"}) {
        SCOPED_TRACE(key);
        ZlvJson missing = entry;
        missing.erase(key);
        EXPECT_FALSE(ZlvVideoClarity::fromJson(missing).has_value());
        ZlvJson number = entry;
        number[key] = 1;
        EXPECT_FALSE(ZlvVideoClarity::fromJson(number).has_value());
    }
}

TEST_F(TopVideoTest, PhoneWaitsForATap) {
    // The platform is switched before the section is built, so that it takes the phone path from
    // the beginning.
    ZlvPlatform::setOverrideForTesting(ZlvPlatformKind::ios);
    // The section owns the controller and the test only watches it. QPointer turns null when the
    // object dies, which the last check relies on.
    QPointer<ZlvFakePhoneVideoController> fake;
    ZlvPhoneVideoController::setFactoryForTesting([&fake](const QString &address) {
        auto controller = std::make_unique<ZlvFakePhoneVideoController>(address);
        // The pointer is noted before ownership moves out, since controller is empty after the
        // move.
        fake = controller.get();
        return std::unique_ptr<ZlvPhoneVideoController>(std::move(controller));
    });
    ZLVGlobalTopVideoWidget *view = section();
    // No controller yet: neither cover nor icon, and a tap or a stop only rebuilds.
    EXPECT_FALSE(view->isShowVideoIcon());
    EXPECT_FALSE(view->isShowVideoConver());
    // This early tap is not remembered: started stays false, unlike on desktop, where a tap before
    // the address counts.
    tap(view);
    postStop();
    EXPECT_FALSE(view->isStarted());

    ZLV_WAIT_FOR(view->phoneVideoView() != nullptr, 10000);
    ASSERT_TRUE(fake);
    EXPECT_EQ(fake->address(), service().origin() + u"/media/sample-ld.mp4"_s);
    EXPECT_TRUE(fake->value().isInitialized);
    // The controller is initialized but idle, which is the difference from the desktop, where
    // playback would now begin.
    EXPECT_FALSE(fake->value().isPlaying);
    EXPECT_TRUE(view->cover()->isVisible());
    EXPECT_TRUE(view->playIcon()->isVisible());

    tap(view);
    ZLV_WAIT_FOR(fake->value().isPlaying, 5000);
    EXPECT_TRUE(view->isStarted());
    EXPECT_FALSE(view->cover()->isVisible());
    EXPECT_FALSE(view->playIcon()->isVisible());

    // On the phone a tap toggles. The second one pauses and shows the icon, and the cover stays
    // away because the section has been started.
    tap(view);
    ZLV_WAIT_FOR(!fake->value().isPlaying, 5000);
    EXPECT_TRUE(view->playIcon()->isVisible());
    EXPECT_FALSE(view->cover()->isVisible());

    tap(view);
    ZLV_WAIT_FOR(fake->value().isPlaying, 5000);
    // The stop message has to work on the phone controller too, not just on the desktop player.
    postStop();
    ZLV_WAIT_FOR(!fake->value().isPlaying, 5000);

    delete view;
    EXPECT_FALSE(fake);
}

TEST_F(TopVideoTest, LayersFromBackToFront) {
    ZLVGlobalTopVideoWidget *view = section();
    const QString origin = service().origin();
    // hdLogoImg is the background behind the section, backgroundImg the frame over the window.
    EXPECT_EQ(view->background()->url(), origin + u"/img/背景.jpg"_s);
    EXPECT_EQ(view->frame()->url(), origin + u"/img/边框.png"_s);
    // The cover is requested as a resized webp through a query added to its address, while the
    // background and frame addresses are used unchanged.
    EXPECT_EQ(view->cover()->url(),
              origin + u"/img/封面.jpg?x-oss-process=image/resize,w_350,h_202,m_mfit/format,webp"_s);
    ASSERT_NE(view->surface(), nullptr);
    EXPECT_EQ(view->surface()->player(), view->player());
    EXPECT_EQ(view->surface()->size(), QSize(582, 335));
    EXPECT_EQ(view->frame()->size(), QSize(590, 380));

    // Stacking follows the sibling order: a later sibling lies over an earlier one.
    const auto above = [](QWidget *upper, QWidget *lower) {
        // Both widgets must share a parent. indexOf gives -1 for a widget missing from the list,
        // which would make the comparison true for the wrong reason, so the parents are checked as
        // well.
        const QObjectList &siblings = upper->parentWidget()->children();
        return siblings.indexOf(upper) > siblings.indexOf(lower);
    };
    QWidget *window = view->surface()->parentWidget();
    EXPECT_EQ(window->size(), QSize(582, 335));
    EXPECT_EQ(window->parentWidget(), view->videoArea());
    EXPECT_EQ(view->videoArea()->parentWidget(), view);
    EXPECT_EQ(view->background()->parentWidget(), view);
    // From back to front: the background, then the video area. Inside the area the window lies
    // under the frame, and inside the window the surface lies under the cover, which lies under
    // the icon.
    EXPECT_TRUE(above(view->videoArea(), view->background()));
    EXPECT_EQ(view->cover()->parentWidget(), window);
    EXPECT_EQ(view->playIcon()->parentWidget(), window);
    EXPECT_TRUE(above(view->cover(), view->surface()));
    EXPECT_TRUE(above(view->playIcon(), view->cover()));
    EXPECT_EQ(view->frame()->parentWidget(), view->videoArea());
    EXPECT_TRUE(above(view->frame(), window));
}

// A pane narrower than the video area (a small window at a large display scale) shows all of it,
// scaled to the pane's width; a wide pane keeps its size.
TEST_F(TopVideoTest, TheVideoAreaScalesDownToANarrowPane) {
    for (const int paneWidth : {561, 400, 590, 1000}) {
        SCOPED_TRACE(paneWidth);
        ZLVGlobalTopVideoWidget *view = section();
        view->resize(paneWidth, view->height());
        QWidget *area = view->videoArea();
        QWidget *window = view->surface()->parentWidget();
        // The width is capped at 590 and the height follows the ratio 380 to 590. A pane of 400
        // gives an area of 400 by 258 at x 0; a pane of 1000 gives 590 by 380 at x 205.
        const int areaWidth = std::min(paneWidth, 590);
        EXPECT_EQ(area->geometry(), QRect((paneWidth - areaWidth) / 2, 30, areaWidth,
                                          int(std::lround(areaWidth * 380.0 / 590))));
        EXPECT_EQ(view->frame()->geometry(), area->rect());
        // The window shrinks by the same factor as the area. One pixel of slack allows for
        // rounding: at 400 the exact width is about 394.6.
        EXPECT_NEAR(window->width(), areaWidth * 582.0 / 590, 1);
        EXPECT_NEAR(window->height(), areaWidth * 335.0 / 590, 1);
        EXPECT_NEAR(window->geometry().center().x(), area->rect().center().x(), 1);
        EXPECT_NEAR(window->geometry().center().y(), area->rect().center().y(), 1);
        EXPECT_EQ(view->surface()->geometry(), window->rect());
        // The cover and icon must shrink as well, or they would stick out of the smaller window.
        EXPECT_TRUE(window->rect().contains(view->cover()->geometry()));
        EXPECT_TRUE(window->rect().contains(view->playIcon()->geometry()));
        delete view;
    }
}

TEST_F(TopVideoTest, TheFramePictureBordersTheWindowWithoutAGap) {
    ZLVGlobalTopVideoWidget *view = section();
    // Full opacity matters because the alpha values are compared exactly, and a picture still
    // fading in would give less than 255.
    ZLV_WAIT_FOR(view->frame()->state() == ZlvNetworkImage::State::loaded &&
                     view->frame()->pictureOpacity() == 1,
                 10000);
    // The sample frame is drawn for the box it stands in: nothing of it is cut off at the sides,
    // and it is opaque right up to the window, so no background shows between them.
    EXPECT_EQ(view->frame()->pictureSize(), QSize(590, 380));
    // What the frame paints alone, on a clear canvas.
    QImage frame(view->frame()->size(), QImage::Format_ARGB32);
    frame.fill(Qt::transparent);
    view->frame()->render(&frame, {}, {}, QWidget::DrawChildren);
    const QRect window(view->surface()->parentWidget()->geometry());
    // Centred in 590 by 380: 8 spare pixels across leave 4 on the left, and 45 spare pixels down
    // leave 22 above.
    ASSERT_EQ(window, QRect(4, 22, 582, 335));
    // Points two pixels outside the window on all four sides. QRect's right is left plus width
    // minus 1, so 585 here, and the point beside it is at x 587, still inside the frame.
    const QPoint beside[] = {
        {window.left() - 2, window.center().y()}, {window.right() + 2, window.center().y()},
        {window.center().x(), window.top() - 2},  {window.center().x(), window.bottom() + 2},
        {window.left() + 20, window.top() - 2},   {window.right() - 20, window.bottom() + 2}};
    for (const QPoint at : beside)
        EXPECT_EQ(frame.pixelColor(at).alpha(), 255) << at.x() << "," << at.y();
    // The middle has to be fully clear, or the frame, which lies over the window, would hide the
    // video.
    EXPECT_EQ(frame.pixelColor(window.center()).alpha(), 0);
}

TEST_F(TopVideoTest, ANewStateRefillsTheClarityListInsteadOfAppending) {
    // Built by hand instead of through section, because both views have to share this one view
    // model.
    auto viewModel = ZLVGlobalTopVideoWidgetViewModel::fromChild(topBlock(ZlvJson::array({work()})));
    ASSERT_NE(viewModel, nullptr);
    ZLVGlobalTopVideoWidget *first = place(new ZLVGlobalTopVideoWidget(viewModel), 1000);
    ZLV_WAIT_FOR(first->player()->count() == 1, kVlcWaitMs);
    ASSERT_EQ(viewModel->clarityItems().size(), 3u);
    delete first;

    // The page rebuilds the section around the same view model: a second fetch, same three items.
    ZLVGlobalTopVideoWidget *second = place(new ZLVGlobalTopVideoWidget(viewModel), 1000);
    ZLV_WAIT_FOR(second->player()->count() == 1, kVlcWaitMs);
    // The second section fetches again rather than reusing the list, so appending would have left
    // six items.
    EXPECT_EQ(service().requests(u"/aly/getPlayAddressList"_s).size(), 2);
    EXPECT_EQ(viewModel->clarityItems().size(), 3u);
    EXPECT_EQ(second->player()->addresses(), QStringList{service().origin() + u"/media/sample-ld.mp4"_s});
}

TEST_F(TopVideoTest, EmptyBackgroundShowsNone) {
    // The extra field takes the place of topBlock's default hdLogoImg, and everything else in the
    // block stays the same.
    ZLVGlobalTopVideoWidget *view = section(topBlock(ZlvJson::array({work()}), {{"hdLogoImg", ""}}));
    EXPECT_FALSE(view->background()->isVisible());
    EXPECT_TRUE(view->videoArea()->isVisible());
    // The video area keeps its full size, so its layout does not depend on a background being
    // shown.
    EXPECT_EQ(view->videoArea()->size(), QSize(590, 380));
}

} // namespace

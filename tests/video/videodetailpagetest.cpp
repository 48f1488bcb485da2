// The detail page: the arguments that choose the kind, the arrangements by window shape and
// maximised state, the region refusal, the right-hand list with the session, an episode tap in
// the same player, the collection icon and the page's "desktop_fullscreen" handler.
#include "platform/media/zlvvlcplayer.h"
#include "platform/media/zlvvlcsurface.h"
#include "platform/ui/zlvhorizontalstrip.h"
#include "platform/ui/zlvnetworkimage.h"
#include "platform/ui/zlvscrollbar.h"
#include "platform/ui/zlvvirtuallist.h"
#include "sections/core/uisection/zlvsectiontaparea.h"
#include "tests/support/zlvhugeanswer.h"
#include "tests/support/zlvlayoutoracle.h"
#include "tests/support/zlvshortclip.h"
#include "tests/video/videopagetestfixture.h"
#include "video/pages/desktop/zelvotvcontrollerwindowsandlinuxwidget.h"
#include "video/pages/desktop/zelvotvcontrollerwindowsandlinuxwidgetstate.h"
#include "video/pages/desktop/zlvvideoplaycontrolleritem.h"
#include "video/pages/videodetailrightframe.h"
#include "video/pages/videoplayerslot.h"
#include "video/pages/widget/player/zlvappvideoplayerwidget.h"

#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

class VideoDetailPageTest : public VideoPageTest {
protected:
    static bool hasRecord(VideoDetailState *state) {
        return state->viewModel().notifier().videoInfo().value()->id.has_value();
    }
    static ZelvoTVControllerWindowsAndLinuxWidget *desktopPlayer(VideoDetailState *state) {
        return state->playerSlot()->desktopPlayer();
    }
    // The kinds of the right-hand list's entries, top to bottom.
    static QStringList entryKinds(VideoDetailState *state) {
        QStringList kinds;
        for (QWidget *entry : state->rightFrame()->entries())
            kinds << entry->objectName();
        return kinds;
    }
};

} // namespace

TEST_F(VideoDetailPageTest, ArgumentsChooseTheKindAndUnusableOnesLoadNothing) {
    const struct {
        const char *name;
        Json arguments;
        bool education;
        QString loaded; // "" when nothing may load
    } cases[] = {
        {"itemId wins", Json{{"videoId", "v-bear-2025-01"}, {"itemId", "KN0001"}}, true,
         u"/mer/getKnowledgeDetails/v1"_s},
        {"empty itemId", Json{{"itemId", ""}, {"videoId", "v-bear-2025-01"}}, false,
         u"/common/queryResItemDetail/v2"_s},
        {"neither", Json::object(), false, QString()},
        {"not a text", Json{{"videoId", 7}}, false, QString()},
        {"not a map", Json::array({"v-bear-2025-01"}), false, QString()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        service().clearRequests();
        VideoDetailState *state = openPage(c.arguments);
        ASSERT_NE(state, nullptr);
        // Nothing is read before the first frame.
        EXPECT_TRUE(service().requests(u"/mer/getKnowledgeDetails/v1"_s).isEmpty());
        EXPECT_TRUE(service().requests(u"/common/queryResItemDetail/v2"_s).isEmpty());
        if (c.loaded.isEmpty()) {
            QTest::qWait(300);
            EXPECT_TRUE(service().requests(u"/mer/getKnowledgeDetails/v1"_s).isEmpty());
            EXPECT_TRUE(service().requests(u"/common/queryResItemDetail/v2"_s).isEmpty());
            EXPECT_FALSE(hasRecord(state));
            EXPECT_FALSE(state->playerSlot()->isVisible());
            EXPECT_TRUE(m_console->contains(u"视频详情"_s));
        } else {
            ASSERT_TRUE(waitForRequests(c.loaded, 1));
            EXPECT_EQ(state->viewModel().isEducation(), c.education);
        }
        m_root->pop();
        QTest::qWait(50);
    }
}

TEST_F(VideoDetailPageTest, ArrangementsFollowTheShapeAndTheMaximisedWindow) {
    // Portrait: nothing below the top until the record arrives, then the player at full width.
    VideoDetailState *state = openPage(Json{{"videoId", "v-bear-2025-01"}}, QSize(800, 1280));
    ASSERT_NE(state, nullptr);
    QTest::qWait(0);
    EXPECT_EQ(state->arrangement(), VideoDetailState::Arrangement::portrait);
    EXPECT_FALSE(state->playerSlot()->isVisible());
    EXPECT_EQ(state->rightFrame(), nullptr);
    ZLV_WAIT_FOR(desktopPlayer(state) != nullptr, 10000);
    ZLV_WAIT_FOR(state->playerSlot()->isVisible() && state->playerSlot()->width() == 800, 5000);
    EXPECT_EQ(state->playerSlot()->height(), 450);
    EXPECT_EQ(state->playerSlot()->y(), 0);
    QPointer<ZlvVlcPlayer> player(desktopPlayer(state)->state()->player());

    // Landscape: left and right frames 60 to 40, the player over the information column 65 to 35.
    m_window->resize(1280, 800);
    ZLV_WAIT_FOR(state->arrangement() == VideoDetailState::Arrangement::landscape && state->rightFrame() &&
                     state->rightFrame()->isVisible() && state->infoColumn(),
                 5000);
    QTest::qWait(50);
    EXPECT_EQ(state->leftFrame()->width(), 768);
    EXPECT_EQ(state->rightFrame()->width(), 512);
    EXPECT_EQ(state->playerSlot()->height(), 520);
    EXPECT_EQ(state->infoColumn()->height(), 280);
    EXPECT_EQ(state->playerSlot()->box().size(), QSize(768, 432));
    // The same player went along: playback is not restarted by a change of shape.
    EXPECT_EQ(desktopPlayer(state)->state()->player(), player.data());

    // Maximised for real: the offscreen screen is square, so the page shows the portrait form.
    ZlvWindowManager::instance().maximize();
    ZLV_WAIT_FOR(state->viewModel().desktopInfo().value()->isMaximized &&
                     state->arrangement() == VideoDetailState::Arrangement::portrait,
                 5000);
    ZlvWindowManager::instance().unmaximize();
    ZLV_WAIT_FOR(!state->viewModel().desktopInfo().value()->isMaximized &&
                     state->arrangement() == VideoDetailState::Arrangement::landscape,
                 5000);
    // Maximised on a wide screen: the player alone over the whole page; restored: the frames again.
    Q_EMIT ZlvWindowManager::instance().windowEvent(ZlvWindowEvent::maximize);
    ZLV_WAIT_FOR(!state->rightFrame()->isVisible(), 5000);
    QTest::qWait(50);
    ASSERT_NE(state->leftFrame(), nullptr);
    EXPECT_EQ(state->leftFrame()->width(), state->width());
    EXPECT_EQ(state->playerSlot()->height(), state->height());
    EXPECT_EQ(state->infoColumn(), nullptr);
    Q_EMIT ZlvWindowManager::instance().windowEvent(ZlvWindowEvent::unmaximize);
    ZLV_WAIT_FOR(state->rightFrame()->isVisible(), 5000);
    QTest::qWait(50);
    EXPECT_EQ(state->leftFrame()->width(), 768);
    EXPECT_NE(state->infoColumn(), nullptr);
    EXPECT_EQ(desktopPlayer(state)->state()->player(), player.data());
}

// The information column and the right-hand list scroll with the program's thin bar over their
// edge, in both arrangements, not with the style's bar and its arrow buttons.
TEST_F(VideoDetailPageTest, TheColumnsScrollWithTheProgramsThinBar) {
    VideoDetailState *state = openPage(Json{{"videoId", "v-bear-2025-01"}}, QSize(800, 1280));
    ASSERT_NE(state, nullptr);
    for (const QSize size : {QSize(800, 1280), QSize(1280, 800)}) {
        SCOPED_TRACE(size.width());
        m_window->resize(size);
        ZLV_WAIT_FOR(qobject_cast<QScrollArea *>(state->infoColumn()) &&
                         (size.width() < size.height() || state->rightFrame()),
                     10000);
        QList<QScrollArea *> columns = {qobject_cast<QScrollArea *>(state->infoColumn())};
        if (state->rightFrame() && state->rightFrame()->isVisible())
            columns << state->rightFrame()->list();
        for (QScrollArea *column : columns) {
            ASSERT_NE(column, nullptr);
            EXPECT_EQ(column->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
            auto *bar = column->findChild<ZlvScrollBar *>();
            ASSERT_NE(bar, nullptr);
            EXPECT_EQ(bar->parentWidget(), column);
        }
    }
}

TEST_F(VideoDetailPageTest, RefusedVideoShowsTheRegionLimitWithItsBackButtonAndThePanels) {
    VideoDetailState *state = openPage(Json{{"videoId", "v-dino-2025-03"}});
    ASSERT_NE(state, nullptr);
    ZLV_WAIT_FOR(state->playerSlot()->regionLimit()->isVisible(), 10000);
    EXPECT_EQ(desktopPlayer(state), nullptr);
    EXPECT_NE(state->infoColumn(), nullptr); // the information still shows
    // The page is the second route: its back button leaves it.
    QTest::mouseClick(state->playerSlot()->regionBackButton(), Qt::LeftButton);
    EXPECT_EQ(m_root->depth(), 1);
}

TEST_F(VideoDetailPageTest, AFrameWithoutPlayerOrRegionPictureHasTheBackArrow) {
    const struct {
        const char *name;
        QString failing;
        bool record; // the record still arrives
    } cases[] = {
        {"the record never arrives", u"/common/queryResItemDetail/v2"_s, false},
        {"the play address fails", u"/api/v1/video/*"_s, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        service().clearFaults();
        service().clearRequests();
        service().setFault(c.failing, {.status = 503});
        VideoDetailState *state = openPage(Json{{"videoId", "v-bear-2025-01"}});
        ASSERT_NE(state, nullptr);
        ASSERT_TRUE(waitForRequests(
            c.failing == u"/api/v1/video/*"_s ? u"/api/v1/video/v-bear-2025-01/play"_s : c.failing, 1));
        ZLV_WAIT_FOR(hasRecord(state) == c.record && state->backButton()->isVisible(), 10000);
        QTest::qWait(200); // the failure has had its turn: still no player, still the arrow
        EXPECT_EQ(desktopPlayer(state), nullptr);
        EXPECT_TRUE(state->backButton()->isVisible());
        EXPECT_EQ(state->backButton()->mapTo(state, QPoint(0, 0)), QPoint(0, 0));
        EXPECT_EQ(state->backButton()->size(), state->playerSlot()->regionBackButton()->size());
        QTest::mouseClick(state->backButton(), Qt::LeftButton);
        EXPECT_EQ(m_root->depth(), 1);
    }
    // A page that plays shows the player's own arrow, not this one.
    service().clearFaults();
    VideoDetailState *state = openPage(Json{{"videoId", "v-bear-2025-01"}});
    ASSERT_NE(state, nullptr);
    ZLV_WAIT_FOR(desktopPlayer(state) != nullptr, 10000);
    EXPECT_FALSE(state->backButton()->isVisible());
}

TEST_F(VideoDetailPageTest, RightListFollowsSignInAndSignOut) {
    VideoDetailState *state = openPage(Json{{"videoId", "v-bear-2025-01"}});
    ASSERT_NE(state, nullptr);
    ASSERT_NE(state->rightFrame(), nullptr);
    // Signed out: the card comes first at once, and stays once the list has arrived.
    EXPECT_EQ(entryKinds(state), QStringList{u"openVipCard"_s});
    ZLV_WAIT_FOR(entryKinds(state).size() > 2, 10000);
    EXPECT_EQ(entryKinds(state).front(), u"openVipCard"_s);
    EXPECT_EQ(entryKinds(state).count(u"openVipCard"_s), 1);

    signIn(false);
    notifySession();
    QTest::qWait(0);
    EXPECT_EQ(entryKinds(state).front(), u"openVipCard"_s); // a member without VIP keeps it
    ZLVUserInfoViewModel::shareInstance().setIsVip(true);
    notifySession();
    QTest::qWait(0);
    EXPECT_EQ(entryKinds(state).count(u"openVipCard"_s), 0);
    signOut();
    QTest::qWait(0);
    EXPECT_EQ(entryKinds(state).front(), u"openVipCard"_s);
    EXPECT_EQ(entryKinds(state).count(u"openVipCard"_s), 1);
}

// The open-VIP card keeps its 211 to 89 shape where its parts fit in it; in a small window (200 %
// on a 1600 x 1000 or a 1366 x 768 screen) it grows just enough that its icons, captions and button
// stay apart and every glyph shows.
TEST_F(VideoDetailPageTest, TheOpenVipCardKeepsItsPartsApartAtEveryWindowSize) {
    const struct {
        QSize window;
        bool keepsShape;
    } cases[] = {{{1920, 1080}, true}, {{1280, 800}, true}, {{800, 500}, false}, {{683, 380}, false}};
    for (const auto &[window, keepsShape] : cases) {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(window.width()).arg(window.height()).toStdString());
        m_window.reset();
        VideoDetailState *state = openPage(Json{{"videoId", "v-bear-2025-01"}}, window);
        ASSERT_NE(state, nullptr);
        QWidget *card = nullptr;
        ZLV_WAIT_FOR((card = state->rightFrame()->findChild<QWidget *>(u"openVipCard"_s)) &&
                         card->isVisible() && card->width() > 100,
                     10000);
        QTest::qWait(0);
        if (keepsShape)
            EXPECT_EQ(card->height(), card->width() * 89 / 211);
        else
            EXPECT_GE(card->height(), card->width() * 89 / 211);
        QWidget *button = card->findChild<QWidget *>(u"openVipButton"_s);
        ASSERT_NE(button, nullptr);
        const auto inCard = [card](const QWidget *w) { return QRect(w->mapTo(card, QPoint()), w->size()); };
        QList<QRect> icons;
        QList<QRect> captions;
        for (const QLabel *label : card->findChildren<QLabel *>()) {
            if (button->isAncestorOf(label))
                continue;
            (label->pixmap().isNull() ? captions : icons) << inCard(label);
        }
        ASSERT_EQ(icons.size(), 3);
        ASSERT_EQ(captions.size(), 3);
        for (const QRect &icon : icons) {
            EXPECT_FALSE(icon.intersects(inCard(button))) << "an icon touches the button";
            for (const QRect &caption : captions)
                EXPECT_FALSE(icon.intersects(caption)) << "an icon overlaps a caption";
        }
        const QStringList faults = zlvlayout::faultsOf(card);
        EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
    }
}

TEST_F(VideoDetailPageTest, EpisodeTapLoadsTheNextVideoInTheSamePlayer) {
    VideoDetailState *state = openPage(Json{{"videoId", "v-bear-2025-01"}});
    ASSERT_NE(state, nullptr);
    ZLV_WAIT_FOR(desktopPlayer(state) != nullptr, 10000);
    ZelvoTVControllerWindowsAndLinuxWidget *player = desktopPlayer(state);
    const QString first = *player->state()->openedUrl();
    QList<ZlvSectionTapArea *> cells;
    ZLV_WAIT_FOR((cells = state->findChildren<ZlvSectionTapArea *>(u"episodeCell"_s)).size() == 4, 10000);
    EXPECT_TRUE(cells[0]->property("playing").toBool());
    EXPECT_FALSE(cells[1]->property("playing").toBool());
    QTest::mouseClick(cells[1], Qt::LeftButton);

    ZLV_WAIT_FOR(state->viewModel().notifier().videoInfo().value()->id == u"v-bear-2025-02"_s, 10000);
    ZLV_WAIT_FOR(player->state()->openedUrl() != first, 10000);
    EXPECT_EQ(desktopPlayer(state), player);
    EXPECT_EQ(player->state()->player()->addresses(), QStringList{*player->state()->openedUrl()});
    // The strip marks the new episode, and only it.
    const auto marked = [state] {
        QList<bool> playing;
        for (ZlvSectionTapArea *cell : state->findChildren<ZlvSectionTapArea *>(u"episodeCell"_s))
            if (cell->isVisible())
                playing << cell->property("playing").toBool();
        return playing;
    };
    ZLV_WAIT_FOR(marked() == (QList<bool>{false, true, false, false}), 10000);
}

// A clip that has ended plays again from its start when its video is chosen again, by its own
// episode cell or by its own entry in the right-hand list; the same player plays the same address.
// Chosen again before its end, it goes on from where it stands.
TEST_F(VideoDetailPageTest, AnEndedVideoChosenAgainPlaysAgainFromItsStart) {
    const struct {
        const char *videoId;
        const char *chosenBy; // object name of the cell or entry marked as playing
        bool ended;           // chosen once the clip has ended, else halfway through
    } cases[] = {{"v-bear-2025-01", "episodeCell", true},
                 {"v-song-2025-01", "recommendVideoItem", true},
                 {"v-bear-2025-01", "episodeCell", false}};
    zlv::test::makeEveryClipShort(service());
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.chosenBy << (c.ended ? " ended" : " halfway"));
        VideoDetailState *state = openPage(Json{{"videoId", c.videoId}});
        ASSERT_NE(state, nullptr);
        ZLV_WAIT_FOR(desktopPlayer(state) != nullptr, 10000);
        ZelvoTVControllerWindowsAndLinuxWidget *player = desktopPlayer(state);
        ZelvoTVControllerWindowsAndLinuxWidgetState *view = player->state();
        ZlvVlcPlayer *vlc = view->player();
        qint64 stoppedAt = 0;
        if (c.ended) {
            ZLV_WAIT_FOR(vlc->isCompleted(), kPlayWaitMs);
            ZLV_WAIT_FOR(view->placeholder()->isVisible(), kPlayWaitMs);
        } else {
            // Paused past its first second, so that it cannot end before it is chosen.
            ZLV_WAIT_FOR(vlc->isPlaying() && vlc->position() >= 1000, kPlayWaitMs);
            vlc->pause();
            ZLV_WAIT_FOR(!vlc->isPlaying(), kPlayWaitMs);
            ASSERT_FALSE(vlc->isCompleted());
            stoppedAt = vlc->position();
        }
        const QStringList addresses = vlc->addresses();
        const auto *surface = view->videoLayer()->findChild<ZlvVlcSurface *>();
        const quint64 framesBefore = surface->paintedFrames();

        QWidget *chosen = nullptr;
        ZLV_WAIT_FOR((chosen = [&]() -> QWidget * {
                         for (QWidget *w : state->findChildren<QWidget *>(QString::fromLatin1(c.chosenBy)))
                             if (w->isVisible() && w->property("playing").toBool())
                                 return w;
                         return nullptr;
                     }()) != nullptr,
                     10000);
        QSignalSpy positions(vlc, &ZlvVlcPlayer::positionChanged);
        const auto playInfo = state->viewModel().notifier().playInfo().value();
        QTest::mouseClick(chosen, Qt::LeftButton);

        if (c.ended) {
            ZLV_WAIT_FOR(!view->placeholder()->isVisible() && surface->paintedFrames() > framesBefore,
                         kPlayWaitMs);
            EXPECT_TRUE(view->controllerItem()->isStarted());
            ASSERT_FALSE(positions.isEmpty());
            EXPECT_LT(positions.front().front().toLongLong(), 1500) << "not played from its start";
        } else {
            // Once the page has the video's play information again, played on from the pause.
            ZLV_WAIT_FOR(state->viewModel().notifier().playInfo().value() != playInfo, 10000);
            vlc->play();
            ZLV_WAIT_FOR(!positions.isEmpty(), kPlayWaitMs);
            EXPECT_GE(positions.front().front().toLongLong(), stoppedAt) << "played again from its start";
        }
        EXPECT_EQ(desktopPlayer(state), player);
        EXPECT_EQ(vlc->addresses(), addresses);
        EXPECT_EQ(state->viewModel().notifier().videoInfo().value()->id, QString::fromLatin1(c.videoId));
        // And it ends as before.
        ZLV_WAIT_FOR(vlc->isCompleted() && view->placeholder()->isVisible(), kPlayWaitMs);
        m_root->pop();
        ZLV_WAIT_FOR(m_root->depth() == 1, 10000);
    }
}

TEST_F(VideoDetailPageTest, CollectionIconAsksSignedOutUsersToLogInAndTogglesForMembers) {
    VideoDetailState *state = openPage(Json{{"videoId", "v-bear-2025-02"}});
    ASSERT_NE(state, nullptr);
    ZlvSectionTapArea *icon = nullptr;
    ZLV_WAIT_FOR((icon = state->findChild<ZlvSectionTapArea *>(u"collectionIcon"_s)) != nullptr, 10000);
    QTest::mouseClick(icon, Qt::LeftButton);
    EXPECT_EQ(posts, QStringList{u"kOrvex_Desktop_login_tip_key"_s});
    QTest::qWait(200);
    EXPECT_TRUE(service().requests(u"/urm/collectOption"_s).isEmpty());

    signIn(false);
    const bool before = icon->property("collected").toBool();
    QTest::mouseClick(icon, Qt::LeftButton);
    ASSERT_TRUE(waitForRequests(u"/urm/collectOption"_s, 1));
    ZLV_WAIT_FOR(
        [&] {
            auto *now = state->findChild<ZlvSectionTapArea *>(u"collectionIcon"_s);
            return now && now->isVisible() && now->property("collected").toBool() != before;
        }(),
        10000);
}

TEST_F(VideoDetailPageTest, LeavingRemovesOnlyThePagesOwnFullscreenHandler) {
    QObject other;
    ZLVOrvexMessageCenter::shareInstance().registerMessage(u"desktop_fullscreen"_s, &other,
                                                           [](const ZlvJson &) {});
    VideoDetailState *state = openPage(Json{{"videoId", "v-bear-2025-01"}});
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(ZLVOrvexMessageCenter::shareInstance().registrationCount(u"desktop_fullscreen"_s), 2);
    QPointer<VideoDetailState> gone(state);
    m_root->pop();
    ZLV_WAIT_FOR(gone.isNull(), 5000);
    EXPECT_EQ(ZLVOrvexMessageCenter::shareInstance().registrationCount(u"desktop_fullscreen"_s), 1);
}

TEST_F(VideoDetailPageTest, OnPhonesTheSlotHoldsThePhonePlayerAndMaximisingChangesNothing) {
    ZlvPlatform::setOverrideForTesting(ZlvPlatformKind::android);
    VideoDetailState *state = openPage(Json{{"videoId", "v-bear-2025-01"}});
    ASSERT_NE(state, nullptr);
    ZLV_WAIT_FOR(state->playerSlot()->player() != nullptr, 10000);
    auto *phone = qobject_cast<ZLVAPPVideoPlayerWidget *>(state->playerSlot()->player());
    ASSERT_NE(phone, nullptr);
    EXPECT_NE(phone->pavrikController(), nullptr);
    EXPECT_EQ(desktopPlayer(state), nullptr);
    state->viewModel().desktopInfo().value()->isMaximized = true;
    state->viewModel().desktopInfo().notifyListeners();
    QTest::qWait(50);
    ASSERT_NE(state->rightFrame(), nullptr);
    EXPECT_TRUE(state->rightFrame()->isVisible());
    EXPECT_EQ(state->leftFrame()->width(), 768);
    EXPECT_EQ(state->infoColumn()->height(), 280);
}

// 3,000 episodes and recommendations: the strip and the right-hand list make only the entries
// near their views, the page answers a tap, and both scroll to their last entry.
TEST_F(VideoDetailPageTest, HugeListsMakeOnlyTheEntriesNearTheirViews) {
    const QByteArray &answer = zlv::test::hugeAnswer(
        "videos", [this] { return zlv::test::programmeVideos(service(), zlv::test::kPageCount); });
    zlv::test::serveAnswer(service(), u"POST"_s, u"/common/queryResItems"_s, answer);
    zlv::test::serveAnswer(service(), u"POST"_s, u"/common/copyright/watchEveryDay"_s, answer);
    VideoDetailState *state = openPage(Json{{"videoId", "v-bear-2025-01"}});
    ASSERT_NE(state, nullptr);
    const auto works = [state] { return state->viewModel().notifier().selectedWorks().value(); };
    ZLV_WAIT_FOR(state->rightFrame() && works() && works()->size() == std::size_t(zlv::test::kPageCount) &&
                     state->rightFrame()->entryList()->count() > zlv::test::kPageCount &&
                     state->findChild<QWidget *>(u"episodeStrip"_s),
                 120000);
    ZlvVirtualList *entries = state->rightFrame()->entryList();
    QScrollArea *list = state->rightFrame()->list();
    auto *strip = state->findChild<QWidget *>(u"episodeStrip"_s)->findChild<ZlvHorizontalStrip *>();
    ASSERT_NE(strip, nullptr);
    // The view and about one more on either side: items of 112, cells of 60.
    const int view = list->viewport()->height();
    EXPECT_LE(entries->builtCount(), 3 * view / 112 + 3);
    EXPECT_LE(strip->builtCount(), (strip->viewport()->width() + 2 * strip->cacheExtent()) / 60 + 2);

    // The page answers a tap while the lists are there.
    auto *toggle = state->findChild<ZlvSectionTapArea *>(u"introductionToggle"_s);
    ASSERT_NE(toggle, nullptr);
    QTest::mouseClick(toggle, Qt::LeftButton);
    ZLV_WAIT_FOR(state->findChild<QWidget *>(u"introduction"_s), 5000);

    // To the end of both, as a user drags the bar or swipes the strip.
    QScrollBar *bar = list->verticalScrollBar();
    ZLV_WAIT_FOR((bar->setValue(bar->maximum()), entries->itemAt(entries->count() - 1) != nullptr), 10000);
    QWidget *last = entries->itemAt(entries->count() - 1);
    EXPECT_TRUE(
        list->viewport()->rect().contains(QRect(last->mapTo(list->viewport(), QPoint()), last->size())));
    EXPECT_LE(entries->builtCount(), 3 * view / 112 + 3);
    QScrollBar *sideways = strip->horizontalScrollBar();
    ZLV_WAIT_FOR(
        (sideways->setValue(sideways->maximum()), strip->itemAt(zlv::test::kPageCount - 1) != nullptr),
        10000);
    EXPECT_TRUE(zlv::test::shownWhole(strip->itemAt(zlv::test::kPageCount - 1), Qt::Horizontal));
    EXPECT_LE(strip->builtCount(), (strip->viewport()->width() + 2 * strip->cacheExtent()) / 60 + 2);
}

// A stored token whose user query failed at start: opening a video page asks for the user once
// more, and the member's VIP state reaches the page (its right list drops the open-VIP card).
// Another page asks nothing more.
TEST_F(VideoDetailPageTest, OpeningAVideoAsksAgainForAUserThatFailedToCome) {
    const QString userPath = u"/mes/queryMesUserInfo"_s;
    storeToken(ZlvSampleService::validToken());
    service().setFault(userPath, {.status = 503});
    ZLVUserInfoViewModel &session = ZLVUserInfoViewModel::shareInstance();
    ZLV_WAIT_FOR(m_overlay.errors.size() == 1, 10000);
    ASSERT_EQ(service().requests(userPath).size(), 1);
    service().clearFaults();

    VideoDetailState *state = openPage(Json{{"videoId", "v-bear-2025-01"}});
    ASSERT_NE(state, nullptr);
    ZLV_WAIT_FOR(session.vipInfo().has_value(), 10000);
    EXPECT_TRUE(session.isVip());
    ZLV_EXPECT_WAIT_FOR(entryKinds(state).size() > 2 && !entryKinds(state).contains(u"openVipCard"_s), 10000);
    EXPECT_EQ(service().requests(userPath).size(), 2);

    ASSERT_NE(openPage(Json{{"videoId", "v-bear-2025-01"}}), nullptr);
    EXPECT_FALSE(QTest::qWaitFor([&] { return service().requests(userPath).size() > 2; }, 500));
}

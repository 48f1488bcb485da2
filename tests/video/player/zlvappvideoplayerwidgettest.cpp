/*
 * Runs the phone player widget in a navigator against the sample service and checks playback,
 * progress records, coin purchases and the login detour. The view model loads a video, the fixture
 * hands its address to a new player, and the tests then read the results from the controls, the
 * recorded requests and the page jumps. A scripted fake normally stands in for the video, so that
 * the tests move its clock themselves; one test restores the real factory and plays through
 * libVLC. The last tests open the buy dialog without a player. A view model has to have its play
 * information before a player is built from it.
 */
#include "video/pages/widget/player/zlvappvideoplayerwidget.h"
#include "platform/media/zlvvlcengine.h"
#include "platform/media/zlvvlcphonevideocontroller.h"
#include "sample-service/lib/zlvsamplevideotable.h"
#include "tests/support/zlvdoubleclick.h"
#include "tests/video/player/playertestfixture.h"
#include "video/pages/model/zelvobi.h"
#include "video/pages/playinfo.h"
#include "video/pages/utils/buyvideodialog.h"
#include "video/pages/utils/videoinfoutils.h"
#include "video/pages/videodetailvm.h"
#include "video/pages/widget/player/materialcontrols.h"

#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// The factory has to be installed before a player is created, because the player asks it for its
// video controller. The view model is passed to players and dialogs by reference and therefore has
// to outlive the window that holds them.
class PhonePlayerTest : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        m_vm = std::make_unique<VideoDetailVM>();
        ZlvPhoneVideoController::setFactoryForTesting([this](const QString &address) {
            auto video = std::make_unique<ZlvFakePhoneVideoController>(address);
            // Two minutes is the length the tests count on: advancing the fake by 2min takes it
            // exactly to its end.
            video->setScriptedDuration(2min);
            // Ownership leaves with the returned unique_ptr, so only a guarded pointer is kept
            // here.
            m_made.append(video.get());
            return video;
        });
    }
    void TearDown() override {
        // The window goes first, since the player in it still refers to the view model. The
        // factory is reset afterwards because its lambda captures this fixture.
        m_window.reset();
        m_vm.reset();
        ZlvPhoneVideoController::resetForTesting();
        PlayerTest::TearDown();
    }
    // The phone player of the address the view model delivered, on a navigator.
    ZLVAPPVideoPlayerWidget *showPlayer(VideoDetailVM &vm) {
        m_window = std::make_unique<ZlvNavigator>();
        m_window->resize(640, 360);
        // A guarded pointer turns null if the navigator deletes the widget, so the wait below
        // cannot read a dead object and the caller gets null.
        QPointer<ZLVAPPVideoPlayerWidget> created;
        // The play information is dereferenced unchecked, so callers wait for it first. A missing
        // address becomes an empty string.
        const QString url = vm.notifier().playInfo().value()->url.value_or(QString());
        // The builder captures local variables by reference, so it has to run before this method
        // returns.
        m_window->setHome([&](QWidget *context) {
            created = new ZLVAPPVideoPlayerWidget(url, vm, context);
            return created.data();
        });
        m_window->start();
        m_window->show();
        // A method that returns a value cannot use a fatal gtest assertion, so a timeout is only
        // recorded here and callers assert on the returned pointer.
        ZLV_EXPECT_WAIT_FOR(created && created->videoController()->value().isInitialized, 15000);
        settle();
        return created;
    }
    // The cast is unchecked and holds only while the fake factory is installed. Call it again
    // after setUrl, because the widget then has another controller.
    ZlvFakePhoneVideoController *video(ZLVAPPVideoPlayerWidget *player) {
        return static_cast<ZlvFakePhoneVideoController *>(player->videoController());
    }
    void loadKnowledge(VideoDetailVM &vm, const QString &id) {
        // The repository is chosen before loading, since the id has to be looked up among the
        // knowledge videos.
        vm.updateRepository(true);
        vm.loadVideoInfo(id);
        ZLV_WAIT_FOR(vm.notifier().playInfo().value() && vm.notifier().playInfo().value()->canPlay(), 15000);
    }
    BuyVideoDialog *dialog() {
        // The newest one; a closed one may still be on its way out.
        const auto found = m_window->window()->findChildren<BuyVideoDialog *>();
        // Going backwards meets the latest child first. A dialog counts only if it is visible,
        // enabled and inside the navigator's current route, so one that is closing or covered by
        // another page is passed over. Null means that no dialog is open, and tests wait for
        // exactly that after a purchase.
        for (auto it = found.crbegin(); it != found.crend(); ++it) {
            if ((*it)->isVisible() && (*it)->isEnabled() && ZlvNavigator::of(*it) &&
                ZlvNavigator::of(*it)->currentRoute()->isAncestorOf(*it))
                return *it;
        }
        return nullptr;
    }

    // These pointers do not own the controllers; an entry turns null once its controller is
    // deleted.
    QList<QPointer<ZlvFakePhoneVideoController>> m_made;
    std::unique_ptr<VideoDetailVM> m_vm;
};

TEST_F(PhonePlayerTest, TheEndRecordsProgressAndMovesToTheNextEpisode) {
    signIn();
    VideoDetailVM &vm = *m_vm;
    vm.loadVideoInfo(u"v-bear-2025-04"_s);
    // All these conditions are needed before the end is reached: the list of works supplies the
    // next episode, and the playing id is the one the progress record has to name.
    ZLV_WAIT_FOR(vm.notifier().selectedWorks().value()->size() == 4 && vm.isPlaying(u"aly-bear-2025-04"_s) &&
                     vm.notifier().playInfo().value() && vm.notifier().playInfo().value()->canPlay(),
                 15000);
    ZLVAPPVideoPlayerWidget *player = showPlayer(vm);
    ASSERT_TRUE(player);
    PavrikController *controller = player->pavrikController();
    EXPECT_EQ(controller->playbackSpeeds(), (QList<double>{0.75, 1.0, 1.5, 2.0}));
    EXPECT_DOUBLE_EQ(controller->aspectRatio(), 16.0 / 9.0);
    EXPECT_EQ(controller->progressColors().playedPaint.color(), QColor(0xFF00C1DE));

    advance(video(player), 2min);
    ASSERT_TRUE(waitForRequests(u"/urm/addVideoRecord"_s, 1));
    // An episode watched to its end is recorded with play time 0, not with the 120 s the clock
    // shows.
    EXPECT_EQ(onlyBody(u"/urm/addVideoRecord"_s).dump(), R"({"videoId":"aly-bear-2025-04","playTime":0})");
    ZLV_WAIT_FOR(vm.notifier().videoInfo().value()->id == u"v-bear-2025-01"_s, 15000);

    // The page hands the new address over: a new pair plays it from the start, the old one stops.
    ZLV_WAIT_FOR(vm.isPlaying(u"aly-bear-2025-01"_s) && vm.notifier().playInfo().value()->canPlay(), 15000);
    // The switch may delete the old controller at once or only dispose of it; the guarded pointer
    // lets the check below accept both.
    QPointer<ZlvFakePhoneVideoController> old = video(player);
    player->setUrl(*vm.notifier().playInfo().value()->url);
    settle();
    // The old controller's address is only compared here. It may already be deleted, so it must
    // not be dereferenced after setUrl.
    EXPECT_NE(player->pavrikController(), controller);
    EXPECT_TRUE(!old || old->isDisposed());
    ZLV_WAIT_FOR(video(player)->value().isPlaying, 5000);
    EXPECT_EQ(video(player)->value().position, 0us);

    // Going away records where it was.
    advance(video(player), 75s + 500ms);
    // Destroying the window is how the user leaves here, and it also ends the life of player. The
    // clock stood at 75.5 s, and the record carries whole seconds with the fraction dropped: 75.
    // The count of 2 includes the record from the first episode.
    m_window.reset();
    ASSERT_TRUE(waitForRequests(u"/urm/addVideoRecord"_s, 2));
    EXPECT_EQ(service().requests(u"/urm/addVideoRecord"_s).back().json.dump(),
              R"({"videoId":"aly-bear-2025-01","playTime":75})");
}

TEST_F(PhonePlayerTest, PlaysTheServicesClipThroughLibVlc) {
    // SetUp installed the fake; without this reset the widget would get it instead of the libVLC
    // controller.
    ZlvPhoneVideoController::resetForTesting();
    // The engine is shared by the process, so another test may have started it already. The audio
    // output has to be chosen before initialising; the dummy one needs no sound device.
    if (!ZlvVlcEngine::isInitialised()) {
        ZlvVlcEngine::setAudioOutput(u"adummy"_s);
        ZlvVlcEngine::initialise();
    }
    VideoDetailVM &vm = *m_vm;
    vm.loadVideoInfo(u"v-bear-2025-04"_s);
    ZLV_WAIT_FOR(vm.notifier().playInfo().value() && vm.notifier().playInfo().value()->canPlay(), 15000);
    ZLVAPPVideoPlayerWidget *player = showPlayer(vm);
    ASSERT_TRUE(player);
    EXPECT_TRUE(dynamic_cast<ZlvVlcPhoneVideoController *>(player->videoController()));
    auto *controls = controlsOf<MaterialControls>(player);
    ASSERT_TRUE(controls);
    // The controls follow the real player's clock.
    ZLV_WAIT_FOR(controls->latestValue().isPlaying && controls->latestValue().position > 300ms, 15000);
    // Waiting for a position beyond 300 ms shows that the clock really moves, which the playing
    // flag alone would not.
    EXPECT_FALSE(controls->latestValue().hasError());
}

TEST_F(PhonePlayerTest, AFreeTimeTooLongForMicrosecondsStillLimits) {
    // 9.3e15 s: in microseconds far past what 64 bits hold.
    service().addPlainRoute(u"POST"_s, u"/common/queryResItemDetail/v2"_s, [this](const ZlvSampleRequest &) {
        // Starting from the sample programme keeps its other fields valid, so that only the free
        // time differs.
        Json record = ZlvSampleVideoTable(service().data(u"videos"_s), service().origin().toStdString())
                          .programme("v-dino-2025-01");
        record["vipVideoFreeTime"] = std::int64_t(9'300'000'000'000'000);
        return ZlvSampleReply::envelope(record);
    });
    VideoDetailVM &vm = *m_vm;
    vm.loadVideoInfo(u"v-dino-2025-01"_s);
    ZLV_WAIT_FOR(vm.notifier().playInfo().value() && vm.notifier().playInfo().value()->canPlay(), 15000);
    ZLVAPPVideoPlayerWidget *player = showPlayer(vm);
    ASSERT_TRUE(player);
    ASSERT_TRUE(player->pavrikController()->vipVideoFreeTime());
    // A product that wrapped around could come out negative and end the preview at once. The value
    // has to stay present and positive, so at 5 s the hint shows while the overlay stays away.
    EXPECT_GT(*player->pavrikController()->vipVideoFreeTime(), Time::zero());
    auto *controls = controlsOf<MaterialControls>(player);
    ASSERT_TRUE(controls);
    advance(video(player), 5s);
    EXPECT_TRUE(controls->showFreePreviewHint());
    EXPECT_FALSE(controls->showOpenVipOverlay());
    EXPECT_TRUE(video(player)->value().isPlaying);
}

TEST_F(PhonePlayerTest, SignedOutTheEndSendsNoRecordButStillMovesOn) {
    VideoDetailVM &vm = *m_vm;
    vm.loadVideoInfo(u"v-bear-2025-04"_s);
    ZLV_WAIT_FOR(vm.notifier().selectedWorks().value()->size() == 4 && vm.notifier().playInfo().value() &&
                     vm.notifier().playInfo().value()->canPlay(),
                 15000);
    ZLVAPPVideoPlayerWidget *player = showPlayer(vm);
    ASSERT_TRUE(player);
    advance(video(player), 2min);
    ZLV_WAIT_FOR(vm.notifier().videoInfo().value()->id == u"v-bear-2025-01"_s, 15000);
    // Checked only after the next video has loaded, which gives a record sent at the end time to
    // arrive.
    EXPECT_TRUE(service().requests(u"/urm/addVideoRecord"_s).isEmpty());
}

TEST_F(PhonePlayerTest, BuyingAKnowledgeVideoWithCoins) {
    signIn();
    VideoDetailVM &vm = *m_vm;
    loadKnowledge(vm, u"KN0002"_s);
    ZLVAPPVideoPlayerWidget *player = showPlayer(vm);
    ASSERT_TRUE(player);
    auto *controls = controlsOf<MaterialControls>(player);
    ASSERT_TRUE(controls);
    ASSERT_TRUE(controls->payOverlay());
    EXPECT_FALSE(video(player)->value().isPlaying);

    tap(controls->payOverlay()->button());
    // The dialog appears only after the balance has been fetched, so it is waited for rather than
    // expected right after the tap.
    ZLV_WAIT_FOR(dialog(), 15000);
    BuyVideoDialog *buy = dialog();
    // Android counts the Android coins: 100 against 30.
    EXPECT_EQ(buy->priceLabel()->text(), u"¥30.0"_s);
    EXPECT_EQ(buy->remainderLabel()->text(), u"(剩余：100个)"_s);
    EXPECT_TRUE(buy->enough());
    tap(buy->submitButton());
    ZLV_WAIT_FOR(!dialog(), 15000);
    EXPECT_EQ(service().requests(u"/mer/createOrder"_s).size(), 1);
    // The purchase has to lift the payment block in the existing controller; the player is not
    // rebuilt before it starts playing.
    EXPECT_FALSE(player->pavrikController()->needToPay());
    ZLV_WAIT_FOR(video(player)->value().isPlaying, 5000);
    EXPECT_FALSE(controls->showPayOverlay());

    // Bought: the buy action does nothing more.
    const auto balances = service().requests(u"/acm/queryAc"_s).size();
    // Called directly because the overlay with its button is gone. The count of balance requests
    // is compared with the one just taken, not with zero, since the purchase above has already
    // asked for the balance.
    player->pavrikController()->onBuyVideo();
    settle();
    EXPECT_EQ(service().requests(u"/acm/queryAc"_s).size(), balances);
}

TEST_F(PhonePlayerTest, SignedOutTheBuyButtonLeadsToTheLoginWithoutABalanceRequest) {
    VideoDetailVM &vm = *m_vm;
    loadKnowledge(vm, u"KN0002"_s);
    ZLVAPPVideoPlayerWidget *player = showPlayer(vm);
    ASSERT_TRUE(player);
    player->pavrikController()->onBuyVideo();
    // Lets pending work finish first, so that a balance request started by the call would be seen
    // below.
    settle();
    EXPECT_TRUE(jumped(u"mine/tologin"_s));
    EXPECT_TRUE(service().requests(u"/acm/queryAc"_s).isEmpty());
}

TEST_F(PhonePlayerTest, DialogBalanceAndWhetherItCoversThePrice) {
    VideoDetailVM &vm = *m_vm;
    // Different balances show which one was used: 25 can only come from the Android coins and 40
    // only from the Apple ones.
    ZelvoBi bi;
    bi.androidBal = ZlvNumber::integer(25);
    bi.appleBal = ZlvNumber::integer(40);
    struct Case {
        ZlvPlatformKind platform;
        std::optional<double> price; // none: no price known
        QString remainder;
        bool enough;
    };
    const Case cases[] = {
        {ZlvPlatformKind::android, 30.0, u"(剩余：25个)"_s, false}, // below
        {ZlvPlatformKind::android, 25.0, u"(剩余：25个)"_s, true},  // equal is enough
        {ZlvPlatformKind::android, 24.0, u"(剩余：25个)"_s, true},  // above
        {ZlvPlatformKind::ios, 30.0, u"(剩余：40个)"_s, true},
        {ZlvPlatformKind::windows, 40.0, u"(剩余：40个)"_s, true}, // the larger of both
        {ZlvPlatformKind::android, std::nullopt, u"(剩余：25个)"_s, false},
    };
    for (const Case &c : cases) {
        // The platform decides which balance counts, so it is set before the dialog is built.
        ZlvThemePlatform::setOverrideForTesting(c.platform);
        // An unknown price is passed as 0 with the last flag false. Judged by the number alone, 25
        // coins would cover 0; the flag has to make the answer no.
        PaidVideoPaymentInfo info{true, c.price.value_or(0.0), c.price.has_value()};
        BuyVideoDialog dialog(info, bi, vm);
        EXPECT_EQ(dialog.remainderLabel()->text(), c.remainder) << int(c.platform);
        EXPECT_EQ(dialog.enough(), c.enough) << c.price.value_or(-1);
        EXPECT_EQ(dialog.submitButton()->styleSheet().contains(u"#FF00ADEF"_s), c.enough);
    }
    // Android without Android coins: 0.
    ZlvThemePlatform::setOverrideForTesting(ZlvPlatformKind::android);
    ZelvoBi appleOnly;
    appleOnly.appleBal = ZlvNumber::integer(50);
    BuyVideoDialog zero(PaidVideoPaymentInfo{true, 9.9, true}, appleOnly, vm);
    EXPECT_EQ(zero.remainderLabel()->text(), u"(剩余：0个)"_s);
    EXPECT_EQ(zero.priceLabel()->text(), u"¥9.9"_s);
    EXPECT_FALSE(zero.enough());
}

TEST_F(PhonePlayerTest, DialogButtonsWithAndWithoutASession) {
    VideoDetailVM &vm = *m_vm;
    ZelvoBi bi;
    bi.androidBal = ZlvNumber::integer(5);
    m_window = std::make_unique<ZlvNavigator>();
    m_window->resize(640, 360);
    m_window->setHome([](QWidget *context) { return new QWidget(context); });
    m_window->start();
    m_window->show();
    // The outer optional tells whether the close callback has run, the inner one what it
    // delivered. Closed without a result is therefore distinct from still open.
    std::optional<std::optional<bool>> closed;
    auto open = [&] {
        // Forgets the previous close; otherwise the wait after a second opening would succeed at
        // once.
        closed.reset();
        VideoInfoUtils::showBuyVideoDialog(m_window.get(), PaidVideoPaymentInfo{true, 30.0, true}, bi, vm,
                                           [&](std::optional<bool> result) { closed.emplace(result); });
        settle();
    };

    // Not enough: the submit button does nothing.
    open();
    ASSERT_TRUE(dialog());
    tap(dialog()->submitButton());
    EXPECT_FALSE(closed);
    EXPECT_TRUE(service().requests(u"/mer/createOrder"_s).isEmpty());
    // Signed out, "充值" leads to the login and the dialog stays.
    tap(dialog()->rechargeButton());
    EXPECT_TRUE(jumped(u"mine/tologin"_s));
    EXPECT_FALSE(closed);
    // A tap outside closes it without a result.
    m_window->maybePop();
    ZLV_WAIT_FOR(closed, 2000);
    EXPECT_EQ(*closed, std::nullopt);

    // Signed in, "充值" opens the wallet and closes the dialog.
    signIn();
    open();
    tap(dialog()->rechargeButton());
    EXPECT_TRUE(jumped(u"mine/userWallet"_s));
    ZLV_WAIT_FOR(closed, 2000);
    EXPECT_EQ(*closed, std::nullopt);
}

// A double click and one more tap on "提交支付" place one order; its answer closes the dialog's own
// route, although another page went over it meanwhile, and never the page under it.
TEST_F(PhonePlayerTest, QuickTapsOnSubmitPlaceOneOrderAndCloseOnlyTheDialog) {
    const QString order = u"/mer/createOrder"_s;
    signIn();
    VideoDetailVM &vm = *m_vm;
    loadKnowledge(vm, u"KN0002"_s);
    m_window = std::make_unique<ZlvNavigator>();
    m_window->resize(640, 360);
    m_window->setHome([](QWidget *context) { return new QWidget(context); });
    m_window->start();
    const auto plainPage = [](QWidget *context) { return new QWidget(context); };
    // This page lies between home and dialog, so one pop too many would remove it and show up in
    // the route checks at the end.
    ZlvRoute *under = m_window->push(plainPage, {}, ZlvRouteTransition::none());
    m_window->show();
    ZelvoBi bi;
    bi.androidBal = ZlvNumber::integer(100);
    std::optional<std::optional<bool>> closed;
    VideoInfoUtils::showBuyVideoDialog(m_window.get(), PaidVideoPaymentInfo{true, 30.0, true}, bi, vm,
                                       [&](std::optional<bool> result) { closed.emplace(result); });
    settle();
    BuyVideoDialog *buy = dialog();
    ASSERT_TRUE(buy);
    ASSERT_TRUE(buy->enough());

    // Holding the answer keeps the order pending while the further taps arrive; an immediate
    // answer could close the dialog before them.
    service().setFault(order, {.hold = true});
    zlvDoubleClick(buy->submitButton());
    tap(buy->submitButton());
    ZLV_WAIT_FOR(service().heldCount(order) >= 1, 15000);
    // Stops holding new requests. Those already held stay so until they are released below, after
    // the other page has been pushed.
    service().clearFault(order);
    ZlvRoute *above = m_window->push(plainPage, {}, ZlvRouteTransition::none());
    // Four routes: home, the page under, the dialog and the page above. Removing only the dialog
    // leaves three, with the page under still at index 1.
    ASSERT_EQ(m_window->depth(), 4);
    // Releases whatever is held, so that a second order, had one been placed, would also be
    // answered before the checks.
    while (service().releaseHeld(order)) {
    }
    ZLV_WAIT_FOR(closed, 15000);
    EXPECT_EQ(*closed, std::optional<bool>(true));
    EXPECT_EQ(service().requests(order).size(), 1);
    settle();
    ASSERT_EQ(m_window->depth(), 3);
    EXPECT_EQ(m_window->routes().at(1), under);
    EXPECT_EQ(m_window->currentRoute(), above);
}

} // namespace

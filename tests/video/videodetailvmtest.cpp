/*
 * Drives a VideoDetailVM against the fixture's sample service and checks the values its notifier
 * publishes, the requests it sends and their order. A test starts a load, waits until the
 * notifier's values or the recorded requests show how far it has come, and then asserts; settle()
 * follows where the point is that nothing further happens. Faults and stalls are set on the
 * service before the call they are meant to hit and cleared before one that should succeed. The
 * last test leaves the view model aside and exercises ValueListenableBuilder2 on two notifiers of
 * its own.
 */
#include "video/pages/videodetailvm.h"
#include "tests/video/videotestfixture.h"
#include "video/pages/model/educationviewproxy.h"
#include "video/pages/model/normalviewproxy.h"
#include "video/pages/utils/valuelistenablebuilder2.h"

#include <QLabel>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {
// What the right-hand list shows, one word per entry: "vip", a section title, or the entry's id.
QStringList describe(const VideoDetailNotifier::ItemList &list) {
    QStringList out;
    for (const auto &item : list) {
        // The VIP entry is told by its type number, the others by a cast. An entry that matches no
        // branch adds no word, so the result can be shorter than the list.
        if (item->getItemType() == -1)
            out << u"vip"_s;
        else if (const auto *summary = dynamic_cast<const ItemSummary *>(item.get()))
            out << summary->title();
        else if (const auto *recommend = dynamic_cast<const ItemRecommend *>(item.get()))
            out << recommend->itemId.value_or(u"?"_s);
        else if (const auto *video = dynamic_cast<const VideoInfo *>(item.get()))
            out << video->id.value_or(u"?"_s);
    }
    return out;
}

// Becomes true once the episodes, clarities and right-hand list are filled and the play record is
// decided, as playable or as refused. The history and the collected flag are not looked at, so a
// test that depends on them must wait for them itself.
bool allLoaded(VideoDetailVM &vm, std::size_t episodes) {
    auto &n = vm.notifier();
    return n.selectedWorks().value()->size() == episodes && !n.clarities().value()->empty() &&
           !n.rightList().value()->empty() &&
           (n.playInfo().value()->canPlay() || !n.playInfo().value()->allowed);
}

// Lets every queued task of the event loop run (the answers already received are handled).
void settle() {
    // qWaitFor keeps processing events while it waits, so queued handlers run during these 50 ms.
    // An answer the service still holds back is not waited for. A failed ASSERT_TRUE returns from
    // this function only; the calling test goes on.
    bool done = false;
    QTimer::singleShot(50, [&done] { done = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return done; }, 2000));
}
} // namespace

TEST_F(VideoTest, ProgrammeLoadFillsEveryValueInTheOrderOfItsChain) {
    VideoDetailVM vm;
    vm.loadVideoInfo(u"v-bear-2025-01"_s);
    // The two former seasons expected in the right-hand list below come with the history, which
    // allLoaded does not cover, so their arrival is part of the wait.
    ZLV_WAIT_FOR(allLoaded(vm, 4) && vm.notifier().historyShows().value()->size() == 2, 15000);
    auto &n = vm.notifier();

    // A copy taken at this moment: requests sent later do not show up in it. indexOf gives the
    // first occurrence of a path, or -1 for one that was not requested.
    const QStringList order = paths();
    const auto at = [&](const QString &path) { return order.indexOf(path); };
    EXPECT_EQ(at(u"/common/queryResItemDetail/v2"_s), 0);
    EXPECT_LT(at(u"/common/copyright/location"_s), at(u"/common/copyright/video"_s));
    EXPECT_LT(at(u"/common/copyright/video"_s), at(u"/api/v1/video/v-bear-2025-01/play"_s));
    EXPECT_LT(at(u"/common/copyright/watchEveryDay"_s), at(u"/common/getVipHistoryVideos"_s));
    EXPECT_EQ(order.count(u"/common/queryResItems"_s), 2);
    // The clarities are looked up by the aly id from the loaded record, not by the id given to
    // loadVideoInfo.
    EXPECT_EQ(onlyBody(u"/aly/getPlayAddressList"_s), (Json{{"videoId", "aly-bear-2025-01"}}));

    EXPECT_EQ(n.videoInfo().value()->id, u"v-bear-2025-01"_s);
    EXPECT_EQ(n.playInfo().value()->url,
              service().origin() + u"/media/sample-hd.mp4?videoId=v-bear-2025-01"_s);
    EXPECT_EQ(n.surrounding().value()->size(), 2u);
    EXPECT_EQ(n.clarities().value()->front().text, u"标清"_s);
    EXPECT_FALSE(n.collected().value());
    // Eight entries in a fixed order: the VIP entry, one section title with three recommendations,
    // then another title with the two former seasons.
    EXPECT_EQ(describe(*n.rightList().value()),
              (QStringList{u"vip"_s, u"猜你喜欢"_s, u"v-song-2025-01"_s, u"v-dino-2025-01"_s,
                           u"v-song-2025-02"_s, u"往季节目"_s, u"v-bear-2024-01"_s, u"v-bear-2023-01"_s}));

    EXPECT_EQ(vm.title(), u"小熊学画画"_s);
    EXPECT_TRUE(vm.introduction().startsWith(u"小熊波波"_s));
    // From ten thousand upwards the count is written in units of 万 (10,000) with two decimals, so
    // this text stands for roughly 123,500.
    EXPECT_EQ(vm.videoHeat(), u"12.35万"_s);
    EXPECT_EQ(vm.getPlayingSummary(), u"更新到第4集"_s);
    EXPECT_TRUE(vm.isPlaying(u"aly-bear-2025-01"_s));
    EXPECT_FALSE(vm.isPlaying(u"aly-bear-2025-02"_s));
    EXPECT_EQ(vm.videoType(), u"EXCVIDEO"_s);
    EXPECT_FALSE(vm.vipVideoFreeTime());
    EXPECT_FALSE(vm.paymentInfo());
    EXPECT_FALSE(vm.getAudioCover());
    // The index counts from zero in the episode list, so the third episode gives 2.
    EXPECT_EQ(vm.getPlayVideoIndex(u"aly-bear-2025-03"_s), 2);

    // The next load of the page needs no region lookup; a collected programme shows collected.
    service().clearRequests();
    vm.loadVideoInfo(u"v-bear-2025-03"_s);
    // The recorded requests were cleared just before, so the one history request awaited here can
    // only belong to this second load.
    ZLV_WAIT_FOR(vm.notifier().playInfo().value()->url && vm.isPlaying(u"aly-bear-2025-03"_s) &&
                     waitForRequests(u"/common/getVipHistoryVideos"_s, 1),
                 15000);
    EXPECT_TRUE(n.collected().value());
    EXPECT_TRUE(vm.isCollection());
    EXPECT_EQ(service().requests(u"/common/copyright/location"_s).size(), 0);
}

TEST_F(VideoTest, ARefusedVipProgrammeStillLoadsItsListsAndAVipGetsNoOpenVipEntry) {
    signIn(true);
    VideoDetailVM vm;
    // Held so that the check below can tell a newly published list from the one the notifier
    // started with.
    const auto initialHistory = vm.notifier().historyShows().value();
    vm.loadVideoInfo(u"v-dino-2025-03"_s);
    ZLV_WAIT_FOR(vm.notifier().selectedWorks().value()->size() == 3 &&
                     !vm.notifier().playInfo().value()->allowed &&
                     waitForRequests(u"/common/getVipHistoryVideos"_s, 1),
                 15000);
    // The wait above ends when the history request has reached the service. settle() gives its
    // answer time to be handled before the lists are checked.
    settle();
    auto &n = vm.notifier();
    EXPECT_FALSE(n.playInfo().value()->url);
    EXPECT_FALSE(n.playInfo().value()->canPlay());
    // A refusal ends the branch that leads to the play address, while the lists still load.
    EXPECT_TRUE(paths().filter(u"/api/v1/video/"_s).isEmpty());
    // No watch-every-day entries and no former seasons: nothing at all for a VIP member.
    EXPECT_TRUE(n.rightList().value()->empty());
    EXPECT_TRUE(n.historyShows().value()->empty());
    // Being empty does not prove that an answer was stored. The differing pointer does: the
    // history was replaced by another list.
    EXPECT_NE(n.historyShows().value(), initialHistory);
    EXPECT_TRUE(n.surrounding().value()->empty());
    EXPECT_EQ(vm.vipVideoFreeTime(), std::chrono::seconds(300));
    // Just below ten thousand the count is still written out in full, without the 万 unit.
    EXPECT_EQ(vm.videoHeat(), u"9999"_s);
}

TEST_F(VideoTest, KnowledgeLoadGoesThroughItsProgrammeRecordAndCanBeBought) {
    signIn();
    VideoDetailVM vm;
    // Switching the kind replaces the view proxy, and answers for the earlier proxy are dropped,
    // so this has to come before the load.
    vm.updateRepository(true);
    ASSERT_TRUE(vm.isEducation());
    ASSERT_NE(dynamic_cast<EducationViewProxy *>(&vm.viewProxy()), nullptr);
    auto &n = vm.notifier();
    // Kept for a pointer comparison: a knowledge load must leave the history value as it is, not
    // swap in another list, even an empty one.
    const auto oldHistory = n.historyShows().value();
    vm.loadVideoInfo(u"KN0002"_s);
    ZLV_WAIT_FOR(allLoaded(vm, 3), 15000);

    const QStringList order = paths();
    const auto at = [&](const QString &path) { return order.indexOf(path); };
    EXPECT_EQ(at(u"/mer/getKnowledgeDetails/v1"_s), 0);
    EXPECT_EQ(at(u"/mkt/queryVideoDetail/v1"_s), 1);
    EXPECT_LT(at(u"/common/copyright/video"_s), at(u"/api/v1/video/v-kn-0002/play"_s));
    EXPECT_GT(at(u"/common/queryKnowledgeResItems"_s), 1);
    EXPECT_EQ(onlyBody(u"/mer/getKnowledgeDetails/v1"_s), (Json{{"knowledgeId", "KN0002"}}));
    EXPECT_EQ(onlyBody(u"/aly/getPlayAddressList"_s), (Json{{"videoId", "aly-kn-0002"}}));
    EXPECT_EQ(order.count(u"/common/queryResItems"_s), 0);

    EXPECT_EQ(n.videoInfo().value()->id, u"v-kn-0002"_s);
    EXPECT_EQ(describe(*n.rightList().value()),
              (QStringList{u"vip"_s, u"猜你喜欢"_s, u"v-song-2025-01"_s, u"KN0001"_s}));
    EXPECT_EQ(n.historyShows().value(), oldHistory);
    EXPECT_EQ(vm.title(), u"火箭是怎样飞上天的"_s);
    // The knowledge count keeps its decimal form below ten thousand, hence 150.0 and not 150.
    EXPECT_EQ(vm.videoHeat(), u"150.0"_s);
    EXPECT_EQ(vm.videoType(), u"PAYVIDEO"_s);
    EXPECT_TRUE(vm.isPlaying(u"aly-kn-0002"_s));
    EXPECT_FALSE(vm.vipVideoFreeTime());
    EXPECT_EQ(vm.getAudioCover(), service().origin() + u"/img/火箭是怎样飞上天的.jpg"_s);
    EXPECT_TRUE(vm.needToPay());
    // The first member matches needToPay() and the second is the price.
    EXPECT_EQ(vm.paymentInfo(), (PaidVideoPaymentInfo{true, 30.0, true}));

    // The optional separates "no answer yet" from an answer of false, which a plain bool could not
    // do.
    std::optional<VideoResult<bool>> bought;
    vm.byEducationVideo(ZlvPlatformKind::android, nullptr,
                        [&](VideoResult<bool> result) { bought = result; });
    ZLV_WAIT_FOR(bought, 15000);
    ASSERT_TRUE(bought->ok());
    EXPECT_TRUE(bought->value());
    // The order names the knowledge id, not the id of the programme record that is being played.
    EXPECT_EQ(service().requests(u"/mer/createOrder"_s).front().json["orderGoods"][0]["goodsId"], "KN0002");
    // No new load happens in between: the purchase itself updates the record, so the first member
    // turns from true to false while the price stays 30.0.
    EXPECT_FALSE(vm.needToPay());
    EXPECT_EQ(vm.paymentInfo(), (PaidVideoPaymentInfo{false, 30.0, true}));
}

TEST_F(VideoTest, ALoadShowsOneVideosRecordsAndAFailedAddressStopsTheOldOne) {
    // Knowledge: B plays; C's programme record fails, then C's address does.
    VideoDetailVM vm;
    vm.updateRepository(true);
    auto &n = vm.notifier();
    vm.loadVideoInfo(u"KN0001"_s);
    ZLV_WAIT_FOR(allLoaded(vm, 3), 15000);
    // Held to compare pointers later: equality means that the play record was not replaced, not
    // merely that it looks alike.
    const auto playing = n.playInfo().value();
    const auto sameAsB = [&] {
        EXPECT_EQ(n.videoInfo().value()->id, u"v-kn-0001"_s);
        EXPECT_EQ(vm.title(), u"认识太阳系"_s);
        EXPECT_FALSE(vm.needToPay());
        EXPECT_EQ(vm.alyId(), u"aly-kn-0001"_s);
        EXPECT_EQ(n.playInfo().value(), playing);
    };

    // Set only after KN0001 has loaded completely, so that the fault hits the second load alone.
    service().setFault(u"/mkt/queryVideoDetail/v1"_s, {.status = 500});
    vm.loadVideoInfo(u"KN0002"_s);
    // Requests are counted from the start of the test: one recommendation request for KN0001 and
    // one for KN0002. The second shows that the new load is under way, and settle() then lets the
    // failure be handled.
    ZLV_WAIT_FOR(service().requests(u"/common/queryKnowledgeRecommend"_s).size() == 2, 15000);
    settle();
    {
        SCOPED_TRACE("C's programme record failed");
        sameAsB();
    }

    service().clearFault(u"/mkt/queryVideoDetail/v1"_s);
    // The star covers the play address of every id, so the same fault serves the knowledge and the
    // programme part.
    service().setFault(u"/api/v1/video/*"_s, {.status = 500});
    vm.loadVideoInfo(u"KN0002"_s);
    // This time the programme record arrives, so title and payment already belong to KN0002 before
    // its address fails.
    ZLV_WAIT_FOR(n.videoInfo().value()->id == u"v-kn-0002"_s, 15000);
    EXPECT_EQ(vm.title(), u"火箭是怎样飞上天的"_s);
    EXPECT_TRUE(vm.needToPay());
    ZLV_WAIT_FOR(waitForRequests(u"/api/v1/video/v-kn-0002/play"_s, 1), 15000);
    // The url of KN0001 must go, or the old video would play on under the new title. The record
    // still counts as allowed, because a failed address is not a refusal.
    ZLV_WAIT_FOR(!n.playInfo().value()->url, 15000);
    EXPECT_TRUE(n.playInfo().value()->allowed);

    // A programme whose address fails: nothing of the one before plays on under it.
    vm.updateRepository(false);
    service().clearFault(u"/api/v1/video/*"_s);
    vm.loadVideoInfo(u"v-bear-2025-01"_s);
    // The url is already gone after the step before, so a playable programme has to be loaded
    // first; otherwise the last wait for a missing url would prove nothing.
    ZLV_WAIT_FOR(n.videoInfo().value()->id == u"v-bear-2025-01"_s && n.playInfo().value()->canPlay(), 15000);
    service().setFault(u"/api/v1/video/*"_s, {.status = 500});
    vm.loadVideoInfo(u"v-bear-2025-02"_s);
    ZLV_WAIT_FOR(n.videoInfo().value()->id == u"v-bear-2025-02"_s, 15000);
    ZLV_WAIT_FOR(!n.playInfo().value()->url, 15000);
    EXPECT_TRUE(n.playInfo().value()->allowed);
}

TEST_F(VideoTest, KnowledgeKindsOfPaymentAndCover) {
    VideoDetailVM vm;
    vm.updateRepository(true);
    vm.loadVideoInfo(u"r-kn-0003"_s); // a resource id: FREE in capitals makes it free
    ZLV_WAIT_FOR(vm.title() == u"月亮的脸为什么会变"_s, 15000);
    EXPECT_FALSE(vm.needToPay());
    // Free of charge does not mean a price of zero: the record keeps its 12.5 while the first
    // member says that nothing is due.
    EXPECT_EQ(vm.paymentInfo(), (PaidVideoPaymentInfo{false, 12.5, true}));
    vm.loadVideoInfo(u"KN0001"_s);
    ZLV_WAIT_FOR(vm.title() == u"认识太阳系"_s, 15000);
    EXPECT_FALSE(vm.getAudioCover());
    EXPECT_EQ(vm.paymentInfo(), (PaidVideoPaymentInfo{false, 0.0}));
    // Both decimals are kept even when the last is zero: a count of 15,000 gives 1.50万.
    EXPECT_EQ(vm.videoHeat(), u"1.50万"_s);
}

TEST_F(VideoTest, BeforeAnyRecordEveryGetterHasItsEmptyValue) {
    // Both kinds are run with a view model of their own, because the getters are answered by a
    // different proxy in each.
    for (const bool education : {false, true}) {
        VideoDetailVM vm;
        vm.updateRepository(education);
        EXPECT_EQ(vm.title(), QString());
        EXPECT_EQ(vm.introduction(), QString());
        EXPECT_EQ(vm.getPlayingSummary(), QString());
        EXPECT_FALSE(vm.isCollection());
        EXPECT_EQ(vm.videoHeat(), u"0"_s);
        EXPECT_FALSE(vm.alyId());
        EXPECT_FALSE(vm.videoType());
        EXPECT_FALSE(vm.isPlaying(u"x"_s));
        // There is no current aly id either at this point; two absent ids must not count as a
        // match.
        EXPECT_FALSE(vm.isPlaying(std::nullopt));
        EXPECT_FALSE(vm.vipVideoFreeTime());
        EXPECT_FALSE(vm.needToPay());
        EXPECT_FALSE(vm.getAudioCover());
        EXPECT_EQ(vm.getPlayVideoIndex(std::nullopt), -1);
        // Only the knowledge kind has payment information without a record, with nothing due and a
        // price of 0.0. The normal kind has none.
        EXPECT_EQ(vm.paymentInfo(),
                  education ? std::optional(PaidVideoPaymentInfo{false, 0.0}) : std::nullopt);
        EXPECT_FALSE(vm.desktopInfo().value()->isMaximized);
        // The play record starts as allowed but without a url, so allLoaded cannot mistake an
        // untouched record for a refusal.
        EXPECT_TRUE(vm.notifier().playInfo().value()->allowed);
        EXPECT_FALSE(vm.notifier().videoInfo().value()->id);
    }
}

TEST_F(VideoTest, TheLaterOfTwoRacingLoadsWins) {
    VideoDetailVM vm;
    service().setFault(u"/common/queryResItemDetail/v2"_s, {.stallMs = 700});
    vm.loadVideoInfo(u"v-bear-2025-01"_s);
    // The stall must catch the first request only. Clearing the faults before that request has
    // arrived could let it through without delay, and there would be no race.
    ASSERT_TRUE(waitForRequests(u"/common/queryResItemDetail/v2"_s, 1));
    service().clearFaults();
    vm.loadVideoInfo(u"v-dino-2025-01"_s);
    ZLV_WAIT_FOR(allLoaded(vm, 3), 15000);
    // The earlier answer arrives last and is dropped with everything that would have followed it.
    ZLV_WAIT_FOR(ZlvConsoleCapture::lines().filter(u"queryResItemDetail/v2"_s).size() >= 4, 5000);
    // Gives any follow-up request of the dropped answer time to go out, so that the checks below
    // would see it.
    settle();
    EXPECT_EQ(vm.notifier().videoInfo().value()->id, u"v-dino-2025-01"_s);
    EXPECT_EQ(vm.notifier().selectedWorks().value()->size(), 3u);
    // Episode lists are asked for by bundle; a request for another bundle would mean that the
    // stale chain had gone on.
    for (const ZlvSampleRequest &request : service().requests(u"/common/queryResItems"_s))
        EXPECT_EQ(request.json["bundleId"], "b-dino");
    EXPECT_TRUE(paths().filter(u"v-bear"_s).isEmpty());
}

TEST_F(VideoTest, AnswersForAReplacedProxyAreDropped) {
    VideoDetailVM vm;
    service().setFault(u"/common/queryResItemDetail/v2"_s, {.stallMs = 500});
    vm.loadVideoInfo(u"v-bear-2025-01"_s);
    ASSERT_TRUE(waitForRequests(u"/common/queryResItemDetail/v2"_s, 1));
    vm.updateRepository(true);
    vm.loadVideoInfo(u"KN0001"_s);
    // The test counts on two console lines for each request to this path: two show that the
    // stalled programme request is finished, and four further down stand for two requests.
    ZLV_WAIT_FOR(ZlvConsoleCapture::lines().filter(u"queryResItemDetail/v2"_s).size() >= 2 &&
                     vm.notifier().selectedWorks().value()->size() == 3,
                 15000);
    settle();
    EXPECT_EQ(vm.notifier().videoInfo().value()->id, u"v-kn-0001"_s);
    // Knowledge loads do not use this path, so a single request here would come from the programme
    // chain that was replaced.
    EXPECT_TRUE(service().requests(u"/common/queryResItems"_s).isEmpty());

    // The page is gone before the answer: nothing is touched.
    service().clearFaults();
    {
        // The inner scope destroys the view model right after the load starts, while its request
        // is still open. No assertion follows: the late answer merely has to be handled without
        // the object.
        VideoDetailVM gone;
        gone.loadVideoInfo(u"v-bear-2025-02"_s);
    }
    ZLV_WAIT_FOR(ZlvConsoleCapture::lines().filter(u"queryResItemDetail/v2"_s).size() >= 4, 15000);
    settle();
}

TEST_F(VideoTest, CollectionFollowsTheServiceAndAFailedToggleKeepsTheState) {
    signIn();
    VideoDetailVM vm;
    vm.loadVideoInfo(u"v-bear-2025-01"_s);
    ZLV_WAIT_FOR(vm.notifier().videoInfo().value()->id, 15000);
    int informed = 0;
    QObject context;
    // Added once the record is there, so that the count reflects the toggles and not the start of
    // the load.
    vm.notifier().collected().addListener(&context, [&informed] { ++informed; });

    vm.toggleCollection();
    ZLV_WAIT_FOR(vm.notifier().collected().value(), 15000);
    EXPECT_TRUE(vm.isCollection());
    EXPECT_EQ(informed, 1);
    EXPECT_EQ(onlyBody(u"/urm/collectOption"_s)["enable"], 1);

    service().setFault(u"/urm/collectOption"_s, {.status = 503});
    vm.toggleCollection();
    ZLV_WAIT_FOR(!m_overlay.errors.isEmpty(), 15000);
    settle();
    EXPECT_TRUE(vm.notifier().collected().value());
    EXPECT_TRUE(vm.isCollection());
    // The failed toggle informs nobody: the value never flips to the new state and back, which
    // would have raised the count to 3.
    EXPECT_EQ(informed, 1);

    // A toggle whose answer comes after another (collected) video was loaded leaves the page's
    // value alone.
    service().setFault(u"/urm/collectOption"_s, {.stallMs = 500});
    // Keeps the first video's record reachable after the page has moved on, because the late
    // answer is written to that record.
    const auto toggled = vm.notifier().videoInfo().value();
    vm.toggleCollection();
    // The third request of the test, after the successful and the failed toggle.
    ASSERT_TRUE(waitForRequests(u"/urm/collectOption"_s, 3));
    vm.loadVideoInfo(u"v-bear-2025-03"_s);
    ZLV_WAIT_FOR(vm.isPlaying(u"aly-bear-2025-03"_s), 15000);
    EXPECT_TRUE(vm.notifier().collected().value());
    // The late answer switches the old record to not collected. The page shows a collected video
    // by now, so its value must stay true.
    ZLV_WAIT_FOR(toggled->programCollectStatus == false, 15000);
    settle();
    EXPECT_TRUE(vm.notifier().collected().value());
}

TEST_F(VideoTest, SessionChangesMoveTheOpenVipEntry) {
    VideoDetailVM vm;
    vm.loadVideoInfo(u"v-bear-2025-01"_s);
    ZLV_WAIT_FOR(vm.notifier().historyShows().value()->size() == 2, 15000);
    auto &list = vm.notifier().rightList();
    // Held to show that session changes edit this very list instead of publishing a new one.
    const auto heldList = list.value();
    int informed = 0;
    QObject context;
    list.addListener(&context, [&informed] { ++informed; });
    auto &session = ZLVUserInfoViewModel::shareInstance();

    signIn(false); // logged in without VIP: unchanged
    vm.userStateChange(session);
    EXPECT_EQ(describe(*list.value()).front(), u"vip"_s);
    EXPECT_EQ(informed, 0);

    session.setIsVip(true); // becomes VIP: removed in place
    vm.userStateChange(session);
    EXPECT_EQ(describe(*list.value()).front(), u"猜你喜欢"_s);
    EXPECT_EQ(list.value(), heldList);
    // The listener is informed although the pointer stays the same, so it cannot rely on a changed
    // pointer to notice the removal.
    EXPECT_EQ(informed, 1);

    session.setToken(QString()); // signed out: back at the head
    session.setIsVip(false);
    vm.userStateChange(session);
    EXPECT_EQ(describe(*list.value()).front(), u"vip"_s);
    // Back to the full eight entries: the VIP entry is inserted once and the others are kept.
    EXPECT_EQ(list.value()->size(), 8u);
    EXPECT_EQ(informed, 2);
}

TEST_F(VideoTest, AnEndedEpisodeLoadsTheNextAndTheLastWrapsToTheFirst) {
    VideoDetailVM vm;
    vm.loadVideoInfo(u"v-bear-2025-04"_s);
    ZLV_WAIT_FOR(vm.notifier().selectedWorks().value()->size() == 4 && vm.isPlaying(u"aly-bear-2025-04"_s),
                 15000);
    const struct {
        std::optional<QString> ended;
        QString next;
    } cases[] = {
        {u"aly-bear-2025-04"_s, u"v-bear-2025-01"_s},
        {u"aly-bear-2025-02"_s, u"v-bear-2025-03"_s},
    };
    for (const auto &c : cases) {
        // The next episode follows from the id passed in, not from the video on the page: in the
        // second case 01 is loaded, yet the end of 02 leads to 03.
        vm.onVideoPlayComplete(c.ended);
        ZLV_WAIT_FOR(vm.notifier().videoInfo().value()->id == c.next, 15000);
    }
    EXPECT_EQ(vm.getPlayVideoIndex(std::nullopt), -1);
    EXPECT_EQ(vm.getPlayVideoIndex(u"aly-nowhere"_s), -1);
    // An unknown id has index -1, and the one after it would be 0, the first episode. The
    // unchanged request count shows that no such load is started.
    const auto details = service().requests(u"/common/queryResItemDetail/v2"_s).size();
    vm.onVideoPlayComplete(u"aly-nowhere"_s);
    vm.onVideoPlayComplete(std::nullopt);
    settle();
    EXPECT_EQ(service().requests(u"/common/queryResItemDetail/v2"_s).size(), details);
}

TEST_F(VideoTest, ProgressRecordsNeedASessionAndCountWholeSeconds) {
    VideoDetailVM vm;
    ZlvPhoneVideoValue value;
    // 125,900 ms must be sent as 125 seconds: the fraction is cut off, not rounded to 126.
    value.position = std::chrono::milliseconds(125900);
    value.duration = std::chrono::milliseconds(600000);
    vm.addVideoProgressRecord(value, u"aly-bear-2025-01"_s); // nobody signed in
    signIn();
    vm.addVideoProgressRecord(std::nullopt, u"aly-bear-2025-01"_s);
    vm.addVideoProgressRecord(value, std::nullopt);
    vm.addVideoProgressRecord(value, u"aly-bear-2025-01"_s);
    // Waiting here before the next call fixes the order of the two recorded requests, on which
    // sent[0] and sent[1] depend.
    ASSERT_TRUE(waitForRequests(u"/urm/addVideoRecord"_s, 1));
    // A position at the very end is reported as 0 instead of 600.
    value.position = value.duration;
    vm.addVideoProgressRecord(value, u"aly-bear-2025-02"_s);
    ASSERT_TRUE(waitForRequests(u"/urm/addVideoRecord"_s, 2));
    const QList<ZlvSampleRequest> sent = service().requests(u"/urm/addVideoRecord"_s);
    ASSERT_EQ(sent.size(), 2);
    // Comparing the dumped text also pins down the key order and that playTime is written as an
    // integer.
    EXPECT_EQ(sent[0].json.dump(), R"({"videoId":"aly-bear-2025-01","playTime":125})");
    EXPECT_EQ(sent[1].json.dump(), R"({"videoId":"aly-bear-2025-02","playTime":0})");
}

TEST_F(VideoTest, BuyingInTheNormalKindYieldsFalseLaterWithoutARequest) {
    VideoDetailVM vm;
    std::optional<VideoResult<bool>> got;
    vm.byEducationVideo(ZlvPlatformKind::ios, nullptr, [&](VideoResult<bool> result) { got = result; });
    // The callback must not run inside the call, even though no request is needed; the result
    // comes later through the event loop.
    EXPECT_FALSE(got);
    ZLV_WAIT_FOR(got, 5000);
    ASSERT_TRUE(got->ok());
    // The result is a successful one holding false, not an error.
    EXPECT_FALSE(got->value());
    EXPECT_TRUE(service().requests().isEmpty());

    signIn();
    std::optional<VideoResult<ZelvoBi>> coins;
    vm.loadZelvoBi(nullptr, [&](VideoResult<ZelvoBi> result) { coins = result; });
    ZLV_WAIT_FOR(coins, 15000);
    ASSERT_TRUE(coins->ok());
    EXPECT_EQ(coins->value().appleBal->toInteger(), 20);
}

TEST_F(VideoTest, ADisposedNotifierInformsNobody) {
    VideoDetailVM vm;
    int informed = 0;
    QObject context;
    vm.notifier().collected().addListener(&context, [&informed] { ++informed; });
    vm.notifier().rightList().addListener(&context, [&informed] { ++informed; });
    vm.notifier().collected().setValue(true);
    EXPECT_EQ(informed, 1);
    vm.notifier().dispose();
    // After dispose() a changed value reaches no listener, and neither does a session change, so
    // the count stays at the 1 from before.
    vm.notifier().collected().setValue(false);
    vm.userStateChange(ZLVUserInfoViewModel::shareInstance());
    EXPECT_EQ(informed, 1);
    EXPECT_EQ(vm.notifier().rightList().value()->size(), 1u);
}

TEST(ValueListenableBuilder2, RebuildsFromBothValuesAndKeepsItsChild) {
    ZlvValueNotifier<int> first(1);
    ZlvValueNotifier<QString> second(u"a"_s);
    auto *child = new QLabel(u"child"_s);
    int builds = 0;
    ValueListenableBuilder2<int, QString> builder(
        first, second,
        [&builds](QWidget *context, const int &a, const QString &b, QWidget *kept) -> QWidget * {
            ++builds;
            auto *label = new QLabel(QString::number(a) + b, context);
            EXPECT_NE(kept, nullptr);
            return label;
        },
        child);
    // Asks for the built widget each time, because every build creates a new label and an earlier
    // pointer would be out of date.
    auto text = [&] { return static_cast<QLabel *>(builder.built())->text(); };
    EXPECT_EQ(text(), u"1a"_s);
    first.setValue(2);
    EXPECT_EQ(text(), u"2a"_s);
    second.setValue(u"b"_s);
    EXPECT_EQ(text(), u"2b"_s);
    second.setValue(u"b"_s);
    // One build at construction and one for each real change; setting "b" a second time adds none.
    EXPECT_EQ(builds, 3);
    // The builder becomes the parent of the child, so Qt deletes the child with it and the test
    // does not.
    EXPECT_EQ(child->parentWidget(), &builder);
}

/*
 * Drives the video repositories against the fixture's sample service and checks both ends of each
 * exchange: the result handed to the caller, and the request body the service recorded. Most tests
 * go through await, which turns a callback operation into a blocking one by running the event
 * loop. Answers are varied by adding a route or a fault before the operation that should meet it.
 * Recorded requests are cleared, or read by position, where a path is hit more than once. One test
 * also holds back the answer reader and the thread pool to fix the order in which results arrive.
 */
#include "network/core/zlvanswerreader.h"
#include "tests/video/videotestfixture.h"
#include "video/pages/model/copyrightconfigapi.h"
#include "video/pages/model/educationrepository.h"
#include "video/pages/model/normalrepository.h"
#include "video/pages/utils/httpresultutils.h"
#include "zlvconfig.h"

#include <QRegularExpression>
#include <QSemaphore>
#include <QThreadPool>

#include <atomic>
#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace {
// Runs one repository operation and waits for its result.
template <typename T, typename Start> std::optional<VideoResult<T>> await(Start start) {
    std::optional<VideoResult<T>> got;
    // T appears nowhere in the parameters, so callers must name it, while Start is deduced. The
    // callers' generic lambdas take this closure as `auto done` and pass it on to the repository.
    start([&got](VideoResult<T> result) { got = std::move(result); });
    // The wait processes events, without which a result delivered through the event loop could not
    // arrive. A timeout marks the test failed but does not end it: the caller gets an empty
    // optional, which differs from a VideoResult that arrived holding a failure.
    if (!QTest::qWaitFor([&] { return got.has_value(); }, 15000))
        ADD_FAILURE() << "no result";
    return got;
}

// Builds a fresh record on each call, so a test that changes one, as the collection test does,
// leaves the others untouched. The ids, year and texts here reappear in the request bodies
// expected further down and must change together with them.
std::shared_ptr<VideoInfo> bearEpisode(ZlvJson extra = ZlvJson::object()) {
    ZlvJson json{{"id", "v-bear-2025-01"},
                 {"bundleId", "b-bear"},
                 {"title", "第1集"},
                 {"descript", "画一只小猫"},
                 {"alyId", "aly-bear-2025-01"},
                 {"alyUrl", "https://x/c.jpg"},
                 {"year", "2025"}};
    // Keys in `extra` replace the defaults of the same name, and new keys are added.
    json.update(extra);
    return std::make_shared<VideoInfo>(*VideoInfo::fromJson(json));
}
} // namespace

// The last five characters decide: "A1B00000" passes, "0000" is too short, and the trailing blank
// in "00000 " makes the ending "0000 ". The number 0 fails because the code has to be text, and a
// body without any code fails as well.
TEST(VideoEnvelope, SuccessIsACodeEndingInFiveZeros) {
    const struct {
        ZlvJson envelope;
        bool ok;
    } cases[] = {
        {{{"msgCd", "00000"}, {"body", {{"a", 1}}}}, true},
        {{{"msgCd", "A1B00000"}, {"body", {{"a", 1}}}}, true},
        {{{"msgCd", "0000"}}, false},
        {{{"msgCd", "00001"}}, false},
        {{{"msgCd", "00000 "}}, false},
        {{{"body", {{"a", 1}}}}, false},
        {{{"msgCd", 0}}, false},
    };
    for (const auto &c : cases) {
        const VideoResult<ZlvJson> body = HttpResultUtils::getBody(c.envelope);
        EXPECT_EQ(body.ok(), c.ok) << c.envelope.dump();
        if (body.ok()) {
            // The parentheses around the expected value are needed because the preprocessor does
            // not treat braces as grouping: the comma in {"a", 1} would otherwise split the
            // macro's arguments.
            EXPECT_EQ(body.value(), (ZlvJson{{"a", 1}}));
        }
    }
    const auto failed = HttpResultUtils::getBody(ZlvJson{{"msgCd", "URM40001"}, {"msgInfo", "未登录"}});
    ASSERT_FALSE(failed.ok());
    // The failure kinds stay distinct: an answer that carries a failing code is `envelope` and
    // keeps the code and message in its exception, while an empty optional, meaning no answer at
    // all, is `noResponse`.
    EXPECT_EQ(failed.failure().kind(), VideoFailure::Kind::envelope);
    EXPECT_EQ(failed.failure().exception()->msgCd(), u"URM40001"_s);
    EXPECT_EQ(failed.failure().exception()->msgInfo(), u"未登录"_s);
    // A success without body yields the null body, not a failure.
    EXPECT_TRUE(HttpResultUtils::getBody(ZlvJson{{"msgCd", "00000"}}).ok());
    EXPECT_EQ(HttpResultUtils::getBody(std::optional<ZLVResponse>()).failure().kind(),
              VideoFailure::Kind::noResponse);
}

// The first two letters choose the parameter name. "k0012" lacks the n and "0012kn" has the
// letters at the wrong end, so both go out as resId. The id itself is sent as given: "kn0012" is
// not raised to capitals.
TEST(VideoEnvelope, KnowledgeIdsBeginWithKnInAnyCase) {
    EXPECT_EQ(EducationRepository::detailParams(u"KN0012"_s), (ZlvJson{{"knowledgeId", "KN0012"}}));
    EXPECT_EQ(EducationRepository::detailParams(u"kn0012"_s), (ZlvJson{{"knowledgeId", "kn0012"}}));
    EXPECT_EQ(EducationRepository::detailParams(u"k0012"_s), (ZlvJson{{"resId", "k0012"}}));
    EXPECT_EQ(EducationRepository::detailParams(u"0012kn"_s), (ZlvJson{{"resId", "0012kn"}}));
}

TEST_F(VideoTest, ProgrammeRequestsSendTheirParametersWithTheirKinds) {
    const NormalRepository repository;
    const auto record = bearEpisode();
    const auto detail = await<std::shared_ptr<VideoInfo>>(
        [&](auto done) { repository.loadVideoInfo(u"v-bear-2025-01"_s, nullptr, done); });
    ASSERT_TRUE(detail && detail->ok());
    EXPECT_EQ(detail->value()->programTitle, u"小熊学画画"_s);
    EXPECT_EQ(onlyBody(u"/common/queryResItemDetail/v2"_s), (Json{{"resId", "v-bear-2025-01"}}));

    const auto episodes =
        await<VideoInfoList>([&](auto done) { repository.loadSelectedWorks(*record, nullptr, done); });
    ASSERT_TRUE(episodes && episodes->ok());
    EXPECT_EQ(episodes->value().size(), 4u);
    const auto extras =
        await<VideoInfoList>([&](auto done) { repository.loadSurrounding(*record, nullptr, done); });
    ASSERT_TRUE(extras && extras->ok());
    EXPECT_EQ(extras->value().size(), 2u);
    // Episodes and extras use the same path, so the requests are told apart by position. Awaiting
    // the first call before starting the second is what makes lists[0] the episodes.
    const QList<ZlvSampleRequest> lists = service().requests(u"/common/queryResItems"_s);
    ASSERT_EQ(lists.size(), 2);
    // Comparing the dumped text pins key order and value types, not just values: isDownSort,
    // pageSize and pageNum are strings here, so "false" and false would not match.
    EXPECT_EQ(lists[0].json.dump(),
              R"({"bundleId":"b-bear","cateGory":"OFFICIAL","isDownSort":"false","year":"2025"})");
    EXPECT_EQ(lists[1].json.dump(),
              R"({"bundleId":"b-bear","cateGory":"EASTER_EGG","year":"2025","pageSize":"10","pageNum":"1"})");

    ASSERT_TRUE(
        await<VideoInfoList>([&](auto done) { repository.loadWatchEveryDay(*record, nullptr, done); }));
    EXPECT_EQ(onlyBody(u"/common/copyright/watchEveryDay"_s).dump(),
              R"({"itemId":"v-bear-2025-01","pageSize":"10","pageNum":"1"})");
    const auto seasons =
        await<ItemRecommendList>([&](auto done) { repository.loadHistoryShows(*record, nullptr, done); });
    ASSERT_TRUE(seasons && seasons->ok());
    EXPECT_EQ(seasons->value().size(), 2u);
    EXPECT_EQ(onlyBody(u"/common/getVipHistoryVideos"_s).dump(), R"({"bundleId":"b-bear"})");

    // Texts a record lacks go out as null.
    VideoInfo bare;
    ASSERT_TRUE(await<VideoInfoList>([&](auto done) { repository.loadSelectedWorks(bare, nullptr, done); }));
    // Two requests for this path were recorded earlier in the test, so the newest one is read with
    // back().
    EXPECT_TRUE(service().requests(u"/common/queryResItems"_s).back().json["bundleId"].is_null());
}

// Draws the line between an empty list and a failure. A body object without the item list, or an
// object where the history call expects an array, counts as no entries; the null body and the
// unreadable entry further down are failures.
TEST_F(VideoTest, ListAnswersWithoutItemsOrNotAListGiveEmptyLists) {
    const NormalRepository repository;
    const auto record = bearEpisode();
    service().addFirstBaseRoute(u"/common/queryResItems"_s, [](const ZlvSampleRequest &) {
        return Json{{"total", 0}};
    });
    service().addFirstBaseRoute(u"/common/getVipHistoryVideos"_s, [](const ZlvSampleRequest &) {
        return Json{{"itemId", "x"}};
    });
    const auto episodes =
        await<VideoInfoList>([&](auto done) { repository.loadSelectedWorks(*record, nullptr, done); });
    ASSERT_TRUE(episodes && episodes->ok());
    EXPECT_TRUE(episodes->value().empty());
    const auto seasons =
        await<ItemRecommendList>([&](auto done) { repository.loadHistoryShows(*record, nullptr, done); });
    ASSERT_TRUE(seasons && seasons->ok());
    EXPECT_TRUE(seasons->value().empty());

    // An absent body is no list wrapper; a bad entry fails the list.
    service().addFirstBaseRoute(u"/common/queryResItems"_s, [](const ZlvSampleRequest &) { return Json(); });
    // The route added just above has to win over the one added for the same path at the start.
    // That earlier answer, {"total":0}, gave loadSelectedWorks a successful empty list, whereas a
    // null body has to fail.
    EXPECT_FALSE(
        (await<VideoInfoList>([&](auto done) { repository.loadSurrounding(*record, nullptr, done); })->ok()));
    service().addFirstBaseRoute(u"/common/getVipHistoryVideos"_s,
                                [](const ZlvSampleRequest &) { return Json::parse(R"([{"type":"0"}])"); });
    // One entry that cannot be read fails the whole list as `unreadable`; it is not dropped to
    // leave a shorter list.
    EXPECT_EQ(
        (await<ItemRecommendList>([&](auto done) { repository.loadHistoryShows(*record, nullptr, done); })
             ->failure()
             .kind()),
        VideoFailure::Kind::unreadable);
}

namespace {
// Holds the one thread the shared pool may run until the test lets it go (or its scope ends).
class HeldPool final {
public:
    // When the constructor returns, the pool's single thread is occupied, so work started
    // afterwards queues until release(). The old limit is read in the initializer list, before the
    // body lowers it.
    HeldPool()
        : m_threads(QThreadPool::globalInstance()->maxThreadCount()) {
        // Lowering the limit does not stop tasks that are already running, so the pool is drained
        // first. Otherwise a leftover task could still be at work beside the blocking one.
        QThreadPool::globalInstance()->waitForDone();
        QThreadPool::globalInstance()->setMaxThreadCount(1);
        QSemaphore started;
        // The task gets its own shared_ptr to the gate, so the semaphore lives as long as the task
        // that waits on it.
        QThreadPool::globalInstance()->start([&started, gate = m_gate] {
            started.release();
            gate->acquire();
        });
        // Waits until the blocking task is really running. Without this the constructor could
        // return while the task is merely queued.
        started.acquire();
    }
    // The order matters: release() must come first, or waitForDone() would wait forever on the
    // blocked task. The limit is restored once the queued work has finished, so later tests get
    // the pool as it was.
    ~HeldPool() {
        release();
        QThreadPool::globalInstance()->waitForDone();
        QThreadPool::globalInstance()->setMaxThreadCount(m_threads);
    }
    // A copy would share the gate but have its own m_released flag, so it would release a second
    // time and restore the thread limit twice.
    HeldPool(const HeldPool &) = delete;
    HeldPool &operator=(const HeldPool &) = delete;
    // May be called repeatedly: exchange returns the previous flag, so just the first call adds a
    // permit. A test can therefore release early and still leave the destructor to run.
    void release() {
        if (!m_released.exchange(true))
            m_gate->release();
    }

private:
    int m_threads;
    std::shared_ptr<QSemaphore> m_gate = std::make_shared<QSemaphore>();
    std::atomic<bool> m_released = false;
};
} // namespace

// A list answer is read into records on a pool thread: with the pool held, an answer read after it
// reaches its caller first, and the records come once the pool runs, never to a context gone.
TEST_F(VideoTest, ListsAreReadOffTheUiThreadAndNotHandedToAContextGone) {
    const NormalRepository repository;
    const auto record = bearEpisode();
    // Answers long enough for the pipeline's reader, which takes them one after another.
    const std::string longText(300 * 1024, 'x');
    // 300 * 1024 gives 307200 characters. The lambda keeps its own copy of the text, and the
    // length is compared again once the record arrives.
    service().addFirstBaseRoute(u"/common/queryResItems"_s, [longText](const ZlvSampleRequest &) {
        return Json{{"resItems", Json::array({Json{{"id", "e1"}, {"descript", longText}}})}};
    });
    service().addFirstBaseRoute(u"/common/queryResItemDetail/v2"_s, [longText](const ZlvSampleRequest &) {
        return Json{{"id", "v-bear-2025-01"}, {"programIntro", longText}};
    });
    // Created before the first request, so that the list reads started below all queue behind the
    // blocking task.
    HeldPool pool;
    auto entered = std::make_shared<QSemaphore>();
    auto gate = std::make_shared<QSemaphore>();
    // The hook reports that an answer has reached the reader and then holds it there until the
    // gate opens. The wait is limited to 30 seconds so that a test that stops early does not block
    // the reader for good. Both semaphores are captured as shared_ptr copies and so outlive the
    // test's locals if the hook does.
    ZLVAnswerReader::setHookForTesting([entered, gate] {
        entered->release();
        gate->tryAcquire(1, 30000);
    });
    QObject kept;
    // `kept` stays alive for the whole test, while `gone` is held by pointer so that it can be
    // destroyed at a chosen moment, with its list still unread.
    auto gone = std::make_unique<QObject>();
    std::optional<VideoResult<VideoInfoList>> episodes;
    bool handedToGone = false;
    repository.loadSelectedWorks(*record, &kept,
                                 [&](VideoResult<VideoInfoList> got) { episodes = std::move(got); });
    // Its answer is in the reader before the next ones are asked for.
    ASSERT_TRUE(QTest::qWaitFor([&] { return entered->tryAcquire(); }, 30000));
    // Uses the same path as the episodes, so its answer is just as long and its records wait for
    // the pool too.
    repository.loadSurrounding(*record, gone.get(), [&](VideoResult<VideoInfoList>) { handedToGone = true; });
    std::optional<VideoResult<std::shared_ptr<VideoInfo>>> detail;
    repository.loadVideoInfo(u"v-bear-2025-01"_s, nullptr,
                             [&](VideoResult<std::shared_ptr<VideoInfo>> got) { detail = std::move(got); });
    // A thousand permits are far more than the three answers need, so the reader runs on without a
    // matching release for each answer.
    gate->release(1000);
    ZLV_WAIT_FOR(detail.has_value(), 30000);
    // The hook is installed through a static call and would otherwise stay in force for later
    // tests.
    ZLVAnswerReader::setHookForTesting({});
    ASSERT_TRUE(detail->ok());
    // The detail was asked for last yet arrives first, while the episodes are still missing. Had
    // the list been turned into records on the reader or the UI thread, it would have been
    // delivered before the detail.
    EXPECT_FALSE(episodes.has_value());
    EXPECT_FALSE(handedToGone);

    // The context must die before the pool is released, so that its records are produced when
    // there is no longer anyone to receive them.
    gone.reset();
    pool.release();
    ZLV_WAIT_FOR(episodes.has_value(), 30000);
    ASSERT_TRUE(episodes->ok());
    ASSERT_EQ(episodes->value().size(), 1u);
    EXPECT_EQ(episodes->value()[0]->descript->size(), qsizetype(longText.size()));
    // The episodes were queued first on the one thread, so the other list may still be in work
    // when they arrive. Draining the pool and then the event queue gives a wrong delivery its
    // chance to happen; without that, the last check could pass merely by being early.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    EXPECT_FALSE(handedToGone);
}

TEST_F(VideoTest, KnowledgeRequestsSendTheirParametersWithTheirKinds) {
    const EducationRepository repository;
    const auto edu = await<std::shared_ptr<EduVideoInfo>>(
        [&](auto done) { repository.loadVideoInfo(u"r-kn-0003"_s, nullptr, done); });
    ASSERT_TRUE(edu && edu->ok());
    EXPECT_EQ(edu->value()->knowledgeId, u"KN0003"_s);
    // "r-kn-0003" contains kn but does not begin with it, so it is sent as resId.
    EXPECT_EQ(onlyBody(u"/mer/getKnowledgeDetails/v1"_s), (Json{{"resId", "r-kn-0003"}}));

    // The programme is looked up by the itemId the knowledge record just returned, so this step
    // depends on the previous one having succeeded.
    const auto programme = await<std::shared_ptr<VideoInfo>>(
        [&](auto done) { repository.queryVideoDetail(edu->value()->itemId, nullptr, done); });
    ASSERT_TRUE(programme && programme->ok());
    EXPECT_EQ(programme->value()->id, u"v-kn-0003"_s);
    const Json detail = onlyBody(u"/mkt/queryVideoDetail/v1"_s);
    EXPECT_EQ(detail.dump(), R"({"resId":"v-kn-0003","clientType":0})");
    EXPECT_TRUE(detail["clientType"].is_number_integer());

    // A body without a programme record fails.
    const auto missing = await<std::shared_ptr<VideoInfo>>(
        [&](auto done) { repository.queryVideoDetail(u"v-nowhere"_s, nullptr, done); });
    ASSERT_TRUE(missing);
    EXPECT_FALSE(missing->ok());

    const auto episodes =
        await<VideoInfoList>([&](auto done) { repository.loadSelectedWorks(u"kb-space"_s, nullptr, done); });
    ASSERT_TRUE(episodes && episodes->ok());
    EXPECT_EQ(episodes->value().size(), 3u);
    const Json list = onlyBody(u"/common/queryKnowledgeResItems"_s);
    // Unlike the programme list, which sends isDownSort as the text "false", this request sends a
    // real boolean, while its page numbers stay strings.
    EXPECT_EQ(list.dump(), R"({"bundleId":"kb-space","pageNum":"0","pageSize":"0","isDownSort":false})");

    const auto recommended =
        await<ItemRecommendList>([&](auto done) { repository.loadRecommend(nullptr, done); });
    ASSERT_TRUE(recommended && recommended->ok());
    EXPECT_EQ(recommended->value().size(), 2u);
    EXPECT_TRUE(onlyBody(u"/common/queryKnowledgeRecommend"_s).is_null());
}

TEST_F(VideoTest, RegionIsAskedOnceAndARefusalIsACopyrightFailure) {
    const Repository repository;
    const auto first =
        await<QString>([&](auto done) { repository.getPlayAddress(u"v-bear-2025-01"_s, nullptr, done); });
    ASSERT_TRUE(first && first->ok());
    EXPECT_EQ(first->value(), service().origin() + u"/media/sample-hd.mp4?videoId=v-bear-2025-01"_s);
    EXPECT_EQ(CopyrightConfig::regionId(), 430100);
    EXPECT_EQ(paths(), (QStringList{u"/common/copyright/location"_s, u"/common/copyright/video"_s,
                                    u"/api/v1/video/v-bear-2025-01/play"_s}));
    const Json location = onlyBody(u"/common/copyright/location"_s);
    EXPECT_EQ(location.dump(), R"({"lat":0,"lng":0})");
    const Json check = onlyBody(u"/common/copyright/video"_s);
    EXPECT_EQ(check.dump(), R"({"id":"v-bear-2025-01","userRegionID":430100})");
    const ZlvSampleRequest play = service().requests(u"/api/v1/video/v-bear-2025-01/play"_s).front();
    EXPECT_EQ(play.method, u"GET"_s);
    EXPECT_EQ(play.json, (Json{{"playMethod", "playURL"}}));

    service().clearRequests();
    const auto refused =
        await<QString>([&](auto done) { repository.getPlayAddress(u"v-dino-2025-03"_s, nullptr, done); });
    ASSERT_TRUE(refused && !refused->ok());
    EXPECT_TRUE(refused->failure().isCopyright());
    EXPECT_EQ(refused->failure().exception()->msgCd(), u"VALID00011"_s);
    EXPECT_EQ(refused->failure().exception()->msgInfo(), u"由于版权限制,当前资源暂时无法观看"_s);
    // With the region known, the location is not asked for again, and the refusal ends the chain
    // before an address is requested.
    EXPECT_EQ(paths(), QStringList{u"/common/copyright/video"_s});

    // A failed check is no refusal: the video plays.
    service().clearRequests();
    service().addPlainRoute(u"POST"_s, u"/common/copyright/video"_s, [](const ZlvSampleRequest &) {
        return ZlvSampleReply::envelope(nullptr, u"VALID00012"_s, u"x"_s);
    });
    // VALID00012 is a failing code but not the refusal VALID00011, so the check's failure is
    // passed over and the address is still fetched.
    EXPECT_TRUE((await<QString>([&](auto done) {
                     repository.getPlayAddress(u"v-bear-2025-02"_s, nullptr, done);
                 })->ok()));
}

TEST_F(VideoTest, ARegionAnswerWithoutIdIsAskedAgainAndFailuresKeepTheirKind) {
    service().addFirstBaseRoute(u"/common/copyright/location"_s, [](const ZlvSampleRequest &) {
        return Json{{"userRegionDetail", "?"}};
    });
    const Repository repository;
    ASSERT_TRUE((await<QString>([&](auto done) {
                     repository.getPlayAddress(u"v-bear-2025-01"_s, nullptr, done);
                 })->ok()));
    // Without an id in the answer the region stays at -1. That value is sent to the check as it
    // is, and the video still plays.
    EXPECT_EQ(CopyrightConfig::regionId(), -1);
    EXPECT_EQ(onlyBody(u"/common/copyright/video"_s)["userRegionID"], -1);
    ASSERT_TRUE((await<QString>([&](auto done) {
                     repository.getPlayAddress(u"v-bear-2025-02"_s, nullptr, done);
                 })->ok()));
    // Since -1 means no region is known, the second call asks again, which makes two lookups.
    EXPECT_EQ(service().requests(u"/common/copyright/location"_s).size(), 2);

    // The service refuses what the check let through; the lookup failing ends it before any check.
    service().setFault(u"/api/v1/video/*"_s, {.status = 500});
    const auto noAddress =
        await<QString>([&](auto done) { repository.getPlayAddress(u"v-bear-2025-03"_s, nullptr, done); });
    // An HTTP error status counts as no response, whereas the answer below does arrive but has the
    // number 7 where the address text belongs, which makes it unreadable.
    EXPECT_EQ(noAddress->failure().kind(), VideoFailure::Kind::noResponse);
    // The fault covers the same paths as the route added next and has to go before that route's
    // answer can be seen.
    service().clearFaults();
    service().addPlainRoute(u"GET"_s, u"/api/v1/video/*"_s, [](const ZlvSampleRequest &) {
        return ZlvSampleReply::json(Json{{"playUrl", 7}});
    });
    EXPECT_EQ(
        (await<QString>([&](auto done) { repository.getPlayAddress(u"v-bear-2025-03"_s, nullptr, done); })
             ->failure()
             .kind()),
        VideoFailure::Kind::unreadable);
}

// Separators and dots in an id are escaped so that they cannot add or climb path segments: "../a"
// becomes "%2E%2E%2Fa". Other text is escaped by its UTF-8 bytes, so each of the two Chinese
// characters gives three escapes and the blank gives %20.
TEST_F(VideoTest, ThePlayAddressPutsTheIdInOnePathSegment) {
    EXPECT_EQ(Repository::playAddressPath(u"v-1"_s), u"/api/v1/video/v-1/play"_s);
    EXPECT_EQ(Repository::playAddressPath(u"../a/b?c#d"_s), u"/api/v1/video/%2E%2E%2Fa%2Fb%3Fc%23d/play"_s);
    EXPECT_EQ(Repository::playAddressPath(u"视频 1"_s), u"/api/v1/video/%E8%A7%86%E9%A2%91%201/play"_s);

    const Repository repository;
    // Setting the region beforehand spares this test the location lookup.
    CopyrightConfig::setRegionId(430100);
    const auto got =
        await<QString>([&](auto done) { repository.getPlayAddress(u"../x/y"_s, nullptr, done); });
    ASSERT_TRUE(got);
    const QList<ZlvSampleRequest> all = service().requests();
    ASSERT_FALSE(all.isEmpty());
    EXPECT_EQ(all.back().path, u"/api/v1/video/../x/y/play"_s); // decoded by the service: still one segment
    EXPECT_EQ(all.back().method, u"GET"_s);
    EXPECT_FALSE(got->ok());
}

TEST_F(VideoTest, ClaritiesGetTheirNamesAndTheFirstIsSelected) {
    service().addFirstBaseRoute(u"/aly/getPlayAddressList"_s, [](const ZlvSampleRequest &) {
        Json entries = Json::array();
        for (const char *code : {"FD", "LD", "SD", "HD", "4K"}) {
            Json entry;
            // Each field gets a value made of its code and key, such as "HD-playURL", so a mix-up
            // of entries or fields would show in the check of the url below.
            for (const char *key : {"bitrate", "definition", "encrypt", "playURL", "streamType", "fps",
                                    "height", "jobId", "format", "duration", "size", "width"})
                entry[key] = std::string(code) + "-" + key;
            // Replaces the generated "FD-definition" with the bare code, which is what the display
            // name is found by.
            entry["definition"] = code;
            entries.push_back(entry);
        }
        return Json{{"playInfo", entries}};
    });
    const Repository repository;
    const auto items = await<Repository::ClarityList>(
        [&](auto done) { repository.fetchVideoPlayClarity(u"aly-bear-2025-01"_s, nullptr, done); });
    ASSERT_TRUE(items && items->ok());
    QStringList names;
    for (const auto &item : items->value())
        names << item.text + (item.selected ? u"*"_s : u""_s);
    // The star marks the selected entry. Selection follows the order of the answer, so the first
    // entry gets it and the others do not.
    EXPECT_EQ(names, (QStringList{u"流畅*"_s, u"标清"_s, u"高清"_s, u"超清"_s, u"4K"_s}));
    EXPECT_EQ(items->value()[3].url, u"HD-playURL"_s);
    EXPECT_EQ(onlyBody(u"/aly/getPlayAddressList"_s), (Json{{"videoId", "aly-bear-2025-01"}}));

    const struct {
        const char *what;
        Json body;
        bool ok;
    } cases[] = {
        {"empty list", Json{{"playInfo", Json::array()}}, true},
        {"no playInfo", Json::object(), false},
        {"playInfo not a list", Json{{"playInfo", Json::object()}}, false},
        {"an entry with a number", Json::parse(R"({"playInfo":[{"height":720}]})"), false},
    };
    for (const auto &c : cases) {
        // X99 is not a success code, yet the empty list is still accepted: readClarityList judges
        // the body alone. The reverse holds after the loop, where a success code without a body
        // gives nothing.
        const Json answer{{"body", c.body}, {"msgCd", "X99"}};
        EXPECT_EQ(Repository::readClarityList(answer, repository.clarityNames()).has_value(), c.ok) << c.what;
    }
    EXPECT_FALSE(Repository::readClarityList(Json{{"msgCd", "00000"}}, repository.clarityNames()));
}

TEST_F(VideoTest, CollectionTogglesSendTheWantedStateAndFlipOnlyOnSuccess) {
    signIn();
    const NormalRepository programmes;
    const auto record = bearEpisode();
    const auto collected = await<std::shared_ptr<VideoInfo>>(
        [&](auto done) { programmes.toggleCollection(record, nullptr, done); });
    ASSERT_TRUE(collected && collected->ok());
    // Compares pointers: the result is the caller's own record, changed in place, not a new one.
    EXPECT_EQ(collected->value(), record);
    EXPECT_EQ(record->programCollectStatus, true);
    const Json sent = onlyBody(u"/urm/collectOption"_s);
    // The record was built without a collection status, so the wanted state is collected and
    // enable is 1. The knowledge video below starts as collected and therefore sends 0, with
    // colType "1" in place of "4".
    EXPECT_EQ(sent.dump(), R"({"associatedId":"v-bear-2025-01","userId":"u-sample-0001","title":"第1集",)"
                           R"("resUrl":"https://x/c.jpg","descript":"画一只小猫","colType":"4","enable":1})");

    // A failed request leaves the status as it was.
    service().setFault(u"/urm/collectOption"_s, {.status = 503});
    const auto failed = await<std::shared_ptr<VideoInfo>>(
        [&](auto done) { programmes.toggleCollection(record, nullptr, done); });
    ASSERT_TRUE(failed);
    EXPECT_FALSE(failed->ok());
    // The status set by the first toggle survives the 503, so it changes after a successful answer
    // and not when the request is sent.
    EXPECT_EQ(record->programCollectStatus, true);
    service().clearFaults();

    const EducationRepository knowledge;
    auto edu = std::make_shared<EduVideoInfo>(*EduVideoInfo::fromJson(Json::parse(
        R"({"knowledgeId":"KN0001","knowledgeDetail":"d","knowledgeCollectStatus":true,"coverUrl":"c","title":"t"})")));
    service().clearRequests();
    ASSERT_TRUE((await<std::shared_ptr<EduVideoInfo>>([&](auto done) {
                     knowledge.toggleCollection(edu, nullptr, done);
                 })->ok()));
    EXPECT_EQ(edu->knowledgeCollectStatus, false);
    EXPECT_EQ(onlyBody(u"/urm/collectOption"_s).dump(),
              R"({"associatedId":"KN0001","userId":"u-sample-0001","title":"t","resUrl":"c","descript":"d",)"
              R"("colType":"1","enable":0})");

    // A failure envelope is a failure too.
    ZLVUserInfoViewModel::shareInstance().setToken(QString());
    service().clearRequests();
    // With the token emptied the service answers with a failing envelope, and the status stays
    // false as the previous toggle left it.
    EXPECT_FALSE((await<std::shared_ptr<EduVideoInfo>>([&](auto done) {
                      knowledge.toggleCollection(edu, nullptr, done);
                  })->ok()));
    EXPECT_EQ(edu->knowledgeCollectStatus, false);
}

TEST_F(VideoTest, CoinOrdersCarryTheOrderCodeAndThePlatformsPurse) {
    signIn();
    const Repository repository;
    const auto balance = await<ZelvoBi>([&](auto done) { repository.getZelvoBi(nullptr, done); });
    ASSERT_TRUE(balance && balance->ok());
    EXPECT_EQ(balance->value().androidBal->toInteger(), 100);
    EXPECT_TRUE(onlyBody(u"/acm/queryAc"_s).is_null());

    const struct {
        ZlvPlatformKind platform;
        const char *payType;
    } platforms[] = {{ZlvPlatformKind::ios, "APPLE"},
                     {ZlvPlatformKind::android, "ANDROID"},
                     {ZlvPlatformKind::windows, "ANDROID"},
                     {ZlvPlatformKind::linux, "ANDROID"},
                     {ZlvPlatformKind::macos, "ANDROID"}};
    for (const auto &p : platforms) {
        // Each round looks for a single order, so the one from the round before is cleared first.
        service().clearRequests();
        const auto bought = await<bool>(
            [&](auto done) { repository.createOrderWithCoin(u"KN0003"_s, p.platform, nullptr, done); });
        ASSERT_TRUE(bought);
        ASSERT_TRUE(bought->ok()) << p.payType;
        EXPECT_TRUE(bought->value());
        const Json sent = onlyBody(u"/mer/createOrder"_s);
        // The order code comes from the configuration constant, so this text follows it if it
        // changes. Quantities and payFrom are strings.
        EXPECT_EQ(sent.dump(), std::string(R"({"orderType":"COURSE","payFrom":"0","payType":")") + p.payType +
                                   R"(","smsCode":")" + zlvconfig::kOrderSmsCode +
                                   R"(","orderGoods":[{"goodsId":"KN0003","goodsNum":"1"}]})");
    }
    EXPECT_TRUE(
        QRegularExpression(u"^[0-9]{6}$"_s).match(QString::fromLatin1(zlvconfig::kOrderSmsCode)).hasMatch());
    // The code is sent in the request but must not appear in the captured console output, which
    // anyone adding request logging has to respect.
    EXPECT_FALSE(ZlvConsoleCapture::contains(QString::fromLatin1(zlvconfig::kOrderSmsCode)));

    // Too few coins: the envelope failure reaches the caller; a success without body is false.
    const auto poor = await<bool>(
        [&](auto done) { repository.createOrderWithCoin(u"KN0002"_s, ZlvPlatformKind::ios, nullptr, done); });
    EXPECT_EQ(poor->failure().exception()->msgCd(), u"MER40002"_s);
    service().addPlainRoute(u"POST"_s, u"/mer/createOrder"_s,
                            [](const ZlvSampleRequest &) { return ZlvSampleReply::envelope(nullptr); });
    const auto empty = await<bool>(
        [&](auto done) { repository.createOrderWithCoin(u"KN0002"_s, ZlvPlatformKind::ios, nullptr, done); });
    // The three outcomes stay apart: an order with a body is true, a success without one is an ok
    // result holding false, and too few coins is a failure with its code.
    ASSERT_TRUE(empty && empty->ok());
    EXPECT_FALSE(empty->value());
}

TEST_F(VideoTest, ProgressRecordsSendWholeSecondsAsANumber) {
    signIn();
    const Repository repository;
    const auto saved = await<Json>(
        [&](auto done) { repository.addVideoProgressRecord(125, u"aly-bear-2025-01"_s, nullptr, done); });
    ASSERT_TRUE(saved && saved->ok());
    const Json sent = onlyBody(u"/urm/addVideoRecord"_s);
    // The seconds go out as the bare number 125, and the service files them under the same video
    // id.
    EXPECT_EQ(sent.dump(), R"({"videoId":"aly-bear-2025-01","playTime":125})");
    EXPECT_EQ(service().state()["videoProgress"]["aly-bear-2025-01"], 125);
    // A clarity code without a display name is shown as it is.
    EXPECT_EQ(Repository().getClarityText(u"XD"_s), u"XD"_s);
}

// The sample service's answers hold together: every card a user can click opens a video the
// service knows, with its record, episodes, right-hand list, clarities and a play address whose
// clip or stream is served, and so does every entry of the detail page it opens; a search by
// title finds what the home tabs show. Cards are read as the client reads them (its view models,
// readers and jump-type rule); videos are loaded by the detail page's own view model.
#include "account/mine/viewmodel/zelvomineroute.h"
#include "account/mine/viewmodel/zlvmineipadviewmodel.h"
#include "app/pages/filterpage/viewmodel/videolabelviewmodel.h"
#include "app/pages/home/viewmodel/hometopbarviewmodel.h"
#include "app/pages/home/viewmodel/homeviewmodel.h"
#include "app/pages/search/viewmodel/searchgridviewviewmodel.h"
#include "app/pages/search/viewmodel/zlvsearchviewmodel.h"
#include "app/utils/zlvmainroutes.h"
#include "platform/services/zlvurlencoding.h"
#include "routes/zlvglobalconfig.h"
#include "routes/zlvnativerouteutils.h"
#include "routes/zlvroutes.h"
#include "sections/core/uisection/viewmodel/zlvglobalsectiontemplateprogrammeviewmodel.h"
#include "tests/video/videotestfixture.h"
#include "video/pages/model/itemrecommend.h"
#include "video/pages/model/videoinfo.h"
#include "video/pages/videodetailvm.h"
#include "video/zelvovideoroute.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHash>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSet>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <deque>
#include <map>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

constexpr int kWaitMs = 30000;

// What a click opens: the detail page in one kind for one id, and where the click was.
struct Target {
    bool knowledge = false;
    QString id;
    QString where;
};

// The route a video card's skip type gives (ZLVMethodChannel::excuteJumpVideoPlayDetailToOrvex):
// a programme by "videoId", a knowledge video by "itemId"; nothing for other cards.
std::optional<Target> videoCard(const QString &skipType, const QString &id, const QString &where) {
    const kZLVGlobalJumpType type = zlvroutes::ZLVGlobalConfig::sharedInstance().videoPlayType(skipType);
    if (type != kZLVGlobalJumpType::kProgram && type != kZLVGlobalJumpType::kKnowledge)
        return std::nullopt;
    return Target{type == kZLVGlobalJumpType::kKnowledge, id, where};
}

// The detail page's reading of its route arguments: a non-empty "itemId" opens a knowledge video.
Target pageArguments(const ZlvJson &arguments, const QString &where) {
    const QString itemId = QString::fromStdString(arguments.value("itemId", std::string()));
    if (!itemId.isEmpty())
        return Target{true, itemId, where};
    return Target{false, QString::fromStdString(arguments.value("videoId", std::string())), where};
}

// Whether any request of the pipeline is still on its way.
bool pipelineBusy() {
    for (const QNetworkReply *reply : ZLVQuibNetWorkRequest::quib().findChildren<QNetworkReply *>())
        if (!reply->isFinished())
            return true;
    return false;
}

// Runs the event loop until `condition` holds; false when `timeoutMs` ran out first. Unlike
// QTest::qWaitFor it does not sleep between checks: the service answers on this same thread, and a
// few hundred pages of request chains would wait out those sleeps one step at a time.
template <typename Condition> bool runUntil(Condition condition, int timeoutMs) {
    if (condition())
        return true;
    QEventLoop loop;
    QTimer check;
    const QDeadlineTimer deadline(timeoutMs);
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (condition() || deadline.hasExpired())
            loop.quit();
    });
    check.start(1);
    loop.exec();
    return condition();
}

class SampleDataTest : public VideoTest {
protected:
    void SetUp() override {
        VideoTest::SetUp();
        ZLVRoutes::resetForTesting();
        ZELVOVideoRoute::resetForTesting();
        ZLVMainRoutes::resetForTesting();
        ZELVOMineRoute::resetForTesting();
        ZLVMainRoutes::instancePluginRoutes();
    }
    void TearDown() override {
        ZELVOMineRoute::resetForTesting();
        ZLVMainRoutes::resetForTesting();
        ZELVOVideoRoute::resetForTesting();
        ZLVRoutes::resetForTesting();
        VideoTest::TearDown();
    }

    void add(std::optional<Target> target) {
        if (target)
            cards.push_back(std::move(*target));
    }

    // Every card of every home tab, and every jump address of their blocks.
    void readHomeTabs() {
        const std::optional<ZLVResponse> list =
            postAndWait(u"/mkt/block/getIndexListNew"_s, ZlvJson{{"parentId", 0}});
        ASSERT_TRUE(list);
        std::vector<HomeBarItem> tabs = HomeTopBarViewModel::tabsFromBody(list->envelopeBody());
        HomeTopBarViewModel::removeNotuitableShowModule(tabs);
        int read = 0;
        for (const HomeBarItem &tab : tabs) {
            if (tab.code.isEmpty())
                continue;
            HomeViewModel page(tab.code);
            ASSERT_TRUE(QTest::qWaitFor([&] { return page.body() != nullptr; }, kWaitMs))
                << tab.code.toStdString();
            ++read;
            for (const Child &block : page.body()->children) {
                checkJump(block.jumpUrl, tab.title + u'/' + block.blockIndex);
                for (const BlockItem &item : block.blockItems) {
                    const QString where = tab.title + u'/' + block.blockIndex + u'/' + item.itemTitle;
                    checkJump(item.jumpUrl, where);
                    const std::optional<Target> card = videoCard(item.skipType, item.detailId, where);
                    if (card)
                        homeTitles.insert(item.itemTitle);
                    add(card);
                    // Icons of the program's own routes push their jump address as a route name.
                    if (block.blockIndex == u"NEW_APP_HOME_NAV_ICON"_s && item.skipType == u"orvex"_s) {
                        EXPECT_TRUE(ZLVRoutes::instance().isSupportOrvexRouteJump(item.jumpUrl))
                            << where.toStdString() << ": " << item.jumpUrl.toStdString();
                    }
                }
            }
        }
        EXPECT_GE(read, 6);
    }

    // A route URI opens its registered page (the filter page with a start label it knows) or, for
    // any other route, the desktop's dialog; web addresses and empty ones need nothing here.
    static void checkJump(const QString &jumpUrl, const QString &where) {
        if (!jumpUrl.startsWith(u"zlv://"_s))
            return;
        const std::optional<QUrl> uri = ZLVNativeRouteUtils::parseJumpUri(jumpUrl);
        ASSERT_TRUE(uri) << where.toStdString();
        if (ZLVNativeRouteUtils::routeNameOf(*uri) != u"filterpage"_s)
            return;
        const QString label =
            QString::fromStdString(ZLVNativeRouteUtils::queryArgumentsOf(*uri).value("label", std::string()));
        EXPECT_TRUE(VideoLabelViewModel::startLabelText(label))
            << where.toStdString() << ": " << label.toStdString();
    }

    // Every card of the label filter page, every page of it; on the desktop a card opens the detail
    // page with its event target's query.
    void readFilterCards() {
        VideoLabelViewModel filter(u"all"_s);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !filter.videoItems().empty(); }, kWaitMs));
        while (filter.hasMore()) {
            const std::size_t had = filter.videoItems().size();
            filter.loadMoreDatas();
            ASSERT_TRUE(QTest::qWaitFor([&] { return filter.videoItems().size() > had || !filter.hasMore(); },
                                        kWaitMs));
        }
        for (const VideoItem &item : filter.videoItems()) {
            const QString query = QUrl(item.eventTarget).query(QUrl::FullyEncoded);
            cards.push_back(pageArguments(ZlvUrlEncoding::queryArguments(query), u"筛选/"_s + item.title));
        }
    }

    // The programmes, their episodes and the videos of the default search and of titles the home
    // tabs show, and the recommendations under them.
    void readSearch() {
        for (const QString &text : {u"Zelvo"_s, u"米小圈"_s, u"熊"_s, u"恐龙"_s}) {
            ZLVSearchViewModel search(text);
            SearchGridViewViewModel grid(&search);
            ASSERT_TRUE(
                QTest::qWaitFor([&] { return search.searchModel() && !grid.likeItems().empty(); }, kWaitMs));
            const QString where = u"搜索 "_s + text + u'/';
            for (const Program &program : search.searchModel()->programs) {
                add(videoCard(program.skipType, program.itemId, where + program.itemId));
                for (const Group &group : program.groups)
                    for (const Video &video : group.videos)
                        add(videoCard(video.skipType, video.itemId, where + video.title));
            }
            for (const Video &video : search.searchModel()->videos)
                add(videoCard(video.skipType, video.itemId, where + video.title));
            for (const SearchGridViewRelationItem &item : grid.likeItems())
                add(videoCard(item.skipType.value_or(QString()), item.itemId, u"猜你喜欢/"_s + item.itemId));
        }
    }

    // The watch history of the mine screen, signed in.
    void readHistory() {
        signIn();
        ZLVMineIpadViewModel mine;
        ASSERT_TRUE(QTest::qWaitFor([&] { return mine.historyViewModel() != nullptr; }, kWaitMs));
        for (const ZLVSectionProgrammeItem &item : mine.historyViewModel()->items())
            add(videoCard(item.skipType.value_or(QString()), item.detailId.value_or(QString()),
                          u"观看历史/"_s + item.itemTitle.value_or(QString())));
    }

    // Loads `target` as the detail page does. Done when the record, the play address (or its
    // refusal), the episodes and the right-hand list are there and nothing is on its way.
    struct Load {
        Target target;
        std::unique_ptr<VideoDetailVM> vm = std::make_unique<VideoDetailVM>();
    };
    static bool done(Load &load) {
        VideoDetailNotifier &n = load.vm->notifier();
        const PlayInfo &play = *n.playInfo().value();
        return n.videoInfo().value()->id && (play.canPlay() || !play.allowed) &&
               !n.selectedWorks().value()->empty() && !n.rightList().value()->empty() &&
               !n.clarities().value()->empty();
    }

    // What the loaded page offers to open next: episodes and extras, the right-hand list.
    static void nextOf(Load &load, std::vector<Target> &next) {
        VideoDetailNotifier &n = load.vm->notifier();
        const bool knowledge = load.target.knowledge;
        const QString where = load.target.where + u" > "_s;
        for (const auto &episode : *n.selectedWorks().value())
            next.push_back({knowledge, episode->id.value_or(QString()), where + u"选集"_s});
        for (const auto &extra : *n.surrounding().value())
            next.push_back({knowledge, extra->id.value_or(QString()), where + u"周边视频"_s});
        for (const auto &item : *n.rightList().value()) {
            if (const auto *video = dynamic_cast<const VideoInfo *>(item.get()))
                next.push_back({knowledge, video->id.value_or(QString()), where + u"猜你喜欢"_s});
            else if (const auto *recommended = dynamic_cast<const ItemRecommend *>(item.get()))
                next.push_back({knowledge && recommended->type != 0, recommended->itemId.value_or(QString()),
                                where + recommended->title.value_or(QString())});
        }
    }

    std::vector<Target> cards;
    QSet<QString> homeTitles; // of the home tabs' video cards
};

// The status of a GET of `url` (by `range` when given) and what came back.
std::pair<int, QByteArray> fetch(const QUrl &url, const QByteArray &range = {}) {
    QNetworkRequest request(url);
    if (!range.isEmpty())
        request.setRawHeader("Range", range);
    std::unique_ptr<QNetworkReply> reply(ZLVQuibNetWorkRequest::quib().get(request));
    if (!QTest::qWaitFor([&] { return reply->isFinished(); }, kWaitMs))
        return {0, {}};
    return {reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll()};
}

// Every video card of the home tabs, the filter page, the search page and the watch history, and
// everything their detail pages list, opens: a record, episodes, a right-hand list and a play
// address on a served clip; only the one region-refused video is refused. The special cases are
// reached from cards.
TEST_F(SampleDataTest, EveryVideoCardOpensAVideoThatPlays) {
    readHomeTabs();
    readFilterCards();
    readSearch();
    readHistory();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_GT(cards.size(), 200u);

    QSet<QString> cardIds;
    for (const Target &card : cards)
        cardIds.insert((card.knowledge ? u"K:"_s : u"P:"_s) + card.id);

    std::deque<Target> queue(cards.begin(), cards.end());
    QSet<QString> seen;
    QSet<QString> refused;
    QSet<QString> clips;
    std::map<QString, Load> special;
    const QHash<QString, QString> hlsCards{{u"P:1682473292000003"_s, u"ts"_s},
                                           {u"P:1682473291000013"_s, u"aes"_s},
                                           {u"P:1682473291000014"_s, u"fmp4"_s}};
    QSet<QString> hlsOpened;
    const QSet<QString> specialIds{u"P:1682473292000004"_s, u"P:1682473292000005"_s, u"P:1682473292000006"_s,
                                   u"K:KN20230405011"_s};
    int opened = 0;
    while (!queue.empty()) {
        // A few pages at a time: they share the waits.
        std::vector<Load> batch;
        while (!queue.empty() && batch.size() < 16) {
            Target target = std::move(queue.front());
            queue.pop_front();
            const QString key = (target.knowledge ? u"K:"_s : u"P:"_s) + target.id;
            if (seen.contains(key))
                continue;
            seen.insert(key);
            Load load{std::move(target)};
            load.vm->updateRepository(load.target.knowledge);
            load.vm->loadVideoInfo(load.target.id);
            batch.push_back(std::move(load));
        }
        // Done, or settled: nothing on its way for a while (a page whose video does not open).
        QElapsedTimer idle;
        (void)runUntil(
            [&] {
                if (pipelineBusy()) {
                    idle.invalidate();
                    return false;
                }
                if (!idle.isValid())
                    idle.start();
                return std::all_of(batch.begin(), batch.end(), done) || idle.elapsed() > 5000;
            },
            kWaitMs);
        std::vector<Target> next;
        for (Load &load : batch) {
            const std::string what = load.target.where.toStdString() + " -> " + load.target.id.toStdString();
            if (!done(load)) {
                ADD_FAILURE() << "does not open: " << what;
                continue;
            }
            ++opened;
            const PlayInfo &play = *load.vm->notifier().playInfo().value();
            if (play.allowed) {
                const QUrl url(*play.url);
                clips.insert(url.adjusted(QUrl::RemoveQuery).toString());
            } else {
                refused.insert(load.target.id);
            }
            QStringList clarities;
            for (const zlvvideo::ZLVClarityItem &clarity : *load.vm->notifier().clarities().value()) {
                clips.insert(clarity.url);
                clarities << clarity.url;
            }
            const QString key = (load.target.knowledge ? u"K:"_s : u"P:"_s) + load.target.id;
            // The programmes that stream HLS: one media playlist per clarity, the best one played.
            if (const auto kind = hlsCards.constFind(key); kind != hlsCards.constEnd()) {
                const QString folder = service().origin() + u"/media/hls/"_s + *kind + u'/';
                const QStringList playlists{folder + u"ld/index.m3u8"_s, folder + u"sd/index.m3u8"_s,
                                            folder + u"hd/index.m3u8"_s};
                EXPECT_EQ(clarities.join(u' ').toStdString(), playlists.join(u' ').toStdString()) << what;
                EXPECT_EQ(QUrl(*play.url).adjusted(QUrl::RemoveQuery).toString().toStdString(),
                          playlists.last().toStdString());
                hlsOpened.insert(key);
            }
            nextOf(load, next);
            if (specialIds.contains(key))
                special.emplace(key, std::move(load));
        }
        queue.insert(queue.end(), next.begin(), next.end());
    }
    EXPECT_GT(opened, 300);
    EXPECT_EQ(refused, (QSet<QString>{u"1682473292000006"_s, u"v-dino-2025-03"_s}));

    // Every play and clarity address is served: a clip by range, a playlist whole with its segments
    // by range.
    for (const QString &clip : clips) {
        SCOPED_TRACE(clip.toStdString());
        const QUrl url(clip);
        if (!url.path().endsWith(u".m3u8"_s)) {
            EXPECT_EQ(fetch(url, "bytes=0-15").first, 206);
            continue;
        }
        const auto [status, playlist] = fetch(url);
        EXPECT_EQ(status, 200);
        const QList<QByteArray> lines = playlist.split('\n');
        const auto segment = std::find_if(lines.begin(), lines.end(), [](const QByteArray &line) {
            return !line.isEmpty() && !line.startsWith('#');
        });
        ASSERT_NE(segment, lines.end());
        EXPECT_EQ(fetch(url.resolved(QUrl(QString::fromUtf8(*segment))), "bytes=0-15").first, 206);
    }
    EXPECT_EQ(hlsOpened.size(), hlsCards.size());
    for (auto it = hlsCards.constBegin(); it != hlsCards.constEnd(); ++it)
        EXPECT_TRUE(cardIds.contains(it.key())) << it.key().toStdString();

    // The special cases, each behind a card: a preview of two seconds, a
    // programme for members only, a video the region refuses, a paid knowledge video.
    for (const QString &key : specialIds) {
        EXPECT_TRUE(cardIds.contains(key)) << key.toStdString();
        ASSERT_TRUE(special.count(key)) << key.toStdString();
    }
    VideoDetailVM &preview = *special.at(u"P:1682473292000004"_s).vm;
    EXPECT_EQ(preview.videoType().value_or(QString()), u"VIPVIDEO"_s);
    EXPECT_EQ(preview.vipVideoFreeTime().value_or(std::chrono::seconds(-1)).count(), 2);
    // A free time of 0 means no limit at all: for members only is a preview of one second.
    VideoDetailVM &members = *special.at(u"P:1682473292000005"_s).vm;
    EXPECT_EQ(members.videoType().value_or(QString()), u"VIPVIDEO"_s);
    EXPECT_EQ(members.vipVideoFreeTime().value_or(std::chrono::seconds(-1)).count(), 1);
    EXPECT_FALSE(special.at(u"P:1682473292000006"_s).vm->notifier().playInfo().value()->allowed);
    EXPECT_TRUE(special.at(u"K:KN20230405011"_s).vm->needToPay());
}

// A search by a title the home tabs show finds every video card of theirs that holds it, as a
// programme or as a related video; a text nothing holds answers empty lists.
TEST_F(SampleDataTest, FindsTheHomeTabsProgrammesByTitle) {
    readHomeTabs();
    ASSERT_FALSE(HasFatalFailure());
    const auto found = [](const QString &text) {
        ZLVSearchViewModel search(text);
        EXPECT_TRUE(QTest::qWaitFor([&] { return search.searchModel().has_value(); }, kWaitMs))
            << text.toStdString();
        return search.searchModel() ? *search.searchModel() : SearchModel{};
    };
    for (const QString &text : {u"米小圈"_s, u"熊"_s, u"恐龙"_s}) {
        SCOPED_TRACE(text.toStdString());
        const SearchModel result = found(text);
        QSet<QString> titles;
        for (const Program &program : result.programs)
            titles.insert(program.programName);
        for (const Video &video : result.videos)
            titles.insert(video.title);
        int cards = 0;
        for (const QString &title : homeTitles) {
            if (!title.contains(text))
                continue;
            ++cards;
            EXPECT_TRUE(titles.contains(title)) << title.toStdString();
        }
        EXPECT_GT(cards, 0);
        EXPECT_EQ(result.totalCount, std::int64_t(result.programs.size()));
    }
    const SearchModel none = found(u"没有这个节目"_s);
    EXPECT_TRUE(none.programs.empty());
    EXPECT_TRUE(none.videos.empty());
    EXPECT_EQ(none.totalCount, 0);
    EXPECT_FALSE(found(u"Zelvo"_s).programs.empty());
}

} // namespace

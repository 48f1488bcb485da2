// The label filter page and its view model against the sample service: the start requests and
// selection, the selection rules, paging with its failures and stale answers, the page's scroll
// listener, card taps and the back control; the label and card records.
#include "app/pages/filterpage/model/videoitem.h"
#include "app/pages/filterpage/model/zlvlablesearchmodel.h"
#include "app/pages/filterpage/model/zlvvideolables.h"
#include "app/pages/filterpage/ui/zlvfiltergridtile.h"
#include "app/pages/filterpage/ui/zlvfiltergridview.h"
#include "app/pages/filterpage/ui/zlvfilterlabelrow.h"
#include "app/pages/filterpage/ui/zlvfilterlabelselector.h"
#include "app/pages/filterpage/ui/zlvfilterlabeltext.h"
#include "app/pages/filterpage/ui/zlvfilterpage.h"
#include "app/pages/filterpage/viewmodel/videolabelviewmodel.h"
#include "platform/core/zlvjson.h"
#include "platform/core/zlvplatform.h"
#include "platform/json/zlvrecordlist.h"
#include "platform/services/zlvjsontext.h"
#include "platform/services/zlvurlencoding.h"
#include "platform/ui/zlvvirtuallist.h"
#include "tests/app/browsetestfixture.h"
#include "tests/support/zlvhugeanswer.h"
#include "tests/support/zlvjsonkeys.h"

#include <QLabel>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QToolButton>

using namespace Qt::StringLiterals;
using Json = ZlvJson;

namespace {
const QString kLabels = u"/api/v1/video/labels"_s;
const QString kCards = u"/api/v1/layout/albumcards/bylabel"_s;

using Pairs = QList<QPair<QString, QString>>;

VideoLabelViewItemPtr child(const VideoLabelViewItemPtr &parent, const QString &name) {
    for (const VideoLabelViewItemPtr &item : parent->children.value_or(VideoLabelViewItemList()))
        if (item->name == name)
            return item;
    return nullptr;
}

QStringList names(const VideoLabelViewItemList &items) {
    QStringList out;
    for (const VideoLabelViewItemPtr &item : items)
        out << item->name;
    return out;
}
} // namespace

class FilterPageTest : public BrowseTest {
protected:
    void SetUp() override {
        BrowseTest::SetUp();
        startNavigator(
            {{u"filterpage"_s, [](QWidget *context) -> QWidget * { return new ZLVFilterPage(context); }}});
    }
    // A view model of `startLabel` once its tree has been built.
    std::unique_ptr<VideoLabelViewModel> loaded(const QString &startLabel) {
        auto model = std::make_unique<VideoLabelViewModel>(startLabel);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !model->labelItems().empty(); }, 10000));
        return model;
    }
    // Waits until the service has seen `count` card requests and returns the last one's query.
    Pairs cardRequest(qsizetype count) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return service().requests(kCards).size() >= count; }, 10000));
        const auto requests = service().requests(kCards);
        return requests.size() >= count ? requests[count - 1].queryItems() : Pairs();
    }
    [[nodiscard]] VideoLabelViewItemPtr group(const VideoLabelViewModel &model, const QString &name) const {
        return child(model.labelItems().front(), name);
    }
    [[nodiscard]] static VideoLabelViewItemPtr sortEntry(const VideoLabelViewModel &model,
                                                         const QString &name) {
        return child(model.labelItems().back(), name);
    }
};

TEST_F(FilterPageTest, TheStartAsksForTheTreeThenTheFirstPageOfTheTablesLabelInTheirOrder) {
    struct Case {
        QString startLabel;
        QString sentLabel;
        QString labelText;
        QStringList selected;
    };
    const std::vector<Case> cases = {
        {u"all"_s, u"全部"_s, u""_s, {}},
        {u""_s, u"全部"_s, u""_s, {}},
        {u"cartoon"_s, u"动漫"_s, u",动漫"_s, {u"全部"_s}},
    };
    qsizetype cardRequests = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.startLabel.toStdString());
        service().clearRequests();
        cardRequests = 0;
        auto model = loaded(c.startLabel);
        const auto labels = service().requests(kLabels);
        ASSERT_EQ(labels.size(), 1);
        EXPECT_EQ(labels[0].queryItems(), (Pairs{{u"type"_s, u"album"_s}}));
        EXPECT_EQ(cardRequest(++cardRequests),
                  (Pairs{{u"order"_s, u"playCount"_s}, {u"label"_s, c.sentLabel}, {u"pagesize"_s, u"60"_s}}));
        ZLV_WAIT_FOR(model->videoItems().size() == 60, 10000);
        EXPECT_EQ(model->labelText(), c.labelText);
        EXPECT_EQ(names(model->selectedItems()), c.selected);
        // The start selection is made without a request of its own.
        EXPECT_EQ(service().requests(kCards).size(), 1);
    }
    // "cartoon": the group, which is not the row's first, and its first child are chosen.
    auto cartoon = loaded(u"cartoon"_s);
    const VideoLabelViewItemPtr anime = group(*cartoon, u"动漫"_s);
    ASSERT_TRUE(anime);
    EXPECT_TRUE(anime->isSelected && anime->isExpanded);
    EXPECT_TRUE(anime->children->front()->isSelected && anime->children->front()->isExpanded);
    EXPECT_EQ(cartoon->selectedLabelValue(), u"最多播放量.全部"_s);
}

TEST_F(FilterPageTest, AStartKeyOutsideTheTableChoosesTheFirstGroupAndAsksForNothing) {
    auto model = loaded(u"hot"_s);
    QTest::qWait(300);
    EXPECT_TRUE(service().requests(kCards).isEmpty());
    EXPECT_TRUE(model->labelItems().front()->children->front()->isSelected);
    // The first tap asks for its first page.
    model->clickItem(group(*model, u"知识"_s));
    EXPECT_EQ(cardRequest(1)[1], (QPair<QString, QString>(u"label"_s, u",知识"_s)));
}

TEST_F(FilterPageTest, SelectionRules) {
    // Each case taps its nodes in order on a fresh "all" start; the row, order and choice follow.
    struct Tap {
        QString group; // a label group of the first row, or "sort"
        QString name;  // a child of the group; "" taps the group itself
    };
    struct Case {
        const char *rule;
        std::vector<Tap> taps;
        QString labelText;
        QString order;
        QString shown;
    };
    const std::vector<Case> cases = {
        {"a group joins with its first child",
         {{u"动漫"_s, u""_s}},
         u",动漫"_s,
         u"playCount"_s,
         u"最多播放量.全部"_s},
        {"a child joins alone",
         {{u"动漫"_s, u""_s}, {u"动漫"_s, u"冒险"_s}},
         u",冒险"_s,
         u"playCount"_s,
         u"最多播放量.冒险"_s},
        {"a row's first entry clears that row",
         {{u"动漫"_s, u"冒险"_s}, {u"动漫"_s, u"全部"_s}},
         u""_s,
         u"playCount"_s,
         u"最多播放量"_s},
        {"the first group clears the rows below it",
         {{u"知识"_s, u"故事"_s}, {u"全部"_s, u""_s}},
         u""_s,
         u"playCount"_s,
         u"最多播放量"_s},
        {"a sort choice keeps the label",
         {{u"动漫"_s, u"科幻"_s}, {u"sort"_s, u"最新上线"_s}},
         u",科幻"_s,
         u"createTime"_s,
         u"最新上线.科幻"_s},
        {"a label choice keeps the order",
         {{u"sort"_s, u"最新上线"_s}, {u"知识"_s, u"儿歌"_s}},
         u",儿歌"_s,
         u"createTime"_s,
         u"最新上线.儿歌"_s},
        {"the sort title does nothing",
         {{u"sort"_s, u"最新上线"_s}, {u"sort"_s, u"排序方式"_s}},
         u""_s,
         u"createTime"_s,
         u"最新上线"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.rule);
        service().clearRequests();
        auto model = loaded(u"all"_s);
        ZLV_WAIT_FOR(service().requests(kCards).size() == 1, 10000);
        qsizetype accepted = 0;
        for (const Tap &tap : c.taps) {
            VideoLabelViewItemPtr node =
                tap.group == u"sort"_s ? sortEntry(*model, tap.name) : group(*model, tap.group);
            if (tap.group != u"sort"_s && !tap.name.isEmpty())
                node = child(node, tap.name);
            ASSERT_TRUE(node) << tap.name.toStdString();
            QSignalSpy changed(model.get(), &ZlvChangeNotifier::changed);
            model->clickItem(node);
            accepted += changed.count();
            EXPECT_EQ(changed.count(), node->isClickable ? 1 : 0);
        }
        EXPECT_EQ(model->labelText(), c.labelText);
        EXPECT_EQ(model->order(), c.order);
        EXPECT_EQ(model->selectedLabelValue(), c.shown);
        EXPECT_LE(model->selectedItems().size(), 1u);
        // Every accepted tap asks for a first page with the new choice (requests may arrive in any order).
        (void)cardRequest(1 + accepted);
        QList<Pairs> sent;
        for (const ZlvSampleRequest &request : service().requests(kCards))
            sent << request.queryItems();
        EXPECT_EQ(sent.size(), 1 + accepted);
        EXPECT_TRUE(
            sent.contains(Pairs{{u"order"_s, c.order}, {u"label"_s, c.labelText}, {u"pagesize"_s, u"60"_s}}));
    }
}

TEST_F(FilterPageTest, PagesAskWithOffsetAndTheFirstPagesLabelUntilAnEmptyPage) {
    auto model = loaded(u"all"_s);
    ZLV_WAIT_FOR(model->videoItems().size() == 60, 10000);
    EXPECT_TRUE(model->hasMore());
    // One "load more" at a time: the second call while the first runs asks nothing.
    model->loadMoreDatas();
    model->loadMoreDatas();
    EXPECT_EQ(cardRequest(2), (Pairs{{u"order"_s, u"playCount"_s},
                                     {u"label"_s, u"全部"_s},
                                     {u"pagesize"_s, u"60"_s},
                                     {u"offset"_s, u"60"_s}}));
    ZLV_WAIT_FOR(model->videoItems().size() == 120, 10000);
    EXPECT_EQ(service().requests(kCards).size(), 2);
    EXPECT_EQ(model->page(), 1);
    model->loadMoreDatas();
    EXPECT_EQ(cardRequest(3)[3].second, u"120"_s);
    ZLV_WAIT_FOR(model->videoItems().size() == 150, 10000);
    model->loadMoreDatas();
    EXPECT_EQ(cardRequest(4)[3].second, u"180"_s);
    ZLV_WAIT_FOR(!model->hasMore(), 10000);
    EXPECT_EQ(model->videoItems().size(), 150u);
    model->loadMoreDatas();
    QTest::qWait(200);
    EXPECT_EQ(service().requests(kCards).size(), 4);
    // The cards keep the service's order; later seasons of the same album come later.
    EXPECT_EQ(model->videoItems().front().title, u"小猪佩奇"_s);
}

TEST_F(FilterPageTest, AFailedPageIsAskedForAgainAndAGarbagePageChangesNothing) {
    auto model = loaded(u"cartoon"_s);
    ZLV_WAIT_FOR(model->videoItems().size() == 60, 10000);
    for (const ZlvSampleFault &fault : {ZlvSampleFault{.status = 503}, ZlvSampleFault{.garbage = true}}) {
        const qsizetype before = service().requests(kCards).size();
        const int errors = int(m_overlay.errors.size());
        service().setFault(kCards, fault);
        model->loadMoreDatas();
        ZLV_WAIT_FOR(m_overlay.errors.size() > errors, 10000);
        service().clearFaults();
        EXPECT_EQ(model->videoItems().size(), 60u);
        EXPECT_EQ(model->page(), 0);
        EXPECT_TRUE(model->hasMore());
        model->loadMoreDatas();
        EXPECT_EQ(cardRequest(before + 2)[3].second, u"60"_s);
        ZLV_WAIT_FOR(model->page() == 1, 10000);
        // Back to one page for the next fault.
        model->clickItem(group(*model, u"动漫"_s));
        ZLV_WAIT_FOR(model->videoItems().size() == 60, 10000);
    }
}

TEST_F(FilterPageTest, AnAnswerToASupersededSelectionIsDropped) {
    service().setFault(kCards, {.stallMs = 1500});
    auto model = loaded(u"all"_s);
    ZLV_WAIT_FOR(service().requests(kCards).size() == 1, 10000);
    service().clearFaults();
    model->clickItem(child(group(*model, u"知识"_s), u"儿歌"_s));
    ZLV_WAIT_FOR(!model->videoItems().empty(), 10000);
    const std::size_t songs = model->videoItems().size();
    EXPECT_LT(songs, 60u);
    ZLV_WAIT_FOR(ZlvConsoleCapture::contains(u"丢弃过期的数据"_s), 10000);
    EXPECT_EQ(model->videoItems().size(), songs);
    EXPECT_EQ(model->labelText(), u",儿歌"_s);
}

TEST_F(FilterPageTest, AnUnreadableTreeLeavesTheTreeEmptyAndAsksForNoPage) {
    for (const Json &tree : {Json::parse(R"([{"name": "动漫", "label": "动漫", "sort": "1"}])"),
                             Json::parse(R"({"name": "动漫"})")}) {
        SCOPED_TRACE(tree.dump());
        service().clearRequests();
        service().addPlainRoute(u"GET"_s, kLabels,
                                [tree](const ZlvSampleRequest &) { return ZlvSampleReply::json(tree); });
        VideoLabelViewModel model(u"all"_s);
        ZLV_WAIT_FOR(service().requests(kLabels).size() == 1, 10000);
        QTest::qWait(300);
        EXPECT_TRUE(model.labelItems().empty());
        EXPECT_TRUE(service().requests(kCards).isEmpty());
    }
    // An empty tree: the sort row shows, nothing is chosen or asked for.
    service().addPlainRoute(u"GET"_s, kLabels,
                            [](const ZlvSampleRequest &) { return ZlvSampleReply::json(Json::array()); });
    VideoLabelViewModel model(u"cartoon"_s);
    QSignalSpy changed(&model, &ZlvChangeNotifier::changed);
    ZLV_WAIT_FOR(model.labelItems().size() == 2, 10000);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(model.labelItems().front()->children->empty());
    QTest::qWait(200);
    EXPECT_TRUE(service().requests(kCards).isEmpty());
}

TEST_F(FilterPageTest, LabelValuesAreEncodedSoTheyStayOneValue) {
    const QString url = VideoLabelViewModel::_getRequestUrl(
        Json{{"order", "playCount"}, {"label", ",a&b=c#d 知识"}, {"pagesize", 60}}, u"https://h/p"_s);
    EXPECT_EQ(url.section(u'?', 0, 0), u"https://h/p"_s);
    EXPECT_EQ(
        ZlvUrlEncoding::parseQuery(url.section(u'?', 1)),
        (Pairs{{u"order"_s, u"playCount"_s}, {u"label"_s, u",a&b=c#d 知识"_s}, {u"pagesize"_s, u"60"_s}}));
    EXPECT_EQ(VideoLabelViewModel::_getRequestUrl(Json::object(), u"https://h/p"_s), u"https://h/p"_s);
}

TEST_F(FilterPageTest, TheRouteArgumentsGiveTheStartLabel) {
    struct Case {
        ZlvRouteArguments arguments;
        QString label;
    };
    const std::vector<Case> cases = {
        {Json{{"label", "cartoon"}}, u"cartoon"_s},
        {Json{{"other", "x"}}, u"all"_s},
        {ZlvRouteArguments(), u""_s},
    };
    for (const Case &c : cases) {
        auto *page = open<ZLVFilterPage>(u"filterpage"_s, c.arguments);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->label(), c.label);
    }
}

TEST_F(FilterPageTest, TheLabelRowsShowTheTreeAndATapSelects) {
    auto *page = open<ZLVFilterPage>(u"filterpage"_s, Json{{"label", "cartoon"}});
    ASSERT_NE(page, nullptr);
    ZLV_WAIT_FOR(page->gridView()->grid()->count() == 60, 10000);
    auto texts = [page] {
        QStringList shown;
        for (ZLVFilterLabelText *text : page->labelSelector()->findChildren<ZLVFilterLabelText *>())
            if (text->isVisibleTo(page))
                shown << text->text() + (text->isSelected() ? u"*"_s : u""_s);
        return shown;
    };
    // The group row, the expanded group's row, and the sort row with its caption: the rows of the
    // groups not expanded are not made at all.
    EXPECT_EQ(page->labelSelector()->findChildren<ZLVFilterLabelRow *>().size(), 3);
    EXPECT_EQ(texts(),
              (QStringList{u"全部"_s, u"动漫*"_s, u"知识"_s, u"季播"_s, u"周播"_s, u"全部*"_s, u"冒险"_s,
                           u"益智"_s, u"搞笑"_s, u"科幻"_s, u"排序方式"_s, u"最多播放量*"_s, u"最新上线"_s}));
    ZLVFilterLabelText *knowledge = nullptr;
    for (ZLVFilterLabelText *text : page->labelSelector()->findChildren<ZLVFilterLabelText *>())
        if (text->text() == u"知识"_s)
            knowledge = text;
    ASSERT_NE(knowledge, nullptr);
    QTest::mouseClick(knowledge, Qt::LeftButton);
    EXPECT_EQ(page->viewModel()->labelText(), u",知识"_s);
    ZLV_WAIT_FOR(texts().contains(u"美育"_s), 5000);
    EXPECT_FALSE(texts().contains(u"冒险"_s));
}

TEST_F(FilterPageTest, TheScrollListenerShowsTheBarPast100AndLoadsMoreAtTheEnd) {
    auto *page = open<ZLVFilterPage>(u"filterpage"_s, Json{{"label", "all"}});
    ASSERT_NE(page, nullptr);
    ZLV_WAIT_FOR(page->gridView()->grid()->count() == 60, 10000);
    QScrollBar *scroll = page->scrollController();
    ZLV_WAIT_FOR(scroll->maximum() > 200, 5000);

    scroll->setValue(100);
    EXPECT_FALSE(page->showTopBar());
    scroll->setValue(101);
    EXPECT_TRUE(page->showTopBar());
    EXPECT_TRUE(page->floatingBar()->isVisible());
    EXPECT_EQ(page->topBarText(), u"最多播放量"_s);
    scroll->setValue(100);
    EXPECT_TRUE(page->showTopBar());
    scroll->setValue(99);
    EXPECT_FALSE(page->showTopBar());
    EXPECT_FALSE(page->floatingBar()->isVisible());
    // The text is taken when the bar shows again.
    page->viewModel()->clickItem(child(page->viewModel()->labelItems().back(), u"最新上线"_s));
    ZLV_WAIT_FOR(page->gridView()->grid()->count() == 60, 10000);
    ZLV_WAIT_FOR(scroll->maximum() > 200, 5000);
    scroll->setValue(101);
    EXPECT_EQ(page->topBarText(), u"最新上线"_s);

    // The end of the list asks for the next page; the bar's tap scrolls back to the top.
    const qsizetype before = service().requests(kCards).size();
    scroll->setValue(scroll->maximum());
    EXPECT_EQ(cardRequest(before + 1)[3].second, u"60"_s);
    ZLV_WAIT_FOR(page->gridView()->grid()->count() == 120, 10000);
    page->scrollToTop();
    ZLV_WAIT_FOR(scroll->value() == 0, 2000);
    EXPECT_FALSE(page->showTopBar());
}

TEST_F(FilterPageTest, ACardTapOnTheDesktopPostsItsQueryWhateverItsPath) {
    auto *page = open<ZLVFilterPage>(u"filterpage"_s, Json{{"label", "all"}});
    ASSERT_NE(page, nullptr);
    for (const QString &target : {u"zlv://orvex/tv/tvPlayer?videoId=1682473293000001"_s,
                                  u"zlv://orvex/mine/vipBuy?videoId=1682473293000001"_s}) {
        posts.clear();
        bodies.clear();
        VideoItem item;
        item.title = u"海底小纵队"_s;
        item.eventTarget = target;
        page->clickCard(item);
        EXPECT_EQ(posts, QStringList{u"kOrvex_Desktop_route_key"_s});
        EXPECT_EQ(bodies.front(), (Json{{"videoId", "1682473293000001"}}));
    }
    // The tiles run the same tap.
    ZLV_WAIT_FOR(page->gridView()->grid()->count() == 60, 10000);
    posts.clear();
    auto *tile = qobject_cast<ZLVFilterGridTile *>(page->gridView()->grid()->itemAt(0));
    ASSERT_NE(tile, nullptr);
    QTest::mouseClick(tile->findChild<QWidget *>(), Qt::LeftButton);
    EXPECT_EQ(posts, QStringList{u"kOrvex_Desktop_route_key"_s});
}

TEST_F(FilterPageTest, ACardTapElsewhereOpensARegisteredRouteOrHandsTheAddressOn) {
    auto *page = open<ZLVFilterPage>(u"filterpage"_s, Json{{"label", "all"}});
    ASSERT_NE(page, nullptr);
    ZLVRoutes::instance().registerRoutesWithMap({{u"tv/tvPlayer"_s, [](QWidget *context) -> QWidget * {
                                                      return new ZlvRouteTestPage(u"video"_s, context);
                                                  }}});
    ZlvPlatform::setOverrideForTesting(ZlvPlatformKind::android);
    VideoItem item;
    item.eventTarget = u"zlv://orvex/tv/tvPlayer?videoId=7&videoId=8&from=filter"_s;
    page->clickCard(item);
    ZlvRoute *route = m_navigator->currentRoute();
    EXPECT_EQ(route->name(), u"tv/tvPlayer"_s);
    EXPECT_EQ(route->arguments().json, (Json{{"videoId", "8"}, {"from", "filter"}}));
    EXPECT_TRUE(ZlvConsoleCapture::contains(
        u"uri.queryParametersAll : {\"videoId\":[\"7\",\"8\"],\"from\":[\"filter\"]}"_s));

    item.eventTarget = u"zlv://orvex/mine/vipBuy?from=filter"_s;
    page->clickCard(item);
    EXPECT_TRUE(ZlvConsoleCapture::contains(u"执行跳转---：zlv://orvex/mine/vipBuy?from=filter"_s));
    EXPECT_TRUE(posts.isEmpty());
}

TEST_F(FilterPageTest, BackOnTheDesktopPostsGoBackAndPopsOrClosesTheNativePages) {
    auto *page = open<ZLVFilterPage>(u"filterpage"_s, Json{{"label", "all"}});
    ASSERT_NE(page, nullptr);
    QToolButton *back = page->findChild<QToolButton *>(u"pageBackButton"_s);
    ASSERT_NE(back, nullptr);
    QTest::mouseClick(back, Qt::LeftButton);
    EXPECT_EQ(posts, QStringList{u"kOrvex_Desktop_part_goback"_s});
    EXPECT_EQ(bodies.front(), Json::object());
    EXPECT_EQ(m_navigator->depth(), 1);
    EXPECT_TRUE(ZlvConsoleCapture::contains(u"点击返回键"_s));

    // A page that cannot pop asks the native side, which on the desktop is the login prompt.
    posts.clear();
    ZLVFilterPage::clickBack(m_navigator->currentRoute()->page());
    EXPECT_EQ(posts, (QStringList{u"kOrvex_Desktop_part_goback"_s, u"kOrvex_Desktop_login_tip_key"_s}));
}

TEST_F(FilterPageTest, CardsAndBadges) {
    struct Case {
        QString subscript;
        QString colour;
        bool badge;
        QColor shown;
    };
    const std::vector<Case> cases = {
        {u""_s, u"#FF5722"_s, false, QColor(0xFF, 0x57, 0x22)},
        {u"独播"_s, u""_s, true, QColor(Qt::white)},
        {u"VIP"_s, u"FFAB40"_s, true, QColor(0xFF, 0xAB, 0x40)},
    };
    for (const Case &c : cases) {
        ZlvLableSearchModel model;
        model.title = u"海底小纵队"_s;
        model.subscript = c.subscript;
        model.subscriptColor = c.colour;
        const VideoItem item = VideoItem::fromModel(model);
        EXPECT_EQ(item.showSubscript, c.badge);
        EXPECT_EQ(item.subscriptColor, c.shown);
        ZLVFilterGridTile tile(item, {});
        EXPECT_EQ(tile.badge() != nullptr, c.badge);
    }
}

TEST_F(FilterPageTest, RecordsAreReadStrictlyAndWrittenInTheirKeyOrder) {
    const auto tree = zlvReadRecordList<ZlvVideoLables>(Json::parse(
        R"([{"name": "知识", "label": "知识", "sort": 2, "children": [{"name": "故事", "label": "故事",
        "sort": 1, "children": null}]}, {"name": "季播", "label": "季播", "sort": 3}])"));
    ASSERT_TRUE(tree);
    EXPECT_EQ(tree->at(0).children->at(0).name, u"故事"_s);
    EXPECT_FALSE(tree->at(0).children->at(0).children);
    EXPECT_FALSE(tree->at(1).children);
    for (const char *bad :
         {R"([{"name": "a", "label": "a"}])", R"([{"name": "a", "label": "a", "sort": 1.0}])",
          R"([{"name": "a", "label": "a", "sort": 1, "children": {}}])", R"([1])"}) {
        EXPECT_FALSE(zlvReadRecordList<ZlvVideoLables>(Json::parse(bad))) << bad;
    }
    // The tree is read to 32 levels.
    auto nested = [](int levels) {
        Json node{{"name", "x"}, {"label", "x"}, {"sort", 0}};
        for (int level = 1; level < levels; ++level)
            node = Json{{"name", "x"}, {"label", "x"}, {"sort", 0}, {"children", Json::array({node})}};
        return node;
    };
    EXPECT_TRUE(ZlvVideoLables::fromJson(nested(ZlvVideoLables::kMaxDepth)));
    EXPECT_FALSE(ZlvVideoLables::fromJson(nested(ZlvVideoLables::kMaxDepth + 1)));

    Json card = Json::object();
    for (const char *key : {"title", "subTitle", "titleColor", "subTitleColor", "bgColor", "image", "video",
                            "subscript", "subscriptColor", "eventType", "eventTarget"})
        card[key] = key;
    const auto model = ZlvLableSearchModel::fromJson(card);
    ASSERT_TRUE(model);
    EXPECT_EQ(model->toJson(), card);
    EXPECT_EQ(zlvJsonKeys(model->toJson()), zlvJsonKeys(card));
    card["video"] = nullptr;
    EXPECT_FALSE(ZlvLableSearchModel::fromJson(card));
}

// A page of 3,000 cards: tiles only near the page's view, a label tap answered, the last card
// reached by scrolling.
TEST_F(FilterPageTest, AHugePageOfCardsMakesOnlyTheTilesNearTheView) {
    // The first page only: the next pages are the service's own.
    const QByteArray &cards = zlv::test::hugeAnswer(
        "filterCards", [this] { return zlv::test::filterCards(service(), zlv::test::kPageCount); });
    // Declared JSON: the service would otherwise read over a megabyte to find the type, holding the test's
    // loop.
    service().setFault(
        kCards,
        {.status = 200, .body = cards, .contentType = QByteArrayLiteral("application/json; charset=utf-8")});
    auto *page = open<ZLVFilterPage>(u"filterpage"_s, Json{{"label", "all"}});
    ASSERT_NE(page, nullptr);
    ZLV_WAIT_FOR(page->gridView()->grid()->count() == zlv::test::kPageCount, 120000);
    ZlvVirtualList *grid = page->gridView()->grid();
    QScrollBar *scroll = page->scrollController();
    const int lines = 3 * scroll->pageStep() / ZLVFilterGridTile::kHeight + 2;
    EXPECT_LE(grid->builtCount(), lines * grid->columns());

    // To the end, as a user drags the bar: the last card shows (the next page is the service's own).
    service().clearFault(kCards);
    ZLV_WAIT_FOR((scroll->setValue(scroll->maximum()), grid->itemAt(zlv::test::kPageCount - 1) != nullptr),
                 10000);
    EXPECT_TRUE(zlv::test::shownWhole(grid->itemAt(zlv::test::kPageCount - 1), Qt::Vertical));
    EXPECT_LE(grid->builtCount(), lines * grid->columns());

    // A label tap is answered: the selection changes and asks the service again.
    ZLVFilterLabelText *sort = nullptr;
    for (ZLVFilterLabelText *text : page->labelSelector()->findChildren<ZLVFilterLabelText *>())
        if (text->text() == u"最新上线"_s)
            sort = text;
    ASSERT_NE(sort, nullptr);
    scroll->setValue(0);
    QTest::mouseClick(sort, Qt::LeftButton);
    EXPECT_EQ(page->viewModel()->selectedLabelValue(), u"最新上线"_s);
    ZLV_WAIT_FOR(service().requests(kCards).constLast().queryValue(u"order"_s) == u"createTime"_s, 10000);
}

// A row lays its names out from their measured sizes: each is the size the name's own widget asks for.
TEST_F(FilterPageTest, ANamesMeasuredSizeIsTheSizeItsTextWidgetAsksFor) {
    QWidget row;
    const QFontMetrics metrics(ZLVFilterLabelText::nameFont(row.font()));
    for (const QString &name : {u"全部"_s, u"最多播放量"_s, u"冒险 2999"_s, u"AVAWAYTo"_s, u"iiii"_s,
                                u"熊猫🐼"_s, u"a&b <b>x</b>"_s, u""_s, u"两行\n名字"_s}) {
        const ZLVFilterLabelText text(name, false, {}, &row);
        EXPECT_EQ(ZLVFilterLabelText::sizeFor(metrics, name), text.sizeHint()) << name.toStdString();
    }
}

// A label group of 3,000 labels: the names are measured over many turns of the loop, which
// answers a tap meanwhile; widgets are made only near the page's view; the last name is reached by
// scrolling, shows whole and selects as a tap.
TEST_F(FilterPageTest, AHugeLabelRowMakesOnlyTheNamesNearTheViewAndKeepsThePageAnswering) {
    // However fast the machine measures, a row just made has measured one slice of its names, and
    // measures the rest in later turns.
    {
        ZLVFilterLabelRow::setSliceTimeForTesting(std::chrono::hours(1));
        const auto restore = qScopeGuard([] { ZLVFilterLabelRow::setSliceTimeForTesting(std::nullopt); });
        auto owner = std::make_shared<VideoLabelViewItem>();
        owner->children.emplace();
        for (int i = 0; i < zlv::test::kPageCount; ++i) {
            owner->children->push_back(std::make_shared<VideoLabelViewItem>());
            owner->children->back()->name = u"冒险 "_s + QString::number(i);
        }
        ZLVFilterLabelRow made(owner, {});
        EXPECT_GT(made.measuredCount(), 0);
        EXPECT_LE(made.measuredCount(), 1000);
        ZLV_WAIT_FOR(made.isMeasured(), 10000);
    }

    // From here on a slice measures its fewest names (64 a turn) however fast the machine is: the
    // sort group below the long row then moves down by a few lines a turn as the row grows, so a
    // user scrolling to it reaches it while the row is still being measured.
    ZLVFilterLabelRow::setSliceTimeForTesting(std::chrono::milliseconds(0));
    const auto restore = qScopeGuard([] { ZLVFilterLabelRow::setSliceTimeForTesting(std::nullopt); });
    const QByteArray &tree = zlv::test::hugeAnswer(
        "filterLabels", [this] { return zlv::test::filterLabels(service(), zlv::test::kPageCount); });
    zlv::test::serveAnswer(service(), u"GET"_s, kLabels, tree);
    auto shownPage = [this]() -> ZLVFilterPage * {
        ZlvRoute *route = m_navigator->currentRoute();
        return route ? qobject_cast<ZLVFilterPage *>(route->page()) : nullptr;
    };
    auto longRow = [&shownPage]() -> ZLVFilterLabelRow * {
        if (ZLVFilterPage *page = shownPage()) {
            for (ZLVFilterLabelRow *row : page->labelSelector()->findChildren<ZLVFilterLabelRow *>())
                if (row->count() == zlv::test::kPageCount && row->isVisible())
                    return row;
        }
        return nullptr;
    };
    // Every turn of the loop looks at the long row; while it is half measured the user scrolls down
    // to the sort group, the last row of the selector, below the long one (its names are made once
    // it is near the view), and taps "最新上线" there.
    int measuredAtTap = -1;
    QTimer watch;
    watch.setInterval(0);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        ZLVFilterLabelRow *row = longRow();
        if (measuredAtTap >= 0 || !row || row->isMeasured())
            return;
        ZLVFilterPage *page = shownPage();
        QWidget *selector = page->labelSelector();
        for (ZLVFilterLabelText *text : selector->findChildren<ZLVFilterLabelText *>()) {
            if (text->text() == u"最新上线"_s && text->isVisible()) {
                measuredAtTap = row->measuredCount();
                page->scrollArea()->ensureWidgetVisible(text);
                QTest::mouseClick(text, Qt::LeftButton);
                return;
            }
        }
        ZLVFilterLabelRow *lastRow = nullptr;
        for (ZLVFilterLabelRow *each : selector->findChildren<ZLVFilterLabelRow *>()) {
            if (each->isVisible() &&
                (!lastRow || each->mapTo(selector, QPoint()).y() > lastRow->mapTo(selector, QPoint()).y()))
                lastRow = each;
        }
        if (lastRow && lastRow != row)
            page->scrollArea()->ensureWidgetVisible(lastRow);
    });
    watch.start();
    auto *page = open<ZLVFilterPage>(u"filterpage"_s, Json{{"label", "cartoon"}});
    ASSERT_NE(page, nullptr);
    // Every notification of the view model makes the rows again (the new ones measure on): the
    // sort entry's cards are the last.
    ZLV_WAIT_FOR(page->viewModel()->order() == u"createTime"_s && page->gridView()->grid()->count() == 60 &&
                     longRow() && longRow()->isMeasured(),
                 30000);
    watch.stop();
    EXPECT_GT(measuredAtTap, 0);
    EXPECT_LT(measuredAtTap, zlv::test::kPageCount);
    EXPECT_EQ(page->viewModel()->order(), u"createTime"_s);
    EXPECT_EQ(page->viewModel()->selectedLabelValue(), u"最新上线.全部"_s);

    // Names only in the lines near the view: the view and half its height on either side.
    // Names only in the lines near the view: the view and half its height on either side. (A
    // notification makes the rows again, so the row is looked up each time.)
    QWidget *viewport = page->scrollArea()->viewport();
    auto checkBuilt = [&] {
        ZLV_WAIT_FOR(longRow() && longRow()->builtCount() > 0, 10000);
        ZLVFilterLabelRow *row = longRow();
        int built = 0;
        for (int i = 0; i < row->count(); ++i) {
            if (!row->itemAt(i))
                continue;
            ++built;
            const QRect rect = row->itemRect(i);
            const int top = row->mapTo(viewport, rect.topLeft()).y();
            EXPECT_GE(top + rect.height(), -viewport->height() / 2 - rect.height()) << i;
            EXPECT_LE(top, viewport->height() * 3 / 2 + rect.height()) << i;
        }
        EXPECT_EQ(built, row->builtCount());
        EXPECT_LT(built, row->count() / 4);
    };
    checkBuilt();

    // To the last name, as a user scrolls: it is made, shows whole and is chosen by a tap.
    const int last = zlv::test::kPageCount - 1;
    ZLV_WAIT_FOR(
        longRow() &&
            (page->scrollArea()->ensureVisible(
                 0, longRow()->mapTo(page->scrollArea()->widget(), longRow()->itemRect(last).center()).y(), 0,
                 100),
             longRow()->itemAt(last) != nullptr),
        10000);
    checkBuilt();
    ZLVFilterLabelRow *row = longRow();
    ZLVFilterLabelText *lastName = row->itemAt(last);
    ASSERT_NE(lastName, nullptr);
    EXPECT_EQ(lastName->text(), u"冒险 2999"_s);
    EXPECT_TRUE(zlv::test::shownWhole(lastName, Qt::Vertical));
    EXPECT_TRUE(zlv::test::shownWhole(lastName, Qt::Horizontal));
    EXPECT_EQ(lastName->geometry(), row->itemRect(last));
    EXPECT_EQ(lastName->size(), lastName->sizeHint());
    QTest::mouseClick(lastName, Qt::LeftButton);
    EXPECT_EQ(page->viewModel()->labelText(), u",冒险 2999"_s);
    ZLV_WAIT_FOR(service().requests(kCards).constLast().queryValue(u"label"_s) == u",冒险 2999"_s, 10000);
}

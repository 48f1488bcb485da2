// The search page against the sample service: the search request and its answer's "data" text,
// the programme cards with their groups and folded episodes, the related and recommended grids,
// taps that open videos, and the search records.
#include "app/pages/search/model/program.h"
#include "app/pages/search/model/searchmodel.h"
#include "app/pages/search/model/zlvsearchrecommendmodel.h"
#include "app/pages/search/ui/zlvsearchanthologycell.h"
#include "app/pages/search/ui/zlvsearchgridcard.h"
#include "app/pages/search/ui/zlvsearchgridview.h"
#include "app/pages/search/ui/zlvsearchpage.h"
#include "app/pages/search/ui/zlvsearchprogramitemwidget.h"
#include "app/pages/search/viewmodel/searchgridviewviewmodel.h"
#include "app/pages/search/viewmodel/zlvsearchprogramviewmodel.h"
#include "app/pages/search/viewmodel/zlvsearchviewmodel.h"
#include "platform/core/zlvjson.h"
#include "platform/ui/zlvfitgrid.h"
#include "platform/ui/zlvnetworkimage.h"
#include "platform/ui/zlvvirtuallist.h"
#include "tests/app/browsetestfixture.h"
#include "tests/support/zlvhugeanswer.h"
#include "tests/support/zlvjsonkeys.h"

#include <QLayoutItem>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using Json = ZlvJson;

namespace {
const QString kGlobalSearch = u"/search/global/search"_s;
const QString kGlobalRecommend = u"/search/global/recommend"_s;
const QString kProgramKind = u"4f235f1c60249c3aeee54f35191be858"_s;

// Builds one episode record whose id and title carry its number: 3 gives "v3" and "第3集". It leaves
// out "episode", "duration" and "year", which the records test relies on to see their defaults.
Json video(int episode, const char *videoType = "COMMON") {
    return Json{{"itemId", "v" + std::to_string(episode)},
                {"title", "第" + std::to_string(episode) + "集"},
                {"descript", ""},
                {"alyUrl", ""},
                {"alyId", ""},
                {"createTime", "2026-03-01 10:00:00"},
                {"markSort", episode},
                {"videoType", videoType},
                {"skipType", kProgramKind.toStdString()}};
}

// Builds a programme with a single group of episodes numbered from 1. With 0 episodes the group is
// still there but empty, which is not the same as a programme without groups. There is no "videos"
// key at the top level; the records test expects it to be written back as null.
Json program(int episodes) {
    Json group{{"groupName", "全集"}, {"markSort", 1}, {"videos", Json::array()}};
    for (int episode = 1; episode <= episodes; ++episode)
        group["videos"].push_back(video(episode));
    return Json{{"programName", "海底小纵队"},
                {"title", "海底小纵队"},
                {"description", ""},
                {"imageUrl", ""},
                {"groups", Json::array({group})},
                {"type", "program"},
                {"skipType", kProgramKind.toStdString()},
                {"itemId", "p1"}};
}

// Puts `data` at body.result[0].data exactly as given. The page reads a text there, so callers
// pass dataText() for a readable answer and a bare object to see it refused.
Json answerWithData(const Json &data) {
    return Json{{"body", {{"result", Json::array({Json{{"type", "program"}, {"data", data}}})}}}};
}

// Captured lines add up over a test, so callers take this count before an action and wait for it
// to grow, rather than looking for the line itself.
qsizetype consoleCount(const QString &part) {
    return ZlvConsoleCapture::lines().filter(part).size();
}

// The reader drops the first and last unit of the text before decoding it. Wrapping the model in a
// one-element array gives those two units away as brackets: "[{...}]" is read as "{...}".
std::string dataText(const Json &model) {
    return Json::array({model}).dump();
}

// The episode cells a card has made (a cell that drops out is hidden until it goes).
QList<ZLVSearchAnthologyCell *> madeCells(const ZLVSearchProgramItemWidget *card) {
    QList<ZLVSearchAnthologyCell *> made;
    for (ZLVSearchAnthologyCell *cell : card->findChildren<ZLVSearchAnthologyCell *>()) {
        // isHidden looks at the cell's own state and not at its ancestors', so a cell scrolled out
        // of view still counts as made.
        if (!cell->isHidden())
            made << cell;
    }
    return made;
}

// Looks a cell up by its episode number. The result is null while that episode's cell is not made,
// which is normal for a long group far from the view, so callers test it before using it.
ZLVSearchAnthologyCell *cellNumbered(const ZLVSearchProgramItemWidget *card, int number) {
    for (ZLVSearchAnthologyCell *cell : madeCells(card)) {
        if (cell->number() == number)
            return cell;
    }
    return nullptr;
}
} // namespace

// Runs the search page in a navigator against the sample service. Tests open the page through
// openSearch, script its answers through answerSearchWith, and read what a tap sent from `posts`
// and `bodies`.
class SearchPageTest : public BrowseTest {
protected:
    void SetUp() override {
        BrowseTest::SetUp();
        startNavigator(
            {{u"/search"_s, [](QWidget *context) -> QWidget * { return new ZLVSearchPage(context); }}});
    }
    // The search page of `arguments` once its first result shows (a huge answer takes longer).
    ZLVSearchPage *openSearch(const ZlvRouteArguments &arguments, int waitMs = 10000) {
        auto *page = open<ZLVSearchPage>(u"/search"_s, arguments);
        // An ASSERT cannot be used in a function that returns a value, so a failure here is
        // recorded and the null page handed back; callers assert on it themselves.
        EXPECT_NE(page, nullptr);
        if (page) {
            // A timeout is recorded as a failure but the page is still returned, and its
            // gridView() may then be null.
            EXPECT_TRUE(QTest::qWaitFor([&] { return page->gridView() != nullptr; }, waitMs));
        }
        return page;
    }
    // Answers the search with `data` as the "data" value of the first result.
    void answerSearchWith(const Json &data) {
        // The handler runs after this function has returned, so it holds its own copy of `data`.
        // It gives back what stands inside "body", while resultOf() is handed the answer with
        // "body" around it.
        service().addFirstBaseRoute(
            kGlobalSearch, [data](const ZlvSampleRequest &) { return answerWithData(data)["body"]; });
    }
};

// Opens the page without a text, with an empty one and with a real one, and checks the single
// request each opening sends.
TEST_F(SearchPageTest, TheRouteTextOrZelvoIsSearchedWithTheThreeParameters) {
    struct Case {
        ZlvRouteArguments arguments;
        std::string content;
    };
    const std::vector<Case> cases = {
        {ZlvRouteArguments(), "Zelvo"},
        {Json{{"searchText", ""}}, "Zelvo"},
        {Json{{"searchText", "恐龙"}}, "恐龙"},
    };
    for (const Case &c : cases) {
        // Forgets the previous case's request, so that the count of one below belongs to this
        // opening alone.
        service().clearRequests();
        ZLVSearchPage *page = openSearch(c.arguments);
        ASSERT_NE(page, nullptr);
        const auto requests = service().requests(kGlobalSearch);
        ASSERT_EQ(requests.size(), 1);
        const Json &body = requests[0].json;
        // The expected list is not alphabetical: it fixes the order in which the keys are written
        // as well as their names, and an extra key fails too.
        EXPECT_EQ(zlvJsonKeys(body), (std::vector<std::string>{"content", "sortOrder", "searchType"}));
        EXPECT_EQ(body["content"], c.content);
        // JSON numbers compare by value, so 0.0 would also equal 0; the type needs a check of its
        // own.
        EXPECT_TRUE(body["sortOrder"].is_number_integer());
        EXPECT_EQ(body["sortOrder"], 0);
        EXPECT_EQ(body["searchType"], "program");
        // The field starts empty whatever was searched.
        EXPECT_TRUE(page->searchField()->text().isEmpty());
        EXPECT_EQ(page->searchField()->placeholderText(), u"输入搜索内容"_s);
    }
}

// Feeds whole answers straight to resultOf(), without a page. A good one gives a model; a wrong
// shape at any of the levels tried gives an empty optional.
TEST_F(SearchPageTest, TheDataTextIsTrimmedOfItsFirstAndLastUnitThenDecoded) {
    const Json model = Json::parse(R"({"totalCount": 1, "videoCount": 0, "programs": [], "videos": []})");
    struct Case {
        const char *what;
        Json answer;
        bool read;
    };
    // One bad video deep inside an otherwise good programme is enough to make the whole result
    // unreadable.
    Json noVideoType = program(1);
    noVideoType["groups"][0]["videos"][0].erase("videoType");
    // What is left after trimming decides each case. "x{...}y" leaves the object, so the two
    // dropped units need not be brackets. "[]" leaves nothing to decode. A bare "{...}" loses its
    // own braces. "[[1]]" leaves "[1]", which is valid JSON but not an object.
    const std::vector<Case> cases = {
        {"a one-element array", answerWithData(dataText(model)), true},
        {"any first and last unit", answerWithData("x" + model.dump() + "y"), true},
        {"two units", answerWithData("[]"), false},
        {"one unit", answerWithData("["), false},
        {"an object cut open", answerWithData(model.dump()), false},
        {"an array inside", answerWithData("[[1]]"), false},
        {"data not a text", answerWithData(model), false},
        {"no result", Json{{"body", Json::object()}}, false},
        {"an empty result", Json{{"body", {{"result", Json::array()}}}}, false},
        {"no body", Json::object(), false},
        {"a video without videoType",
         answerWithData(dataText(Json{{"totalCount", 1},
                                      {"videoCount", 0},
                                      {"programs", Json::array({noVideoType})},
                                      {"videos", Json::array()}})),
         false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<SearchModel> result = ZLVSearchViewModel::resultOf(c.answer);
        EXPECT_EQ(result.has_value(), c.read);
        // The value is looked at only where a model was read; the refused cases have none.
        if (result) {
            EXPECT_EQ(result->totalCount, 1);
        }
    }
}

TEST_F(SearchPageTest, AnUnreadableAnswerKeepsThePageAsItWas) {
    ZLVSearchPage *page = openSearch(Json{{"searchText", "Zelvo"}});
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->programCards().size(), 3);
    // A copy of the model, not a reference to it, so that the comparison below is with the state
    // before the unreadable answers.
    const SearchModel before = *page->viewModel()->searchModel();
    // The first text decodes to an object that lacks the other keys; the second is no JSON once
    // its brackets are gone.
    for (const Json &data : {Json("[{\"totalCount\": 1}]"), Json("[not json]"), Json("")}) {
        answerSearchWith(data);
        // Made anew for each answer and after the page has loaded, so it counts the notifications
        // of this search alone.
        QSignalSpy changed(page->viewModel(), &ZlvChangeNotifier::changed);
        const qsizetype sent = service().requests(kGlobalSearch).size();
        const qsizetype failures = consoleCount(u"搜索结果无法读取"_s);
        page->searchField()->setText(u"恐龙"_s);
        QTest::keyClick(page->searchField(), Qt::Key_Return);
        // A refused answer changes nothing on the page that could be waited for, so the logged
        // line is the sign that it has arrived.
        ZLV_WAIT_FOR(consoleCount(u"搜索结果无法读取"_s) > failures, 10000);
        // Exactly one more request: an unreadable answer is not asked for again.
        EXPECT_EQ(service().requests(kGlobalSearch).size(), sent + 1);
        EXPECT_EQ(changed.count(), 0);
        EXPECT_EQ(*page->viewModel()->searchModel(), before);
        EXPECT_EQ(page->programCards().size(), 3);
    }
}

// Recommendations are asked for once per page, while programmes and related videos change with
// each search.
TEST_F(SearchPageTest, ASecondSearchReplacesTheCardsAndAsksForNoNewRecommendations) {
    ZLVSearchPage *page = openSearch(Json{{"searchText", "Zelvo"}});
    ASSERT_NE(page, nullptr);
    // Recommendations come from a request of their own and may arrive after the result that
    // openSearch waited for.
    ZLV_WAIT_FOR(page->gridView()->likeGrid()->count() == 6, 10000);
    EXPECT_EQ(page->gridView()->relationGrid()->count(), 5);
    // Kept to show further down that the second result fills the same grid widget instead of
    // building another.
    ZLVSearchGridView *grid = page->gridView();

    page->searchField()->setText(u"恐龙"_s);
    QTest::keyClick(page->searchField(), Qt::Key_Return);
    // Until the answer comes the previous cards stay.
    EXPECT_EQ(page->programCards().size(), 3);
    ZLV_WAIT_FOR(page->programCards().size() == 4, 10000);
    // The sample's first search gave 3 programmes and this one gives 4, so the count told the new
    // result from the old; the name confirms which one it is.
    EXPECT_EQ(page->programCards().front()->viewModel().programName, u"恐龙大冒险"_s);
    EXPECT_EQ(page->gridView(), grid);
    EXPECT_EQ(grid->relationGrid()->count(), 1);
    EXPECT_EQ(grid->likeGrid()->count(), 6);
    EXPECT_EQ(service().requests(kGlobalRecommend).size(), 1);
    EXPECT_EQ(service().requests(kGlobalRecommend)[0].json, (Json{{"searchType", "program"}}));

    // A text the service does not know: no programme, the grids stay.
    page->searchField()->setText(QString());
    QTest::keyClick(page->searchField(), Qt::Key_Return);
    ZLV_WAIT_FOR(page->programCards().isEmpty(), 10000);
    EXPECT_EQ(service().requests(kGlobalSearch).back().json["content"], "");
    EXPECT_EQ(grid->relationGrid()->count(), 0);
    // With no related card the grid part is 0 high. The model adds 20 to that and the box another
    // 20, which leaves 40.
    EXPECT_EQ(grid->relationBox()->height(), 40);
}

// Works on the view model alone, without a page. Cells stand ten to a row and a row counts 74: 11
// episodes take 2 rows, 148, and 35 unfolded take 4 rows, 296.
TEST_F(SearchPageTest, EpisodesFoldFromTwentyAndUnfoldInRowsOfTen) {
    struct Case {
        int episodes;
        int shown;
        bool expand;
        int height;
        int unfoldedShown;
        int unfoldedHeight;
    };
    // The limit is 20 itself: 19 episodes show in full without a button, while 20 already get one
    // although unfolding adds no episode. A folded group counts 20 places, so 35 episodes stay at
    // two rows until unfolded.
    const std::vector<Case> cases = {
        {0, 0, false, 0, 0, 0},        {10, 10, false, 74, 10, 74},  {11, 11, false, 148, 11, 148},
        {19, 19, false, 148, 19, 148}, {20, 20, true, 148, 20, 148}, {35, 20, true, 148, 35, 296},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.episodes);
        const auto record = Program::fromJson(program(c.episodes));
        ASSERT_TRUE(record);
        ZLVSearchProgramViewModel model(*record);
        EXPECT_EQ(model.showAnthologyCount, c.shown);
        EXPECT_EQ(model.isShowExpand, c.expand);
        EXPECT_EQ(model.anthologyHeight, c.height);
        // Also called where there is nothing to unfold; the count and height must then stay as
        // they were.
        model.clickExpandButton();
        EXPECT_EQ(model.showAnthologyCount, c.unfoldedShown);
        EXPECT_FALSE(model.isShowExpand);
        EXPECT_EQ(model.anthologyHeight, c.unfoldedHeight);
        // Choosing a group folds it again.
        model.clickGroupButton(0);
        EXPECT_EQ(model.showAnthologyCount, c.shown);
    }
    // A programme without groups: no cell, a card 150 high.
    Json none = program(0);
    // Removes the groups altogether; program(0) still has one, only empty.
    none["groups"] = Json::array();
    ZLVSearchProgramViewModel empty(*Program::fromJson(none));
    EXPECT_EQ(empty.showAnthologyCount, 0);
    // 150 is the card without episodes. The rows come on top: two rows give 150 + 148 = 298, the
    // height of the folded card in the next test.
    EXPECT_EQ(empty.cardHeight(), 150);
}

// The expand button takes the last of the 20 folded places, which leaves 19 for episodes: index 18
// holds episode 19 and index 19 the button.
TEST_F(SearchPageTest, TheThirtyFiveEpisodeCardShowsNineteenCellsAndUnfoldsToFourRows) {
    ZLVSearchPage *page = openSearch(Json{{"searchText", "Zelvo"}});
    ASSERT_NE(page, nullptr);
    ZLVSearchProgramItemWidget *card = page->programCards().front();
    EXPECT_EQ(card->groupButtons().size(), 2);
    EXPECT_EQ(card->anthologyGrid()->count(), 20);
    ASSERT_NE(card->expandButton(), nullptr);
    EXPECT_EQ(card->anthologyGrid()->itemAt(19), card->expandButton());
    EXPECT_EQ(qobject_cast<ZLVSearchAnthologyCell *>(card->anthologyGrid()->itemAt(18))->number(), 19);
    EXPECT_EQ(card->height(), 298);
    // Episode 1 of the sample is an exclusive: its cell shows the tag; episode 2 is a common one.
    EXPECT_EQ(qobject_cast<ZLVSearchAnthologyCell *>(card->anthologyGrid()->itemAt(0))->tagText(), u"独播"_s);
    EXPECT_EQ(qobject_cast<ZLVSearchAnthologyCell *>(card->anthologyGrid()->itemAt(1))->tagText(), QString());

    QTest::mouseClick(card->expandButton(), Qt::LeftButton);
    ZLV_WAIT_FOR(card->anthologyGrid()->count() == 35, 5000);
    EXPECT_EQ(card->expandButton(), nullptr);
    // Four rows of 74 on top of 150 make 446.
    EXPECT_EQ(card->height(), 446);
    // The card has its new height at once, but its grid is stretched by a later layout pass. Four
    // rows of 54 with three gaps of 5 need at least 231.
    ZLV_WAIT_FOR(card->anthologyGrid()->height() >= 4 * 54 + 3 * 5, 5000);

    // The second group, the extras, folds nothing: 7 cells in one row.
    QTest::mouseClick(card->groupButtons()[1], Qt::LeftButton);
    // The switch of group is checked without waiting: the count and the height must be right as
    // soon as the click returns. One row gives 150 + 74 = 224.
    EXPECT_EQ(card->anthologyGrid()->count(), 7);
    EXPECT_EQ(card->height(), 224);
}

// Taps six things in a fixed order and then compares the messages one by one, so a tap added in
// between shifts the indexes of all checks after it.
TEST_F(SearchPageTest, TapsOpenTheEpisodeTheProgrammeAndTheGridCards) {
    ZLVSearchPage *page = openSearch(Json{{"searchText", "Zelvo"}});
    ASSERT_NE(page, nullptr);
    // The recommended grid is tapped below, so its cards must have arrived first.
    ZLV_WAIT_FOR(page->gridView()->likeGrid()->count() == 6, 10000);
    ZLVSearchProgramItemWidget *card = page->programCards().front();

    QTest::mouseClick(card->anthologyGrid()->itemAt(2), Qt::LeftButton);
    QTest::mouseClick(card->playButton(), Qt::LeftButton);
    QTest::mouseClick(card->picture(), Qt::LeftButton);
    // The knowledge programme opens by "itemId".
    QTest::mouseClick(page->programCards()[2]->playButton(), Qt::LeftButton);
    // The click goes to a child widget of the card, as a user's would, and must still be answered
    // for the whole card.
    auto tapCard = [](ZlvVirtualList *grid, int index) {
        QWidget *cardWidget = grid->itemAt(index);
        QTest::mouseClick(cardWidget->findChild<QWidget *>(), Qt::LeftButton);
    };
    tapCard(page->gridView()->relationGrid(), 2);
    tapCard(page->gridView()->likeGrid(), 2);
    // All six messages have the same name; what was opened can be told only from the bodies.
    EXPECT_EQ(posts, QStringList(6, u"kOrvex_Desktop_route_key"_s));
    ASSERT_EQ(bodies.size(), 6u);
    EXPECT_EQ(bodies[0], (Json{{"videoId", "1682473291100003"}}));
    EXPECT_EQ(bodies[1], (Json{{"videoId", "1682473291100001"}}));
    // The picture opens the same video as the play button, the programme's first episode.
    EXPECT_EQ(bodies[2], bodies[1]);
    EXPECT_EQ(bodies[3], (Json{{"itemId", "1682473292000030"}}));
    // The related card is opened by "videoId" and the recommended one by "itemId".
    EXPECT_EQ(bodies[4], (Json{{"videoId", "1682473292000001"}}));
    EXPECT_EQ(bodies[5], (Json{{"itemId", "1682473294000002"}}));
}

// Checks the height formula first, then the sample's boxes, then boxes of scripted answers with 0
// to 7 cards.
TEST_F(SearchPageTest, GridBoxesFollowTheirCardCounts) {
    // Rows of three 180 px cards, 5 px apart: 28 cards take ten rows and nine gaps.
    for (const auto &[cards, height] : std::vector<std::pair<std::size_t, double>>{
             {0, 0}, {1, 180}, {3, 180}, {4, 365}, {6, 365}, {28, 1845}}) {
        SCOPED_TRACE(cards);
        EXPECT_EQ(SearchGridViewViewModel::gridHeight(cards), height);
    }
    ZLVSearchPage *page = openSearch(Json{{"searchText", "Zelvo"}});
    ASSERT_NE(page, nullptr);
    ZLVSearchGridView *grid = page->gridView();
    ZLV_WAIT_FOR(grid->likeGrid()->count() == 6, 10000);
    // 5 related: 2 rows; 6 recommended: 2 rows, each box holding the spacing between its rows.
    EXPECT_EQ(grid->viewModel()->relationHeight(), 385);
    EXPECT_EQ(grid->relationBox()->height(), 405);
    EXPECT_EQ(grid->viewModel()->likeHeight(), 365);
    EXPECT_EQ(grid->likeBox()->height(), 365);
    // The boxes have their heights already; the grids inside get theirs from a layout pass, so
    // they are waited for.
    ZLV_WAIT_FOR(grid->likeGrid()->height() == 365, 5000);
    ZLV_WAIT_FOR(grid->relationGrid()->height() == 365, 5000);
    m_navigator->pop();

    struct Case {
        int cards;
        double relationHeight;
        double likeHeight;
    };
    // Three cards a row, 180 each and 5 apart; the related grid has 20 more.
    for (const Case &c :
         std::vector<Case>{{0, 20, 0}, {1, 200, 180}, {3, 200, 180}, {4, 385, 365}, {7, 570, 550}}) {
        SCOPED_TRACE(c.cards);
        Json videos = Json::array();
        for (int n = 1; n <= c.cards; ++n)
            videos.push_back(video(n));
        answerSearchWith(dataText(Json{{"totalCount", c.cards},
                                       {"videoCount", c.cards},
                                       {"programs", Json::array()},
                                       {"videos", videos}}));
        service().addFirstBaseRoute(kGlobalRecommend, [videos](const ZlvSampleRequest &) {
            // The recommendations are a text too, but nothing is trimmed from it: the array's own
            // brackets belong to the value, unlike in the search answer.
            return Json{{"data", videos.dump()}};
        });
        // Requests of the earlier passes are still counted, so the wait below is for one more than
        // now.
        const qsizetype asked = service().requests(kGlobalRecommend).size();
        ZLVSearchPage *scripted = openSearch(Json{{"searchText", "Zelvo"}});
        ASSERT_NE(scripted, nullptr);
        SearchGridViewViewModel *model = scripted->gridView()->viewModel();
        // The item count alone would not do: with 0 cards the list is empty before the page has
        // asked for anything. The request count makes sure it has.
        ZLV_WAIT_FOR(service().requests(kGlobalRecommend).size() == asked + 1 &&
                         model->likeItems().size() == std::size_t(c.cards),
                     10000);
        ZLV_WAIT_FOR(model->relationItems().size() == std::size_t(c.cards), 10000);
        EXPECT_EQ(model->relationHeight(), c.relationHeight);
        EXPECT_EQ(model->likeHeight(), c.likeHeight);
        m_navigator->pop();
    }
}

// Four answers that cannot be read: an object in place of the array, an item lacking most keys, a
// number in place of the text, and no "data" at all.
TEST_F(SearchPageTest, AnUnreadableRecommendationLeavesItsGridEmpty) {
    for (const Json &body :
         {Json{{"data", "{}"}}, Json{{"data", "[{\"itemId\": \"1\"}]"}}, Json{{"data", 1}}, Json::object()}) {
        SCOPED_TRACE(body.dump());
        service().addFirstBaseRoute(kGlobalRecommend, [body](const ZlvSampleRequest &) { return body; });
        const qsizetype failures = consoleCount(u"推荐数据无法读取"_s);
        ZLVSearchPage *page = openSearch(Json{{"searchText", "儿歌"}});
        ASSERT_NE(page, nullptr);
        // An empty grid looks the same before the answer and after a refused one, so the logged
        // line has to come first.
        ZLV_WAIT_FOR(consoleCount(u"推荐数据无法读取"_s) > failures, 10000);
        EXPECT_TRUE(page->gridView()->viewModel()->likeItems().empty());
        EXPECT_EQ(page->gridView()->likeBox()->height(), 0);
    }
}

TEST_F(SearchPageTest, BackIsTheFilterPagesBackControl) {
    // Opened without openSearch's wait, since the back button needs no search result.
    ZLVSearchPage *page = open<ZLVSearchPage>(u"/search"_s, Json{{"searchText", "Zelvo"}});
    ASSERT_NE(page, nullptr);
    QTest::mouseClick(page->findChild<QWidget *>(u"pageBackButton"_s), Qt::LeftButton);
    EXPECT_EQ(posts, QStringList{u"kOrvex_Desktop_part_goback"_s});
    EXPECT_EQ(m_navigator->depth(), 1);
}

// Covers the three records in turn: a video is strict about its required keys, a programme keeps
// its "videos" undecoded, and a recommendation accepts looser values.
TEST_F(SearchPageTest, RecordsDefaultTheirOptionalKeysAndWriteTheirKeysInOrder) {
    Json json = video(3);
    const auto read = Video::fromJson(json);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->episode, 0);
    EXPECT_EQ(read->duration, QString());
    EXPECT_EQ(read->year, QString());
    // All twelve keys are written, the three defaulted ones included, in this fixed order.
    EXPECT_EQ(zlvJsonKeys(read->toJson()),
              (std::vector<std::string>{"itemId", "title", "descript", "alyUrl", "alyId", "createTime",
                                        "markSort", "episode", "duration", "year", "videoType", "skipType"}));
    EXPECT_EQ(Video::fromJson(read->toJson()), read);
    for (const char *key : {"createTime", "markSort", "skipType"}) {
        Json broken = json;
        // Each round breaks one key in a fresh copy. "markSort" gets 1.5, a number but not a whole
        // one; the other two get null.
        broken[key] = key == std::string("markSort") ? Json(1.5) : Json(nullptr);
        EXPECT_FALSE(Video::fromJson(broken)) << key;
    }
    json["createTime"] = "not a date";
    EXPECT_FALSE(Video::fromJson(json));

    // A programme holds its "videos" as it came.
    Json record = program(2);
    // Neither 1 nor "x" is a video, so this array survives only if it is held without being
    // decoded.
    record["videos"] = Json::array({1, "x"});
    const auto held = Program::fromJson(record);
    ASSERT_TRUE(held);
    EXPECT_EQ(held->toJson()["videos"], record["videos"]);
    EXPECT_EQ(Program::fromJson(program(1))->toJson()["videos"], nullptr);

    // A number as "createTime", null as "episode" and an array as "videoType" are accepted here,
    // and "duration" is missing.
    const Json recommend =
        Json::parse(R"({"itemId": "1", "title": "t", "descript": "d", "alyUrl": "u", "alyId": "a",
        "createTime": 5, "markSort": 1, "episode": null, "year": "2026", "videoType": ["x"], "skipType": "s"})");
    const auto model = ZlvSearchRecommendModel::fromJson(recommend);
    ASSERT_TRUE(model);
    EXPECT_EQ(model->toJson()["videoType"], recommend["videoType"]);
    EXPECT_EQ(model->toJson()["duration"], nullptr);
    // The input has eleven keys; the missing "duration" is written as null and makes twelve.
    EXPECT_EQ(zlvJsonKeys(model->toJson()).size(), 12u);
}

// Two searches in flight: the later one's answer comes first and stays; the earlier one's, coming
// last, is dropped.
TEST_F(SearchPageTest, AnAnswerToAnEarlierSearchNeverReplacesTheLaterOne) {
    ZLVSearchPage *page = openSearch(Json{{"searchText", "Zelvo"}});
    ASSERT_NE(page, nullptr);
    ZLV_WAIT_FOR(page->programCards().size() == 3, 10000);
    // Holds the answers back at the service, so that the test decides in which order they reach
    // the page.
    service().setFault(kGlobalSearch, {.hold = true});
    for (const QString &text : {u"恐龙"_s, u"熊猫"_s}) {
        page->searchField()->setText(text);
        QTest::keyClick(page->searchField(), Qt::Key_Return);
    }
    ZLV_WAIT_FOR(service().heldCount(kGlobalSearch) == 2, 10000);
    // Ends the holding for new requests; the two already held stay until they are released below.
    service().clearFault(kGlobalSearch);
    // The name of the single card shown, or an empty text for any other number of cards, as with
    // the three of the first search.
    const auto shownName = [page] {
        return page->programCards().size() == 1 ? page->programCards().front()->viewModel().programName
                                                : QString();
    };
    // The held answers go in the order the service got the two requests, which is either.
    const auto received = service().requests(kGlobalSearch);
    // The index of the later search among the two held answers: 1 if the service received it last,
    // otherwise 0.
    const qsizetype later = received.back().json["content"] == "熊猫" ? 1 : 0;
    ASSERT_TRUE(service().releaseHeld(kGlobalSearch, later));
    ZLV_WAIT_FOR(shownName() == u"熊猫宝宝的一天"_s, 10000);
    const qsizetype dropped = consoleCount(u"丢弃过期的搜索结果"_s);
    ASSERT_TRUE(service().releaseHeld(kGlobalSearch));
    // Waits for either outcome, the stale answer dropped or wrongly shown, so that a wrong one
    // ends the wait at once and is reported by the check below.
    ZLV_WAIT_FOR(consoleCount(u"丢弃过期的搜索结果"_s) > dropped || shownName() != u"熊猫宝宝的一天"_s,
                 10000);
    EXPECT_EQ(shownName(), u"熊猫宝宝的一天"_s);
}

// 3,000 programmes, then (searched again from the title field) 9,000 related videos, whose grid of
// three across is taller than the toolkit lets an aligned layout item be: cards only near the
// page's view, a tap answered, the last of each list reached by scrolling.
TEST_F(SearchPageTest, HugeResultsMakeOnlyTheCardsNearTheView) {
    const auto answer = [](const char *name, int programs, int videos) -> const QByteArray & {
        return zlv::test::hugeAnswer(name, [=] { return zlv::test::searchResult(programs, videos); });
    };
    const int programmeCount = zlv::test::kPageCount;
    const int videoCount = 9000;
    zlv::test::serveAnswer(service(), u"POST"_s, kGlobalSearch, answer("searchPrograms", programmeCount, 3));
    // Opened without openSearch's short wait: the first result is the long one.
    auto *page = open<ZLVSearchPage>(u"/search"_s, Json{{"searchText", "Zelvo"}});
    ASSERT_NE(page, nullptr);
    ZLV_WAIT_FOR(page->programList()->count() == programmeCount && page->gridView(), 120000);
    QScrollBar *bar = page->scrollArea()->verticalScrollBar();
    const int view = page->scrollArea()->viewport()->height();
    ZlvVirtualList *programs = page->programList();
    const int card = programs->itemRect(0).height();
    // Within the view and about one more on either side.
    EXPECT_LE(programs->builtCount(), 3 * view / card + 2);

    // The first programme's button is answered.
    posts.clear();
    QTest::mouseClick(page->programCards().front()->playButton(), Qt::LeftButton);
    EXPECT_EQ(posts, QStringList{u"kOrvex_Desktop_route_key"_s});

    // Dragged to a list's last card (again while the column is still being laid out): it shows whole.
    QWidget *content = page->scrollArea()->widget();
    // Works out the position and scrolls again at each call, because offsets can still move while
    // the column is laid out. It is meant to be polled, not called once.
    const auto lastShown = [&](ZlvVirtualList *list) {
        const int last = list->count() - 1;
        bar->setValue(list->mapTo(content, QPoint()).y() + list->offsetOf(last));
        return zlv::test::shownWhole(list->itemAt(last), Qt::Vertical);
    };
    ZLV_WAIT_FOR(lastShown(programs), 10000);
    EXPECT_LE(programs->builtCount(), 3 * view / card + 2);

    zlv::test::serveAnswer(service(), u"POST"_s, kGlobalSearch, answer("searchVideos", 0, videoCount));
    page->searchField()->setText(u"两只老虎"_s);
    QTest::keyClick(page->searchField(), Qt::Key_Return);
    ZlvVirtualList *related = page->gridView()->relationGrid();
    // Both counts are checked: the new result has related videos and no programmes, so the old
    // cards must be gone too.
    ZLV_WAIT_FOR(related->count() == videoCount && programs->count() == 0, 120000);
    ZLV_WAIT_FOR(related->height() == related->contentLength(related->width()), 10000);
    // 9,000 cards make 3,000 rows: 3,000 x 180 + 2,999 x 5 = 554,995, past the toolkit's limit of
    // 524,287. Fewer videos could leave the test without its point.
    ASSERT_GT(related->height(), QLAYOUTSIZE_MAX);
    // At the end of the page (the related box's own height decides how much of the grid shows).
    ZLV_WAIT_FOR((bar->setValue(bar->maximum()), related->builtCount() > 0), 10000);
    EXPECT_GT(related->builtCount(), 0);
    // Three cards to a row, times the rows that fit three views, plus two rows cut at the edges.
    EXPECT_LE(related->builtCount(), 3 * (3 * view / SearchGridViewViewModel::kCardHeight + 2));
    ZLV_WAIT_FOR(lastShown(related), 10000);
    EXPECT_LE(related->builtCount(), 3 * (3 * view / SearchGridViewViewModel::kCardHeight + 2));
}

// A programme of 3,000 episodes, unfolded: its grid makes only the cells near the page's view, a
// cell opens its episode, and the last cell is reached by scrolling.
TEST_F(SearchPageTest, AHugeUnfoldedGroupMakesOnlyTheCellsNearTheView) {
    const int count = zlv::test::kPageCount;
    zlv::test::serveAnswer(
        service(), u"POST"_s, kGlobalSearch,
        zlv::test::hugeAnswer("searchEpisodes", [count] { return zlv::test::searchResult(1, 3, count); }));
    ZLVSearchPage *page = openSearch(Json{{"searchText", "Zelvo"}}, 60000);
    ASSERT_NE(page, nullptr);
    ZLV_WAIT_FOR(page->programCards().size() == 1, 60000);
    ZLVSearchProgramItemWidget *card = page->programCards().front();
    ZLV_WAIT_FOR(card->expandButton() && card->expandButton()->isVisible(), 10000);
    QTest::mouseClick(card->expandButton(), Qt::LeftButton);
    ZLV_WAIT_FOR(card->height() == ZLVSearchProgramItemWidget::heightFor(card->viewModel()) &&
                     card->viewModel().showAnthologyCount == count,
                 10000);

    const auto cells = [card] { return madeCells(card); };
    // Takes the name of the helper above with the card filled in; the leading :: is needed to
    // reach that helper from inside its namesake.
    const auto cellNumbered = [card](int number) { return ::cellNumbered(card, number); };
    // Rows of ten cells 54 high, 5 apart: the rows within the view and about a view on either side.
    QScrollBar *bar = page->scrollArea()->verticalScrollBar();
    const int view = page->scrollArea()->viewport()->height();
    // 59 is a row of 54 and its gap of 5. A view 800 high allows 2400 / 59 = 40 rows plus 2, so
    // 420 cells of the 3,000.
    const auto fewEnough = [&] { return cells().size() <= 10 * (3 * view / 59 + 2); };
    // A cell may be made and yet lie outside the view; its visible region tells whether a click
    // could reach it.
    ZLV_WAIT_FOR(cellNumbered(3) && !cellNumbered(3)->visibleRegion().isEmpty(), 10000);
    EXPECT_TRUE(fewEnough()) << cells().size();

    posts.clear();
    bodies.clear();
    QTest::mouseClick(cellNumbered(3), Qt::LeftButton);
    EXPECT_EQ(posts, QStringList{u"kOrvex_Desktop_route_key"_s});
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_EQ(bodies[0], (Json{{"videoId", "v-episode 3"}}));

    // Down to the grid's last row.
    QWidget *grid = card->anthologyGrid();
    // 300 rows of 59, less the gap that the last row does not have: 17,695.
    ZLV_WAIT_FOR(grid->height() == count / 10 * 59 - 5, 10000)
        << " " << grid->height() << " " << card->height();
    // The top of the last row in the scrolled content's coordinates: the grid's bottom edge less
    // one cell height.
    const int lastRow = grid->mapTo(page->scrollArea()->widget(), QPoint(0, grid->height())).y() - 54;
    const auto lastShown = [&] {
        // Aims the last row at the middle of the view; the bar stops at its end if the page does
        // not reach that far.
        bar->setValue(lastRow - view / 2);
        return cellNumbered(count) && !cellNumbered(count)->visibleRegion().isEmpty();
    };
    ZLV_WAIT_FOR(lastShown(), 10000);
    EXPECT_TRUE(fewEnough()) << cells().size();
}

// A card fed a group of 90,000 episodes, unfolded: rows of ten, taller than the toolkit lets an
// aligned layout item be, so the card's own layout must not cut its grid off there; the grid is as
// tall as its rows and its last row is reached.
TEST(SearchProgramCardTest, AnUnfoldedGroupPastTheLayoutLimitReachesItsLastRow) {
    const int count = 90000;
    // The leading :: calls the helper function, which the variable of the same name hides from
    // here on.
    std::optional<Program> program = Program::fromJson(::program(1));
    ASSERT_TRUE(program);
    // A copy, since the assign below replaces the very list this video stands in.
    const Video sample = program->groups.front().videos.front();
    std::vector<Video> &videos = program->groups.front().videos;
    videos.assign(std::size_t(count), sample);
    for (int index = 0; index < count; ++index) {
        videos[std::size_t(index)].itemId = u"v-episode %1"_s.arg(index + 1);
        videos[std::size_t(index)].markSort = index + 1;
    }
    QScrollArea area;
    area.setWidgetResizable(true);
    auto *column = new QWidget;
    auto *layout = new QVBoxLayout(column);
    auto *card = new ZLVSearchProgramItemWidget(ZLVSearchProgramViewModel(*program));
    layout->addWidget(card);
    // The stretch takes the spare height while the card is folded, so the card is not pulled
    // taller than it needs.
    layout->addStretch(1);
    // The area takes over the column, and with it the layout and the card, so nothing here is
    // deleted by hand.
    area.setWidget(column);
    area.resize(1280, 800);
    area.show();
    ZLV_WAIT_FOR(card->expandButton() && card->expandButton()->isVisible(), 10000);
    QTest::mouseClick(card->expandButton(), Qt::LeftButton);
    ZlvVirtualList *grid = card->anthologyGrid();
    // 9,000 rows give 9,000 x 59 - 5 = 530,995, just above the limit of 524,287.
    ZLV_WAIT_FOR(card->viewModel().showAnthologyCount == count && grid->height() == count / 10 * 59 - 5,
                 10000)
        << " " << grid->height() << " " << card->height();
    EXPECT_GT(grid->height(), QLAYOUTSIZE_MAX);

    QScrollBar *bar = area.verticalScrollBar();
    const int lastRow = grid->mapTo(column, QPoint(0, grid->height())).y() - 54;
    // Scrolls before each look, so the cells around the last row are made once the bar's range
    // reaches that far.
    ZLV_WAIT_FOR((bar->setValue(lastRow - area.viewport()->height() / 2),
                  cellNumbered(card, count) && !cellNumbered(card, count)->visibleRegion().isEmpty()),
                 10000);
    EXPECT_LE(madeCells(card).size(), 10 * (3 * area.viewport()->height() / 59 + 2));
}

// A result read to its end, then another search: the new result is read from its top, its first
// card whole under the title bar. Within that result a card's group buttons keep the place.
TEST_F(SearchPageTest, ANewResultStartsAtItsTopAndKeepsItsPlaceWithin) {
    ZLVSearchPage *page = openSearch(Json{{"searchText", "熊"}});
    ASSERT_NE(page, nullptr);
    ZLV_WAIT_FOR(page->gridView()->likeGrid()->count() == 6, 10000);
    QScrollArea *scroll = page->scrollArea();
    QScrollBar *bar = scroll->verticalScrollBar();
    // While the page is not laid out its range is empty and 0 equals the maximum; the check for a
    // value above 0 keeps that from passing as the end.
    ZLV_WAIT_FOR((bar->setValue(bar->maximum()), bar->value() > 0 && bar->value() == bar->maximum()), 10000);

    page->searchField()->setText(u"恐龙"_s);
    QTest::keyClick(page->searchField(), Qt::Key_Return);
    // The old cards stay until the answer comes, so the first card's name is what tells the new
    // result.
    ZLV_WAIT_FOR(!page->programCards().isEmpty() &&
                     page->programCards().front()->viewModel().programName == u"恐龙大冒险"_s,
                 10000);
    ZlvVirtualList *programs = page->programList();
    // The first card's top within the view, or nothing while that card is not made or shown;
    // nothing never equals 10, so the wait goes on.
    const auto firstCardTop = [&]() -> std::optional<int> {
        QWidget *first = programs->itemAt(0);
        if (!first || !first->isVisible())
            return std::nullopt;
        return first->mapTo(scroll->viewport(), QPoint()).y();
    };
    // The column's gap of 10 above the first card, as on a page opened afresh.
    ZLV_EXPECT_WAIT_FOR(firstCardTop() == 10, 10000);
    EXPECT_EQ(bar->value(), 0);

    // Further down the same result, another group of a card is chosen: the view stays where it is.
    QPointer<ZLVSearchProgramItemWidget> card;
    for (ZLVSearchProgramItemWidget *made : page->programCards())
        if (made->groupButtons().size() > 1)
            card = made;
    ASSERT_NE(card, nullptr) << "no card of the result has two groups";
    // The bar cannot go past its maximum, so the place is capped there; otherwise the final
    // comparison would fail without the view having moved.
    const int place = std::min(bar->maximum(), card->mapTo(scroll->widget(), QPoint()).y());
    // At 0 a jump back to the top could not be told from staying in place.
    ASSERT_GT(place, 0);
    bar->setValue(place);
    QTest::mouseClick(card->groupButtons()[1], Qt::LeftButton);
    ASSERT_TRUE(card);
    EXPECT_EQ(card->viewModel().selectedGroupIndex, 1);
    // Lets the layout work posted by the click run first, since that is what could move the view.
    QCoreApplication::processEvents();
    EXPECT_EQ(bar->value(), place);
}

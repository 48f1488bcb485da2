// The art organisation search and its filter panel: what each way of searching sends, the two
// views, the panel's lists and caches, its reports, and stale answers.
#include "app/pages/art/ui/zlvarttrainingallselectedpage.h"
#include "app/pages/art/ui/zlvarttrainingsearchpage.h"
#include "app/pages/art/viewmodel/zlvarttrainingsearchgridviewmodel.h"
#include "app/pages/art/viewmodel/zlvarttrainingsearchviewmodel.h"
#include "app/pages/art/viewmodel/zlvarttraningallselectedviewmodel.h"
#include "platform/ui/zlvscrollbar.h"
#include "platform/ui/zlvvirtuallist.h"
#include "sections/core/uisection/zlvartcategorychip.h"
#include "sections/core/uisection/zlvartcategorywidget.h"
#include "sections/core/uisection/zlvbasesectionpage.h"
#include "tests/app/arttestfixture.h"
#include "tests/support/zlvhugeanswer.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <cmath>

using namespace Qt::StringLiterals;
using Json = ZlvJson;

namespace {
const QString kSearch = u"/art/orgSearchPage/orgSearch"_s;
const QString kFirstList = u"/art/orgSearchPage/categoryFirstList"_s;
const QString kSubList = u"/art/orgSearchPage/categorySubList"_s;
const QString kAreas = u"/common/getAreas"_s;
const QString kOrders = u"/art/orgSearchPage/orderList"_s;

// The fixed parameters of every organisation search, in order, then `extra`.
Json searchOf(const Json &extra = Json::object()) {
    Json params{
        {"cityId", "430100"}, {"pageSize", 20}, {"lat", "28.239451"}, {"lng", "113.044553"}, {"pageNum", 1}};
    for (const auto &[key, value] : extra.items())
        params[key] = value;
    return params;
}
} // namespace

class ArtSearchPageTest : public ArtTest {
protected:
    // `waitMs` bounds the wait for the first answers (a huge one takes long under the sanitizers).
    ZLVArtTrainingSearchPage *openSearch(const Json &arguments = Json(), int waitMs = 10000) {
        auto *page = open<ZLVArtTrainingSearchPage>(u"kZLVArtTrainingSearchPage"_s, arguments);
        if (page) {
            ZLV_EXPECT_WAIT_FOR(sent(kSearch).size() == 1, waitMs);
            ZLV_EXPECT_WAIT_FOR(!panelOf(page)->showItems.empty(), waitMs);
        }
        return page;
    }
    static ZLVArtTraningAllSelectedViewModel *panelOf(ZLVArtTrainingSearchPage *page) {
        return page->viewModel()->allSelectedViewModel();
    }
    static void tapTab(ZLVArtTrainingSearchPage *page, int index) {
        QTest::mouseClick(page->tabs().value(index), Qt::LeftButton);
    }
    // Taps the left entry titled `title`.
    static void tapEntry(ZLVArtTrainingSearchPage *page, const QString &title) {
        for (QPushButton *button : page->panel()->entryButtons()) {
            if (button->text() == title) {
                button->click();
                return;
            }
        }
        ADD_FAILURE() << "no entry " << title.toStdString();
    }
    // Waits for the chip sections and taps chip `index` of section `section`.
    void tapChip(ZLVArtTrainingSearchPage *page, int section, int index) {
        ZLV_WAIT_FOR(page->panel()->chipSections().size() > section, 10000);
        QPushButton *chip = page->panel()->chipSections()[section]->chip(index);
        ASSERT_NE(chip, nullptr);
        chip->click();
    }
    [[nodiscard]] int resultCount(ZLVArtTrainingSearchPage *page) const {
        const auto &items = page->viewModel()->gridViewModel()->items();
        return items.empty() ? 0 : int(items.front()->itemCount());
    }
};

TEST_F(ArtSearchPageTest, OpeningSearchesTheCityOrOneCategoryAndLoadsTheHiddenPanelOnce) {
    ZLVArtTrainingSearchPage *page = openSearch();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(sent(kSearch).first(), searchOf());
    EXPECT_EQ(keysOf(sent(kSearch).first()), keysOf(searchOf()));
    EXPECT_EQ(page->shownView(), page->results());
    ZLV_WAIT_FOR(resultCount(page) > 0, 10000);
    EXPECT_EQ(sent(kFirstList).size(), 1);
    // The first category is selected; tab 0 later comes from the cache.
    EXPECT_TRUE(panelOf(page)->showItems.front()->isSelected);
    tapTab(page, 0);
    EXPECT_EQ(page->shownView(), page->panel());
    EXPECT_EQ(sent(kFirstList).size(), 1);
    EXPECT_FALSE(page->panel()->showsLoadingText());

    m_root->pop();
    service().clearRequests();
    ZLVArtTrainingSearchPage *byCategory = openSearch(Json{{"categoryFirst", "3"}});
    ASSERT_NE(byCategory, nullptr);
    EXPECT_EQ(sent(kSearch).first(), searchOf(Json{{"categoryFirst", "3"}}));
    EXPECT_TRUE(m_console->contains(u"获取到传入参数 args ：{\"categoryFirst\":\"3\"}"_s));
}

TEST_F(ArtSearchPageTest, ATextSearchSendsTheTextAloneEvenWhenEmpty) {
    ZLVArtTrainingSearchPage *page = openSearch();
    ASSERT_NE(page, nullptr);
    tapTab(page, 0);
    for (const QString &text : {u"钢琴"_s, QString()}) {
        const qsizetype before = sent(kSearch).size();
        page->searchField()->setText(text);
        QTest::keyClick(page->searchField(), Qt::Key_Return);
        EXPECT_EQ(page->shownView(), page->results());
        ZLV_WAIT_FOR(sent(kSearch).size() == before + 1, 10000);
        EXPECT_EQ(sent(kSearch).last(), searchOf(Json{{"searchText", text.toStdString()}}));
        EXPECT_TRUE(m_console->contains(u"艺培搜索："_s + text));
    }
}

TEST_F(ArtSearchPageTest, PanelChoicesSendTheirValuesAndRememberTheOtherKinds) {
    ZLVArtTrainingSearchPage *page = openSearch();
    ASSERT_NE(page, nullptr);
    auto lastSearch = [this](qsizetype count) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return sent(kSearch).size() == count; }, 10000));
        return sent(kSearch).last();
    };

    // 美术 has sub-categories: nothing is reported until a chip is tapped.
    tapTab(page, 0);
    tapEntry(page, u"美术培训"_s);
    ZLV_WAIT_FOR(sent(kSubList).size() == 1, 10000);
    EXPECT_EQ(sent(kSubList).first(), (Json{{"categoryFirst", 1}}));
    tapChip(page, 0, 1);
    EXPECT_EQ(lastSearch(2),
              searchOf(Json{{"categoryFirst", "1"}, {"categorySecond", "11"}, {"categoryThird", "112"}}));
    EXPECT_EQ(page->shownView(), page->results());

    // A distance keeps the chip; a sort keeps both.
    tapTab(page, 1);
    ZLV_WAIT_FOR(panelOf(page)->showItems.size() == 10, 10000);
    EXPECT_EQ(sent(kAreas).first(), (Json{{"cityid", "430100"}}));
    EXPECT_TRUE(page->panel()->chipSections().isEmpty());
    tapEntry(page, u"附近"_s);
    tapChip(page, 0, 1);
    EXPECT_EQ(lastSearch(3), searchOf(Json{{"categoryFirst", "1"},
                                           {"categorySecond", "11"},
                                           {"categoryThird", "112"},
                                           {"maxDistance", "3000"}}));
    tapTab(page, 2);
    ZLV_WAIT_FOR(panelOf(page)->showItems.size() == 3, 10000);
    tapEntry(page, u"评分最高"_s);
    EXPECT_EQ(lastSearch(4)["order"], "3");
    EXPECT_EQ(sent(kSearch).last()["maxDistance"], "3000");
    EXPECT_TRUE(m_console->contains(u"点击选中:评分最高"_s));

    // A district empties the right side and reports nothing.
    tapTab(page, 1);
    tapEntry(page, u"岳麓区"_s);
    QTest::qWait(200);
    EXPECT_TRUE(page->panel()->chipSections().isEmpty());
    EXPECT_EQ(sent(kSearch).size(), 4);
}

// Moving the selection restyles the tab titles and the panel's entries but moves none of them; the
// panel's lists scroll with the program's thin bar, not the style's hollow one.
TEST_F(ArtSearchPageTest, SelectionsMoveNoTitleAndThePanelListsUseTheProgramsScrollBar) {
    ZLVArtTrainingSearchPage *page = openSearch();
    ASSERT_NE(page, nullptr);
    auto titlePlaces = [page] {
        QList<QRect> places;
        for (QWidget *tab : page->tabs())
            for (QLabel *title : tab->findChildren<QLabel *>())
                places << QRect(title->mapTo(page, QPoint(0, 0)), title->size());
        return places;
    };
    auto entryPlaces = [page] {
        QList<QRect> places;
        for (QPushButton *entry : page->panel()->entryButtons())
            places << entry->geometry();
        return places;
    };
    // The distances: a district selected keeps the panel open.
    tapTab(page, 1);
    ZLV_WAIT_FOR(panelOf(page)->showItems.size() == 10 && page->panel()->entryButtons().size() > 1, 10000);
    QApplication::processEvents();
    const QList<QRect> titles = titlePlaces();
    const QList<QRect> entries = entryPlaces();
    ASSERT_FALSE(titles.isEmpty());
    tapEntry(page, u"岳麓区"_s);
    QApplication::processEvents();
    EXPECT_EQ(entryPlaces(), entries);
    tapTab(page, 2);
    QApplication::processEvents();
    EXPECT_EQ(titlePlaces(), titles);

    // The entries' list and the chips' column.
    const QList<QScrollArea *> lists = page->panel()->findChildren<QScrollArea *>();
    EXPECT_EQ(lists.size(), 2);
    for (auto *scroll : lists) {
        EXPECT_NE(scroll->findChild<ZlvScrollBar *>(), nullptr)
            << scroll->widget()->objectName().toStdString();
        EXPECT_EQ(scroll->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    }
}

TEST_F(ArtSearchPageTest, ACategoryWithoutSubCategoriesIsReportedAtOnceAndRememberedForADistance) {
    ZLVArtTrainingSearchPage *page = openSearch();
    ASSERT_NE(page, nullptr);
    tapTab(page, 0);
    tapEntry(page, u"口才表演"_s);
    ZLV_WAIT_FOR(sent(kSearch).size() == 2, 10000);
    EXPECT_EQ(sent(kSearch).last(), searchOf(Json{{"categoryFirst", "8"}}));
    EXPECT_TRUE(m_console->contains(u"没有数据啊~~~"_s));

    tapTab(page, 1);
    ZLV_WAIT_FOR(panelOf(page)->showItems.size() == 10, 10000);
    tapEntry(page, u"附近"_s);
    tapChip(page, 0, 0);
    ZLV_WAIT_FOR(sent(kSearch).size() == 3, 10000);
    EXPECT_EQ(sent(kSearch).last(), searchOf(Json{{"categoryFirst", "8"}, {"maxDistance", "1000"}}));
}

TEST_F(ArtSearchPageTest, OnlyTheLatestCategoryTapAndTheLatestSearchApply) {
    ZLVArtTrainingSearchPage *page = openSearch();
    ASSERT_NE(page, nullptr);
    tapTab(page, 0);
    // 美术's sub-categories answer late; 舞蹈's chips must stay.
    service().setFault(kSubList, {.stallMs = 1200});
    tapEntry(page, u"美术培训"_s);
    ZLV_WAIT_FOR(sent(kSubList).size() == 1, 5000);
    service().clearFault(kSubList);
    tapEntry(page, u"舞蹈培训"_s);
    ZLV_WAIT_FOR(page->panel()->chipSections().size() == 3, 10000);
    QTest::qWait(1500);
    ASSERT_EQ(page->panel()->chipSections().size(), 3);
    auto *chip = qobject_cast<ZLVArtCategoryChip *>(page->panel()->chipSections()[0]->chip(0));
    ASSERT_NE(chip, nullptr);
    EXPECT_EQ(chip->title(), u"古典舞"_s);

    // A stalled text search answers after a later one: the later results stay.
    service().setFault(kSearch, {.stallMs = 1200});
    page->viewModel()->excuteSearch(u"美术"_s);
    ZLV_WAIT_FOR(sent(kSearch).size() == 2, 5000);
    service().clearFault(kSearch);
    page->viewModel()->excuteSearch(u"钢琴"_s);
    ZLV_WAIT_FOR(sent(kSearch).size() == 3, 5000);
    ZLV_WAIT_FOR(resultCount(page) == 1, 10000);
    QTest::qWait(1500);
    EXPECT_EQ(resultCount(page), 1);
}

TEST_F(ArtSearchPageTest, UnreadableAnswersKeepTheResultsAndTheEmptyPanel) {
    ZLVArtTrainingSearchPage *page = openSearch();
    ASSERT_NE(page, nullptr);
    ZLV_WAIT_FOR(resultCount(page) > 0, 10000);
    const int shown = resultCount(page);
    // An organisation whose score is a number fails the whole page: the results stay.
    service().addFirstBaseRoute(kSearch, [](const ZlvSampleRequest &) {
        return Json{{"pageNum", 1},
                    {"pageCount", 1},
                    {"orgList", Json::array({Json{{"orgId", 1},
                                                  {"orgName", "x"},
                                                  {"orgLogo", ""},
                                                  {"orgScore", 4.5},
                                                  {"distance", ""},
                                                  {"category", ""}}})}};
    });
    page->viewModel()->excuteSearch(u"x"_s);
    ZLV_WAIT_FOR(sent(kSearch).size() == 2, 10000);
    QTest::qWait(300);
    EXPECT_EQ(resultCount(page), shown);

    // A readable empty page empties them.
    service().addFirstBaseRoute(kSearch, [](const ZlvSampleRequest &) {
        return Json{{"pageNum", 1}, {"pageCount", 0}, {"orgList", Json::array()}};
    });
    page->viewModel()->excuteSearch(u"y"_s);
    ZLV_WAIT_FOR(page->results()->showsEmptyText(), 10000);

    // A district without its "cityid" ignores the whole list: nothing cached, asked again next time.
    service().addFirstBaseRoute(kAreas, [](const ZlvSampleRequest &) {
        return Json::array({Json{{"id", 1}, {"areaid", "430102"}, {"area", "芙蓉区"}}});
    });
    tapTab(page, 1);
    ZLV_WAIT_FOR(sent(kAreas).size() == 1, 10000);
    QTest::qWait(300);
    EXPECT_TRUE(page->panel()->showsLoadingText());
    tapTab(page, 1);
    ZLV_WAIT_FOR(sent(kAreas).size() == 2, 10000);
}

TEST(ArtSearchParametersTest, CategoryValuesThatAreNotPositiveNumbersCountAsAbsent) {
    using Item = ZLVArtCategoryWidgetViewModelItem;
    struct Case {
        Item item;
        ZlvJson expected;
    };
    const std::vector<Case> cases = {
        {Item({}, {}, false, {}, u"a"_s, u"7"_s), ZlvJson{{"categoryFirst", "7"}}},
        {Item({}, {}, false, {}, u"a"_s, u"7"_s, u"21"_s, u"301"_s),
         ZlvJson{{"categoryFirst", "7"}, {"categorySecond", "21"}, {"categoryThird", "301"}}},
        {Item({}, {}, false, {}, u"a"_s, u"0"_s, u"x"_s, u"-3"_s), ZlvJson::object()},
        {Item({}, {}, false, {}, u"a"_s, u"七"_s, u"21"_s), ZlvJson{{"categorySecond", "21"}}},
    };
    for (const Case &c : cases) {
        ZLVArtOrgSearchArguments arguments;
        arguments.allCategoryItem = c.item;
        ZlvJson params = ZLVArtTrainingSearchGridViewModel::searchParameters(arguments);
        for (const char *fixed : {"cityId", "pageSize", "lat", "lng", "pageNum"})
            params.erase(fixed);
        EXPECT_EQ(params, c.expected) << c.item.value1.toStdString();
    }
}

namespace {
// The contrast ratio of two colours by their relative luminance (1 for the same colour, 21 for
// black on white).
double contrast(const QColor &a, const QColor &b) {
    auto luminance = [](const QColor &c) {
        auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}
} // namespace

TEST_F(ArtSearchPageTest, ASearchWithoutResultsSaysSoInAColourThatReadsOnThePage) {
    ZLVArtTrainingSearchPage *page = openSearch();
    ASSERT_NE(page, nullptr);
    page->searchField()->setText(u"没有这样的机构"_s);
    QTest::keyClick(page->searchField(), Qt::Key_Return);
    ZLV_WAIT_FOR(page->results()->showsEmptyText(), 10000);
    QLabel *empty = nullptr;
    for (QLabel *label : page->results()->findChildren<QLabel *>()) {
        if (label->text() == u"没有数据"_s && label->isVisible())
            empty = label;
    }
    ASSERT_NE(empty, nullptr);
    // The drawn glyphs against the background drawn around them.
    const QImage shot = page->grab().toImage();
    const QRect box(empty->mapTo(page, QPoint(0, 0)), empty->size());
    const QColor background = shot.pixelColor(box.topLeft() + QPoint(1, 1));
    double strongest = 1;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x)
            strongest = qMax(strongest, contrast(shot.pixelColor(x, y), background));
    }
    EXPECT_GE(strongest, 4.5) << background.name().toStdString();
}

// 3,000 categories and sort orders: the panel's left list makes only the entries near its view,
// scrolls to the last one and answers a tap.
TEST_F(ArtSearchPageTest, HugeLeftListsMakeOnlyTheEntriesNearTheView) {
    using namespace zlv::test;
    serveAnswer(service(), u"POST"_s, kFirstList,
                hugeAnswer("artCategories", [this] { return artCategories(service(), kPageCount); }));
    serveAnswer(service(), u"POST"_s, kOrders,
                hugeAnswer("artOrders", [this] { return artOrders(service(), kPageCount); }));
    ZLVArtTrainingSearchPage *page = openSearch(Json(), 120000);
    ASSERT_NE(page, nullptr);
    ZlvVirtualList *entries = page->panel()->entryList();
    auto *scroll = qobject_cast<QScrollArea *>(entries->parentWidget()->parentWidget());
    ASSERT_NE(scroll, nullptr);
    const auto fewEnough = [&] {
        return entries->builtCount() <=
               3 * scroll->viewport()->height() / ZLVArtTrainingAllSelectedPage::kEntryHeight + 2;
    };
    tapTab(page, 0);
    ZLV_WAIT_FOR(entries->count() == kPageCount && entries->builtCount() > 0, 120000);
    EXPECT_TRUE(fewEnough());
    // Dragged to the end (again while the panel is still being laid out).
    QScrollBar *bar = scroll->verticalScrollBar();
    ZLV_WAIT_FOR((bar->setValue(bar->maximum()), shownWhole(entries->itemAt(kPageCount - 1), Qt::Vertical)),
                 10000);
    EXPECT_TRUE(fewEnough());

    scroll->verticalScrollBar()->setValue(0);
    tapTab(page, 2);
    ZLV_WAIT_FOR(panelOf(page)->showItems.size() == std::size_t(kPageCount) &&
                     !page->panel()->entryButtons().isEmpty() &&
                     page->panel()->entryButtons().front()->text() == u"综合排序 1"_s,
                 120000);
    EXPECT_TRUE(fewEnough());
    // A sort order completes the choice: the results show again and are searched for.
    tapEntry(page, u"综合排序 2"_s);
    ZLV_WAIT_FOR(sent(kSearch).size() == 2, 10000);
    EXPECT_EQ(page->viewModel()->shownIndex(), 0);
}

// Organisations found by the thousand, a grid taller than the toolkit lets an aligned layout item
// be: the result grid makes only the cards near its view.
TEST_F(ArtSearchPageTest, AHugeResultGridMakesOnlyTheCardsNearTheView) {
    using namespace zlv::test;
    serveAnswer(service(), u"POST"_s, kSearch, hugeAnswer("artOrganisations", [this] {
                    return artOrganisations(service(), kLongGridCount);
                }));
    ZLVArtTrainingSearchPage *page = openSearch();
    ASSERT_NE(page, nullptr);
    ZLV_WAIT_FOR(resultCount(page) == kLongGridCount, 120000);
    expectOnlyCardsNearTheView(page->results(), m_root, kLongGridCount);
}

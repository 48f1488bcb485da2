// The mall tab: its tab list with the welfare tab, the page slots kept alive, and the header.
#include "app/pages/mall/ui/zlvmallhomeotherpage.h"
#include "app/pages/mall/ui/zlvmallhomepage.h"
#include "app/pages/mall/ui/zlvmallhomerecommendpage.h"
#include "app/pages/mall/viewmodel/zlvmallhomeotherviewmodel.h"
#include "app/pages/mall/viewmodel/zlvmallhomeviewmodel.h"
#include "platform/ui/zlvhorizontalstrip.h"
#include "platform/ui/zlvscrollbar.h"
#include "sections/core/uisection/zlvmallweblink.h"
#include "sections/core/uisection/zlvsectiontaparea.h"
#include "tests/app/malltestfixture.h"
#include "tests/support/zlvhugeanswer.h"

#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
// Makes one complete category entry. The id is text because the tab list takes it as decimal text:
// "1x" and "-1" are refused below. Taking "imagePath" away makes the entry unreadable.
ZlvJson category(const std::string &id, const std::string &name) {
    return ZlvJson{{"cateId", id}, {"name", name}, {"imagePath", "https://127.0.0.1:1/img/" + name + ".jpg"}};
}

class MallHomePageTest : public MallTest {
protected:
    // Must be called before the view model or page is made, since making one already sends the
    // request. The route keeps its own copy of the list.
    void answerCategories(ZlvJson list) {
        service().addFirstBaseRoute(u"/mer/mall/getChantCategoryList"_s, [list](const ZlvSampleRequest &) {
            return ZlvJson{{"chantCategoryList", list}};
        });
    }
    // Turns each item into its name, with "*" behind a selected one and "-" for a missing name.
    // One comparison, such as with "A*", "B", then covers order, names and selection together.
    static QStringList names(const ZLVMallHomeItemList &items) {
        QStringList out;
        for (const auto &item : items)
            out << item->name.value_or(u"-"_s) + (item->selected ? u"*"_s : u""_s);
        return out;
    }
    // metaObject() is virtual, so this gives the class the page really has, not that of the
    // QWidget pointer.
    static QString kind(QWidget *page) {
        return page ? QString::fromLatin1(page->metaObject()->className()) : u"null"_s;
    }
};
} // namespace

TEST_F(MallHomePageTest, TabsGetTheWelfareTabSecondAndCategoryPagesAreMadeOnceAndKept) {
    answerCategories(ZlvJson::array({category("11", "A"), category("12", "B"), category("13", "C")}));
    ZLVMallHomeViewModel viewModel;
    QSignalSpy changed(&viewModel, &ZlvChangeNotifier::changed);
    // The constructor has sent the request at most; no answer can be handled before the event loop
    // runs in the wait below.
    EXPECT_TRUE(viewModel.tabItems().empty());
    ASSERT_TRUE(changed.wait(10000));
    const auto &request = service().requests(u"/mer/mall/getChantCategoryList"_s);
    ASSERT_EQ(request.size(), 1);
    EXPECT_TRUE(request.front().json.is_null()); // no parameter map at all

    // The welfare tab is put in at index 1 and has no page. Tab and page indexes therefore differ
    // behind it: tab 0 is page 0, tab 2 is page 1 and tab 3 is page 2.
    EXPECT_EQ(names(viewModel.tabItems()), (QStringList{u"A*"_s, u"福利专区"_s, u"B"_s, u"C"_s}));
    EXPECT_EQ(names(viewModel.categoryItems()), (QStringList{u"A*"_s, u"B"_s, u"C"_s}));
    EXPECT_EQ(viewModel.tabItems()[1]->id, u"0"_s);
    QList<QWidget *> pages = viewModel.pages();
    ASSERT_EQ(pages.size(), 3);
    EXPECT_EQ(kind(pages[0]), u"ZLVMallHomeRecommendPage"_s);
    // The first slot holds the recommendation page from the start. The other slots hold
    // placeholders until their tab is pressed.
    EXPECT_FALSE(viewModel.isPlaceholder(0));
    EXPECT_TRUE(viewModel.isPlaceholder(1));
    EXPECT_TRUE(viewModel.isPlaceholder(2));

    viewModel.pressTab(2); // B
    // The selection counts categories, not tabs: pressing tab 2 gives 2 - 1 = 1.
    EXPECT_EQ(viewModel.selectedIndex(), 1);
    EXPECT_EQ(names(viewModel.tabItems()), (QStringList{u"A"_s, u"福利专区"_s, u"B*"_s, u"C"_s}));
    // The list is fetched again because the press puts a new page in the placeholder's slot; the
    // copy taken above still holds the old widget.
    auto *pageB = qobject_cast<ZLVMallHomeOtherPage *>(viewModel.pages()[1]);
    ASSERT_NE(pageB, nullptr);
    // The id "12" from the answer has become the number 12, which the page sends in its own
    // requests.
    EXPECT_EQ(pageB->cateId(), 12);
    EXPECT_TRUE(viewModel.isPlaceholder(2));

    viewModel.pressTab(3); // C
    auto *pageC = qobject_cast<ZLVMallHomeOtherPage *>(viewModel.pages()[2]);
    ASSERT_NE(pageC, nullptr);
    EXPECT_EQ(pageC->cateId(), 13);

    viewModel.pressTab(2); // B again: the same page, its data kept
    EXPECT_EQ(viewModel.pages()[1], pageB);
    // Taken once B is selected again, so that the two presses below, on B and on the welfare tab,
    // are both measured against the same count.
    const auto notified = changed.size();
    viewModel.pressTab(2); // the highlighted tab: nothing
    EXPECT_EQ(changed.size(), notified);

    // The welfare tab opens its web page and leaves the selection alone.
    viewModel.pressTab(1);
    EXPECT_EQ(changed.size(), notified);
    EXPECT_EQ(viewModel.selectedIndex(), 1);
    EXPECT_EQ(names(viewModel.tabItems()), (QStringList{u"A"_s, u"福利专区"_s, u"B*"_s, u"C"_s}));
    EXPECT_TRUE(ZlvConsoleCapture::contains(u"item id：0"_s));
    EXPECT_EQ(webLinks(), QStringList{ZLVMallWebLink::pageAddress(u"/pages/activityShop/welfare/welfare"_s)});
    EXPECT_EQ(loginTips, 1);
}

// Each case gives one answer and the number of tabs it must lead to. A single unreadable entry
// costs the whole list, even when the entry before it is good.
TEST_F(MallHomePageTest, TheTabListIsTakenWholeOrNotAtAll) {
    // The name goes into the failure message. The number of tabs includes the welfare tab, and 0
    // stands for a list that is empty or refused.
    struct Case {
        const char *name;
        ZlvJson body;
        int tabs;
    };
    ZlvJson noImage = category("12", "B");
    noImage.erase("imagePath");
    // One category gives two tabs, its own and the welfare tab. An empty list gives none: the
    // welfare tab does not appear alone.
    const std::vector<Case> cases = {
        {"one category", ZlvJson{{"chantCategoryList", {category("11", "A")}}}, 2},
        {"empty list", ZlvJson{{"chantCategoryList", ZlvJson::array()}}, 0},
        {"unreadable second entry", ZlvJson{{"chantCategoryList", {category("11", "A"), noImage}}}, 0},
        {"id not decimal", ZlvJson{{"chantCategoryList", {category("11", "A"), category("1x", "B")}}}, 0},
        {"signed id", ZlvJson{{"chantCategoryList", {category("-1", "A")}}}, 0},
        {"no list", ZlvJson{{"list", ZlvJson::array()}}, 0},
        {"list not an array", ZlvJson{{"chantCategoryList", "A"}}, 0},
    };
    for (const Case &c : cases) {
        // Without this the wait for the request would be met at once by the one left in the log
        // from the case before.
        service().clearRequests();
        const ZlvJson body = c.body;
        service().addFirstBaseRoute(u"/mer/mall/getChantCategoryList"_s,
                                    [body](const ZlvSampleRequest &) { return body; });
        ZLVMallHomeViewModel viewModel;
        ZLV_WAIT_FOR(!service().requests(u"/mer/mall/getChantCategoryList"_s).isEmpty(), 10000);
        // A case without tabs has no change to wait for, so its answer gets 200 ms to arrive and
        // be handled. A case with tabs goes on to wait for the tabs themselves.
        QTest::qWait(c.tabs ? 0 : 200);
        if (c.tabs) {
            ZLV_WAIT_FOR(!viewModel.tabItems().empty(), 5000);
        }
        EXPECT_EQ(int(viewModel.tabItems().size()), c.tabs) << c.name;
        // The welfare tab has no page, so two tabs mean one page; no tabs mean no pages, not -1.
        EXPECT_EQ(viewModel.pages().size(), c.tabs ? c.tabs - 1 : 0) << c.name;
    }
}

TEST_F(MallHomePageTest, PageIsEmptyUntilTheTabsComeThenShowsHeaderTabsAndTheChosenPage) {
    // The second name has an ampersand for the check of the button's text: Qt takes a single one
    // in a button as the mark of a shortcut and draws a doubled one as one character.
    answerCategories(ZlvJson::array({category("11", "精选"), category("12", "玩&具")}));
    // The stall leaves time to see the page while it has no content yet.
    service().setFault(u"/mer/mall/getChantCategoryList"_s, {.stallMs = 300});
    ZLVMallHomePage *page = show(new ZLVMallHomePage());
    EXPECT_EQ(page->content(), nullptr);
    ZLV_WAIT_FOR(page->content() != nullptr, 10000);

    // The tabs are made once the row is laid out.
    ZLV_WAIT_FOR(page->tabButtons().size() == 3, 5000);
    EXPECT_EQ(page->tabButtons()[2]->text(), u"玩&&具"_s); // shown as written, no shortcut
    EXPECT_EQ(page->pageArea()->currentWidget(), page->viewModel()->pages()[0]);
    // Three tabs but two widgets: the recommendation page and what stands in for the second
    // category.
    EXPECT_EQ(page->pageArea()->count(), 2);

    QTest::mouseClick(page->tabButtons()[2], Qt::LeftButton);
    ZLVMallHomeOtherPage *other = qobject_cast<ZLVMallHomeOtherPage *>(page->pageArea()->currentWidget());
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->cateId(), 12);
    // Still two: the category's page has taken the place of the placeholder instead of being added
    // behind it.
    EXPECT_EQ(page->pageArea()->count(), 2);
    QWidget *recommend = page->pageArea()->widget(0);
    QTest::mouseClick(page->tabButtons()[0], Qt::LeftButton);
    EXPECT_EQ(page->pageArea()->currentWidget(), recommend);
    EXPECT_EQ(page->pageArea()->widget(1), other); // kept alive while hidden

    QTest::mouseClick(page->searchBox(), Qt::LeftButton);
    QTest::mouseClick(page->cartButton(), Qt::LeftButton);
    EXPECT_EQ(webLinks(), (QStringList{ZLVMallWebLink::pageAddress(u"/pages/goods/searchPage/search"_s),
                                       ZLVMallWebLink::pageAddress(u"/pages/goods/cart/cart"_s)}));
    EXPECT_TRUE(webLinks().front().endsWith(u"/pages/goods/searchPage/search?hideNav=1&hideShare=1"_s));
}

TEST_F(MallHomePageTest, TabsWiderThanThePageScrollSidewaysWithWholeLabelsAndStillAnswerATap) {
    ZlvJson list = ZlvJson::array();
    // Ids 20 to 35 with long names, enough to make the row wider than the page. With the welfare
    // tab that makes 17 tabs.
    for (int i = 0; i < 16; ++i)
        list.push_back(category(std::to_string(20 + i), "益智玩具" + std::to_string(i)));
    answerCategories(list);
    ZLVMallHomePage *page = show(new ZLVMallHomePage());
    ZLV_WAIT_FOR(page->content() != nullptr, 10000);
    ZlvHorizontalStrip *row = page->tabRow();
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->count(), 17);
    QScrollBar *bar = row->horizontalScrollBar();
    // The scroll range is known once the row is laid out. A view over 1000 wide shows that the
    // page has its real width, and a maximum above 0 that the tabs do not fit in it.
    ZLV_WAIT_FOR(row->isVisible() && row->viewport()->width() > 1000 && bar->maximum() > 0, 5000);
    QCoreApplication::processEvents();
    // A tab narrower than the advance of its text would cut the label off.
    for (const QPushButton *tab : page->tabButtons())
        EXPECT_GE(tab->width(), tab->fontMetrics().horizontalAdvance(tab->text()))
            << tab->text().toStdString();

    // An upright turn of the wheel over a tab moves the row sideways (the tab leaves the turn to the
    // row's view, where it arrives); the row's thin bar drags it.
    QPushButton *first = page->tabButtons().front();
    // The event is sent to the viewport, so the tab's centre is turned into the viewport's
    // coordinates.
    const QPoint at = first->mapTo(row->viewport(), first->rect().center());
    // The empty point is the pixel delta; the angle delta of -120 is one notch of an ordinary
    // wheel, downwards.
    QWheelEvent wheel(at, row->viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    // sendEvent() returns after the event has been handled, so the bar's value can be read right
    // away.
    QCoreApplication::sendEvent(row->viewport(), &wheel);
    EXPECT_GT(bar->value(), 0);
    auto *thin = row->findChild<ZlvScrollBar *>();
    ASSERT_NE(thin, nullptr);
    EXPECT_TRUE(thin->isVisible());
    // The bar lies below the titles and the selected tab's underline, not over them.
    const int barTop = thin->mapTo(row, QPoint()).y();
    // height() - 1 is the last pixel line of the tab, so the bar has to start below it and may not
    // touch it.
    for (const QPushButton *tab : page->tabButtons())
        EXPECT_GT(barTop, tab->mapTo(row, QPoint(0, tab->height() - 1)).y()) << tab->text().toStdString();
    // Counted because the loop would also pass if no underline were visible. Hidden ones are found
    // too and are skipped.
    int underlines = 0;
    for (const QWidget *underline : row->findChildren<QWidget *>(u"mallTabBar"_s)) {
        if (!underline->isVisible())
            continue;
        ++underlines;
        EXPECT_GT(barTop, underline->mapTo(row, QPoint(0, underline->height() - 1)).y());
    }
    EXPECT_EQ(underlines, 1);
    // Moving the thin bar has to move the row's own scroll bar with it, here to the very end.
    thin->setValue(thin->maximum());
    EXPECT_EQ(bar->value(), bar->maximum());

    QPushButton *last = page->tabButtons().back();
    // The click goes to the middle of the tab, so the scrolled row must first show its full width.
    ZLV_WAIT_FOR(last->visibleRegion().boundingRect().width() == last->width(), 5000);
    QTest::mouseClick(last, Qt::LeftButton);
    EXPECT_TRUE(page->viewModel()->tabItems().back()->selected);
}

// 3,000 categories: the tab row makes only the tabs near its view, a tab press is answered, and
// the row scrolls to the last tab.
TEST_F(MallHomePageTest, AHugeCategoryListMakesOnlyTheTabsNearTheRowsView) {
    zlv::test::serveAnswer(service(), u"POST"_s, u"/mer/mall/getChantCategoryList"_s,
                           zlv::test::hugeAnswer("mallCategories", [this] {
                               return zlv::test::mallCategories(service(), zlv::test::kPageCount);
                           }));
    ZLVMallHomePage *page = show(new ZLVMallHomePage());
    ZLV_WAIT_FOR(page->content() != nullptr, 60000);
    ZlvHorizontalStrip *row = page->tabRow();
    // count() covers all tabs, made or not, and the one more is the welfare tab. builtCount()
    // below covers those that have a widget.
    EXPECT_EQ(row->count(), zlv::test::kPageCount + 1);
    // Tabs are at least a character wide: the view and its margins hold few of them.
    const int least = row->itemRect(0).width();
    // The view and its margin on both sides, divided by a tab width of at most 40, plus two for
    // tabs cut by the ends. A view of 1200 with margins of 200 and tabs 60 wide allows (1200 +
    // 400) / 40 + 2 = 42.
    EXPECT_LE(row->builtCount(), (row->viewport()->width() + 2 * row->cacheExtent()) / qMin(least, 40) + 2);
    // One placeholder view for all the categories not yet chosen.
    EXPECT_LE(page->pageArea()->count(), 2);

    ZLV_WAIT_FOR(page->tabButtons().size() > 2, 5000);
    QTest::mouseClick(page->tabButtons()[2], Qt::LeftButton);
    auto *other = qobject_cast<ZLVMallHomeOtherPage *>(page->pageArea()->currentWidget());
    ASSERT_NE(other, nullptr);
    // Tab 2 is the second category, behind the first one and the welfare tab.
    EXPECT_EQ(other->cateId(), 1001);

    // Dragged to the end (again while the row is still being laid out).
    QScrollBar *bar = row->horizontalScrollBar();
    // The comma expression moves the bar to its end at every poll and then looks for the last tab.
    // The maximum can still grow during layout, so moving it once might stop short. Indexes start
    // at 0, so the last of kPageCount + 1 tabs is kPageCount.
    ZLV_WAIT_FOR((bar->setValue(bar->maximum()), row->itemAt(zlv::test::kPageCount) != nullptr), 10000);
    EXPECT_TRUE(zlv::test::shownWhole(row->itemAt(zlv::test::kPageCount), Qt::Horizontal));
    // A tab far from the view has no widget: the first one was given up on the way to the end.
    EXPECT_EQ(row->itemAt(0), nullptr);
    EXPECT_LE(row->builtCount(), (row->viewport()->width() + 2 * row->cacheExtent()) / qMin(least, 40) + 2);
    // tabButtons() holds the tabs that are made, and the last of them is now the end of the list.
    // The names are numbered from 0, hence kPageCount - 1.
    EXPECT_EQ(page->tabButtons().last()->text(),
              QString::fromStdString(zlv::test::numbered("玩具", zlv::test::kPageCount - 1)));
}

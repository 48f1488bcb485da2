/*
 * Takes the art sections from source records to what a tap does: a test builds a view model, has a
 * view made for it, puts that view in the fixture's window with place() and clicks it. The outcome
 * is then read from the navigator's stack, the console lines and the posted desktop messages,
 * which the fixture gathers. Strip items, chips in a scrolled panel and pushed pages can appear
 * later than the call that causes them, so the tests wait for them before going on. Chip-block
 * heights and grid columns depend on the window's width, which is why tests that check them set
 * the window before they make the view.
 */
#include "tests/sections/sectiontestfixture.h"

#include "platform/ui/zlvfitgrid.h"
#include "platform/ui/zlvhorizontalstrip.h"
#include "platform/ui/zlvplaintext.h"
#include "platform/ui/zlvvirtuallist.h"
#include "sections/core/uisection/mode/art/zlvartcategorymodel.h"
#include "sections/core/uisection/mode/art/zlvartlocationmodel.h"
#include "sections/core/uisection/mode/art/zlvartsearchmodel.h"
#include "sections/core/uisection/mode/art/zlvartsubcategorylistmodel.h"
#include "sections/core/uisection/sectioncenter/zlvsectioncentermachine.h"
#include "sections/core/uisection/viewmodel/zlvartcategorywidgetviewmodel.h"
#include "sections/core/uisection/viewmodel/zlvarttrainingtitlewidgetviewmodel.h"
#include "sections/core/uisection/viewmodel/zlvglobalsectionactivityareaviewmodel.h"
#include "sections/core/uisection/viewmodel/zlvsectionartprogrammeviewmodel.h"
#include "sections/core/uisection/zlvartcategorychip.h"
#include "sections/core/uisection/zlvartcategorywidget.h"
#include "sections/core/uisection/zlvarttrainingtitlewidget.h"
#include "sections/core/uisection/zlvglobalsectionaeractivityarea.h"
#include "sections/core/uisection/zlvsectionartprogramme.h"
#include "tests/support/zlvtestwait.h"
#include "uikit/utils/zlvthememanager.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// A skip type for which the same item ends in a pushed player page in grid mode and in a desktop
// message in list mode.
constexpr const char *kProgramme = "4f235f1c60249c3aeee54f35191be858";

// The three records differ in id and name alone, so a check on id or name tells which one was
// used, while the shared fields say nothing about the index.
ZlvArtSearchModel searchModel() {
    ZlvArtSearchModel model;
    for (const auto &[id, name] : {std::pair{55, "小画家"}, std::pair{57, "小舞者"}, std::pair{59, "小琴童"}})
        model.orgList.push_back({id, QString::fromUtf8(name), u"https://127.0.0.1:1/img/logo.png"_s, u"4.5"_s,
                                 u"1km"_s, u"美术"_s, nullptr});
    return model;
}

class ArtTest : public SectionTest {};

TEST_F(ArtTest, OrganisationGridOpensTheDetailPage) {
    auto viewModel = ZLVSectionArtProgrammeViewModel::buildWithArtModel(searchModel());
    EXPECT_EQ(viewModel->templateKey(), u"KSECTION_ARTPROGRAMMETYPE"_s);
    EXPECT_EQ(viewModel->kindTag(), u"ZLVSectionArtProgrammeViewModel"_s);
    ASSERT_EQ(viewModel->items().size(), 3u);
    // The numeric id 57 has become text by now, and the same text is what the detail page gets as
    // its argument further down.
    EXPECT_EQ(viewModel->items()[1].id, u"57"_s);
    EXPECT_EQ(viewModel->items()[1].itemDesc, u"美术"_s);
    // The skip type is present but empty; comparing with an empty string instead of testing for a
    // value keeps that difference.
    EXPECT_EQ(viewModel->items()[1].skipType, u""_s);
    // The body hands back the source model when asked for it by its type, and a null pointer would
    // mean the model was lost on the way.
    ASSERT_NE(viewModel->bodyAs<ZlvArtSearchModel>(), nullptr);

    auto *view = place(ZLVSectionCenterMachine::sectionTemplateWithViewModel(viewModel), 1000);
    // This has to be an ASSERT: the static_cast on the next line is undefined behaviour if the
    // section centre made another kind of view.
    ASSERT_EQ(view->kindTag(), u"ZLVSectionArtProgramme"_s);
    auto *grid = static_cast<ZLVSectionArtProgramme *>(view)->grid();
    ASSERT_EQ(grid->count(), 3);
    // The middle tile is pressed, so a view that took the first or the last item would open the
    // wrong id.
    click(grid->itemAt(1));
    // Depth 2 is the starting page plus the pushed one; currentPage() read any earlier could still
    // be the starting page.
    ZLV_WAIT_FOR(m_navigator->depth() == 2, 5000);
    EXPECT_EQ(currentPage()->name, u"ZLVArtTrainingDetailPage"_s);
    EXPECT_EQ(currentPage()->arguments, (ZlvJson{{"id", "57"}}));
    EXPECT_TRUE(m_console->contains(u"点击了item.title：小舞者"_s));
    EXPECT_TRUE(m_console->contains(u"点击了item.id：57"_s));
}

TEST_F(ArtTest, TabsSelectAndReportEveryTap) {
    auto viewModel = ZLVArtTrainingTitleWidgetViewModel::buildWithArtHome();
    std::vector<std::int64_t> reported;
    // The callback writes to a local vector by reference, so it may run only while this test's
    // frame is alive. The view model calls it with the tapped tab, whose order counts from 1:
    // index 2 reports 3.
    viewModel->tabCallback = [&](const ZLVSectionArtProgrammeTitleItem &tab) {
        reported.push_back(tab.order);
    };
    auto *view = place(ZLVSectionCenterMachine::sectionTemplateWithViewModel(viewModel), 1000);
    ASSERT_EQ(view->kindTag(), u"ZLVArtTrainingTitleWidget"_s);
    auto *tabs = static_cast<ZLVArtTrainingTitleWidget *>(view);
    // Titles and underlines are reached by index and may not exist straight after the view is
    // placed. Waiting for the highest index used here keeps the later calls from dereferencing
    // null.
    ZLV_WAIT_FOR(tabs->tabTitle(2) != nullptr, 5000);
    EXPECT_EQ(tabs->tabTitle(0)->text(), u"推荐"_s);
    EXPECT_TRUE(tabs->tabUnderline(0)->isVisible());
    EXPECT_FALSE(tabs->tabUnderline(2)->isVisible());

    click(tabs->strip()->itemAt(2));
    // The second tap hits the tab that is already selected. It must be reported as well, hence two
    // 3s below, so listeners cannot take a report to mean that the selection changed.
    click(tabs->strip()->itemAt(2));
    EXPECT_EQ(reported, (std::vector<std::int64_t>{3, 3}));
    // Binds to the view model's own list, so the checks after later taps see the current flags
    // without fetching the list again.
    const auto &items = viewModel->items();
    EXPECT_FALSE(items[0].isSelected);
    EXPECT_TRUE(items[2].isSelected);
    EXPECT_FALSE(tabs->tabUnderline(0)->isVisible());
    EXPECT_TRUE(tabs->tabUnderline(2)->isVisible());
    EXPECT_EQ(tabs->tabTitle(2)->palette().color(QPalette::WindowText),
              QColor(ZLVThemeManager::kMaterialBlue));

    // Without a callback a tap still moves the selection.
    viewModel->tabCallback = nullptr;
    click(tabs->strip()->itemAt(1));
    EXPECT_TRUE(items[1].isSelected);
    EXPECT_FALSE(items[2].isSelected);
}

// The height is a base of 50 plus 60 for each row. At 1280 eight chips fill one row, 50 + 60 =
// 110, and a ninth starts a second, 50 + 120 = 170. With no chips the base alone is left, and five
// chips at a width of 150, 100 or 0 give the same 50, so a window that is too narrow must not lead
// to a division by zero.
TEST_F(ArtTest, ChipBoxHeight) {
    const struct {
        int chips;
        int width;
        int height;
    } cases[] = {{9, 1280, 170},        {8, 1280, 110}, {0, 1280, 50}, {1, 1280, 110}, {3, 410, 170},
                 {3, 280, 50 + 3 * 60}, {5, 150, 50},   {5, 100, 50},  {5, 0, 50}};
    for (const auto &c : cases) {
        // The cases share one EXPECT line, so this text is what names the failing pair of count
        // and width.
        SCOPED_TRACE(testing::Message() << c.chips << " chips at " << c.width);
        EXPECT_EQ(ZLVArtCategoryWidget::chipBoxHeight(c.chips, c.width), c.height);
    }
}

TEST_F(ArtTest, LocationChipsAndTheirCallback) {
    // The height is worked out from the window's width, not from the width given to the block, so
    // the window comes first.
    setWindow(1280, 800);
    const std::vector<ZLVArtLocationModel> locations{
        {u"1km"_s, u"1000"_s}, {u"3km"_s, u"3000"_s}, {u"5km"_s, u"5000"_s}, {u"10km"_s, u"10000"_s}};
    auto viewModel = ZLVArtCategoryWidgetViewModel::buildWithArtLocationModelList(locations);
    EXPECT_EQ(viewModel->templateKey(), u"ZLVArtCategoryWidgetViewModel"_s);
    EXPECT_EQ(viewModel->title(), u"附近"_s);
    ASSERT_EQ(viewModel->items().size(), 4u);
    QStringList values;
    for (const auto &chip : viewModel->items()) {
        values << chip.value1;
        // A location fills one level only: value2 is absent altogether, whereas the image address
        // is present and empty.
        EXPECT_FALSE(chip.value2.has_value());
        EXPECT_FALSE(chip.isSelected);
        EXPECT_EQ(chip.imgUrl, u""_s);
    }
    EXPECT_EQ(values, (QStringList{u"1000"_s, u"3000"_s, u"5000"_s, u"10000"_s}));
    EXPECT_EQ(viewModel->items()[0].itemTitle, u"1km"_s);

    // The owner decides the selection; the block shows it at once.
    viewModel->chipCallback = [&viewModel](ZLVArtCategoryWidgetViewModelItem &item) {
        for (auto &chip : viewModel->items())
            chip.isSelected = &chip == &item;
    };
    auto *view = place(new ZLVArtCategoryWidget(viewModel), 1000);
    EXPECT_EQ(view->height(), 110);
    click(view->chip(2));
    EXPECT_TRUE(viewModel->items()[2].isSelected);
    // The chip is asked for again after the press instead of keeping the earlier pointer, so the
    // check holds even if the block makes its chips anew when the selection changes.
    EXPECT_TRUE(view->chip(2)->styleSheet().contains(u"black"_s));
    EXPECT_TRUE(view->chip(0)->styleSheet().contains(u"white"_s));

    // The height follows the window.
    setWindow(400, 800);
    // Four chips that shared one row at 1280 are given three rows at 400: 50 + 180 = 230.
    EXPECT_EQ(view->height(), 50 + 3 * 60);
}

// Guards the rule that a chip's text is fitted to the width it has now. The short title next to
// the long one shows that a text which fits is left as it is.
TEST_F(ArtTest, ChipTextIsCutToTheChipsOwnWidth) {
    setWindow(1280, 800);
    const QString longTitle = u"少儿舞蹈美术书法钢琴围棋综合培训课程"_s;
    auto viewModel = ZLVArtCategoryWidgetViewModel::buildWithArtLocationModelList(
        {{longTitle, u"1"_s}, {u"1km"_s, u"2"_s}});
    auto *view = place(new ZLVArtCategoryWidget(viewModel), 1000);
    // The chips get narrower and wider again after they were made.
    for (const int width : {1000, 500, 1400}) {
        SCOPED_TRACE(testing::Message() << "block " << width << " wide");
        view->resize(width, view->height());
        // The resize leads to layout work that may still be queued. Without this call the chip
        // could be measured with its old width and the text cut for it.
        QCoreApplication::processEvents();
        const QPushButton *cut = view->chip(0);
        ASSERT_NE(cut, nullptr);
        // The text must leave 8 pixels free. At a width of 8 or less the limit on the next line
        // would be zero or negative, and no visible text could meet it.
        ASSERT_GT(cut->width(), 8);
        EXPECT_LE(cut->fontMetrics().horizontalAdvance(cut->text()), cut->width() - 8);
        // The character is the single ellipsis, not three dots. What was cut stays readable in the
        // tooltip, which carries the whole title in escaped form.
        EXPECT_TRUE(cut->text().endsWith(QChar(0x2026))) << cut->text().toStdString();
        EXPECT_EQ(cut->toolTip(), ZlvPlainText::escapedToolTip(longTitle));
        EXPECT_EQ(view->chip(1)->text(), u"1km"_s);
    }
    // A new selection keeps the cut of the chip's width.
    viewModel->chipCallback = [&viewModel](ZLVArtCategoryWidgetViewModelItem &item) {
        for (auto &chip : viewModel->items())
            chip.isSelected = &chip == &item;
    };
    click(view->chip(0));
    ASSERT_TRUE(viewModel->items()[0].isSelected);
    const QPushButton *cut = view->chip(0);
    EXPECT_TRUE(cut->styleSheet().contains(u"black"_s));
    // Restyling the selected chip must not put the full title back, so the same limit is measured
    // again after the press.
    EXPECT_LE(cut->fontMetrics().horizontalAdvance(cut->text()), cut->width() - 8);
}

// A block of 2,000 chips in a scrolled panel makes only the chips near the panel's view; the last
// is reached by scrolling and answers a press.
TEST_F(ArtTest, ALongChipBlockMakesOnlyTheChipsNearTheView) {
    setWindow(1280, 800);
    constexpr int kChips = 2000;
    std::vector<ZLVArtLocationModel> locations;
    // Counting starts at 1, so the last title is "2000km", the text that lastChip looks for below.
    // The largest value, 1000 * 2000, still fits an int.
    for (int i = 1; i <= kChips; ++i)
        locations.push_back({QString::number(i) + u"km"_s, QString::number(1000 * i)});
    auto viewModel = ZLVArtCategoryWidgetViewModel::buildWithArtLocationModelList(locations);
    viewModel->chipCallback = [&viewModel](ZLVArtCategoryWidgetViewModelItem &item) {
        for (auto &chip : viewModel->items())
            chip.isSelected = &chip == &item;
    };
    // Nine chips a row, as many as the block's height is reckoned for at this window width.
    auto scroll = std::make_unique<QScrollArea>();
    scroll->setWidgetResizable(true);
    scroll->resize(1200, 600);
    auto *column = new QWidget;
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new ZLVArtCategoryWidget(viewModel));
    // The column gets its layout and the block before it goes into the scroll area, which sizes it
    // from them.
    scroll->setWidget(column);
    scroll->show();
    // Hidden chips are left out, so a block may keep spare ones without failing the limit.
    // isHidden() asks whether the chip itself was hidden, not whether it can be seen in the view
    // at present.
    const auto chips = [column] {
        QList<ZLVArtCategoryChip *> made;
        for (ZLVArtCategoryChip *chip : column->findChildren<ZLVArtCategoryChip *>()) {
            if (!chip->isHidden())
                made << chip;
        }
        return made;
    };
    // Chips at most 130 wide and 10 apart; rows 50 high, 10 apart.
    const auto fewEnough = [&] {
        return chips().size() <= (column->width() / 140 + 1) * (3 * scroll->viewport()->height() / 60 + 2);
    };
    ZLV_WAIT_FOR(!chips().isEmpty(), 5000);
    EXPECT_TRUE(fewEnough()) << chips().size();

    const QString last = QString::number(kChips) + u"km"_s;
    // A chip made just outside the view has an empty visible region and does not count, so a
    // result can really be pressed. Null means it has not been reached yet.
    const auto lastChip = [&]() -> ZLVArtCategoryChip * {
        for (ZLVArtCategoryChip *chip : chips()) {
            if (chip->title() == last && !chip->visibleRegion().isEmpty())
                return chip;
        }
        return nullptr;
    };
    // Each poll scrolls to the end again, because the maximum can grow while the layout settles,
    // and then tests for the chip. The extra parentheses keep the comma from splitting the macro's
    // arguments.
    ZLV_WAIT_FOR((scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum()), lastChip()),
                 5000);
    // Measured once more at the far end: chips made near the top must not pile up while scrolling.
    EXPECT_TRUE(fewEnough()) << chips().size();
    click(lastChip());
    EXPECT_TRUE(viewModel->items().back().isSelected);
    // The press may change which chips exist, so the lookup is repeated and checked before it is
    // dereferenced.
    ASSERT_NE(lastChip(), nullptr);
    EXPECT_TRUE(lastChip()->styleSheet().contains(u"black"_s));
}

// The levels run from outside to inside: value1 is the number given by the caller, 7, value2 the
// record's id, 21, and value3 the entry's own id, 301 or 302.
TEST_F(ArtTest, SubCategoryChipsCarryThreeLevels) {
    setWindow(1280, 800);
    ZlvArtSubCategoryListModel record;
    record.id = 21;
    record.shortName = u"绘画"_s;
    for (const auto &[id, name] : {std::pair{301, "素描"}, std::pair{302, "水彩"}}) {
        ZlvArtSubCategoryListModel entry;
        entry.id = id;
        entry.shortName = QString::fromUtf8(name);
        entry.typeIcon = u"icon"_s;
        record.subCategoryList.push_back(entry);
    }
    auto viewModel = ZLVArtCategoryWidgetViewModel::buildWithArtSubCategoryModel(record, 7);
    EXPECT_EQ(viewModel->title(), u"绘画"_s);
    ASSERT_EQ(viewModel->items().size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        const auto &chip = viewModel->items()[i];
        EXPECT_EQ(chip.value1, u"7"_s);
        EXPECT_EQ(chip.value2, u"21"_s);
        EXPECT_EQ(chip.value3, QString::number(301 + int(i)));
        EXPECT_EQ(chip.imgUrl, u"icon"_s);
        EXPECT_EQ(chip.itemDesc, chip.itemTitle);
        // The pointer form of any_cast returns null on a wrong type instead of throwing, so a
        // mismatch shows as a plain failure. It must name the exact type that was stored.
        ASSERT_NE(std::any_cast<ZlvArtSubCategoryListModel>(&chip.sourceModel), nullptr);
    }
    // Pressing without a callback changes nothing.
    auto *view = place(new ZLVArtCategoryWidget(viewModel), 1000);
    click(view->chip(0));
    EXPECT_FALSE(viewModel->items()[0].isSelected);

    // An empty list still makes a block, of the base height with no row.
    record.subCategoryList.clear();
    auto empty = ZLVArtCategoryWidgetViewModel::buildWithArtSubCategoryModel(record, 7);
    EXPECT_EQ(place(new ZLVArtCategoryWidget(empty), 1000)->height(), 50);

    // Made directly from one item, the view model has no title, and the level that was not passed
    // stays absent instead of turning into empty text.
    const ZLVArtCategoryWidgetViewModelItem only(u"d"_s, u""_s, true, 5, u"全部"_s, u"0"_s);
    auto single = ZLVArtCategoryWidgetViewModel::init(only);
    EXPECT_FALSE(single->title().has_value());
    ASSERT_EQ(single->items().size(), 1u);
    EXPECT_EQ(single->items()[0].skipType, u""_s);
    EXPECT_FALSE(single->items()[0].value3.has_value());
}

class AerActivityAreaTest : public ArtTest {
protected:
    // One icon section of the art look, in the given mode, with one item.
    ZLVGlobalSectionAerActivityArea *area(const ZlvJson &item, ShowType mode) {
        auto fromBlock = ZLVGlobalSectionActivityAreaViewModel::fromChild(
            blockOf("NEW_APP_HOME_NAV_ICON", ZlvJson::array({item})));
        EXPECT_NE(fromBlock, nullptr);
        std::shared_ptr<ZLVGlobalSectionActivityAreaViewModel> viewModel = fromBlock;
        if (mode == ShowType::grid) {
            ZlvArtCategoryModel category;
            viewModel =
                ZLVGlobalSectionActivityAreaViewModel::buildWithArtCategoryList({category}, ShowType::grid);
            // The grid's item takes the block item's fields.
            viewModel->items()[0] = fromBlock->items()[0];
        }
        auto *view = ZLVSectionCenterMachine::sectionTemplateWithViewModel(viewModel);
        EXPECT_EQ(view->kindTag(), u"ZLVGlobalSectionAerActivityArea"_s);
        return place(static_cast<ZLVGlobalSectionAerActivityArea *>(view), 1000);
    }
    // Which of the two containers exists tells the mode. A grid's tile is taken at once, while a
    // strip may need time to make its item; if none comes within five seconds the result is null.
    static QWidget *cell(ZLVGlobalSectionAerActivityArea *view) {
        if (view->grid())
            return view->grid()->itemAt(0);
        return QTest::qWaitFor([&] { return view->strip()->itemAt(0) != nullptr; }, 5000)
                   ? view->strip()->itemAt(0)
                   : nullptr;
    }
};

TEST_F(AerActivityAreaTest, CategoryItemOpensTheSearchPageInBothModes) {
    for (ShowType mode : {ShowType::grid, ShowType::list}) {
        SCOPED_TRACE(toString(mode).toStdString());
        // The second round starts on top of the page opened by the first, so the stack is brought
        // back to depth 1; otherwise the wait for depth 2 could be met by the old page.
        m_navigator->popUntilFirst();
        ZLV_WAIT_FOR(m_navigator->depth() == 1, 5000);
        auto *view = area({{"itemTitle", "美术"},
                           {"skipType", "orvex"},
                           {"jumpUrl", "kZLVArtTrainingSearchPage"},
                           {"detailId", "12"}},
                          mode);
        click(cell(view));
        ZLV_WAIT_FOR(m_navigator->depth() == 2, 5000);
        EXPECT_EQ(currentPage()->name, u"kZLVArtTrainingSearchPage"_s);
        EXPECT_EQ(currentPage()->arguments, (ZlvJson{{"categoryFirst", "12"}}));
        // Removes the grid before the list view of the next round is placed in the same window.
        delete view;
    }
}

// The two modes also read different fields: the grid takes the video id from jumpUrl, "v88", and
// the list posts the detailId, which is empty here.
TEST_F(AerActivityAreaTest, GridModePushesThePlayerWhereListModeGoesThroughTheBridge) {
    const ZlvJson programme{
        {"itemTitle", "动画"}, {"skipType", kProgramme}, {"jumpUrl", "v88"}, {"detailId", ""}};
    click(cell(area(programme, ShowType::grid)));
    ZLV_WAIT_FOR(m_navigator->depth() == 2, 5000);
    EXPECT_EQ(currentPage()->name, u"tv/tvPlayer"_s);
    EXPECT_EQ(currentPage()->arguments, (ZlvJson{{"videoId", "v88"}}));
    EXPECT_TRUE(m_posts.empty());

    m_navigator->popUntilFirst();
    ZLV_WAIT_FOR(m_navigator->depth() == 1, 5000);
    click(cell(area(programme, ShowType::list)));
    // The bridge on the desktop: the home screen opens the player from this message.
    ASSERT_EQ(postsOf(u"kOrvex_Desktop_route_key"_s).size(), 1u);
    EXPECT_EQ(postsOf(u"kOrvex_Desktop_route_key"_s)[0], (ZlvJson{{"videoId", ""}}));
    EXPECT_EQ(m_navigator->depth(), 1);
}

TEST_F(AerActivityAreaTest, GridModeKnowledgeAndOtherKinds) {
    click(cell(area({{"skipType", "39a6af18b90352b50f0a5a1a46f41820"}, {"jumpUrl", "x"}, {"detailId", "k5"}},
                    ShowType::grid)));
    ZLV_WAIT_FOR(m_navigator->depth() == 2, 5000);
    // The item id comes from detailId, "k5"; jumpUrl is set to "x" to show that it is not used.
    EXPECT_EQ(currentPage()->arguments, (ZlvJson{{"itemId", "k5"}}));

    click(cell(area({{"skipType", "other"}, {"jumpUrl", "x"}, {"detailId", "k5"}}, ShowType::grid)));
    EXPECT_TRUE(m_console->contains(u"跳转类型错误"_s));
    // The knowledge page from the first click is still on top, so an unchanged depth of 2 means
    // that nothing was pushed.
    EXPECT_EQ(m_navigator->depth(), 2);
}

TEST_F(AerActivityAreaTest, GridTileWidthFollowsTheWindow) {
    // The width is shared out evenly, 1000 / 5 = 200. A count of zero or below gives 100 at this
    // width, so callers may pass a count they have not checked.
    EXPECT_DOUBLE_EQ(ZLVGlobalSectionAerActivityArea::gridTileMaxWidth(1000, 5), 200.0);
    EXPECT_DOUBLE_EQ(ZLVGlobalSectionAerActivityArea::gridTileMaxWidth(1000, 0), 100.0);
    EXPECT_DOUBLE_EQ(ZLVGlobalSectionAerActivityArea::gridTileMaxWidth(1000, -2), 100.0);
    setWindow(1000, 700);
    // No mode is passed, and the grid expected below depends on the default being grid. Ten blank
    // categories are enough, since only the number of columns is looked at.
    auto viewModel =
        ZLVGlobalSectionActivityAreaViewModel::buildWithArtCategoryList(std::vector<ZlvArtCategoryModel>(10));
    auto *view = place(new ZLVGlobalSectionAerActivityArea(viewModel), 1000);
    ASSERT_NE(view->grid(), nullptr);
    EXPECT_EQ(view->grid()->columnCount(), 5);
}

} // namespace

/*
 * Drives a section page from view model to screen and checks the centre that picks a view for a
 * view model. A test fills the list behind items(), calls notifyListeners, then reads sections()
 * for the views built so far and entryCount() for all entries, including the spacer at the end.
 * The page owns its view model and keeps the views of sections that are still in the list. The
 * centre goes by the template key and also checks the class of the view model; a mismatch gives an
 * empty spacer and a console line in place of a cast.
 */
#include "sections/core/uisection/zlvbasesectionpage.h"
#include "sections/core/uisection/mode/art/zlvartsearchmodel.h"
#include "sections/core/uisection/mode/child.h"
#include "sections/core/uisection/mode/zlvvideohistorymodel.h"
#include "sections/core/uisection/sectioncenter/zlvsectioncentermachine.h"
#include "sections/core/uisection/viewmodel/zlvarttrainingtitlewidgetviewmodel.h"
#include "sections/core/uisection/viewmodel/zlvbaseviewmodel.h"
#include "sections/core/uisection/viewmodel/zlvglobalsectionactivityareaviewmodel.h"
#include "sections/core/uisection/viewmodel/zlvglobalsectionadviewmodel.h"
#include "sections/core/uisection/viewmodel/zlvglobalsectionbannerviewmodel.h"
#include "sections/core/uisection/viewmodel/zlvglobalsectionbaseitem.h"
#include "sections/core/uisection/viewmodel/zlvglobalsectiontemplateprogrammeviewmodel.h"
#include "sections/core/uisection/viewmodel/zlvglobalsectionviewmodel.h"
#include "sections/core/uisection/viewmodel/zlvsectionartprogrammeviewmodel.h"
#include "sections/core/uisection/zlvarttrainingtitlewidget.h"
#include "sections/core/uisection/zlvglobalsectionad.h"
#include "sections/core/uisection/zlvglobalsectionaeractivityarea.h"
#include "sections/core/uisection/zlvglobalsectiontemplatebanner.h"
#include "sections/core/uisection/zlvglobalsectiontemplateprogramme.h"
#include "sections/core/uisection/zlvsectionartprogramme.h"
#include "sections/core/uisection/zlvsectionspacer.h"
#include "tests/sections/pageblocks.h"
#include "tests/support/zlvconsolecapture.h"
#include "tests/support/zlvtestwait.h"
#include "uikit/utils/zlvthememanager.h"

#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QScroller>
#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {
using Programme = ZLVGlobalSectionTemplateProgrammeViewModel;
using ArtGrid = ZLVSectionArtProgrammeViewModel;

// A card type of no section, for the typed layer alone.
struct Card final : ZLVGlobalSectionBaseItem {};

// A page block of `blockIndex` with `cards` programme cards and an integer type id.
std::shared_ptr<const Child> pageBlock(const char *blockIndex, int cards = 3) {
    return block(programmeItems(cards, kProgrammeCardSkipType, false), ZlvJson{{"blockIndex", blockIndex}});
}

std::shared_ptr<ZLVGlobalSectionBannerViewModel> banner() {
    return ZLVGlobalSectionBannerViewModel::fromChild(pageBlock("NEW_APP_HOME_BANNER", 2));
}

// The key goes both to the view model and into the block, so templateKey and blockIndex agree,
// also for the empty key.
std::shared_ptr<Programme> programmeBlock(const char *key) {
    return Programme::withChild(QString::fromLatin1(key), pageBlock(key));
}

// A call makes a new view model, and the tests rely on that: two grids with equal content are told
// apart by pointer.
std::shared_ptr<ArtGrid> artGrid() {
    ZlvArtSearchModel model;
    // The fields are filled by position: id, name, logo, score, distance, category and sort. The
    // logo is a null string and sort is JSON null.
    for (const auto &[id, name] : {std::pair{55, "小画家"}, std::pair{57, "小舞者"}})
        model.orgList.push_back(
            {id, QString::fromUtf8(name), QString(), u"4.5"_s, u"1km"_s, u"美术"_s, nullptr});
    return ArtGrid::buildWithArtModel(model);
}

// Stand-ins the centre must refuse: one that only copies the art grid's kind tag, and one with a
// kind tag of its own under the art grid's key.
class CopiedTagViewModel final : public ZLVGlobalSectionViewModel<ZLVSectionArtProgrammeViewModelItem> {
public:
    // Derives from the typed layer and not from ArtGrid, so a static cast to ArtGrid would be
    // undefined behaviour even though key and tag match.
    CopiedTagViewModel()
        : ZLVGlobalSectionViewModel(0, QString(ArtGrid::kTemplateKey), {}) {}
    [[nodiscard]] QString kindTag() const override { return ArtGrid::kKindTag; }
};

class OwnTagViewModel final : public ZLVGlobalSectionViewModel<ZLVSectionArtProgrammeViewModelItem> {
public:
    static constexpr QLatin1String kKindTag{"OwnTagViewModel"};
    OwnTagViewModel()
        : ZLVGlobalSectionViewModel(0, QString(ArtGrid::kTemplateKey), {}) {}
    [[nodiscard]] QString kindTag() const override { return kKindTag; }
};

// Loads nothing and just records the excuteInit calls, so the tests fill the list by hand and
// decide when to notify.
class PageViewModel : public ZLVBaseViewModel {
public:
    void excuteInit(const std::optional<ZlvJson> &parmas = std::nullopt) override {
        ++inits;
        lastParmas = parmas;
    }
    int inits = 0;
    std::optional<ZlvJson> lastParmas;
};

// Returns a list of its own in place of the base list.
class OwnListViewModel final : public PageViewModel {
public:
    // The base list stays reachable through a qualified ZLVBaseViewModel::items() call, which lets
    // a test fill both lists and see which one the page reads.
    ZLVSectionList &items() override { return own; }
    ZLVSectionList own;
};

QStringList kindTags(const QList<ZLVSectionView *> &views) {
    QStringList out;
    for (ZLVSectionView *view : views)
        out << view->kindTag();
    return out;
}

// The view model is passed as a raw pointer and belongs to the page from then on: callers must not
// delete it, nor use it after the page is gone.
std::unique_ptr<ZLVBaseSectionPage> showPage(ZLVBaseViewModel *viewModel, QSize size = {800, 600}) {
    auto page = std::make_unique<ZLVBaseSectionPage>(viewModel);
    page->resize(size);
    page->show();
    return page;
}
} // namespace

TEST(ZLVBaseSectionPageTest, ShowsNoDataWhileEmptyAndCallsExcuteInitOnce) {
    auto *viewModel = new PageViewModel;
    // QPointer turns null when the object is destroyed, which lets the last line check the
    // ownership without touching freed memory.
    QPointer<PageViewModel> guard(viewModel);
    auto page = showPage(viewModel);
    EXPECT_EQ(viewModel->inits, 1);
    EXPECT_FALSE(viewModel->lastParmas);
    EXPECT_TRUE(page->showsEmptyText());
    // Zero, not one: an empty list gets no spacer either.
    EXPECT_EQ(page->entryCount(), 0);
    auto *label = page->findChild<QLabel *>();
    ASSERT_TRUE(label);
    EXPECT_EQ(label->text(), u"没有数据"_s);
    EXPECT_TRUE(label->isVisible());
    EXPECT_EQ(label->alignment(), Qt::AlignCenter);
    EXPECT_EQ(label->font().pixelSize(), 18);
    EXPECT_EQ(label->palette().color(QPalette::WindowText), ZLVThemeManager::shareInstance().fontColor());
    // A notification while still empty (a load still running) changes nothing.
    viewModel->notifyListeners();
    EXPECT_TRUE(page->showsEmptyText());
    page.reset();
    EXPECT_TRUE(guard.isNull()); // disposed with the page
}

TEST(ZLVBaseSectionPageTest, OneBannerShowsTheBannerThenTheSpacerAndCanAlwaysBeDragged) {
    auto *viewModel = new PageViewModel;
    auto page = showPage(viewModel);
    viewModel->items().push_back(banner());
    viewModel->notifyListeners();
    EXPECT_FALSE(page->showsEmptyText());
    EXPECT_EQ(page->entryCount(), 2);
    const auto sections = page->sections();
    EXPECT_EQ(kindTags(sections),
              (QStringList{ZLVGlobalSectionTemplateBanner::kKindTag, ZLVSectionSpacer::kKindTag}));
    ASSERT_EQ(sections.size(), 2);
    EXPECT_TRUE(qobject_cast<ZLVGlobalSectionTemplateBanner *>(sections[0]));
    EXPECT_EQ(sections[1]->height(), ZLVBaseSectionPage::kSpacerHeight);
    EXPECT_EQ(sections[0]->sectionViewModel(), viewModel->items().front());
    // The list stands in a box of the page background, as high as the page.
    EXPECT_EQ(page->scrollArea()->height(), page->height());
    EXPECT_TRUE(page->scrollArea()->autoFillBackground());
    EXPECT_EQ(page->scrollArea()->palette().color(QPalette::Window),
              ZLVThemeManager::shareInstance().backgroundColor());
    // Short content still reacts to dragging: a drag pulls the list along (it overshoots) although
    // there is nothing to scroll, and the list springs back when it is let go.
    QWidget *viewport = page->scrollArea()->viewport();
    // With a maximum of 0 the bar cannot move, so a shift of the viewport can come only from
    // overshoot.
    ASSERT_EQ(page->scrollArea()->verticalScrollBar()->maximum(), 0);
    QScroller *scroller = QScroller::scroller(viewport);
    const QPoint rest = viewport->pos();
    const QPointF start(viewport->width() / 2.0, 100);
    // Time is made up, in milliseconds, since the scroller works from the stamps it is given. Ten
    // moves of 12 pixels, 20 ms apart, pull 120 pixels in 200 ms, and the release comes at 1220 on
    // the same spot.
    quint64 time = 1000;
    // A press never consumes the event; it arms the scroller when the list accepts a scroll there.
    scroller->handleInput(QScroller::InputPress, start, time);
    ASSERT_EQ(scroller->state(), QScroller::Pressed);
    for (int step = 1; step <= 10; ++step)
        scroller->handleInput(QScroller::InputMove, start + QPointF(0, 12.0 * step), time += 20);
    EXPECT_EQ(scroller->state(), QScroller::Dragging);
    // The scroller moves the viewport from a timer, so the event loop has to run before the shift
    // can be seen.
    ZLV_WAIT_FOR(viewport->pos().y() > rest.y(), 2000);
    scroller->handleInput(QScroller::InputRelease, start + QPointF(0, 120), time += 20);
    // Both conditions are needed: the state alone does not tell whether the viewport is back where
    // it started.
    ZLV_WAIT_FOR(scroller->state() == QScroller::Inactive && viewport->pos() == rest, 5000);
}

TEST(ZLVBaseSectionPageTest, ASubclassListIsShownInsteadOfTheBaseList) {
    auto *viewModel = new OwnListViewModel;
    auto page = showPage(viewModel);
    // This banner must not appear: the page has to go through the virtual items().
    viewModel->ZLVBaseViewModel::items().push_back(banner());
    viewModel->own.push_back(artGrid());
    viewModel->own.push_back(programmeBlock(""));
    viewModel->notifyListeners();
    EXPECT_EQ(kindTags(page->sections()),
              (QStringList{ZLVSectionArtProgramme::kKindTag, ZLVGlobalSectionTemplateProgramme::kKindTag,
                           ZLVSectionSpacer::kKindTag}));
}

TEST(ZLVBaseSectionPageTest, NotificationsKeepTheViewsOfSectionsThatStillStand) {
    auto *viewModel = new PageViewModel;
    auto page = showPage(viewModel);
    viewModel->items() = {banner(), programmeBlock("NEW_APP_HOME_ZLV_ZP"), artGrid()};
    viewModel->notifyListeners();
    const auto before = page->sections();
    ASSERT_EQ(before.size(), 4);
    EXPECT_EQ(kindTags(before), (QStringList{ZLVGlobalSectionTemplateBanner::kKindTag,
                                             ZLVGlobalSectionTemplateProgramme::kKindTag,
                                             ZLVSectionArtProgramme::kKindTag, ZLVSectionSpacer::kKindTag}));
    QPointer<ZLVSectionView> bannerView(before[0]);
    QPointer<ZLVSectionView> gridView(before[2]);
    // Focus marks the banner's view: a view rebuilt or hidden during the update would lose it.
    bannerView->setFocusPolicy(Qt::StrongFocus);
    bannerView->setFocus();

    // The art tab's reload: the previous grid goes, a new one comes at the end.
    EXPECT_TRUE(ZLVBaseViewModel::removeFirstSection(viewModel->items(), ArtGrid::kKindTag));
    viewModel->items().push_back(artGrid());
    viewModel->notifyListeners();
    const auto after = page->sections();
    ASSERT_EQ(after.size(), 4);
    // Same pointers, so the first two views were kept and not made anew; the third belongs to the
    // new grid.
    EXPECT_EQ(after[0], bannerView.data());
    EXPECT_EQ(after[1], before[1]);
    EXPECT_NE(after[2], before[2]);
    EXPECT_EQ(after[2]->kindTag(), ZLVSectionArtProgramme::kKindTag);
    EXPECT_EQ(after[2]->sectionViewModel(), viewModel->items()[2]);
    // The old grid's view may be destroyed after the update has returned, so the test waits up to
    // two seconds for it.
    ZLV_EXPECT_WAIT_FOR(gridView.isNull(), 2000);
    ASSERT_FALSE(bannerView.isNull());
    // Without a focused window no widget can hold the focus, so on such a platform the check is
    // passed over.
    EXPECT_TRUE(bannerView->hasFocus() || !QApplication::focusWindow());

    // Emptied: back to the text; the section views go.
    viewModel->items().clear();
    viewModel->notifyListeners();
    EXPECT_TRUE(page->showsEmptyText());
    ZLV_EXPECT_WAIT_FOR(bannerView.isNull(), 2000);
}

TEST(ZLVBaseSectionPageTest, EntriesAreBuiltAsTheyScrollIntoView) {
    auto *viewModel = new PageViewModel;
    auto page = showPage(viewModel, {400, 300});
    for (int i = 0; i < 200; ++i)
        viewModel->items().push_back(programmeBlock("NEW_APP_CHOICE_BLOCK"));
    viewModel->notifyListeners();
    // The whole list is counted here, 200 sections and the spacer, while sections() returns just
    // the views built so far.
    EXPECT_EQ(page->entryCount(), 201);
    const auto firstBuilt = page->sections().size();
    EXPECT_GT(firstBuilt, 0);
    // The exact number depends on the heights of the views, so a loose bound is enough to show
    // that the list was not built at once.
    EXPECT_LT(firstBuilt, 50);
    // The spacer is the last entry, so finding one here would mean the end had been built already.
    for (ZLVSectionView *view : page->sections())
        EXPECT_EQ(view->kindTag(), ZLVGlobalSectionTemplateProgramme::kKindTag);
    QScrollBar *bar = page->scrollArea()->verticalScrollBar();
    // Each scroll to the end builds the entries that came into view, which lengthens the list.
    const auto scrolledToTheEnd = [&] {
        // The maximum is read afresh on each call because new views make the list longer; a single
        // jump would stop at the old end. The wait below therefore has to repeat the scroll until
        // all 201 views are there.
        bar->setValue(bar->maximum());
        return page->sections().size() == 201;
    };
    // A few entries a view: on a loaded machine the two hundred take a while.
    ZLV_WAIT_FOR(scrolledToTheEnd(), 60000);
    EXPECT_EQ(page->sections().back()->kindTag(), ZLVSectionSpacer::kKindTag);
}

TEST(ZLVSectionCenterMachineTest, EveryKeyGivesItsView) {
    struct Row {
        QString key;
        std::shared_ptr<ZLVGlobalSectionViewModelBase> viewModel;
        QString view;
    };
    // NEW_APP_HOME_ZLV_ZP appears twice, once from a page block and once from an empty history
    // model, as both builders have to lead to the same view.
    const std::vector<Row> rows{
        {u"NEW_APP_HOME_BANNER"_s, banner(), ZLVGlobalSectionTemplateBanner::kKindTag},
        {u"NEW_APP_HOME_NAV_ICON"_s,
         ZLVGlobalSectionActivityAreaViewModel::fromChild(pageBlock("NEW_APP_HOME_NAV_ICON")),
         ZLVGlobalSectionAerActivityArea::kKindTag},
        {u"NEW_APP_HOME_ZLV_ZP"_s, programmeBlock("NEW_APP_HOME_ZLV_ZP"),
         ZLVGlobalSectionTemplateProgramme::kKindTag},
        {u"NEW_APP_HOME_ZLV_ZP"_s, Programme::buildWithHistoryModel({}),
         ZLVGlobalSectionTemplateProgramme::kKindTag},
        {u"NEW_APP_HOME_AD1"_s,
         ZLVGlobalSectionAdViewModel::fromChild(u"NEW_APP_HOME_AD1"_s, pageBlock("NEW_APP_HOME_AD1")),
         ZLVGlobalSectionAd::kKindTag},
        {u"KSECTION_ARTPROGRAMMETYPE"_s, artGrid(), ZLVSectionArtProgramme::kKindTag},
        {u"ZLVArtTrainingTitleWidgetViewModel"_s, ZLVArtTrainingTitleWidgetViewModel::buildWithArtHome(),
         ZLVArtTrainingTitleWidget::kKindTag},
        {u""_s, programmeBlock(""), ZLVGlobalSectionTemplateProgramme::kKindTag},
        {u"NEW_APP_CHOICE_BLOCK"_s, programmeBlock("NEW_APP_CHOICE_BLOCK"),
         ZLVGlobalSectionTemplateProgramme::kKindTag},
        // Keys are matched exactly: another case is any other key.
        {u"new_app_home_banner"_s, programmeBlock("new_app_home_banner"),
         ZLVGlobalSectionTemplateProgramme::kKindTag},
    };
    QWidget parent;
    for (const Row &row : rows) {
        ASSERT_TRUE(row.viewModel) << row.key.toStdString();
        // Checks the table itself: a factory that stored another key would have the centre tested
        // with the wrong row.
        ASSERT_EQ(row.viewModel->templateKey(), row.key);
        ZLVSectionView *view = ZLVSectionCenterMachine::sectionTemplateWithViewModel(row.viewModel, &parent);
        ASSERT_TRUE(view);
        EXPECT_EQ(view->parent(), &parent);
        EXPECT_EQ(view->kindTag(), row.view) << row.key.toStdString();
        EXPECT_EQ(view->sectionViewModel(), row.viewModel) << row.key.toStdString();
        // The row names its classes as text, so these two lines keep the names in step with the
        // view and view model really used, also for a key that falls through to the programme
        // view.
        EXPECT_EQ(ZLVSectionCenterMachine::rowFor(row.key).viewClass, row.view);
        EXPECT_EQ(ZLVSectionCenterMachine::rowFor(row.key).viewModelClass, row.viewModel->kindTag());
    }
}

TEST(ZLVSectionCenterMachineTest, AViewModelOfAnotherClassIsRefusedNotCast) {
    struct Wrong {
        std::shared_ptr<ZLVGlobalSectionViewModelBase> viewModel;
        QString console;
    };
    // The second field is the text expected in the log: the key, the class it needs and the class
    // that came. For the copied tag both names are the same, which shows that the tag alone does
    // not decide.
    const std::vector<Wrong> wrong{
        // A plain base view model under the banner key.
        {std::make_shared<ZLVGlobalSectionViewModelBase>(0, u"NEW_APP_HOME_BANNER"_s, std::any{}),
         u"\"NEW_APP_HOME_BANNER\" needs ZLVGlobalSectionBannerViewModel, got ZLVGlobalSectionViewModelBase"_s},
        // Real view models under the key of another class.
        {ZLVGlobalSectionAdViewModel::fromChild(u"NEW_APP_HOME_BANNER"_s, pageBlock("NEW_APP_HOME_BANNER")),
         u"\"NEW_APP_HOME_BANNER\" needs ZLVGlobalSectionBannerViewModel, got ZLVGlobalSectionAdViewModel"_s},
        {programmeBlock("KSECTION_ARTPROGRAMMETYPE"),
         u"\"KSECTION_ARTPROGRAMMETYPE\" needs ZLVSectionArtProgrammeViewModel, got "
         u"ZLVGlobalSectionTemplateProgrammeViewModel"_s},
        {programmeBlock("NEW_APP_HOME_AD1"),
         u"\"NEW_APP_HOME_AD1\" needs ZLVGlobalSectionAdViewModel, got ZLVGlobalSectionTemplateProgrammeViewModel"_s},
        // A stand-in that only copies the art grid's kind tag is not cast to the art grid.
        {std::make_shared<CopiedTagViewModel>(),
         u"\"KSECTION_ARTPROGRAMMETYPE\" needs ZLVSectionArtProgrammeViewModel, got ZLVSectionArtProgrammeViewModel"_s},
        {std::make_shared<OwnTagViewModel>(),
         u"\"KSECTION_ARTPROGRAMMETYPE\" needs ZLVSectionArtProgrammeViewModel, got OwnTagViewModel"_s},
        {nullptr, u"sectionTemplateWithViewModel: no view model, nothing shown"_s},
    };
    QWidget parent;
    for (std::size_t i = 0; i < wrong.size(); ++i) {
        const Wrong &entry = wrong[i];
        // Null is intended in the last row, index 6 of 7. In another row it would mean that a
        // factory failed, and the test would check the null path by mistake.
        ASSERT_TRUE(entry.viewModel || i + 1 == wrong.size()) << entry.console.toStdString();
        ZlvConsoleCapture console;
        ZLVSectionView *view =
            ZLVSectionCenterMachine::sectionTemplateWithViewModel(entry.viewModel, &parent);
        ASSERT_TRUE(view);
        EXPECT_EQ(view->parent(), &parent);
        // A refusal still returns a view, so callers need no null check: a spacer of height 0 that
        // carries no view model.
        EXPECT_EQ(view->kindTag(), ZLVSectionSpacer::kKindTag) << entry.console.toStdString();
        EXPECT_EQ(view->height(), 0);
        EXPECT_FALSE(view->sectionViewModel());
        EXPECT_TRUE(console.contains(entry.console)) << ZlvConsoleCapture::lines().join(u'\n').toStdString();
    }
}

TEST(ZLVGlobalSectionViewModelBaseTest, KindTagsAndRemovalMatchTheExactClass) {
    EXPECT_EQ(ZLVGlobalSectionViewModelBase(0, u""_s, {}).kindTag(), u"ZLVGlobalSectionViewModelBase"_s);
    // The typed layer has no tag of its own and reports the base's, so a class that must be found
    // by tag has to override kindTag().
    EXPECT_EQ(ZLVGlobalSectionViewModel<Card>(0, u""_s, {}).kindTag(), u"ZLVGlobalSectionViewModelBase"_s);
    EXPECT_EQ(ZLVSectionSpacer(1).kindTag(), u"ZLVSectionSpacer"_s);
    EXPECT_EQ(artGrid()->kindTag(), u"ZLVSectionArtProgrammeViewModel"_s);
    EXPECT_EQ(banner()->kindTag(), u"ZLVGlobalSectionBannerViewModel"_s);
    EXPECT_EQ(programmeBlock("")->kindTag(), u"ZLVGlobalSectionTemplateProgrammeViewModel"_s);

    // The art grid's own base layers under its key, a class of its own, then two real grids.
    auto typedBase = std::make_shared<ZLVGlobalSectionViewModel<ZLVSectionArtProgrammeViewModelItem>>(
        0, QString(ArtGrid::kTemplateKey), std::any{});
    auto base =
        std::make_shared<ZLVGlobalSectionViewModelBase>(0, QString(ArtGrid::kTemplateKey), std::any{});
    auto other = std::make_shared<OwnTagViewModel>();
    auto exact = artGrid();
    auto second = artGrid();
    ZLVSectionList list{typedBase, base, other, exact, second};
    // From five entries this takes out exact, the first with the tag. The three before it share
    // the key but not the tag and are passed over. The next call takes second, and the third finds
    // nothing and leaves the list as it is.
    EXPECT_TRUE(ZLVBaseViewModel::removeFirstSection(list, ArtGrid::kKindTag));
    EXPECT_EQ(list, (ZLVSectionList{typedBase, base, other, second}));
    EXPECT_TRUE(ZLVBaseViewModel::removeFirstSection(list, ArtGrid::kKindTag));
    EXPECT_FALSE(ZLVBaseViewModel::removeFirstSection(list, ArtGrid::kKindTag));
    EXPECT_EQ(list, (ZLVSectionList{typedBase, base, other}));
}

TEST(ZLVGlobalSectionViewModelBaseTest, BodiesAndTypeIds) {
    // A block body shares ownership of the page data it came from.
    auto blocks = std::make_shared<std::vector<Child>>(1);
    (*blocks)[0].blockIndex = u"NEW_APP_CHOICE_BLOCK"_s;
    (*blocks)[0].typeId = 3;
    // Aliasing constructor: the pointer aims at the first block but counts as an owner of the
    // whole vector.
    const std::shared_ptr<const Child> block(blocks, &(*blocks)[0]);
    const ZLVGlobalSectionViewModelBase section(*ZLVGlobalSectionViewModelBase::typeIdOf(*block),
                                                block->blockIndex, block);
    // Gives up one owner; the vector lives on through block and the section's body.
    blocks.reset();
    ASSERT_TRUE(section.bodyAs<Child>());
    EXPECT_EQ(section.bodyAs<Child>()->blockIndex, u"NEW_APP_CHOICE_BLOCK"_s);
    // Asking for a type the body does not hold gives null, not a reinterpreted pointer.
    EXPECT_FALSE(section.bodyAs<QString>());
    // A body may also be stored by value, and bodyAs reads it the same way.
    const ZLVGlobalSectionViewModelBase byValue(0, u""_s, QString(u"source"_s));
    EXPECT_EQ(*byValue.bodyAs<QString>(), u"source"_s);
    EXPECT_FALSE(section.title());
    EXPECT_FALSE(section.moreLabel());
    EXPECT_FALSE(section.jumpUrl());

    // Nothing is converted: 7.0 is refused though it equals 7, as are the text "7" and true.
    EXPECT_EQ(ZLVGlobalSectionViewModelBase::typeIdOf(ZlvJson(7)), 7);
    for (const ZlvJson &notInteger :
         {ZlvJson(""), ZlvJson("7"), ZlvJson(7.0), ZlvJson(7.5), ZlvJson(true), ZlvJson(nullptr)})
        EXPECT_FALSE(ZLVGlobalSectionViewModelBase::typeIdOf(notInteger)) << notInteger.dump();
    ZLVGlobalSectionViewModel<Card> cards(0, u""_s, {});
    // Default cards are added by resize; the count follows the typed list, not the body, which is
    // empty here.
    cards.items().resize(3);
    EXPECT_EQ(cards.itemCount(), 3);
    EXPECT_FALSE(cards.items()[0].itemTitle);
}

// The jump inside the program that both icon sections (home look and art look) share.
#include "platform/ui/zlvfitgrid.h"
#include "platform/ui/zlvhorizontalstrip.h"
#include "sections/core/uisection/mode/art/zlvartcategorymodel.h"
#include "sections/core/uisection/viewmodel/zlvglobalsectionactivityareaviewmodel.h"
#include "sections/core/uisection/zlvglobalsectionaeractivityarea.h"
#include "sections/core/uisection/zlvglobalsectiontemplateactivityarea.h"
#include "tests/sections/sectiontestfixture.h"
#include "tests/support/zlvtestwait.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// One art category icon without a detail id, in the given mode.
std::shared_ptr<ZLVGlobalSectionActivityAreaViewModel> iconWithoutDetailId(ShowType mode) {
    ZlvArtCategoryModel category;
    category.id = 12;
    category.shortName = u"舞蹈"_s;
    auto viewModel = ZLVGlobalSectionActivityAreaViewModel::buildWithArtCategoryList({category}, mode);
    // Clears the optional itself, so the tile is built from an unset id and not from an empty
    // string.
    viewModel->items()[0].detailId.reset();
    return viewModel;
}

// Works for both views because each offers grid() and strip(), with grid() null in list mode. A
// grid tile is taken at once; a strip tile may not exist yet, so it is polled for up to 5 seconds
// and null comes back if none appears.
template <typename View> QWidget *firstTile(View *view) {
    if (view->grid())
        return view->grid()->itemAt(0);
    return QTest::qWaitFor([&] { return view->strip()->itemAt(0) != nullptr; }, 5000)
               ? view->strip()->itemAt(0)
               : nullptr;
}

// `what` only labels failures, while `artLook` picks the view class in viewOf() and the matching
// cast in firstTileOf().
struct Look {
    const char *what;
    ShowType mode;
    bool artLook;
};
constexpr Look kLooks[] = {
    {"home look, grid", ShowType::grid, false},
    {"home look, list", ShowType::list, false},
    {"art look, grid", ShowType::grid, true},
    {"art look, list", ShowType::list, true},
};

// The widget has no parent yet. The first test parents it through place() and deletes it, the
// second holds it in a unique_ptr.
QWidget *viewOf(const Look &look) {
    auto viewModel = iconWithoutDetailId(look.mode);
    if (look.artLook)
        return new ZLVGlobalSectionAerActivityArea(viewModel);
    return new ZLVGlobalSectionTemplateActivityArea(viewModel);
}

// The static_cast is unchecked, so `look` must be the one that `view` was built from.
QWidget *firstTileOf(const Look &look, QWidget *view) {
    if (look.artLook)
        return firstTile(static_cast<ZLVGlobalSectionAerActivityArea *>(view));
    return firstTile(static_cast<ZLVGlobalSectionTemplateActivityArea *>(view));
}

} // namespace

TEST_F(SectionTest, BothIconLooksPushANullCategoryForAnUnsetDetailId) {
    setWindow(1000, 800);
    for (const Look &look : kLooks) {
        SCOPED_TRACE(look.what);
        // Each look starts from the root page; otherwise the page pushed by the previous look
        // would already satisfy the depth of 2 below.
        m_navigator->popUntilFirst();
        ZLV_WAIT_FOR(m_navigator->depth() == 1, 5000);
        QWidget *view = place(viewOf(look), 1000);
        click(firstTileOf(look, view));
        ZLV_WAIT_FOR(m_navigator->depth() == 2, 5000);
        EXPECT_EQ(currentPage()->name, u"kZLVArtTrainingSearchPage"_s);
        // The key must be present with a JSON null; an empty object would not compare equal.
        EXPECT_EQ(currentPage()->arguments, (ZlvJson{{"categoryFirst", nullptr}}));
        delete view;
    }
    EXPECT_TRUE(m_posts.empty());
}

TEST_F(SectionTest, BothIconLooksPrintWhenNoNavigatorEnclosesThem) {
    setWindow(1000, 800);
    for (const Look &look : kLooks) {
        SCOPED_TRACE(look.what);
        // A new capture per look keeps a message printed by an earlier look from passing this one.
        m_console = std::make_unique<ZlvConsoleCapture>();
        // Never placed on the home page, so the view has no parent chain leading to a navigator.
        std::unique_ptr<QWidget> view(viewOf(look));
        view->resize(1000, qMax(1, view->sizeHint().height()));
        view->show();
        click(firstTileOf(look, view.get()));
        EXPECT_TRUE(m_console->contains(u"没有可用的导航：kZLVArtTrainingSearchPage"_s));
    }
    EXPECT_EQ(m_navigator->depth(), 1);
    EXPECT_TRUE(m_posts.empty());
}

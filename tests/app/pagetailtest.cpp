// Pages with long lists, each built once and then shown at the window sizes people use: the list
// ends with its last entry and the page's own end space (no blank tail, no blank band inside an
// entry), and every entry the page was given stands whole inside the list (none cut off below a
// row of fixed height). A new page is one more row of the table.
#include "account/medal/ui/zlvmedalcell.h"
#include "account/medal/ui/zlvmedalgrid.h"
#include "account/medal/ui/zlvmedalpage.h"
#include "account/medal/vm/zlvmedalviewmodel.h"
#include "app/pages/filterpage/ui/zlvfiltergridview.h"
#include "app/pages/filterpage/ui/zlvfilterpage.h"
#include "app/pages/filterpage/viewmodel/videolabelviewmodel.h"
#include "app/pages/home/ui/zlvhometabcolumn.h"
#include "app/pages/home/ui/zlvhometabrow.h"
#include "app/pages/home/viewmodel/hometopbarviewmodel.h"
#include "app/pages/mall/ui/zlvmallhomegridcard.h"
#include "app/pages/mall/ui/zlvmallhomegridviewwidget.h"
#include "app/pages/mall/ui/zlvmallhomepage.h"
#include "app/pages/mall/ui/zlvmallhomepromotionrow.h"
#include "app/pages/mall/ui/zlvmallhomerecommendpage.h"
#include "app/pages/mall/viewmodel/zlvmallhomerecommendviewmodel.h"
#include "network/user_infos/zlvuserinfoviewmodel.h"
#include "platform/services/zlvkeyvaluestore.h"
#include "platform/ui/zlvfitgrid.h"
#include "platform/ui/zlvvirtuallist.h"
#include "sample-service/lib/zlvsampleservice.h"
#include "sections/core/uisection/zlvbasesectionpage.h"
#include "sections/core/uisection/zlvsectionview.h"
#include "tests/app/arttestfixture.h"

#include <QDebug>
#include <QLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

const std::vector<QSize> kTailSizes = {{1024, 640},  {1280, 800},  {1366, 768}, {1600, 1000},
                                       {1920, 1080}, {2560, 1440}, {900, 1400}};

void settleTail() {
    for (int i = 0; i < 6; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
    }
}

// A page's list and the entries it was given.
struct Shown {
    QScrollArea *list = nullptr;
    QList<QWidget *> entries;
    qsizetype given = 0;
};

QString nameOf(const QWidget *widget) {
    return widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                          : widget->objectName();
}

// The list's content against its column: each entry as high as what it holds, and the content as
// high as its entries, their fixed spacing and the column's end margin (or the view, when shorter).
QStringList tailFaults(const QScrollArea *list) {
    QStringList faults;
    const QWidget *content = list->widget();
    const QLayout *column = content->layout();
    if (!column)
        return {u"the list has no column"_s};
    int end = column->contentsMargins().top();
    for (int i = 0; i < column->count(); ++i) {
        QLayoutItem *item = column->itemAt(i);
        if (QWidget *entry = item->widget()) {
            if (entry->isHidden())
                continue;
            const int holds = entry->hasHeightForWidth()
                                  ? entry->heightForWidth(entry->width())
                                  : qMax(entry->sizeHint().height(), entry->minimumHeight());
            if (entry->height() > holds)
                faults << u"%1 is %2 high and holds %3"_s.arg(nameOf(entry)).arg(entry->height()).arg(holds);
            end = qMax(end, entry->geometry().bottom() + 1);
        } else if (QSpacerItem *spacer = item->spacerItem()) {
            // Fixed spacing is the page's own; a stretch is where a blank tail would grow.
            if (!(spacer->expandingDirections() & Qt::Vertical))
                end = qMax(end, spacer->geometry().bottom() + 1);
        }
    }
    end += column->contentsMargins().bottom();
    const int expected = qMax(end, list->viewport()->height());
    if (content->height() != expected)
        faults << u"the list is %1 high, its entries end at %2"_s.arg(content->height()).arg(end);
    return faults;
}

// Every entry given, shown and inside each of its ancestors up to the list's content.
QStringList hiddenFaults(const Shown &shown) {
    QStringList faults;
    if (shown.entries.size() != shown.given)
        faults << u"%1 entries of the %2 given are built"_s.arg(shown.entries.size()).arg(shown.given);
    const QWidget *content = shown.list->widget();
    for (qsizetype i = 0; i < shown.entries.size(); ++i) {
        const QWidget *entry = shown.entries[i];
        if (!entry || !entry->isVisibleTo(content)) {
            faults << u"entry %1 is hidden"_s.arg(i);
            continue;
        }
        QRect rect(QPoint(0, 0), entry->size());
        for (const QWidget *w = entry; w != content && w->parentWidget(); w = w->parentWidget()) {
            rect.translate(w->pos());
            const QWidget *parent = w->parentWidget();
            if (!parent->rect().contains(rect)) {
                QString where;
                QDebug(&where) << rect << "in" << parent->size();
                faults << u"entry %1 (%2) is cut off by %3: %4"_s.arg(i).arg(nameOf(entry), nameOf(parent),
                                                                             where);
                break;
            }
        }
    }
    return faults;
}

class PageTailTest;

struct TailRow {
    const char *name;
    // Reaches the page as a user does and waits until it has everything; returns the page.
    std::function<QWidget *(PageTailTest &)> open;
    std::function<Shown(QWidget *)> shown;
    // Sizes where this page once went wrong, besides the common ones.
    std::vector<QSize> moreSizes = {};
};

void PrintTo(const TailRow &row, std::ostream *out) {
    *out << row.name;
}

class PageTailTest : public ArtTest, public ::testing::WithParamInterface<TailRow> {
public:
    using ArtTest::open;
    using ArtTest::startNavigator;

    void SetUp() override {
        ArtTest::SetUp();
        ZLVRoutes::instance().registerRoutesWithMap(
            {{u"medal"_s, [](QWidget *context) -> QWidget * { return new ZLVMedalPage(context); }}});
    }

    // The home screen, its tab of that title clicked.
    QWidget *homeTab(const QString &title) {
        startNavigator();
        m_root->push([](QWidget *context) -> QWidget * { return new ZLVHomePage(context); });
        auto *home = qobject_cast<ZLVHomePage *>(m_root->currentRoute()->page());
        if (!home)
            return nullptr;
        ZLV_EXPECT_WAIT_FOR(!home->tabColumn()->rows().isEmpty(), 10000);
        const auto &items = home->topBarViewModel()->items();
        for (int index = 0; index < int(items.size()); ++index) {
            if (items[std::size_t(index)].title == title) {
                QTest::mouseClick(home->tabColumn()->rows().value(index), Qt::LeftButton);
                return home->tabPages()->currentWidget();
            }
        }
        ADD_FAILURE() << "no tab " << title.toStdString();
        return nullptr;
    }

    void signIn() {
        // The session reads the stored token first; a token set before that read ends would start
        // the user queries of a stored login.
        bool read = false;
        ZlvKeyValueStore::instance().get(ZLVUserInfoViewModel::kTokenKey, nullptr,
                                         [&read](const ZlvStoreResult &) { read = true; });
        ASSERT_TRUE(QTest::qWaitFor([&] { return read; }, 5000));
        ZLVUserInfoViewModel::shareInstance().setToken(ZlvSampleService::validToken());
    }
};

TEST_P(PageTailTest, TheListEndsWithItsLastEntryAndShowsEveryEntryAtEverySize) {
    QWidget *page = GetParam().open(*this);
    ASSERT_NE(page, nullptr);
    std::vector<QSize> sizes = kTailSizes;
    sizes.insert(sizes.end(), GetParam().moreSizes.begin(), GetParam().moreSizes.end());
    for (const QSize &size : sizes) {
        SCOPED_TRACE(std::to_string(size.width()) + "x" + std::to_string(size.height()));
        ZlvWindow::instance().setSizeForTesting(size);
        m_window->resize(size);
        settleTail();
        const Shown shown = GetParam().shown(page);
        ASSERT_NE(shown.list, nullptr);
        ASSERT_GT(shown.given, 0);
        QStringList faults = tailFaults(shown.list);
        faults << hiddenFaults(shown);
        EXPECT_TRUE(faults.isEmpty()) << faults.join(u"\n"_s).toStdString();
    }
}

QWidget *openFilter(PageTailTest &test) {
    auto *page = test.open<ZLVFilterPage>(u"filterpage"_s, ZlvJson{{"label", "all"}});
    if (!page)
        return nullptr;
    // Scrolling to the end loads the next page, until the last one.
    ZLV_EXPECT_WAIT_FOR(page->viewModel() && !page->viewModel()->videoItems().empty(), 10000);
    for (int guard = 0; guard < 20 && page->viewModel()->hasMore(); ++guard) {
        const std::size_t had = page->viewModel()->videoItems().size();
        settleTail();
        page->scrollController()->setValue(page->scrollController()->maximum() - 1);
        page->scrollController()->setValue(page->scrollController()->maximum());
        ZLV_EXPECT_WAIT_FOR(page->viewModel()->videoItems().size() > had || !page->viewModel()->hasMore(),
                            10000);
    }
    EXPECT_FALSE(page->viewModel()->hasMore());
    return page;
}

Shown filterShown(QWidget *widget) {
    auto *page = static_cast<ZLVFilterPage *>(widget);
    const qsizetype given = qsizetype(page->viewModel()->videoItems().size());
    Shown shown{page->scrollArea(), {}, given};
    // The grid makes only the tiles near the view: every tile given has its place in it, and the
    // tiles made are shown whole.
    const ZlvVirtualList *grid = page->gridView()->grid();
    for (int i = 0; i < grid->count(); ++i) {
        if (QWidget *tile = grid->itemAt(i))
            shown.entries << tile;
    }
    if (grid->count() == given)
        shown.given = shown.entries.size();
    return shown;
}

QWidget *openMallRecommend(PageTailTest &test) {
    QWidget *tab = test.homeTab(u"商城"_s);
    auto *mall = qobject_cast<ZLVMallHomePage *>(tab);
    if (!mall && tab)
        mall = tab->findChild<ZLVMallHomePage *>();
    if (!mall)
        return nullptr;
    ZLV_EXPECT_WAIT_FOR(mall->content() != nullptr, 10000);
    ZLV_EXPECT_WAIT_FOR(mall->pageArea() && mall->pageArea()->currentWidget(), 10000);
    auto *page = qobject_cast<ZLVMallHomeRecommendPage *>(mall->pageArea()->currentWidget());
    if (page) {
        ZLV_EXPECT_WAIT_FOR(page->viewModel()->goodsItems() && page->goodsGrid(), 10000);
    }
    return page;
}

Shown mallRecommendShown(QWidget *widget) {
    auto *page = static_cast<ZLVMallHomeRecommendPage *>(widget);
    const qsizetype given = qsizetype(page->viewModel()->goodsItems()->size());
    Shown shown{page->column(), {}, given};
    // The grids make only the cards near the view: every goods item given has its place in one,
    // and the cards made are shown whole.
    qsizetype placed = 0;
    for (const ZLVMallHomeGridviewWidget *grid : {page->promotionRow()->sideGoods(), page->goodsGrid()}) {
        for (int i = 0; grid && i < grid->cardCount(); ++i) {
            if (QWidget *card = grid->cardAt(i))
                shown.entries << card;
        }
        placed += grid ? grid->cardCount() : 0;
    }
    if (placed == given)
        shown.given = shown.entries.size();
    return shown;
}

QWidget *openArtTab(PageTailTest &test) {
    QWidget *tab = test.homeTab(u"艺培"_s);
    auto *sections = tab ? tab->findChild<ZLVBaseSectionPage *>() : nullptr;
    if (sections) {
        ZLV_EXPECT_WAIT_FOR(sections->entryCount() > 2, 10000);
        // Scrolled through once, so that every section is built.
        QScrollBar *bar = sections->scrollArea()->verticalScrollBar();
        for (int guard = 0; guard < 50 && sections->sections().size() < sections->entryCount(); ++guard) {
            bar->setValue(bar->maximum());
            settleTail();
        }
        bar->setValue(0);
    }
    return sections;
}

Shown artTabShown(QWidget *widget) {
    auto *page = static_cast<ZLVBaseSectionPage *>(widget);
    Shown shown{page->scrollArea(), {}, page->entryCount()};
    for (ZLVSectionView *section : page->sections())
        shown.entries << section;
    return shown;
}

QWidget *openMedalWall(PageTailTest &test) {
    test.signIn();
    auto *page = test.open<ZLVMedalPage>(u"medal"_s);
    if (page) {
        ZLV_EXPECT_WAIT_FOR(!page->viewModel()->shownMedals().empty(), 10000);
    }
    return page;
}

Shown medalWallShown(QWidget *widget) {
    auto *page = static_cast<ZLVMedalPage *>(widget);
    const qsizetype given = qsizetype(page->viewModel()->shownMedals().size());
    Shown shown{page->grid(), {}, given};
    // As the filter's grid: the cells made, once every medal has its place.
    for (int i = 0; i < page->grid()->cellCount(); ++i) {
        if (QWidget *cell = page->grid()->cellAt(i))
            shown.entries << cell;
    }
    if (page->grid()->cellCount() == given)
        shown.given = shown.entries.size();
    return shown;
}

INSTANTIATE_TEST_SUITE_P(
    Pages, PageTailTest,
    ::testing::Values(
        TailRow{"FilterPage", openFilter, filterShown},
        TailRow{"MallRecommend",
                openMallRecommend,
                mallRecommendShown,
                {{1500, 900}, {1650, 1000}, {1680, 1050}, {1800, 1000}, {1850, 1000}, {2000, 1200}}},
        TailRow{"ArtTab", openArtTab, artTabShown}, TailRow{"MedalWall", openMedalWall, medalWallShown}),
    [](const ::testing::TestParamInfo<TailRow> &info) { return std::string(info.param.name); });

} // namespace

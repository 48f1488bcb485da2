/*
 * Lays out a back button with a search field, a row of filter tabs, and a stack that shows either
 * the result sections or the filter panel. Submitted texts and tab taps go to the search view
 * model, which holds the tab selection and the shown index. Its notifications run rebuild(), which
 * copies both onto the widgets. The results and the panel use view models obtained from that same
 * object, so it is made before them and deleted after them.
 */
#include "app/pages/art/ui/zlvarttrainingsearchpage.h"

#include "app/pages/art/ui/zlvartappbar.h"
#include "app/pages/art/ui/zlvarttrainingallselectedpage.h"
#include "app/pages/art/viewmodel/zlvarttrainingsearchgridviewmodel.h"
#include "app/pages/art/viewmodel/zlvarttrainingsearchviewmodel.h"
#include "app/pages/art/viewmodel/zlvarttraningallselectedviewmodel.h"
#include "platform/services/zlvconsoletext.h"
#include "platform/services/zlvjsontext.h"
#include "platform/ui/zlvcardbox.h"
#include "platform/ui/zlvdragscroll.h"
#include "platform/ui/zlvnavigator.h"
#include "platform/ui/zlvplaintext.h"
#include "platform/ui/zlvroute.h"
#include "sections/core/uisection/zlvbasesectionpage.h"
#include "sections/core/uisection/zlvsectiontaparea.h"
#include "sections/core/uisection/zlvsectiontext.h"
#include "uikit/utils/zlvthememanager.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QStackedLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
// A missing key and a value of another type, such as a number, both give nullopt, so
// get<std::string>() is not reached with a type it would throw on.
std::optional<QString> textArgument(const ZlvJson &arguments, const char *key) {
    const auto it = arguments.find(key);
    if (it == arguments.end() || !it->is_string())
        return std::nullopt;
    return QString::fromStdString(it->get<std::string>());
}
} // namespace

ZLVArtTrainingSearchPage::ZLVArtTrainingSearchPage(QWidget *context)
    : QWidget(context) {
    setObjectName(u"ZLVArtTrainingSearchPage"_s);
    ZLVArtAppBar::fillPage(this);
    m_viewModel = new ZLVArtTrainingSearchViewModel(this);

    // Without a route, or with arguments that are not a map, m_routeArguments stays the empty
    // object it starts as, and the lookups for the first search find nothing.
    if (const ZlvRoute *route = ZlvRoute::of(context); route && route->arguments().isMap()) {
        m_routeArguments = route->arguments().json;
        qInfo().noquote() << u"获取到传入参数 args ："_s +
                                 ZlvJsonText::compact(ZlvConsoleText::arguments(m_routeArguments));
    }

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto *bar = new ZLVArtAppBar(this);
    // Only pops: the home top bar stays hidden over the art tab.
    bar->addBackButton([this] {
        if (ZlvNavigator *navigator = ZlvNavigator::of(this); navigator && navigator->canPop())
            navigator->pop();
    });
    // The static_cast is unchecked and relies on searchBox(true, ...) returning a QLineEdit. If
    // the editable box is ever wrapped in another widget, this line has to change with it.
    m_searchField = static_cast<QLineEdit *>(ZLVArtAppBar::searchBox(true, {}, bar));
    connect(m_searchField, &QLineEdit::returnPressed, this, [this] {
        const QString text = m_searchField->text();
        qInfo().noquote() << u"艺培搜索："_s + text;
        m_viewModel->excuteSearch(text);
    });
    bar->setTitleWidget(m_searchField);
    column->addWidget(bar);
    column->addWidget(_buildTopTabInfoWidget(m_viewModel));

    m_stackHost = new QWidget(this);
    m_stack = new QStackedLayout(m_stackHost);
    m_stack->setContentsMargins(0, 0, 0, 0);
    m_results = new ZLVBaseSectionPage(m_viewModel->gridViewModel(), m_stackHost);
    // The order of the two addWidget() calls matters: the results get index 0 and the panel index
    // 1, and rebuild() selects them by these numbers.
    m_stack->addWidget(m_results);
    m_panel = new ZLVArtTrainingAllSelectedPage(m_viewModel->allSelectedViewModel(), m_stackHost);
    m_stack->addWidget(m_panel);
    column->addWidget(m_stackHost, 1);

    // Added only now because rebuild() needs the tabs and the stack, yet before the first search
    // so that a notification sent while it starts is not lost.
    m_viewModel->addListener(this, [this] { rebuild(); });
    m_viewModel->excuteSearch(textArgument(m_routeArguments, "searchText"),
                              textArgument(m_routeArguments, "categoryFirst"));
    // Brings the tabs and the stack in line with the view model even when the search has not
    // notified yet.
    rebuild();
}

// Both objects are given the page as parent, but Qt's own cleanup deletes children in list order,
// which would take the earlier view model first. Deleting a child by hand also removes it from its
// parent, so nothing is deleted twice.
ZLVArtTrainingSearchPage::~ZLVArtTrainingSearchPage() {
    // The views go before the view models they show.
    delete m_stackHost;
    delete m_viewModel;
}

QWidget *ZLVArtTrainingSearchPage::shownView() const {
    return m_stack->currentWidget();
}

// Makes one tile for each entry of tabItems() and appends the tile, its title and its underline to
// three parallel lists. styleTabs() matches them to the tabs by index, so the view model's tab
// order must not change after this single build.
QWidget *ZLVArtTrainingSearchPage::_buildTopTabInfoWidget(ZLVArtTrainingSearchViewModel *viewModel) {
    const auto &theme = ZLVThemeManager::shareInstance();
    auto *strip = new QWidget(this);
    auto *column = new QVBoxLayout(strip);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto *line = new ZlvCardBox(QColor(0, 0, 0, 31), 0, strip);
    line->setFixedHeight(2);
    column->addWidget(line);

    auto *scroll = new QScrollArea(strip);
    scroll->setFixedHeight(kTabRowHeight);
    scroll->setFrameShape(QFrame::NoFrame);
    // The row host grows with the viewport. Three tabs need 3 x 110 + 2 x 10 = 350 pixels: in a
    // wider window the trailing stretch takes the rest, in a narrower one the row scrolls.
    scroll->setWidgetResizable(true);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    ZlvDragScroll::install(scroll, Qt::Horizontal);
    scroll->viewport()->setAutoFillBackground(false);
    auto *rowHost = new QWidget;
    auto *row = new QHBoxLayout(rowHost);
    row->setContentsMargins(10, 0, 10, 0);
    row->setSpacing(0);
    for (const ZlvArtOrderListModelItem &tab : viewModel->tabItems()) {
        auto *tile = new ZlvSectionTapArea(rowHost);
        tile->setObjectName(u"artSearchTab"_s);
        tile->setCursor(Qt::PointingHandCursor);
        tile->setFixedSize(110, kTabRowHeight);
        // The capture copies the tab, so its isSelected stays as it was when the strip was built;
        // the current state is in tabItems().
        tile->setOnTap([viewModel, tab] { viewModel->clickFliterItem(tab); });
        auto *tileRow = new QHBoxLayout(tile);
        tileRow->setContentsMargins(0, 0, 0, 0);
        tileRow->setSpacing(0);
        auto *texts = new QVBoxLayout;
        texts->setContentsMargins(0, 6, 0, 6);
        texts->setSpacing(4);
        auto *title = ZlvPlainText::label(tab.name, tile);
        title->setAlignment(Qt::AlignCenter);
        title->setAttribute(Qt::WA_TransparentForMouseEvents);
        texts->addWidget(title, 1);
        auto *underline = new ZlvCardBox(QColor(ZLVThemeManager::kMaterialBlue), 0, tile);
        underline->setFixedSize(20, 2);
        // Hidden but still laid out, so the titles stay in place when the selection moves.
        QSizePolicy keep = underline->sizePolicy();
        keep.setRetainSizeWhenHidden(true);
        underline->setSizePolicy(keep);
        texts->addWidget(underline, 0, Qt::AlignHCenter);
        tileRow->addLayout(texts, 1);
        auto *divider = new ZlvCardBox(theme.fontDetailColor(), 0, tile);
        divider->setFixedSize(2, 20);
        tileRow->addWidget(divider, 0, Qt::AlignVCenter);
        row->addWidget(tile);
        m_tabs.append(tile);
        m_tabTitles.append(title);
        m_tabUnderlines.append(underline);
    }
    row->addStretch(1);
    scroll->setWidget(rowHost);
    rowHost->setAutoFillBackground(false);
    column->addWidget(scroll);
    // Reads m_viewModel, not the parameter, so the member must be set before the strip is built.
    styleTabs();
    return strip;
}

// Sets the title colour and underline of each tile from the tab at the same index. The loop is
// bounded by both lists: with three tiles and two tabs it stops after index 1, and the third tile
// keeps its look.
void ZLVArtTrainingSearchPage::styleTabs() {
    const auto &theme = ZLVThemeManager::shareInstance();
    const auto &tabs = m_viewModel->tabItems();
    for (qsizetype i = 0; i < m_tabTitles.size() && std::size_t(i) < tabs.size(); ++i) {
        const bool selected = tabs[std::size_t(i)].isSelected;
        const QColor color = selected ? QColor(ZLVThemeManager::kMaterialBlue) : theme.fontColor();
        ZlvSectionText::style(m_tabTitles[i], 18, color);
        m_tabUnderlines[i]->setVisible(selected);
    }
}

void ZLVArtTrainingSearchPage::rebuild() {
    styleTabs();
    // Any shown index other than kPanel falls back to the results.
    m_stack->setCurrentIndex(m_viewModel->shownIndex() == ZLVArtTrainingSearchViewModel::kPanel ? 1 : 0);
}

/*
 * Shows a two-part selection panel: a list of entries on the left and sections of chips on the
 * right. The view model holds the state; a click on an entry only calls clickSelected, and the
 * change comes back through the listener, which runs rebuild. Each rebuild compares the view
 * model's entries and sections with those already shown and reuses their widgets where it can.
 * Until there are entries, a loading text stands in for both parts.
 */
#include "app/pages/art/ui/zlvarttrainingallselectedpage.h"

#include "app/pages/art/viewmodel/zlvarttraningallselectedviewmodel.h"
#include "platform/ui/zlvcardbox.h"
#include "platform/ui/zlvplaintext.h"
#include "platform/ui/zlvscrollarea.h"
#include "platform/ui/zlvvirtuallist.h"
#include "sections/core/uisection/zlvartcategorywidget.h"
#include "sections/core/uisection/zlvsectiontext.h"
#include "uikit/utils/zlvthememanager.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

ZLVArtTrainingAllSelectedPage::ZLVArtTrainingAllSelectedPage(ZLVArtTraningAllSelectedViewModel *viewModel,
                                                             QWidget *parent)
    : QWidget(parent)
    , m_viewModel(viewModel) {
    setObjectName(u"ZLVArtTrainingAllSelectedPage"_s);
    // White titles and the dark grey chips are drawn for a dark panel, whatever the page's theme.
    setAutoFillBackground(true);
    QPalette dark = palette();
    dark.setColor(QPalette::Window, QColor::fromRgba(kBackground));
    setPalette(dark);
    // Holds the loading text and the content as two pages, of which one shows at a time; rebuild
    // picks the page.
    m_stack = new QStackedLayout(this);
    m_loading = ZlvSectionText::label(u"加载数据中~"_s, 18, Qt::white, false, this);
    m_loading->setAlignment(Qt::AlignCenter);
    m_stack->addWidget(m_loading);

    m_content = new QWidget(this);
    auto *row = new QHBoxLayout(m_content);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    // The program's own thin bar, over the list's edge: the style's bar shows hollow on the dark
    // panel and takes room from the entries.
    auto *leftScroll = new ZlvScrollArea(m_content);
    leftScroll->setFixedWidth(kLeftWidth);
    leftScroll->viewport()->setAutoFillBackground(false);
    // Only the entries near the list's view are made.
    m_left = new ZlvVirtualList(Qt::Vertical);
    m_left->setObjectName(u"artPanelEntries"_s);
    // Must equal the fixed height buildEntry gives each cell, as the list places its entries by
    // this extent.
    m_left->setItemExtent(kEntryHeight);
    leftScroll->setWidget(m_left);
    // Comes after setWidget because QScrollArea::setWidget turns background filling on; left on,
    // it would cover the dark panel. The right side below follows the same order.
    m_left->setAutoFillBackground(false);
    row->addWidget(leftScroll);

    auto *rightScroll = new ZlvScrollArea(m_content);
    rightScroll->viewport()->setAutoFillBackground(false);
    auto *right = new QWidget;
    m_rightColumn = new QVBoxLayout(right);
    m_rightColumn->setContentsMargins(20, 10, 20, 10);
    m_rightColumn->setSpacing(0);
    // The sections stand at the top. (A stretch, not an alignment: an aligned layout is never
    // taller than the layout limit, 524,287, which a block of many chips can pass.)
    m_rightColumn->addStretch(1);
    rightScroll->setWidget(right);
    right->setAutoFillBackground(false);
    row->addWidget(rightScroll, 1);
    m_stack->addWidget(m_content);

    if (m_viewModel) {
        // Registered before the fetch starts, so a reply that arrives at once is not missed. The
        // rebuild at the end covers the cases without any notice: no view model, or entries that
        // were there already.
        m_viewModel->addListener(this, [this] { rebuild(); });
        m_viewModel->fetchKArtCategoryFirstList();
    }
    rebuild();
}

ZLVArtTrainingAllSelectedPage::~ZLVArtTrainingAllSelectedPage() = default;

bool ZLVArtTrainingAllSelectedPage::showsLoadingText() const {
    return m_stack->currentWidget() == m_loading;
}

QList<ZLVArtCategoryWidget *> ZLVArtTrainingAllSelectedPage::chipSections() const {
    QList<ZLVArtCategoryWidget *> out;
    // The guarded pointers turn null when a section's widget is destroyed elsewhere, so such gaps
    // are skipped.
    for (const auto &view : m_sectionOrder) {
        if (view)
            out.append(view);
    }
    return out;
}

void ZLVArtTrainingAllSelectedPage::rebuild() {
    // An empty list counts as still loading, so a fetch that brings no entries leaves the loading
    // text up. The early return also keeps the two rebuild steps from running without a view
    // model.
    if (!m_viewModel || m_viewModel->showItems.empty()) {
        m_stack->setCurrentWidget(m_loading);
        return;
    }
    m_stack->setCurrentWidget(m_content);
    rebuildLeft();
    rebuildRight();
}

QList<QPushButton *> ZLVArtTrainingAllSelectedPage::entryButtons() const {
    QList<QPushButton *> buttons;
    // Entries outside the list's view have no widget and give null here, so the result can be
    // shorter than the list and its positions need not match entry indexes.
    for (int i = 0; i < m_left->count(); ++i)
        if (QWidget *cell = m_left->itemAt(i))
            buttons << cell->findChild<QPushButton *>(u"artPanelEntry"_s);
    return buttons;
}

void ZLVArtTrainingAllSelectedPage::rebuildLeft() {
    const auto &items = m_viewModel->showItems;
    // Entries are compared by address and order, not by content: the same objects in the same
    // order mean that only their state can have changed.
    std::vector<const ZLVArtCategoryWidgetViewModelItem *> shown;
    shown.reserve(items.size());
    for (const auto &entry : items)
        shown.push_back(entry.get());
    if (shown == m_shownEntries) {
        // The same entries: a selection changed. The made ones keep their widgets.
        for (int i = 0; i < m_left->count(); ++i)
            if (QWidget *cell = m_left->itemAt(i))
                paintEntry(cell, *items[std::size_t(i)]);
        return;
    }
    m_shownEntries = std::move(shown);
    // The list calls buildEntry when it needs a cell, possibly long after this call, so the
    // function takes an index and looks the entry up afresh.
    m_left->setItems(int(items.size()), [this](int index) { return buildEntry(index); });
}

QWidget *ZLVArtTrainingAllSelectedPage::buildEntry(int index) {
    // The view model may have gone or its list shrunk since setItems, hence the check on each
    // call.
    if (!m_viewModel || std::size_t(index) >= m_viewModel->showItems.size())
        return nullptr;
    // Copies the pointer, not the entry; the click handler below keeps this copy, so its entry
    // outlives a replaced list.
    const auto entry = m_viewModel->showItems[std::size_t(index)];
    auto *cell = new QWidget;
    cell->setFixedSize(kLeftWidth, kEntryHeight);
    auto *column = new QVBoxLayout(cell);
    // The 8 pixels at the bottom and the 1 pixel line are taken off the cell's fixed height, and
    // the button gets the rest.
    column->setContentsMargins(0, 0, 0, 8);
    column->setSpacing(0);
    auto *button = new QPushButton(cell);
    button->setObjectName(u"artPanelEntry"_s);
    button->setCursor(Qt::PointingHandCursor);
    ZlvPlainText::setText(button, entry->itemTitle.value_or(QString()));
    column->addWidget(button, 1);
    auto *line = new ZlvCardBox(QColor(ZLVThemeManager::kMaterialYellow), 0, cell);
    line->setObjectName(u"artPanelEntryLine"_s);
    line->setFixedSize(50, 1);
    // Hidden but still laid out, so the entry's title stays in place when the selection moves.
    QSizePolicy keep = line->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    line->setSizePolicy(keep);
    column->addWidget(line, 0, Qt::AlignHCenter);
    // Painted on creation too, so a selected entry that is only made on scrolling shows its
    // selection at once.
    paintEntry(cell, *entry);
    // A guarded pointer, because the button can outlive the view model; a click after that is
    // logged and does nothing more.
    QPointer<ZLVArtTraningAllSelectedViewModel> viewModel = m_viewModel;
    connect(button, &QPushButton::clicked, this, [viewModel, entry] {
        qInfo().noquote() << u"点击选中:"_s + entry->itemTitle.value_or(QString());
        if (viewModel)
            viewModel->clickSelected(entry);
    });
    return cell;
}

// Finds the button and the line by the object names buildEntry gives them, so a name changed there
// must be changed here as well.
void ZLVArtTrainingAllSelectedPage::paintEntry(QWidget *cell,
                                               const ZLVArtCategoryWidgetViewModelItem &entry) {
    const QString yellow = QColor(ZLVThemeManager::kMaterialYellow).name(QColor::HexArgb);
    if (auto *button = cell->findChild<QPushButton *>(u"artPanelEntry"_s))
        button->setStyleSheet(
            u"QPushButton { border: none; background: transparent; color: %1; font-size: 18px;"
            " font-weight: %2; }"_s.arg(entry.isSelected ? yellow : u"white"_s,
                                        entry.isSelected ? u"bold"_s : u"normal"_s));
    if (auto *line = cell->findChild<QWidget *>(u"artPanelEntryLine"_s))
        line->setVisible(entry.isSelected);
}

// Matches section widgets to the view model's sections by address. Views still needed move from
// m_sectionViews to kept, new ones are made, and what remains in m_sectionViews afterwards is
// removed.
void ZLVArtTrainingAllSelectedPage::rebuildRight() {
    const auto &sections = m_viewModel->rigthViewModel()->showSections;
    std::map<const ZLVArtCategoryWidgetViewModel *, QPointer<ZLVArtCategoryWidget>> kept;
    QList<QPointer<ZLVArtCategoryWidget>> order;
    for (const auto &section : sections) {
        QPointer<ZLVArtCategoryWidget> view;
        if (const auto it = m_sectionViews.find(section.get()); it != m_sectionViews.end() && it->second) {
            view = it->second;
            // Taken out of the old map so that the clean-up loop below does not delete a view
            // still in use.
            m_sectionViews.erase(it);
            view->rebuild();
        } else {
            view = new ZLVArtCategoryWidget(section);
        }
        // Taking each view out and putting it back just before the final stretch restores the
        // order. With A, B, stretch shown and B, A wanted, B goes back behind A, then A behind B.
        // For a new view the removal does nothing.
        m_rightColumn->removeWidget(view);
        m_rightColumn->insertWidget(m_rightColumn->count() - 1, view);
        // Follows the insertion, which gives a new view its parent; shown before that, it would
        // open as a window of its own.
        view->show();
        kept.emplace(section.get(), view);
        order.append(view);
    }
    // A chip of a section that goes may be the sender of this rebuild.
    for (auto &[section, view] : m_sectionViews) {
        if (view) {
            m_rightColumn->removeWidget(view);
            // Hidden at once because deleteLater waits for the event loop, and the view would stay
            // visible until then.
            view->hide();
            view->deleteLater();
        }
    }
    // Replaced only after the clean-up loop, which still needs the old map to know which views to
    // drop.
    m_sectionViews = std::move(kept);
    m_sectionOrder = std::move(order);
}

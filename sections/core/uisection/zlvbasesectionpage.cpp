/*
 * Shows the sections of a page view model in a scrolling column and builds their views from the
 * top down as they are needed. rebuild matches the new list with the existing views, and
 * buildVisible then adds views until the column reaches past the visible part. Both rely on the
 * built entries being an unbroken prefix of m_entries. The spacer joins the layout when the last
 * section is built, so its presence there marks a finished list.
 */
#include "sections/core/uisection/zlvbasesectionpage.h"

#include "platform/ui/zlvplaintext.h"
#include "platform/ui/zlvprovider.h"
#include "platform/ui/zlvscrollarea.h"
#include "sections/core/uisection/sectioncenter/zlvsectioncentermachine.h"
#include "sections/core/uisection/zlvsectionspacer.h"
#include "sections/core/uisection/zlvsectionview.h"
#include "uikit/utils/zlvthememanager.h"

#include <QEvent>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QScroller>
#include <QScrollerProperties>
#include <QStackedLayout>
#include <QVBoxLayout>
#include <algorithm>
#include <unordered_map>

ZLVBaseSectionPage::ZLVBaseSectionPage(ZLVBaseViewModel *viewModel, QWidget *parent)
    : QWidget(parent)
    , m_viewModel(viewModel) {
    m_stack = new QStackedLayout(this);
    m_stack->setContentsMargins(0, 0, 0, 0);

    m_emptyText = ZlvPlainText::label(QStringLiteral("没有数据"), this);
    m_emptyText->setAlignment(Qt::AlignCenter);
    QFont font = m_emptyText->font();
    font.setPixelSize(18);
    m_emptyText->setFont(font);
    // It shows on the page's own light background: white would not read there.
    QPalette textPalette = m_emptyText->palette();
    textPalette.setColor(QPalette::WindowText, ZLVThemeManager::shareInstance().fontColor());
    m_emptyText->setPalette(textPalette);
    m_stack->addWidget(m_emptyText);

    m_scrollArea = new ZlvScrollArea(this);
    QPalette background = m_scrollArea->palette();
    background.setColor(QPalette::Window, ZLVThemeManager::shareInstance().backgroundColor());
    m_scrollArea->setPalette(background);
    m_scrollArea->setAutoFillBackground(true);
    m_scrollArea->viewport()->setAutoFillBackground(false);
    m_column = new QWidget;
    m_column->setAutoFillBackground(false);
    m_columnLayout = new QVBoxLayout(m_column);
    m_columnLayout->setContentsMargins(0, 0, 0, 0);
    m_columnLayout->setSpacing(0);
    // A list shorter than the page leaves the rest below its end, not between its sections. (No
    // alignment: an aligned layout is never taller than the layout limit, 524,287, and cuts a
    // long list off there.)
    m_columnLayout->addStretch(1);
    m_scrollArea->setWidget(m_column);
    m_stack->addWidget(m_scrollArea);

    // The list reacts to dragging even when it is shorter than the page (it bounces).
    QScroller::grabGesture(m_scrollArea->viewport(), QScroller::TouchGesture);
    // The properties come back as a copy, so the change takes effect with the setter below.
    QScrollerProperties properties = QScroller::scroller(m_scrollArea->viewport())->scrollerProperties();
    properties.setScrollMetric(QScrollerProperties::VerticalOvershootPolicy,
                               QVariant::fromValue(QScrollerProperties::OvershootAlwaysOn));
    QScroller::scroller(m_scrollArea->viewport())->setScrollerProperties(properties);

    // Made once and reused: rebuild takes it out of the layout, and buildUpTo puts it back when
    // the list is complete.
    m_spacer = new ZLVSectionSpacer(kSpacerHeight, m_column);
    m_spacer->hide();

    connect(m_scrollArea->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { buildVisible(); });
    // A larger viewport needs more sections, and a column resize can mean that sections changed
    // height; eventFilter answers both.
    m_scrollArea->viewport()->installEventFilter(this);
    m_column->installEventFilter(this);

    if (m_viewModel) {
        m_viewModel->setParent(this);
        ZlvProvider::provideValue<ZLVBaseViewModel>(this, m_viewModel);
        m_viewModel->addListener(this, [this] { rebuild(); });
    }
    // Puts the page into a valid state before excuteInit runs, so a notification sent during that
    // call finds it ready.
    rebuild();
    if (m_viewModel)
        m_viewModel->excuteInit(std::nullopt);
}

ZLVBaseSectionPage::~ZLVBaseSectionPage() {
    // Releases the gesture recognizer the grab registered.
    QScroller::ungrabGesture(m_scrollArea->viewport());
    // The views go before the view model they show.
    for (Entry &entry : m_entries)
        delete entry.view;
    m_entries.clear();
    // The page is also its QObject parent; an explicit delete takes it off the child list, so it
    // is not deleted twice.
    delete m_viewModel;
}

QList<ZLVSectionView *> ZLVBaseSectionPage::sections() const {
    QList<ZLVSectionView *> out;
    for (const Entry &entry : m_entries) {
        // The first entry without a view ends the built prefix, and the spacer cannot be in the
        // layout yet.
        if (!entry.view)
            return out;
        out.append(entry.view);
    }
    if (!m_entries.empty() && m_columnLayout->indexOf(m_spacer) >= 0)
        out.append(m_spacer);
    return out;
}

int ZLVBaseSectionPage::entryCount() const {
    return m_entries.empty() ? 0 : static_cast<int>(m_entries.size()) + 1;
}

bool ZLVBaseSectionPage::showsEmptyText() const {
    return m_stack->currentWidget() == m_emptyText;
}

void ZLVBaseSectionPage::rebuild() {
    const ZLVSectionList current = m_viewModel ? m_viewModel->items() : ZLVSectionList{};

    // Views of sections that still stand in the list are kept, by view model identity.
    std::unordered_multimap<const ZLVGlobalSectionViewModelBase *, ZLVSectionView *> kept;
    for (Entry &entry : m_entries) {
        if (!entry.view)
            continue;
        kept.emplace(entry.viewModel.get(), entry.view);
        // Takes the view out of the layout without deleting it, so it can be put back at its new
        // place.
        m_columnLayout->removeWidget(entry.view);
    }
    m_columnLayout->removeWidget(m_spacer);
    m_spacer->hide();

    std::vector<Entry> entries;
    entries.reserve(current.size());
    std::size_t lastKept = 0;
    for (const auto &viewModel : current) {
        Entry entry{viewModel, nullptr};
        const auto it = kept.find(viewModel.get());
        // A null view model never claims a kept view; its entry gets a new one.
        if (viewModel && it != kept.end()) {
            entry.view = it->second;
            kept.erase(it);
            // One past this entry's index, as the entry is pushed below. If A and B were built and
            // the new list is N, A, B, C, this ends at 3: N is built at once, while C waits for
            // buildVisible.
            lastKept = entries.size() + 1;
        }
        entries.push_back(std::move(entry));
    }
    // A view may be the sender of what made the view model notify: let it finish first.
    for (const auto &[viewModel, view] : kept) {
        view->hide();
        view->deleteLater();
    }
    // The old entries own the view models until here, so no address used as a key could be reused
    // during the matching.
    m_entries = std::move(entries);

    if (m_entries.empty()) {
        m_stack->setCurrentWidget(m_emptyText);
        return;
    }
    m_stack->setCurrentWidget(m_scrollArea);
    // Built entries stay a prefix of the list: everything before a kept view is built now.
    for (std::size_t i = 0; i < lastKept; ++i) {
        Entry &entry = m_entries[i];
        if (entry.view)
            entry.view->rebuild();
        else
            entry.view = ZLVSectionCenterMachine::sectionTemplateWithViewModel(entry.viewModel, m_column);
        appendToColumn(entry.view);
        entry.view->show();
    }
    // Builds no view here, since the loop has filled this prefix; it adds the spacer when the
    // prefix is the whole list.
    buildUpTo(lastKept);
    buildVisible();
}

void ZLVBaseSectionPage::appendToColumn(QWidget *view) {
    // The closing stretch counts as a layout item: with two views the count is 3, and the new view
    // goes in at 2.
    m_columnLayout->insertWidget(m_columnLayout->count() - 1, view);
}

std::size_t ZLVBaseSectionPage::builtCount() const {
    std::size_t count = 0;
    while (count < m_entries.size() && m_entries[count].view)
        ++count;
    return count;
}

void ZLVBaseSectionPage::buildUpTo(std::size_t count) {
    for (std::size_t i = builtCount(); i < count && i < m_entries.size(); ++i) {
        m_entries[i].view =
            ZLVSectionCenterMachine::sectionTemplateWithViewModel(m_entries[i].viewModel, m_column);
        appendToColumn(m_entries[i].view);
        m_entries[i].view->show();
    }
    // The layout test keeps the spacer from being added a second time.
    if (builtCount() == m_entries.size() && m_columnLayout->indexOf(m_spacer) < 0) {
        appendToColumn(m_spacer);
        m_spacer->show();
    }
}

int ZLVBaseSectionPage::builtHeight() const {
    // Lets the layout take in the views just added before it is measured. The layout is asked
    // because the column widget's own size may lag behind.
    m_columnLayout->activate();
    const int width = m_scrollArea->viewport()->width();
    return m_columnLayout->hasHeightForWidth() ? m_columnLayout->heightForWidth(width)
                                               : m_columnLayout->sizeHint().height();
}

void ZLVBaseSectionPage::buildVisible() {
    // Measuring activates the layout, which can resize the column and bring eventFilter back here;
    // the flag stops that nested run.
    if (m_building || m_entries.empty())
        return;
    m_building = true;
    // Scrolled to 300 in a viewport 600 high, this is 300 + 600 + 250 = 1150. With sections 400
    // high the loop stops after the third, at 1200.
    const int wanted =
        m_scrollArea->verticalScrollBar()->value() + m_scrollArea->viewport()->height() + kBuildAhead;
    // One section per pass, measured anew each time. The spacer's entry into the layout ends the
    // loop when the list is too short to fill the page.
    while (m_columnLayout->indexOf(m_spacer) < 0 && builtHeight() < wanted)
        buildUpTo(builtCount() + 1);
    m_building = false;
}

bool ZLVBaseSectionPage::eventFilter(QObject *watched, QEvent *event) {
    if ((watched == m_scrollArea->viewport() || watched == m_column) && event->type() == QEvent::Resize)
        buildVisible();
    // The event is passed on, so the watched widget still handles its own resize.
    return QWidget::eventFilter(watched, event);
}

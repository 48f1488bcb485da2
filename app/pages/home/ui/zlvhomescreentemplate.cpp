#include "app/pages/home/ui/zlvhomescreentemplate.h"

#include "app/pages/home/ui/zlvhometabcolumn.h"
#include "app/pages/home/viewmodel/homeviewmodel.h"
#include "platform/core/zlvbackgroundwork.h"
#include "platform/ui/zlvplaintext.h"
#include "platform/ui/zlvscrollarea.h"
#include "platform/ui/zlvwindow.h"
#include "sections/core/uisection/mode/homedatamodel.h"
#include "sections/core/uisection/sectioncenter/zlvglobalsectiontemplatefactory.h"
#include "sections/core/uisection/zlvglobalsectionad.h"
#include "sections/core/uisection/zlvsectionspacer.h"
#include "sections/core/uisection/zlvsectionview.h"
#include "uikit/utils/zlvpatformview.h"
#include "uikit/utils/zlvthememanager.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
QWidget *emptyBox(QWidget *parent) {
    auto *box = new QWidget(parent);
    box->setFixedHeight(0);
    return box;
}

QString groupsText(const std::vector<std::vector<int>> &groups) {
    QStringList parts;
    for (const auto &group : groups) {
        QStringList positions;
        for (int position : group)
            positions.append(QString::number(position));
        parts.append(u"["_s + positions.join(u", "_s) + u"]"_s);
    }
    return u"["_s + parts.join(u", "_s) + u"]"_s;
}
} // namespace

ZLVHomeScreenTemplate::ZLVHomeScreenTemplate(HomeBarItem item, QWidget *parent)
    : QWidget(parent)
    , m_item(std::move(item)) {
    setObjectName(u"ZLVHomeScreenTemplate"_s);
    // Dark while loading, so the white loading text shows; the sections lie on the card colour.
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor::fromRgba(kLoadingBackground));
    setPalette(palette);

    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    m_loading = ZlvPlainText::label(u"数据加载中..."_s, this);
    m_loading->setAlignment(Qt::AlignCenter);
    m_loading->setStyleSheet(u"color: white; font-size: 18px;"_s);
    root->addWidget(m_loading);

    // No top inset: the home screen's top bar lies over the first section.
    m_scroll = new ZlvScrollArea(this);
    m_scroll->setObjectName(u"homeTabScroll"_s);
    m_content = new QWidget(m_scroll);
    m_column = new QVBoxLayout(m_content);
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(0);
    // The column's minimum would be the sum of the sections' size hints, which are larger than
    // their heights at the column's width, and the surplus would show as a blank tail. Ignoring it
    // leaves the scroll area the column's height for its width: the page ends with its end space.
    m_content->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
    // The column grows at its end while it builds: a growth repaints only what it uncovers, not
    // the screen the user looks at.
    m_content->setAttribute(Qt::WA_StaticContents);
    m_scroll->setWidget(m_content);
    m_content->installEventFilter(this);
    m_scroll->hide();
    root->addWidget(m_scroll);

    m_slice = new QTimer(this);
    m_slice->setSingleShot(true);
    m_slice->setInterval(0);
    connect(m_slice, &QTimer::timeout, this, &ZLVHomeScreenTemplate::buildSlice);

    m_viewModel = new HomeViewModel(m_item.code, this);
    connect(m_viewModel, &ZlvChangeNotifier::changed, this, &ZLVHomeScreenTemplate::rebuild);
    connect(&ZlvWindow::instance(), &ZlvWindow::resized, this, [this] { build(false); });
    rebuild();
}

namespace {
bool s_firstTabPainted = false;
} // namespace

ZLVHomeScreenTemplate::~ZLVHomeScreenTemplate() = default;

bool ZLVHomeScreenTemplate::eventFilter(QObject *watched, QEvent *event) {
    // The column is made as tall as its sections need before it lays them out. Laid out in the
    // height it had, it would squeeze every section to make room for one that grew (a block added,
    // a picture that arrived): they shrink to their minimum and grow back once the scroll area has
    // resized the column, and the screen is laid out and painted twice more each time.
    if (m_awaitingFirstPaint && watched == m_scroll->viewport() && event->type() == QEvent::Paint) {
        m_awaitingFirstPaint = false;
        m_slice->start(0);
    }
    // Once a process, when the first block of sections of a tab paints: the line a start-up
    // check waits for.
    if (event->type() == QEvent::Paint && watched != m_content && watched != m_scroll->viewport()) {
        watched->removeEventFilter(this);
        if (!s_firstTabPainted) {
            s_firstTabPainted = true;
            qInfo().noquote() << u"首个标签页已绘制："_s + m_item.code;
        }
    }
    if (watched == m_content && event->type() == QEvent::LayoutRequest) {
        const int height = m_column->heightForWidth(m_content->width());
        if (height > m_content->height())
            m_content->resize(m_content->width(), height);
    }
    return QWidget::eventFilter(watched, event);
}

void ZLVHomeScreenTemplate::rebuild() {
    build(true);
}

bool ZLVHomeScreenTemplate::isComplete() const {
    return m_planned && !m_planning && m_nextEntry == m_entries.size() && !m_pending.block;
}

std::vector<ZLVSectionView *> ZLVHomeScreenTemplate::sectionViews() const {
    std::vector<ZLVSectionView *> views;
    for (const PlannedSection &section : m_plannedSections) {
        if (section.view)
            views.push_back(section.view);
    }
    return views;
}

void ZLVHomeScreenTemplate::build(bool refreshViews) {
    qInfo().noquote() << u"当前的模块为："_s + m_item.code;
    if (!m_viewModel->body())
        return;
    if (!m_planned) {
        planSections();
        refreshViews = false; // views just made have built themselves
    }
    layOut(refreshViews);
}

void ZLVHomeScreenTemplate::planSections() {
    m_planned = true;
    std::shared_ptr<const HomeDataModel> page = m_viewModel->body();
    if (HomeViewModel::cardCountOf(*page) < HomeViewModel::kLongPageCards)
        return showPlanned(planOf(page));
    // The view models only read the page, which they share.
    m_planning = true;
    ZlvBackgroundWork::run(
        this, [page = std::move(page)] { return planOf(page); },
        [this](Planned planned) {
            m_planning = false;
            showPlanned(std::move(planned));
        });
}

ZLVHomeScreenTemplate::Planned
ZLVHomeScreenTemplate::planOf(const std::shared_ptr<const HomeDataModel> &page) {
    Planned planned;
    for (const Child &block : page->children) {
        // Only a block with cards or a member panel is shown; asking first keeps the factory from
        // making view models that would be thrown away.
        if (block.blockItems.empty() && !block.mesPageUserInfo)
            continue;
        const std::optional<std::int64_t> typeId = ZLVGlobalSectionViewModelBase::typeIdOf(block);
        if (!typeId) {
            qInfo().noquote() << u"模块的 typeId 不是整数，跳过："_s + block.blockIndex;
            continue;
        }
        const ZLVGlobalSectionViewModelBase viewModel(*typeId, block.blockIndex,
                                                      std::shared_ptr<const Child>(page, &block));
        if (auto plan = ZLVGlobalSectionTemplateFactory::plan(viewModel)) {
            planned.kinds.append(plan->kindTag);
            planned.sections.push_back({std::move(plan->kindTag), std::move(plan->make)});
        }
    }
    return planned;
}

void ZLVHomeScreenTemplate::showPlanned(Planned &&planned) {
    m_plannedSections = std::move(planned.sections);
    _layoutAdjustment(planned.kinds);

    auto *end = new ZLVSectionSpacer(kEndSpace, m_content);
    m_sections.append(end);
    m_column->addWidget(end);
    m_column->addStretch(1);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, ZLVThemeManager::shareInstance().cardBackgroundColor());
    palette.setColor(QPalette::Base, ZLVThemeManager::shareInstance().cardBackgroundColor());
    setPalette(palette);
    m_loading->hide();
    m_scroll->show();

    // The first screen and about one more at once, so nothing visible waits for a slice.
    const int ahead = 2 * qMax(1, ZlvWindow::size().height());
    Block first{newBlock(), 0, {}};
    while (m_nextEntry < m_entries.size() && first.height < ahead)
        first.height += buildNext(first);
    addBlock(first);
    if (isComplete()) {
        Q_EMIT completed();
    } else {
        // The first screen is painted before the slices begin, in a turn of its own; a page that
        // is not painted soon (hidden, or on no screen) goes on building all the same.
        m_awaitingFirstPaint = true;
        m_scroll->viewport()->installEventFilter(this);
        m_slice->start(kFirstPaintWaitMs);
    }
    Q_EMIT sectionsAdded();
}

void ZLVHomeScreenTemplate::buildSlice() {
    // The slice runs in a turn of the loop that also paints, hands out pictures and answers input:
    // what the rest of the last turn took is likely what this one takes besides the slice, so the
    // slice keeps to what is left of the turn.
    //
    // Making a block's sections and showing them are half the work each, and a section with many
    // cards takes a few milliseconds of each: a block made in one slice is shown in the next, so
    // no slice does both for the same sections. Every slice shows or makes something.
    m_awaitingFirstPaint = false;
    m_slice->setInterval(0);
    const qint64 others = m_sinceSlice.isValid() ? m_sinceSlice.nsecsElapsed() : 0;
    const qint64 budget =
        qBound<qint64>(0, qint64(kTurnBudgetMs) * 1000000 - others, qint64(kSliceBudgetMs) * 1000000);
    QElapsedTimer clock;
    clock.start();
    bool shown = false;
    if (m_pending.block) {
        addBlock(m_pending);
        m_pending = {};
        shown = true;
    }
    if (m_nextEntry < m_entries.size() && (!shown || clock.nsecsElapsed() < budget)) {
        m_pending = {newBlock(), 0, {}};
        do
            m_pending.height += buildNext(m_pending);
        while (m_nextEntry < m_entries.size() && clock.nsecsElapsed() < budget);
    }
    m_sinceSlice.start();
    if (shown)
        Q_EMIT sectionsAdded();
    if (isComplete())
        Q_EMIT completed();
    else
        m_slice->start();
}

int ZLVHomeScreenTemplate::columnWidth() const {
    // The column's own width once it is shown, so what a slice lays out keeps its layout.
    if (m_scroll->isVisible() && m_scroll->viewport()->width() > 0)
        return m_scroll->viewport()->width();
    return qMax(1, ZlvWindow::size().width() - (isDesktopApp() ? ZLVHomeTabColumn::kWidth : 0));
}

QWidget *ZLVHomeScreenTemplate::newBlock() {
    // Not shown until it is full: showing an entry of a shown column lays out the whole column,
    // once per entry; a block is shown, and the column laid out, once per slice.
    auto *block = new QWidget(m_content);
    block->setObjectName(u"homeSectionBlock"_s);
    if (!s_firstTabPainted)
        block->installEventFilter(this);
    auto *layout = new QVBoxLayout(block);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return block;
}

void ZLVHomeScreenTemplate::addBlock(const Block &added) {
    QWidget *block = added.block;
    const int height = added.height;
    // Before the end space: the list grows at its end and nothing built moves. The block is shown
    // where the column will lay it out, below what is built: shown where a new widget starts, at
    // the top, it would cover the screen the user looks at until the layout moved it, and the
    // whole screen would be painted again for every slice.
    //
    // Showing it lays the column out at once, in the column's present height: the column is made
    // tall enough for the block first (see eventFilter).
    const int width = columnWidth();
    const int needed = m_column->heightForWidth(width) + height;
    m_column->insertWidget(m_column->count() - 2, block);
    const int top = qMax(m_nextBlockTop, m_sections.constLast()->y());
    block->setGeometry(0, top, width, height);
    m_nextBlockTop = top + height;
    // (The scroll area sizes the column itself, from what the column shows: the new block is not
    // shown yet, so only a minimum height keeps the column that tall until it is.)
    if (needed > m_content->height())
        m_content->setMinimumHeight(needed);
    if (m_content->isVisible())
        block->show();
    m_content->setMinimumHeight(0);
    for (QWidget *widget : added.widgets)
        m_sections.insert(m_sections.size() - 1, widget);
}

int ZLVHomeScreenTemplate::buildNext(Block &into) {
    QWidget *block = into.block;
    const ColumnEntry &entry = m_entries[m_nextEntry++];
    QWidget *widget = nullptr;
    if (entry.row) {
        auto *row = new QWidget(block);
        row->setObjectName(u"homeAdvertisementRow"_s);
        auto *layout = new QHBoxLayout(row);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        const int width = advertisementBoxWidth(ZlvWindow::size().width());
        for (int position : entry.sections) {
            auto *box = new QWidget(row);
            box->setFixedWidth(width);
            auto *boxLayout = new QVBoxLayout(box);
            boxLayout->setContentsMargins(0, 0, 0, 0);
            PlannedSection &section = m_plannedSections[std::size_t(position)];
            section.view = section.make(box);
            boxLayout->addWidget(section.view);
            layout->addWidget(box);
            m_advertisementBoxes.append(box);
        }
        layout->addStretch(1);
        widget = row;
    } else if (entry.sections.empty()) {
        widget = emptyBox(block);
    } else {
        PlannedSection &section = m_plannedSections[std::size_t(entry.sections.front())];
        section.view = section.make(block);
        widget = section.view;
    }
    block->layout()->addWidget(widget);
    into.widgets.append(widget);
    const int width = columnWidth();
    return widget->hasHeightForWidth() ? widget->heightForWidth(width) : widget->sizeHint().height();
}

std::vector<std::vector<int>> ZLVHomeScreenTemplate::advertisementGroups(const QList<QString> &kindTags) {
    std::vector<std::vector<int>> groups;
    for (qsizetype i = 0; i < kindTags.size(); ++i) {
        if (kindTags[i] != ZLVGlobalSectionAd::kKindTag)
            continue;
        if (groups.empty() || groups.back().size() == 2)
            groups.emplace_back();
        groups.back().push_back(int(i));
    }
    return groups;
}

int ZLVHomeScreenTemplate::advertisementBoxWidth(int windowWidth) {
    return isDesktopApp() ? (windowWidth - ZLVHomeTabColumn::kWidth) / 2 : windowWidth / 2;
}

void ZLVHomeScreenTemplate::_layoutAdjustment(const QList<QString> &kindTags) {
    const std::vector<std::vector<int>> groups = advertisementGroups(kindTags);
    const bool paired = !groups.empty() && groups.front().size() == 2;
    if (paired)
        qInfo().noquote() << u"合并组的内容为, resultIndexGroup : "_s + groupsText(groups);

    // The k-th advertisement's place holds the k-th pair when there is one, else an empty box;
    // an advertisement without a partner is never made.
    std::vector<std::vector<int>> rows;
    if (paired) {
        for (const auto &group : groups) {
            if (group.size() == 2)
                rows.push_back(group);
        }
    }
    std::size_t advertisement = 0;
    for (qsizetype i = 0; i < kindTags.size(); ++i) {
        if (kindTags[i] != ZLVGlobalSectionAd::kKindTag)
            m_entries.push_back({{int(i)}, false});
        else if (advertisement < rows.size())
            m_entries.push_back({rows[advertisement++], true});
        else {
            m_entries.push_back({{}, false});
            ++advertisement;
        }
    }
}

void ZLVHomeScreenTemplate::layOut(bool refreshViews) {
    const int width = advertisementBoxWidth(ZlvWindow::size().width());
    for (const QPointer<QWidget> &box : std::as_const(m_advertisementBoxes)) {
        if (box)
            box->setFixedWidth(width);
    }
    // Each view builds itself when made and follows the window itself; a notification refreshes
    // every view made so far from its view model (the later ones are made from it).
    if (!refreshViews)
        return;
    for (ZLVSectionView *view : sectionViews())
        view->rebuild();
}

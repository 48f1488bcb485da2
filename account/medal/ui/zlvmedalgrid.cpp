/*
 * Shows a list of medals as a scrolling grid, or a centred hint when there are none. Callers pass
 * the whole list to setMedals(), which compares it with the one it holds and either refreshes the
 * existing cells or starts over. Cells are built on demand by a factory that reads m_shown. The
 * column count follows the window's shape and the row height follows the grid's own width, so
 * different events update them.
 */
#include "account/medal/ui/zlvmedalgrid.h"

#include "account/medal/ui/zlvmedalcell.h"
#include "account/medal/vm/zlvmedalviewmodel.h"
#include "platform/ui/zlvplaintext.h"
#include "platform/ui/zlvvirtuallist.h"
#include "platform/ui/zlvwindow.h"

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

ZLVMedalGrid::ZLVMedalGrid(ZLVMedalViewModel *viewModel, QString page, QWidget *parent)
    : QScrollArea(parent)
    , m_viewModel(viewModel)
    , m_page(std::move(page)) {
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The grid stands on the box below it; only its bar has a look of its own.
    viewport()->setAutoFillBackground(false);
    setStyleSheet(u"QScrollBar:vertical { width: 6px; background: transparent; margin: 0; }"
                  "QScrollBar::handle:vertical { background: #C8D6E5; border-radius: 3px; min-height: 24px; }"
                  "QScrollBar::add-line, QScrollBar::sub-line, QScrollBar::add-page, QScrollBar::sub-page"
                  " { height: 0; background: none; }"_s);

    auto *content = new QWidget;
    m_column = new QVBoxLayout(content);
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(0);
    m_grid = new ZlvVirtualList(Qt::Vertical, content);
    m_grid->setObjectName(u"medalCells"_s);
    m_grid->setSpacing(kRowSpacing, kColumnSpacing);
    // The row height depends on m_grid's width, which the layout sets later; its resize event is
    // the cue to work it out again.
    m_grid->installEventFilter(this);
    m_hint = ZlvPlainText::label(QString(), content);
    m_hint->setAlignment(Qt::AlignCenter);
    m_hint->setStyleSheet(u"color: #BDBDBD; font-size: 14pt;"_s);
    m_column->addWidget(m_grid);
    m_column->addWidget(m_hint);
    m_column->addStretch();
    setWidget(content);
    content->setAutoFillBackground(false);

    updateColumns();
    connect(&ZlvWindow::instance(), &ZlvWindow::resized, this, [this] { updateColumns(); });
}

ZLVMedalGrid::~ZLVMedalGrid() = default;

void ZLVMedalGrid::updateColumns() {
    const QSize window = ZlvWindow::size();
    // A square window counts as not wider and gets 3 columns.
    m_grid->setColumns(window.width() > window.height() ? 6 : 3);
    updateCellHeight();
}

// The gaps between columns come off first: at width 334 with 3 columns, (334 - 2 * 17) / 3 = 100,
// and 100 / 0.72 rounds to a row height of 139. qMax covers a grid narrower than its gaps.
void ZLVMedalGrid::updateCellHeight() {
    const int columns = m_grid->columns();
    const qreal cellWidth =
        qMax<qreal>(0, (m_grid->width() - kColumnSpacing * (columns - 1)) / qreal(columns));
    m_grid->setItemExtent(int(std::lround(cellWidth / kCellAspect)));
}

bool ZLVMedalGrid::eventFilter(QObject *watched, QEvent *event) {
    if (watched == m_grid && event->type() == QEvent::Resize)
        updateCellHeight();
    return QScrollArea::eventFilter(watched, event);
}

int ZLVMedalGrid::columnCount() const {
    return m_grid->columns();
}

void ZLVMedalGrid::setMedals(const MedalList &medals, const QString &emptyHint) {
    ZlvPlainText::setText(m_hint, emptyHint);
    const bool empty = medals.empty();
    m_hint->setVisible(empty);
    m_grid->setVisible(!empty);
    // The hint takes the whole height so it sits in the middle; a grid keeps the rest below it.
    m_column->setStretch(1, empty ? 1 : 0);
    // Item 2 is the stretch added last in the constructor; it and the hint at 1 take turns at the
    // spare height.
    m_column->setStretch(2, empty ? 0 : 1);
    // Compares the pointers and their order, not the medals' contents, so changed flags still
    // count as the same list.
    if (medals == m_shown) {
        // Only the cells made so far; the others read the flags when they are made.
        for (ZLVMedalCell *cell : m_grid->findChildren<ZLVMedalCell *>(Qt::FindDirectChildrenOnly))
            cell->refresh();
        return;
    }
    // Stored before setItems(), because the factory reads m_shown and not the argument.
    m_shown = medals;
    // Cells are made as they come near the view, from the medals kept here.
    m_grid->setItems(int(medals.size()), [this](int index) -> QWidget * {
        if (std::size_t(index) >= m_shown.size())
            return nullptr;
        return new ZLVMedalCell(m_shown[std::size_t(index)], m_viewModel, m_page);
    });
}

int ZLVMedalGrid::cellCount() const {
    return m_grid->count();
}

ZLVMedalCell *ZLVMedalGrid::cellAt(int index) const {
    return qobject_cast<ZLVMedalCell *>(m_grid->itemAt(index));
}

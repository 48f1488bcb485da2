#include "account/medal/ui/zlvmedalgrid.h"

#include "account/medal/ui/zlvmedalcell.h"
#include "account/medal/vm/zlvmedalviewmodel.h"
#include "platform/ui/zlvfitgrid.h"
#include "platform/ui/zlvplaintext.h"
#include "platform/ui/zlvwindow.h"

#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

ZLVMedalGrid::ZLVMedalGrid(ZLVMedalViewModel *viewModel, QString page, QWidget *parent)
    : QScrollArea(parent)
    , m_viewModel(viewModel)
    , m_page(std::move(page)) {
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setStyleSheet(u"QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"
                  "QScrollBar:vertical { width: 6px; background: transparent; margin: 0; }"
                  "QScrollBar::handle:vertical { background: #C8D6E5; border-radius: 3px; min-height: 24px; }"
                  "QScrollBar::add-line, QScrollBar::sub-line, QScrollBar::add-page, QScrollBar::sub-page"
                  " { height: 0; background: none; }"_s);

    auto *content = new QWidget;
    m_column = new QVBoxLayout(content);
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(0);
    m_grid = new ZlvFitGrid(content);
    m_grid->setSpacing(kColumnSpacing, kRowSpacing);
    m_grid->setAspectRatio(kCellAspect);
    m_hint = ZlvPlainText::label(QString(), content);
    m_hint->setAlignment(Qt::AlignCenter);
    m_hint->setStyleSheet(u"color: #BDBDBD; font-size: 14pt;"_s);
    m_column->addWidget(m_grid);
    m_column->addWidget(m_hint);
    m_column->addStretch();
    setWidget(content);

    updateColumns();
    connect(&ZlvWindow::instance(), &ZlvWindow::resized, this, [this] { updateColumns(); });
}

ZLVMedalGrid::~ZLVMedalGrid() = default;

void ZLVMedalGrid::updateColumns() {
    const QSize window = ZlvWindow::size();
    m_grid->setColumnCount(window.width() > window.height() ? 6 : 3);
}

int ZLVMedalGrid::columnCount() const {
    return m_grid->columnCount();
}

void ZLVMedalGrid::setMedals(const MedalList &medals, const QString &emptyHint) {
    ZlvPlainText::setText(m_hint, emptyHint);
    const bool empty = medals.empty();
    m_hint->setVisible(empty);
    m_grid->setVisible(!empty);
    // The hint takes the whole height so it sits in the middle; a grid keeps the rest below it.
    m_column->setStretch(1, empty ? 1 : 0);
    m_column->setStretch(2, empty ? 0 : 1);
    if (medals == m_shown) {
        for (int i = 0; i < m_grid->count(); ++i)
            static_cast<ZLVMedalCell *>(m_grid->itemAt(i))->refresh();
        return;
    }
    m_shown = medals;
    m_grid->setItems(int(medals.size()), [this](int index) -> QWidget * {
        return new ZLVMedalCell(m_shown[std::size_t(index)], m_viewModel, m_page);
    });
}

int ZLVMedalGrid::cellCount() const {
    return m_grid->count();
}

ZLVMedalCell *ZLVMedalGrid::cellAt(int index) const {
    return static_cast<ZLVMedalCell *>(m_grid->itemAt(index));
}

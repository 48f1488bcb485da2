/*
 * Builds the column once in the constructor and afterwards only adjusts its rows to the view
 * model. Each change signal runs rebuild, which matches the number of rows to the number of items
 * and then hands every row its item. A row's click travels up as rowClicked with the row's
 * position, which is also the position of its item in the view model's list.
 */
#include "app/pages/home/ui/zlvhometabcolumn.h"

#include "app/pages/home/ui/zlvhometabrow.h"
#include "app/pages/home/viewmodel/hometopbarviewmodel.h"
#include "platform/ui/zlvassets.h"
#include "platform/ui/zlvdragscroll.h"

#include <QLabel>
#include <QPixmap>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
constexpr int kLogoWidth = 110;
constexpr QRgb kColumnColor = 0xFF111111;
} // namespace

ZLVHomeTabColumn::ZLVHomeTabColumn(HomeTopBarViewModel *viewModel, QWidget *parent)
    : QWidget(parent)
    , m_viewModel(viewModel) {
    setObjectName(u"homeTabColumn"_s);
    setFixedWidth(kWidth);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor::fromRgba(kColumnColor));
    setPalette(palette);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 25, 0, 0);
    column->setSpacing(0);

    auto *logo = new QLabel(this);
    logo->setObjectName(u"homeLogo"_s);
    const QPixmap picture = ZlvAssets::pixmap(u"assets/images/zelvo_logo.png"_s);
    // Without a picture the label stays empty and unsized, and the column still works.
    if (!picture.isNull()) {
        const QPixmap scaled = picture.scaledToWidth(kLogoWidth, Qt::SmoothTransformation);
        logo->setPixmap(scaled);
        logo->setFixedSize(kLogoWidth, scaled.height());
    }
    column->addWidget(logo, 0, Qt::AlignHCenter);
    column->addSpacing(15);

    m_scroll = new QScrollArea(this);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->viewport()->setAutoFillBackground(false);
    auto *content = new QWidget(m_scroll);
    content->setAutoFillBackground(false);
    m_rowsLayout = new QVBoxLayout(content);
    m_rowsLayout->setContentsMargins(0, 0, 0, 0);
    m_rowsLayout->setSpacing(0);
    // The stretch stays last and takes the spare height, so a few rows sit together at the top.
    m_rowsLayout->addStretch(1);
    m_scroll->setWidget(content);
    // More tabs than the window is high: the wheel turns the list, and so does a drag.
    ZlvDragScroll::install(m_scroll, Qt::Vertical);
    column->addWidget(m_scroll, 1);

    connect(m_viewModel, &ZlvChangeNotifier::changed, this, &ZLVHomeTabColumn::rebuild);
    // The signal covers later changes only; items already there need this first call.
    rebuild();
}

ZLVHomeTabColumn::~ZLVHomeTabColumn() = default;

// Rows are reused, not made anew: going from 5 items to 3 deletes rows 4 and 3, and rows 0 to 2
// just get new items.
void ZLVHomeTabColumn::rebuild() {
    const auto &items = m_viewModel->items();
    while (m_rows.size() > qsizetype(items.size()))
        delete m_rows.takeLast();
    while (m_rows.size() < qsizetype(items.size())) {
        auto *row = new ZLVHomeTabRow(m_scroll->widget());
        // Captured by value, the index stays right because rows come and go only at the end. It
        // also places the row ahead of the stretch.
        const int index = int(m_rows.size());
        connect(row, &ZLVHomeTabRow::clicked, this, [this, index] { Q_EMIT rowClicked(index); });
        m_rowsLayout->insertWidget(index, row);
        m_rows.append(row);
    }
    for (qsizetype i = 0; i < m_rows.size(); ++i)
        m_rows[i]->setItem(items[std::size_t(i)]);
}

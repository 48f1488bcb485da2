/*
 * Lays out the member picture, the gradient box of promotion cells and, in the width left over, a
 * grid of goods. The constructor reads the positions and their entries once, so they must have
 * come before the row is made; later only sizes and side goods change, through `rebuild`.
 * `sideColumnsForWindow` tells the page how many cards to split off before it builds or rebuilds
 * the row, so its widths have to match those set in `rebuild`. The view model is borrowed from the
 * page, which owns it.
 */
#include "app/pages/mall/ui/zlvmallhomepromotionrow.h"

#include "app/pages/home/ui/zlvhometabcolumn.h"
#include "app/pages/mall/ui/zlvmallhomegridviewwidget.h"
#include "app/pages/mall/ui/zlvmallhomepromotioncell.h"
#include "app/pages/mall/viewmodel/zlvmallhomerecommendviewmodel.h"
#include "platform/ui/zlvfitgrid.h"
#include "platform/ui/zlvgradientbox.h"
#include "platform/ui/zlvnetworkimage.h"
#include "platform/ui/zlvwindow.h"
#include "sections/core/uisection/zlvmallweblink.h"
#include "sections/core/uisection/zlvsectionimages.h"
#include "uikit/utils/hexcolor.h"
#include "uikit/utils/zlvpatformview.h"
#include "uikit/utils/zlvthememanager.h"

#include <QHBoxLayout>
#include <QVBoxLayout>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {
constexpr int kMargin = 10;
constexpr int kBoxGap = 12;
constexpr int kBoxPadding = 5;
constexpr int kCellSpacing = 5;
constexpr int kMaxCellWidth = 170;
} // namespace

ZLVMallHomePromotionRow::ZLVMallHomePromotionRow(ZLVMallHomeRecommendViewModel *viewModel, QWidget *parent)
    : QWidget(parent)
    , m_viewModel(viewModel) {
    setObjectName(u"mallPromotionRow"_s);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    QPalette background = palette();
    background.setColor(QPalette::Window, ZLVThemeManager::shareInstance().backgroundColor());
    setPalette(background);
    setAutoFillBackground(true);
    m_row = new QHBoxLayout(this);
    // No right margin: the side area runs to the row's edge, and `sideColumnsForWindow` takes off
    // kMargin just once to match.
    m_row->setContentsMargins(kMargin, kMargin, 0, kMargin);
    m_row->setSpacing(0);

    // Without any entry the member picture and the promotion box stay empty space.
    if (!m_viewModel->recObjectList().empty()) {
        // The view model has dropped the banner from the front by now, so the first position is
        // the member entry and those from index 1 on become the promotion cells.
        const auto &positions = m_viewModel->positions();
        m_memberHolder = new ZlvGradientBox(HexColor(u"#3D3D40"_s), HexColor(u"#3D3D40"_s), 10, this);
        m_memberEntry = new ZlvNetworkImage(m_memberHolder);
        auto *holderLayout = new QVBoxLayout(m_memberHolder);
        holderLayout->setContentsMargins(0, 0, 0, 0);
        holderLayout->addWidget(m_memberEntry);
        m_memberEntry->setObjectName(u"mallMemberEntry"_s);
        m_memberEntry->setPlaceholder(ZLVSectionImages::kDefaultBannerImage);
        m_memberEntry->setErrorImage(ZLVSectionImages::kDefaultBannerImage);
        m_memberEntry->setFit(ZlvNetworkImage::Fit::fill);
        m_memberEntry->setCornerRadius(10);
        m_memberEntry->setCursor(Qt::PointingHandCursor);
        if (!positions.empty()) {
            if (const auto entry = m_viewModel->firstEntryOf(positions.front().recPosition))
                m_memberEntry->setUrl(entry->image.value_or(QString()));
        }
        connect(m_memberEntry, &ZlvNetworkImage::clicked, this, [] {
            ZLVMallWebLink::open(ZLVMallWebLink::pageAddress(u"/pages/memberCenter/memberCenter"_s));
        });

        m_box = new ZlvGradientBox(HexColor(u"#ef7bfa"_s), HexColor(u"#7a99fe"_s), 10, this);
        m_box->setObjectName(u"mallPromotionBox"_s);
        m_box->setDirection(ZlvGradientBox::Direction::topToBottom);
        m_cellGrid = new ZlvFitGrid(m_box);
        m_cellGrid->setMaxItemWidth(kMaxCellWidth);
        m_cellGrid->setSpacing(kCellSpacing, 0);
        auto *boxLayout = new QVBoxLayout(m_box);
        boxLayout->setContentsMargins(kBoxPadding, kBoxPadding, kBoxPadding, kBoxPadding);
        boxLayout->addWidget(m_cellGrid);
        for (std::size_t i = 1; i < positions.size(); ++i) {
            const ZLVMallHomeConfigureDataTypeItem &position = positions[i];
            const auto entry = m_viewModel->firstEntryOf(position.recPosition);
            auto *cell = new ZLVMallHomePromotionCell(position.name,
                                                      entry ? entry->image.value_or(QString()) : QString());
            // Looked up now and copied into the handler, so a tap needs neither the position nor
            // the view model. A name without a page leaves the tap without effect.
            const QString path = promotionPath(position.name);
            connect(cell, &ZLVMallHomePromotionCell::clicked, this, [path] {
                if (!path.isEmpty())
                    ZLVMallWebLink::open(ZLVMallWebLink::pageAddress(path));
            });
            m_cellGrid->addItem(cell);
            m_cells.append(cell);
        }
    }
    m_sideArea = new QWidget(this);
    m_sideArea->setObjectName(u"mallSideGoods"_s);
    auto *sideLayout = new QVBoxLayout(m_sideArea);
    sideLayout->setContentsMargins(0, 0, 0, 0);
    if (m_memberEntry) {
        m_row->addWidget(m_memberHolder);
        m_row->addSpacing(kBoxGap);
        m_row->addWidget(m_box);
    }
    // The only part that stretches, so it takes the whole width when there are no promotions.
    m_row->addWidget(m_sideArea, 1);
    // Comes last because it needs the side area's layout and the finished list of cells.
    rebuild();
}

ZLVMallHomePromotionRow::~ZLVMallHomePromotionRow() = default;

// Compares the whole name, so a position renamed in `recommendPositions` loses its page unless
// this table changes with it.
QString ZLVMallHomePromotionRow::promotionPath(const QString &name) {
    static const QList<QPair<QString, QString>> paths = {
        {u"限时购"_s, u"/pages/activityShop/timeLimit/timeLimit"_s},
        {u"福利专区"_s, u"/pages/activityShop/welfare/welfare"_s},
        {u"拼团"_s, u"/pages/activityShop/group/group"_s},
        {u"精选品牌"_s, u"/pages/brand/brand"_s},
    };
    for (const auto &[cell, path] : paths) {
        if (cell == name)
            return path;
    }
    return QString();
}

int ZLVMallHomePromotionRow::sideColumnsForWindow(double windowWidth, bool withPromotions) {
    const double w = ZLVMallHomeGridviewWidget::adWidth(windowWidth);
    double side = windowWidth - (isDesktopApp() ? ZLVHomeTabColumn::kWidth : 0) - kMargin;
    // The same widths and gap as in the row itself. Where w comes to 170 in a window of 1200
    // without the desktop menu, 1190 is left after the margin, the promotions take 170 + 12 + 350
    // = 532, and 658 remains before the grid's own margins.
    if (withPromotions)
        side -= std::lround(w) + kBoxGap + std::lround(w * 2 + 10);
    side -= 2 * ZLVMallHomeGridviewWidget::kMargin;
    // With no width left, 0 makes the split put all goods into the grid below the row.
    if (side <= 0)
        return 0;
    return ZlvFitGrid::fittedColumns(side, ZLVMallHomeGridviewWidget::kMaxCardWidth,
                                     ZLVMallHomeGridviewWidget::kSpacing);
}

void ZLVMallHomePromotionRow::rebuild() {
    const double w = ZLVMallHomeGridviewWidget::adWidth(ZlvWindow::size().width());
    const int rowHeight = int(std::lround(w + 80));
    setFixedHeight(rowHeight + 2 * kMargin);
    // The holder, the box and the cell grid are made together with the member entry, so this one
    // check covers them all.
    if (m_memberEntry) {
        m_memberHolder->setFixedSize(int(std::lround(w)), rowHeight);
        // The box may not stand taller than the row; its cells share its inner height.
        const int boxHeight = qMin(int(std::lround(w * 1.6)), rowHeight);
        m_box->setFixedSize(int(std::lround(w * 2 + 10)), boxHeight);
        // Measured on the box's inner width. The floors of 1 here and for the rows keep both
        // divisions valid, even with no cells at all.
        const int columns = qMax(1, m_cellGrid->columnsForWidth(w * 2 + 10 - 2 * kBoxPadding));
        const int rows = qMax(1, int((m_cells.size() + columns - 1) / columns));
        // Half of w * 1.6, unless the row's height limits the box: with w at 170 the box is 250
        // high instead of 272, and two rows of cells get min(136, 240 / 2) = 120 each.
        m_cellGrid->setItemHeight(qMin(w * 1.6 * 0.5, double(boxHeight - 2 * kBoxPadding) / rows));
        // A box shorter than the row would otherwise be centred: with w at 100 it is 160 high in a
        // row of 180.
        m_row->setAlignment(m_box, Qt::AlignTop);
    }
    const auto &side = m_viewModel->sideGoodsViewModel();
    // Stays null until `updateAdaptationGridView` has split the goods for the first time.
    if (!side) {
        delete m_sideGoods;
        m_sideGoods = nullptr;
    } else if (!m_sideGoods) {
        m_sideGoods = new ZLVMallHomeGridviewWidget(side, m_sideArea);
        m_sideArea->layout()->addWidget(m_sideGoods);
    } else {
        m_sideGoods->setViewModel(side);
    }
}

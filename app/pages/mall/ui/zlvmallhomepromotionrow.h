#pragma once

#include <QList>
#include <QWidget>

class QHBoxLayout;
class ZlvFitGrid;
class ZlvGradientBox;
class ZlvNetworkImage;
class ZLVMallHomeGridviewWidget;
class ZLVMallHomePromotionCell;
class ZLVMallHomeRecommendViewModel;

// The row under the recommendation banner, w + 80 high (w: the goods card width): the member-entry
// picture, the box of the four promotion cells and, in the rest of the width, the goods that fit
// beside them. Built once the positions have come; the side goods follow the split of the view
// model at every rebuild.
class ZLVMallHomePromotionRow final : public QWidget {
    Q_OBJECT
public:
    explicit ZLVMallHomePromotionRow(ZLVMallHomeRecommendViewModel *viewModel, QWidget *parent = nullptr);
    ~ZLVMallHomePromotionRow() override;

    // The web page of a promotion cell, by the cell's name; "" for a name without one.
    [[nodiscard]] static QString promotionPath(const QString &name);

    // Sizes from the current window and the side goods from the view model.
    void rebuild();

    // How many goods cards one row beside the member picture and the promotion box holds in a
    // window that wide (the row spans the page: the window less the desktop menu).
    [[nodiscard]] static int sideColumnsForWindow(double windowWidth, bool withPromotions);

    // Null while the positions brought no entries at all.
    [[nodiscard]] ZlvNetworkImage *memberEntry() const { return m_memberEntry; }
    [[nodiscard]] ZlvGradientBox *promotionBox() const { return m_box; }
    [[nodiscard]] const QList<ZLVMallHomePromotionCell *> &cells() const { return m_cells; }
    [[nodiscard]] ZLVMallHomeGridviewWidget *sideGoods() const { return m_sideGoods; }

private:
    ZLVMallHomeRecommendViewModel *m_viewModel;
    QHBoxLayout *m_row;
    ZlvGradientBox *m_memberHolder = nullptr;
    ZlvNetworkImage *m_memberEntry = nullptr;
    ZlvGradientBox *m_box = nullptr;
    ZlvFitGrid *m_cellGrid = nullptr;
    QList<ZLVMallHomePromotionCell *> m_cells;
    QWidget *m_sideArea;
    ZLVMallHomeGridviewWidget *m_sideGoods = nullptr;
};

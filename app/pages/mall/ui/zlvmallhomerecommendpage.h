#pragma once

#include <QWidget>
#include <memory>

class QLabel;
class QScrollArea;
class QStackedLayout;
class QVBoxLayout;
class ZLVMallBannerWidget;
class ZLVMallHomeGridviewWidget;
class ZLVMallHomePromotionRow;
class ZLVMallHomeRecommendViewModel;

// The first page of the mall tab: "数据加载中.." until the recommendation positions have come,
// then one scrolling column of the banner (when it has pictures), the promotion row and the grid
// of the goods that do not fit beside the promotions. Every build splits the goods again for the
// window width.
class ZLVMallHomeRecommendPage final : public QWidget {
    Q_OBJECT
public:
    explicit ZLVMallHomeRecommendPage(QWidget *parent = nullptr);
    ~ZLVMallHomeRecommendPage() override;

    [[nodiscard]] ZLVMallHomeRecommendViewModel *viewModel() const { return m_viewModel.get(); }
    [[nodiscard]] QLabel *loadingLabel() const { return m_loading; }
    [[nodiscard]] QScrollArea *column() const { return m_scroll; }
    // Null while there is none to show.
    [[nodiscard]] ZLVMallBannerWidget *banner() const { return m_banner; }
    [[nodiscard]] ZLVMallHomePromotionRow *promotionRow() const { return m_promotionRow; }
    [[nodiscard]] ZLVMallHomeGridviewWidget *goodsGrid() const { return m_goodsGrid; }

private:
    void rebuild();

    std::unique_ptr<ZLVMallHomeRecommendViewModel> m_viewModel;
    QStackedLayout *m_stack;
    QLabel *m_loading;
    QScrollArea *m_scroll;
    QVBoxLayout *m_column;
    ZLVMallBannerWidget *m_banner = nullptr;
    ZLVMallHomePromotionRow *m_promotionRow = nullptr;
    ZLVMallHomeGridviewWidget *m_goodsGrid = nullptr;
};

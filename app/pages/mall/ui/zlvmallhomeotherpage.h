#pragma once

#include <QWidget>
#include <cstdint>
#include <memory>

class QScrollArea;
class QVBoxLayout;
class ZLVGlobalSectionTemplateMallActivityArea;
class ZLVMallBannerWidget;
class ZLVMallHomeGridviewWidget;
class ZLVMallHomeOtherViewModel;

// The page of one goods category: one scrolling column of the banner of its page sections, the
// icons of its sub-categories, a gap of 15 and the grid of its goods, each shown once it has
// loaded. Its view model lives as long as the page.
class ZLVMallHomeOtherPage final : public QWidget {
    Q_OBJECT
public:
    explicit ZLVMallHomeOtherPage(std::int64_t cateId, QWidget *parent = nullptr);
    ~ZLVMallHomeOtherPage() override;

    [[nodiscard]] std::int64_t cateId() const { return m_cateId; }
    [[nodiscard]] ZLVMallHomeOtherViewModel *viewModel() const { return m_viewModel.get(); }
    // Null while there is none to show.
    [[nodiscard]] ZLVMallBannerWidget *banner() const { return m_banner; }
    [[nodiscard]] ZLVGlobalSectionTemplateMallActivityArea *categoryArea() const { return m_categoryArea; }
    [[nodiscard]] ZLVMallHomeGridviewWidget *goodsGrid() const { return m_goodsGrid; }

private:
    // Adds the parts that have loaded since the last build; parts shown stay as they are.
    void rebuild();

    std::int64_t m_cateId;
    std::unique_ptr<ZLVMallHomeOtherViewModel> m_viewModel;
    QScrollArea *m_scroll;
    QVBoxLayout *m_column;
    QWidget *m_gap;
    ZLVMallBannerWidget *m_banner = nullptr;
    ZLVGlobalSectionTemplateMallActivityArea *m_categoryArea = nullptr;
    ZLVMallHomeGridviewWidget *m_goodsGrid = nullptr;
};

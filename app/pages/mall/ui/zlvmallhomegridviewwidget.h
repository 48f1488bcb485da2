#pragma once

#include <QLatin1String>
#include <QWidget>
#include <memory>

class ZLVGlobalSectionTemplateProgrammeViewModel;
class ZLVMallHomeGridCard;
class ZlvVirtualList;

// The goods grid of the mall pages: cards at most 170 wide, 10 apart, adWidth + 80 high, inside a
// margin of 10 at both sides, as tall as its rows (the page around it scrolls); only the cards near
// the page's view are made. A tap opens the goods page of the mall's web shop.
class ZLVMallHomeGridviewWidget final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMaxCardWidth = 170;
    static constexpr int kSpacing = 10;
    static constexpr int kMargin = 10;

    explicit ZLVMallHomeGridviewWidget(std::shared_ptr<ZLVGlobalSectionTemplateProgrammeViewModel> viewModel,
                                       QWidget *parent = nullptr);
    ~ZLVMallHomeGridviewWidget() override;

    // The card width the grids are sized by, from the window width W (whatever pane the grid
    // stands in): x = W - 140, k = ceil(x / 170), (x - (10k - 10)) / k. A window too narrow for
    // one card gives 0.
    [[nodiscard]] static double adWidth(double windowWidth);

    [[nodiscard]] const std::shared_ptr<ZLVGlobalSectionTemplateProgrammeViewModel> &viewModel() const {
        return m_viewModel;
    }
    // Shows another view model's goods; the same one again only follows the window.
    void setViewModel(std::shared_ptr<ZLVGlobalSectionTemplateProgrammeViewModel> viewModel);
    // Card heights from the current window width.
    void rebuild();

    [[nodiscard]] ZlvVirtualList *grid() const { return m_grid; }
    // The goods shown, and the card of goods `index` while it is made (near the view).
    [[nodiscard]] int cardCount() const;
    [[nodiscard]] ZLVMallHomeGridCard *cardAt(int index) const;

private:
    void makeCards();

    std::shared_ptr<ZLVGlobalSectionTemplateProgrammeViewModel> m_viewModel;
    ZlvVirtualList *m_grid;
};

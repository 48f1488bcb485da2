#pragma once

#include "sections/core/uisection/bannerpagecontroller.h"
#include "sections/core/uisection/zlvsectionview.h"

#include <QLatin1String>
#include <memory>
#include <optional>

class ZlvCarousel;
class ZlvPageDots;
class ZLVGlobalSectionBannerViewModel;
struct ZLVGlobalSectionBannerItem;

// The banner carousel: 60 virtual pages (eight rounds of the items when there are more than 60, so
// that every item can be reached), each showing item page % n, a page 600 ÷ the window width of
// the view wide so that the neighbours peek in, the current picture highlighted, the item titles
// along the bottom edge and a row of dots (a window of them around the lit one when they do not all
// fit). Only the pages in view are made, and with them their pictures. It moves only when the
// user swipes. A banner without items shows nothing.
class ZLVGlobalSectionTemplateBanner final : public ZLVSectionView {
    Q_OBJECT
public:
    static constexpr QLatin1String kKindTag{"ZLVGlobalSectionTemplateBanner"};
    static constexpr int kVirtualPageCount = 60;
    static constexpr int kHeight = 330;

    explicit ZLVGlobalSectionTemplateBanner(std::shared_ptr<ZLVGlobalSectionBannerViewModel> viewModel,
                                            QWidget *parent = nullptr);
    ~ZLVGlobalSectionTemplateBanner() override;

    [[nodiscard]] QString kindTag() const override { return kKindTag; }
    [[nodiscard]] std::shared_ptr<ZLVGlobalSectionViewModelBase> sectionViewModel() const override;
    // A new controller with the viewport fraction of the current window; the page in view stays.
    void rebuild() override;

    // 60 for up to 60 items, else 8 × the number of items (fewer rounds when that passes the
    // largest page number).
    [[nodiscard]] static int pageCountFor(int itemCount);
    // 4 × the number of items, kept on the last virtual page when that lies beyond it (from 15 to
    // 60 items); for more, the page that starts the middle round.
    [[nodiscard]] static int initialPageFor(int itemCount);

    [[nodiscard]] int initialPage() const { return m_initialPage; }
    [[nodiscard]] int currentPageIndex() const { return m_currentPageIndex; }
    [[nodiscard]] const std::optional<BannerPageController> &bannerPageController() const {
        return m_controller;
    }
    // Null for a banner without items.
    [[nodiscard]] ZlvCarousel *pageView() const { return m_pageView; }
    // The dots, one per item; null for a banner without items.
    [[nodiscard]] ZlvPageDots *pageDots() const { return m_dots; }

private:
    void showPageView();
    void IndicatorPage();
    [[nodiscard]] QWidget *buildPage(int page);
    void pageChanged(int page);
    void refreshHighlights();
    void openItem(const ZLVGlobalSectionBannerItem &item);

    std::shared_ptr<ZLVGlobalSectionBannerViewModel> m_viewModel;
    std::optional<BannerPageController> m_controller;
    int m_currentPageIndex = 0;
    int m_initialPage = 0;
    ZlvCarousel *m_pageView = nullptr;
    ZlvPageDots *m_dots = nullptr;
};

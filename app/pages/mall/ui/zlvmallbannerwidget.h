#pragma once

#include "sections/core/uisection/bannerpagecontroller.h"

#include <QWidget>
#include <memory>
#include <optional>

class ZlvCarousel;
class ZlvPageDots;
class ZLVMallBannerViewModel;

// The mall banner, 300 high: pictures side by side (a page takes 750 ÷ the window width of the
// view) over a row of dots, one per picture (a window of them around the lit one when they do not
// all fit). With four or more pictures it pages through 99 virtual pages (twice the pictures when
// there are more than 99, so that every picture can be reached), page i showing picture i mod n,
// and starts in the middle; with fewer it has one page per picture and stops at its ends. Only the
// pages in view are made, and with them their pictures. A tap opens the goods page of the mall's
// web shop.
class ZLVMallBannerWidget final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 300;
    static constexpr int kVirtualPageCount = 99;

    explicit ZLVMallBannerWidget(std::shared_ptr<ZLVMallBannerViewModel> viewModel,
                                 QWidget *parent = nullptr);
    ~ZLVMallBannerWidget() override;

    // 99 for four to 99 pictures, twice the pictures for more, else the number of pictures.
    [[nodiscard]] static int pageCountFor(int itemCount);

    [[nodiscard]] const std::shared_ptr<ZLVMallBannerViewModel> &viewModel() const { return m_viewModel; }
    [[nodiscard]] int pageCount() const { return m_pageCount; }
    // The picture whose dot is lit; from the start it follows the page shown.
    [[nodiscard]] int currentIndex() const { return m_currentIndex; }
    [[nodiscard]] const std::optional<BannerPageController> &bannerPageController() const {
        return m_bannerPageController;
    }
    // Null for a banner without pictures.
    [[nodiscard]] ZlvCarousel *pageView() const { return m_pageView; }
    // Null for a banner without pictures.
    [[nodiscard]] ZlvPageDots *pageDots() const { return m_dots; }

    // A new page controller for the current window width; the page shown stays.
    void rebuild();

private:
    [[nodiscard]] QWidget *buildPage(int page);
    void pageSettled(int page);
    void refreshDots();

    std::shared_ptr<ZLVMallBannerViewModel> m_viewModel;
    std::optional<BannerPageController> m_bannerPageController;
    int m_currentIndex = 0;
    int m_pageCount = 0;
    ZlvCarousel *m_pageView = nullptr;
    ZlvPageDots *m_dots = nullptr;
};

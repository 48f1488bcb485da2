/*
 * Turns a list of banner pictures into a paged carousel with a row of dots laid over it. The
 * constructor fixes the page count once, and pages are then built on request, each mapped to its
 * picture by page number modulo picture count. When the carousel settles, the same modulo gives
 * the lit dot, so picture and dot stay in step. A window resize changes only the share of the view
 * a page takes. A banner without pictures collapses to height 0 and makes no child widgets.
 */
#include "app/pages/mall/ui/zlvmallbannerwidget.h"

#include "app/pages/mall/viewmodel/zlvmallbannerviewmodel.h"
#include "platform/ui/zlvcarousel.h"
#include "platform/ui/zlvgradientbox.h"
#include "platform/ui/zlvnetworkimage.h"
#include "platform/ui/zlvpagedots.h"
#include "platform/ui/zlvwindow.h"
#include "sections/core/uisection/zlvmallweblink.h"
#include "sections/core/uisection/zlvsectionimages.h"
#include "sections/core/uisection/zlvsectiontaparea.h"

#include <QDebug>
#include <QGridLayout>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

namespace {
constexpr int kDotSize = 6;
constexpr int kDotMargin = 10;
constexpr int kMostMallDots = 15;
} // namespace

ZLVMallBannerWidget::ZLVMallBannerWidget(std::shared_ptr<ZLVMallBannerViewModel> viewModel, QWidget *parent)
    : QWidget(parent)
    , m_viewModel(std::move(viewModel)) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // A null view model counts as an empty list, so it takes the same early return.
    const int count = m_viewModel ? int(m_viewModel->items().size()) : 0;
    m_pageCount = pageCountFor(count);
    if (count == 0) {
        // Nothing to page through, and no picture count to take a page modulo.
        setFixedHeight(0);
        hide();
        return;
    }
    setFixedHeight(kHeight);
    const int initialPage = m_pageCount / 2;
    // With 5 pictures there are 99 pages, so the start is page 49 and picture 49 % 5 = 4; with 100
    // pictures it is page 100 of 200 and picture 0.
    m_currentIndex = initialPage % count;

    m_pageView = new ZlvCarousel(this);
    m_pageView->setObjectName(u"mallBannerPageView"_s);
    m_pageView->setPages(m_pageCount, [this](int page) { return buildPage(page); });

    m_dots = new ZlvPageDots(this);
    m_dots->setObjectName(u"mallBannerIndicator"_s);
    // Each dot keeps a margin of 10 on every side.
    m_dots->setDotSize(kDotSize);
    m_dots->setMargins(QMargins(kDotMargin, kDotMargin, kDotMargin, kDotMargin));
    // The gap between two dots is the margin of both neighbours, 10 + 10 = 20, so dots of 6 begin
    // 26 apart.
    m_dots->setSpacing(2 * kDotMargin);
    // A row of up to 15 dots as it has always been; a longer list's row keeps to that width under
    // the middle of its page.
    m_dots->setMostShown(kMostMallDots);
    m_dots->setColors(Qt::white, QColor(0, 0, 0, 97));
    m_dots->setCount(count);

    auto *layers = new QGridLayout(this);
    layers->setContentsMargins(0, 0, 0, 0);
    layers->addWidget(m_pageView, 0, 0);
    layers->addWidget(m_dots, 0, 0, Qt::AlignBottom | Qt::AlignHCenter);

    // The page width is set before the jump to the middle page. The settled signal is connected
    // only after the jump, so the first dot is lit by calling refreshDots directly.
    rebuild();
    m_pageView->jumpToPage(initialPage);
    refreshDots();
    connect(m_pageView, &ZlvCarousel::settled, this, &ZLVMallBannerWidget::pageSettled);
    connect(&ZlvWindow::instance(), &ZlvWindow::resized, this, [this] { rebuild(); });
}

ZLVMallBannerWidget::~ZLVMallBannerWidget() = default;

int ZLVMallBannerWidget::pageCountFor(int itemCount) {
    if (itemCount < 4)
        return qMax(0, itemCount);
    // From the middle page the user reaches every page, so every picture while there are no more
    // pictures than pages; a longer list gets twice its pictures, which starts on picture 0.
    if (itemCount <= kVirtualPageCount)
        return kVirtualPageCount;
    // Doubling is done in 64 bits because twice a very large count would overflow an int; the
    // result is capped at the largest int.
    return int(std::min<qint64>(2 * qint64(itemCount), std::numeric_limits<int>::max()));
}

void ZLVMallBannerWidget::rebuild() {
    // This method is public and can be called on an empty banner, which has no page view.
    if (!m_pageView)
        return;
    // A width of at least 1 keeps the division below defined; a window 1500 wide gives 750 / 1500
    // = 0.5, two pages side by side.
    const int width = qMax(1, ZlvWindow::size().width());
    m_bannerPageController = BannerPageController{m_pageCount / 2, true, 750.0 / width};
    m_pageView->setViewportFraction(m_bannerPageController->viewportFraction);
}

QWidget *ZLVMallBannerWidget::buildPage(int page) {
    const int count = int(m_viewModel->items().size());
    // The count is not 0 here, since the constructor hands this builder to the carousel only when
    // there are pictures. With 5 pictures, page 49 shows picture 4 and page 50 wraps to picture 0.
    const int index = page % count;
    qInfo().noquote() << u"index: "_s + QString::number(page) + u", resultIndex: "_s + QString::number(index);
    const ZLVMallSectionBannerItem &item = m_viewModel->items().at(std::size_t(index));

    auto *holder = new QWidget();
    holder->setProperty("bannerItemIndex", index);
    auto *holderLayout = new QVBoxLayout(holder);
    // 5 on each side puts 10 between the pictures of neighbouring pages.
    holderLayout->setContentsMargins(5, 0, 5, 0);
    auto *tap = new ZlvSectionTapArea(holder);
    tap->setObjectName(u"mallBannerPage"_s);
    tap->setCursor(Qt::PointingHandCursor);
    holderLayout->addWidget(tap);

    auto *picture = new ZlvNetworkImage(tap);
    picture->setObjectName(u"mallBannerPicture"_s);
    picture->setPlaceholder(ZLVSectionImages::kDefaultBannerImage);
    picture->setFit(ZlvNetworkImage::Fit::fitHeight);
    // The picture and the shade cover the tap area, so both let mouse events through to it.
    picture->setAttribute(Qt::WA_TransparentForMouseEvents);
    picture->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    picture->setUrl(item.imgUrl.value_or(QString()) + ZLVSectionImages::kBannerSuffix);

    auto *shade = new ZlvGradientBox(QColor(0, 0, 0, 0), QColor(0, 0, 0, 66), 0, tap);
    shade->setDirection(ZlvGradientBox::Direction::topToBottom);
    shade->setAttribute(Qt::WA_TransparentForMouseEvents);
    shade->setFixedHeight(10);

    auto *layers = new QGridLayout(tap);
    layers->setContentsMargins(0, 0, 0, 0);
    layers->addWidget(picture, 0, 0);
    layers->addWidget(shade, 0, 0, Qt::AlignBottom);

    // The id is copied into the handler, so a later tap does not depend on the item reference.
    const QString detailId = item.detailId.value_or(QString());
    tap->setOnTap([detailId] { ZLVMallWebLink::open(ZLVMallWebLink::goodsDetailAddress(detailId)); });
    return holder;
}

void ZLVMallBannerWidget::pageSettled(int page) {
    qInfo().noquote() << u"index = "_s + QString::number(page);
    m_currentIndex = page % int(m_viewModel->items().size());
    refreshDots();
}

void ZLVMallBannerWidget::refreshDots() {
    m_dots->setCurrent(m_currentIndex);
}

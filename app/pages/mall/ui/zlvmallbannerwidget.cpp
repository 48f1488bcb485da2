#include "app/pages/mall/ui/zlvmallbannerwidget.h"

#include "app/pages/mall/viewmodel/zlvmallbannerviewmodel.h"
#include "platform/ui/zlvcardbox.h"
#include "platform/ui/zlvcarousel.h"
#include "platform/ui/zlvgradientbox.h"
#include "platform/ui/zlvnetworkimage.h"
#include "platform/ui/zlvwindow.h"
#include "sections/core/uisection/zlvmallweblink.h"
#include "sections/core/uisection/zlvsectionimages.h"
#include "sections/core/uisection/zlvsectiontaparea.h"

#include <QDebug>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
constexpr int kDotSize = 6;
constexpr int kDotMargin = 10;
} // namespace

ZLVMallBannerWidget::ZLVMallBannerWidget(std::shared_ptr<ZLVMallBannerViewModel> viewModel, QWidget *parent)
    : QWidget(parent)
    , m_viewModel(std::move(viewModel)) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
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
    m_currentIndex = initialPage % count;

    m_pageView = new ZlvCarousel(this);
    m_pageView->setObjectName(u"mallBannerPageView"_s);
    m_pageView->setPages(m_pageCount, [this](int page) { return buildPage(page); });

    auto *indicator = new QWidget(this);
    indicator->setObjectName(u"mallBannerIndicator"_s);
    indicator->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto *dots = new QHBoxLayout(indicator);
    // Each dot keeps a margin of 10 on every side.
    dots->setContentsMargins(kDotMargin, kDotMargin, kDotMargin, kDotMargin);
    dots->setSpacing(2 * kDotMargin);
    for (int i = 0; i < count; ++i) {
        auto *dot = new ZlvCardBox(Qt::transparent, kDotSize / 2.0, indicator);
        dot->setFixedSize(kDotSize, kDotSize);
        dots->addWidget(dot);
        m_dots.append(dot);
    }

    auto *layers = new QGridLayout(this);
    layers->setContentsMargins(0, 0, 0, 0);
    layers->addWidget(m_pageView, 0, 0);
    layers->addWidget(indicator, 0, 0, Qt::AlignBottom | Qt::AlignHCenter);

    rebuild();
    m_pageView->jumpToPage(initialPage);
    refreshDots();
    connect(m_pageView, &ZlvCarousel::settled, this, &ZLVMallBannerWidget::pageSettled);
    connect(&ZlvWindow::instance(), &ZlvWindow::resized, this, [this] { rebuild(); });
}

ZLVMallBannerWidget::~ZLVMallBannerWidget() = default;

int ZLVMallBannerWidget::pageCountFor(int itemCount) {
    return itemCount >= 4 ? kVirtualPageCount : qMax(0, itemCount);
}

void ZLVMallBannerWidget::rebuild() {
    if (!m_pageView)
        return;
    const int width = qMax(1, ZlvWindow::size().width());
    m_bannerPageController = BannerPageController{m_pageCount / 2, true, 750.0 / width};
    m_pageView->setViewportFraction(m_bannerPageController->viewportFraction);
}

QWidget *ZLVMallBannerWidget::buildPage(int page) {
    const int count = int(m_viewModel->items().size());
    const int index = page % count;
    qInfo().noquote() << u"index: "_s + QString::number(page) + u", resultIndex: "_s + QString::number(index);
    const ZLVMallSectionBannerItem &item = m_viewModel->items().at(std::size_t(index));

    auto *holder = new QWidget();
    holder->setProperty("bannerItemIndex", index);
    auto *holderLayout = new QVBoxLayout(holder);
    holderLayout->setContentsMargins(5, 0, 5, 0);
    auto *tap = new ZlvSectionTapArea(holder);
    tap->setObjectName(u"mallBannerPage"_s);
    tap->setCursor(Qt::PointingHandCursor);
    holderLayout->addWidget(tap);

    auto *picture = new ZlvNetworkImage(tap);
    picture->setObjectName(u"mallBannerPicture"_s);
    picture->setPlaceholder(ZLVSectionImages::kDefaultBannerImage);
    picture->setFit(ZlvNetworkImage::Fit::fitHeight);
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
    for (qsizetype i = 0; i < m_dots.size(); ++i) {
        const bool current = i == m_currentIndex;
        m_dots[i]->setProperty("current", current);
        m_dots[i]->setFill(current ? QColor(Qt::white) : QColor(0, 0, 0, 97));
    }
}

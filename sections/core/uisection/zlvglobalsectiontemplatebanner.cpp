#include "sections/core/uisection/zlvglobalsectiontemplatebanner.h"

#include "platform/ui/zlvcarousel.h"
#include "platform/ui/zlvgradientbox.h"
#include "platform/ui/zlvnetworkimage.h"
#include "platform/ui/zlvpagedots.h"
#include "platform/ui/zlvwindow.h"
#include "sections/core/uisection/viewmodel/zlvglobalsectionbannerviewmodel.h"
#include "sections/core/uisection/zlvsectionimages.h"
#include "sections/core/uisection/zlvsectiontaparea.h"
#include "sections/core/uisection/zlvsectiontext.h"
#include "sections/core/uisection/zlvsectionvideojump.h"

#include <QDebug>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

namespace {
constexpr int kInset = 12;
constexpr int kMostSectionDots = 21;
const QColor kAccent = QColor::fromRgb(0xFF, 0xFF, 0x00);

// Rounds of the items the pages of a list longer than the virtual pages hold: eight, or as many
// as the largest page number allows (at least one).
int bannerRoundsFor(int itemCount) {
    return std::clamp(std::numeric_limits<int>::max() / std::max(1, itemCount), 1, 8);
}

// The picture of the current item fills its page with an accent border; the others sit inset, so
// the pages beside the current one look smaller.
void applyHighlight(QWidget *holder, bool current) {
    holder->layout()->setContentsMargins(current ? QMargins() : QMargins(kInset, kInset, kInset, kInset));
    if (auto *picture = holder->findChild<ZlvNetworkImage *>(u"bannerPicture"_s))
        picture->setBorder(kAccent, current ? 1.5 : 0);
    holder->setProperty("bannerCurrent", current);
}
} // namespace

ZLVGlobalSectionTemplateBanner::ZLVGlobalSectionTemplateBanner(
    std::shared_ptr<ZLVGlobalSectionBannerViewModel> viewModel, QWidget *parent)
    : ZLVSectionView(parent)
    , m_viewModel(std::move(viewModel)) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    const int count = m_viewModel ? int(m_viewModel->items().size()) : 0;
    if (count == 0) {
        // Nothing to page through: no division by a card count of zero, nothing shown.
        setFixedHeight(0);
        hide();
        return;
    }
    m_initialPage = initialPageFor(count);
    setFixedHeight(kHeight);

    auto *layers = new QGridLayout(this);
    layers->setContentsMargins(0, 0, 0, 0);
    showPageView();
    IndicatorPage();
    layers->addWidget(m_pageView, 0, 0);
    layers->addWidget(m_dots, 0, 0, Qt::AlignBottom | Qt::AlignHCenter);

    rebuild();
    refreshHighlights();
    m_pageView->jumpToPage(m_initialPage);
    connect(m_pageView, &ZlvCarousel::currentPageChanged, this, &ZLVGlobalSectionTemplateBanner::pageChanged);
    connect(&ZlvWindow::instance(), &ZlvWindow::resized, this, [this] { rebuild(); });
}

ZLVGlobalSectionTemplateBanner::~ZLVGlobalSectionTemplateBanner() = default;

int ZLVGlobalSectionTemplateBanner::pageCountFor(int itemCount) {
    // From any start the 60 pages reach every item of a list no longer than they are.
    if (itemCount <= kVirtualPageCount)
        return kVirtualPageCount;
    return bannerRoundsFor(itemCount) * itemCount;
}

int ZLVGlobalSectionTemplateBanner::initialPageFor(int itemCount) {
    // With 15 to 60 items 4 × n lies past the last virtual page; start on the last one then.
    if (itemCount <= kVirtualPageCount)
        return qMin(4 * qMax(0, itemCount), kVirtualPageCount - 1);
    // Item 0 with as many rounds on either side: 4 × n with the full eight.
    return bannerRoundsFor(itemCount) / 2 * itemCount;
}

std::shared_ptr<ZLVGlobalSectionViewModelBase> ZLVGlobalSectionTemplateBanner::sectionViewModel() const {
    return m_viewModel;
}

void ZLVGlobalSectionTemplateBanner::rebuild() {
    if (!m_pageView)
        return;
    const int width = qMax(1, ZlvWindow::size().width());
    m_controller = BannerPageController{m_initialPage, true, 600.0 / width};
    // The carousel keeps the page in view; only the page width follows the window.
    m_pageView->setViewportFraction(m_controller->viewportFraction);
}

void ZLVGlobalSectionTemplateBanner::showPageView() {
    m_pageView = new ZlvCarousel(this);
    m_pageView->setObjectName(u"bannerPageView"_s);
    m_pageView->setPages(pageCountFor(int(m_viewModel->items().size())),
                         [this](int page) { return buildPage(page); });
}

void ZLVGlobalSectionTemplateBanner::IndicatorPage() {
    m_dots = new ZlvPageDots(this);
    m_dots->setObjectName(u"bannerIndicator"_s);
    m_dots->setDotSize(8);
    m_dots->setSpacing(6);
    m_dots->setMargins(QMargins(0, 0, 0, 10));
    // A row of up to 21 dots as it has always been; a longer list's row keeps to that width under
    // the middle of its page, clear of the title at the page's left.
    m_dots->setMostShown(kMostSectionDots);
    m_dots->setColors(Qt::white, QColor(255, 255, 255, 100));
    m_dots->setCount(int(m_viewModel->items().size()));
}

QWidget *ZLVGlobalSectionTemplateBanner::buildPage(int page) {
    const int count = int(m_viewModel->items().size());
    const int index = page % count;
    const ZLVGlobalSectionBannerItem &item = m_viewModel->items().at(std::size_t(index));

    auto *holder = new QWidget();
    holder->setProperty("bannerItemIndex", index);
    auto *holderLayout = new QVBoxLayout(holder);
    auto *tap = new ZlvSectionTapArea(holder);
    tap->setObjectName(u"bannerPage"_s);
    tap->setCursor(Qt::PointingHandCursor);
    holderLayout->addWidget(tap);

    auto *picture = new ZlvNetworkImage(tap);
    picture->setObjectName(u"bannerPicture"_s);
    picture->setPlaceholder(ZLVSectionImages::kDefaultBannerImage);
    picture->setFit(ZlvNetworkImage::Fit::cover);
    picture->setAttribute(Qt::WA_TransparentForMouseEvents);
    picture->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    picture->setUrl(item.imgUrl.value_or(QString()) + ZLVSectionImages::kBannerSuffix);

    auto *shade = new ZlvGradientBox(QColor(0, 0, 0, 0), QColor(0, 0, 0, 160), 0, tap);
    shade->setDirection(ZlvGradientBox::Direction::topToBottom);
    shade->setAttribute(Qt::WA_TransparentForMouseEvents);
    shade->setFixedHeight(48);
    auto *shadeLayout = new QHBoxLayout(shade);
    shadeLayout->setContentsMargins(12, 12, 12, 6);
    QLabel *title = ZlvSectionText::label(item.itemTitle.value_or(QString()), 14, Qt::white, false, shade);
    title->setObjectName(u"bannerTitle"_s);
    shadeLayout->addWidget(title);

    auto *layers = new QGridLayout(tap);
    layers->setContentsMargins(0, 0, 0, 0);
    layers->addWidget(picture, 0, 0);
    layers->addWidget(shade, 0, 0, Qt::AlignBottom);

    tap->setOnTap([this, index] {
        if (m_viewModel && std::size_t(index) < m_viewModel->items().size())
            openItem(m_viewModel->items().at(std::size_t(index)));
    });
    applyHighlight(holder, index == m_currentPageIndex);
    return holder;
}

void ZLVGlobalSectionTemplateBanner::pageChanged(int page) {
    const int count = int(m_viewModel->items().size());
    m_currentPageIndex = page % count;
    qInfo().noquote() << u"banner onPageChanged: page %1, index %2, count %3"_s.arg(page)
                             .arg(m_currentPageIndex)
                             .arg(count);
    refreshHighlights();
}

void ZLVGlobalSectionTemplateBanner::refreshHighlights() {
    for (int page : m_pageView->builtPages()) {
        if (QWidget *holder = m_pageView->pageWidget(page))
            applyHighlight(holder, holder->property("bannerItemIndex").toInt() == m_currentPageIndex);
    }
    m_dots->setCurrent(m_currentPageIndex);
}

void ZLVGlobalSectionTemplateBanner::openItem(const ZLVGlobalSectionBannerItem &item) {
    qInfo().noquote() << u"点击了这里~"_s;
    // Banner items carry no jump URL: the empty text is what is passed.
    ZLVSectionVideoJump::open(this, item);
}

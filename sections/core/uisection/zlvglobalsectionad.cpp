/*
 * Shows the first item of an advert section as one tappable picture and decides where a tap leads.
 * The constructor nests the picture in a tap area that fills the section; a tap runs open, which
 * asks routeNameOf for a page name and otherwise hands the item to the native bridge. With a null
 * or empty view model the constructor stops early and m_picture stays null, a state that rebuild
 * and open both guard against. A window resize leads to rebuild, which writes a log line and
 * leaves the layout alone.
 */
#include "sections/core/uisection/zlvglobalsectionad.h"

#include "platform/services/zlvconsoletext.h"
#include "platform/ui/zlvnavigator.h"
#include "platform/ui/zlvnetworkimage.h"
#include "platform/ui/zlvwindow.h"
#include "routes/zlvmethodchannel.h"
#include "routes/zlvnativerouteutils.h"
#include "routes/zlvroutes.h"
#include "sections/core/uisection/viewmodel/zlvglobalsectionadviewmodel.h"
#include "sections/core/uisection/zlvsectionimages.h"
#include "sections/core/uisection/zlvsectiontaparea.h"

#include <QDebug>
#include <QUrl>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

ZLVGlobalSectionAd::ZLVGlobalSectionAd(std::shared_ptr<ZLVGlobalSectionAdViewModel> viewModel,
                                       QWidget *parent)
    : ZLVSectionView(parent)
    , m_viewModel(std::move(viewModel)) {
    // The early return also skips the resize connection, so an empty advert stays hidden at height
    // 0.
    if (!m_viewModel || m_viewModel->items().empty()) {
        setFixedHeight(0);
        hide();
        return;
    }
    auto *tap = new ZlvSectionTapArea(this);
    tap->setObjectName(u"adTapArea"_s);
    tap->setCursor(Qt::PointingHandCursor);
    tap->setOnTap([this] { open(); });
    m_picture = new ZlvNetworkImage(tap);
    m_picture->setObjectName(u"adPicture"_s);
    m_picture->setFit(ZlvNetworkImage::Fit::fitWidth);
    m_picture->setCornerRadius(10);
    // The picture covers the tap area, so it has to let the mouse through or the tap handler would
    // not run.
    m_picture->setAttribute(Qt::WA_TransparentForMouseEvents);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Ties the picture's height to its width, so the layout asks for a new height when the width
    // changes.
    policy.setHeightForWidth(true);
    m_picture->setSizePolicy(policy);
    m_picture->setUrl(m_viewModel->items().front().imgUrl.value_or(QString()) +
                      ZLVSectionImages::kBannerSuffix);

    auto *inner = new QVBoxLayout(tap);
    inner->setContentsMargins(0, 0, 0, 0);
    inner->addWidget(m_picture, 0, Qt::AlignCenter);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tap);
    // With this as the context object, Qt drops the connection when the section is destroyed.
    connect(&ZlvWindow::instance(), &ZlvWindow::resized, this, [this] { rebuild(); });
    rebuild();
}

ZLVGlobalSectionAd::~ZLVGlobalSectionAd() = default;

std::shared_ptr<ZLVGlobalSectionViewModelBase> ZLVGlobalSectionAd::sectionViewModel() const {
    return m_viewModel;
}

void ZLVGlobalSectionAd::rebuild() {
    if (!m_picture)
        return;
    const QSize window = ZlvWindow::size();
    // Logs the shorter side: a window of 1280 by 720 gives 720.
    qInfo().noquote() << u"minW："_s + QString::number(qMin(window.width(), window.height()));
}

std::optional<QString> ZLVGlobalSectionAd::routeNameOf(const QString &target) {
    if (target.isEmpty() || target.startsWith(u"http"_s))
        return std::nullopt;
    const std::optional<QUrl> uri = ZLVNativeRouteUtils::parseJumpUri(target);
    if (!uri || uri->path().isEmpty())
        return std::nullopt;
    QString name = ZLVNativeRouteUtils::routeNameOf(*uri);
    // A path of "/fl/detail" arrives here as "fl/detail" and leaves as "detail".
    name.remove(u"fl/"_s);
    return name;
}

void ZLVGlobalSectionAd::open() {
    if (!m_viewModel || m_viewModel->items().empty())
        return;
    const ZLVGlobalSectionAdItem &item = m_viewModel->items().front();
    const QString detailId = item.detailId.value_or(QString());
    // An empty detail id counts as missing, so the jump URL then becomes the target.
    const QString target = detailId.isEmpty() ? item.jumpUrl.value_or(QString()) : detailId;
    qInfo().noquote() << u"detailId："_s + ZlvConsoleText::address(target);

    const std::optional<QString> name = routeNameOf(target);
    // An unregistered name, or no navigator around this widget, falls through to the bridge call
    // below.
    if (name && ZLVRoutes::instance().isSupportOrvexRouteJump(*name)) {
        if (ZlvNavigator *navigator = ZlvNavigator::of(this)) {
            // routeNameOf above has parsed the same text.
            navigator->pushNamed(
                *name, ZLVNativeRouteUtils::queryArgumentsOf(*ZLVNativeRouteUtils::parseJumpUri(target)));
            return;
        }
    }
    // The bridge gets the detail id and the jump URL separately, not the merged target, with empty
    // strings for unset values.
    ZLVMethodChannel::instance().excuteJumpVideoPlayDetailToOrvex(
        this, detailId, item.jumpUrl.value_or(QString()), item.skipType.value_or(QString()));
}

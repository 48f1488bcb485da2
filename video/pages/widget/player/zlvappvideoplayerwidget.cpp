/*
 * Hosts the Pavrik view and feeds it a pair of controllers, one for the video and one for the
 * player around it. The constructor and setUrl both go through _buildController, which retires the
 * current pair and fills the new player's options from the view model. Playback end and the buy
 * request come back as callbacks set in those options. Watch positions are read from the live
 * video controller, so they have to be taken before it is disposed.
 */
#include "video/pages/widget/player/zlvappvideoplayerwidget.h"

#include "network/user_infos/zlvuserinfoviewmodel.h"
#include "platform/media/zlvphonevideocontroller.h"
#include "platform/ui/zlvassets.h"
#include "routes/zlvmethodchannel.h"
#include "routes/zlvnativerouteutils.h"
#include "video/pages/utils/videoinfoutils.h"
#include "video/pages/videodetailvm.h"
#include "video/pages/widget/player/pavrik.h"
#include "video/pages/widget/player/pavrikcontroller.h"

#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

// The player's placeholder picture at 16:9 inside whatever space it is given.
class Placeholder final : public QWidget {
public:
    explicit Placeholder(QWidget *parent)
        : QWidget(parent)
        , m_picture(ZlvAssets::pixmap(u"assets/images/zop_player_placeholder.png"_s)) {
        // Clicks pass through the picture to whatever lies beneath it.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.fillRect(rect(), Qt::black);
        // Fits the largest 16:9 box and centres it; a 400x400 widget gives 400x225 at y = 87, with
        // the black fill showing above and below.
        QSize box = QSize(16, 9).scaled(size(), Qt::KeepAspectRatio);
        const QRect target(QPoint((width() - box.width()) / 2, (height() - box.height()) / 2), box);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawPixmap(target, m_picture);
    }

private:
    QPixmap m_picture;
};

} // namespace

ZLVAPPVideoPlayerWidget::ZLVAPPVideoPlayerWidget(QString url, VideoDetailVM &viewModel, QWidget *parent)
    : QWidget(parent)
    , m_url(std::move(url))
    , m_viewModel(viewModel) {
    m_pavrik = new Pavrik(_buildController(), this);
}

ZLVAPPVideoPlayerWidget::~ZLVAPPVideoPlayerWidget() {
    // Must come before the teardown below, since the position is read from the video controller;
    // without a controller an empty position is passed.
    m_viewModel.addVideoProgressRecord(
        m_videoController ? std::optional(m_videoController->value()) : std::nullopt, m_viewModel.alyId());
    // The view goes first: it refers to both controllers.
    delete m_pavrik;
    m_pavrik = nullptr;
    m_pavrikController.reset();
    if (m_videoController)
        m_videoController->dispose();
    m_videoController.reset();
}

void ZLVAPPVideoPlayerWidget::setUrl(const QString &url) {
    m_url = url;
    m_pavrik->setController(_buildController());
}

// Also runs from the constructor while m_pavrik is still null, so it must not touch the view; the
// caller hands over the returned pointer, which stays owned here.
PavrikController *ZLVAPPVideoPlayerWidget::_buildController() {
    // The old pair stops now and is let go once the view has moved to the new one.
    std::unique_ptr<PavrikController> oldPavrik = std::move(m_pavrikController);
    std::unique_ptr<ZlvPhoneVideoController> oldVideo = std::move(m_videoController);
    if (oldVideo)
        oldVideo->dispose();
    // The view still points at the old controller until setController runs, so deletion is left to
    // the event loop instead of happening here.
    if (oldPavrik)
        oldPavrik.release()->deleteLater();
    if (oldVideo)
        oldVideo.release()->deleteLater();

    m_videoController = ZlvPhoneVideoController::create(m_url);
    PavrikController::Options options;
    options.videoController = m_videoController.get();
    options.aspectRatio = 16.0 / 9.0;
    options.placeholder = [](QWidget *parent) { return new Placeholder(parent); };
    options.playbackSpeeds = {0.75, 1.0, 1.5, 2.0};
    options.progressColors =
        PavrikProgressColors(QColor(0xFF00C1DE), QColor(0xFFCCCCCC), QColor(0xFF00C1DE), QColor(0xFF999999));
    options.videoType = m_viewModel.videoType();
    // With no free time from the view model, the option keeps its default.
    if (const auto free = m_viewModel.vipVideoFreeTime())
        options.vipVideoFreeTime = VideoInfoUtils::freeTimeIn<PavrikController::Time>(*free);
    options.needToPay = m_viewModel.needToPay();
    options.audioCover = m_viewModel.getAudioCover();
    options.onPlayComplete = [this] { onPlayComplete(); };
    options.onBuyVideo = [this] { _doBuyVideoAction(); };
    m_pavrikController = std::make_unique<PavrikController>(std::move(options));
    return m_pavrikController.get();
}

void ZLVAPPVideoPlayerWidget::onPlayComplete() {
    // One copy of the id serves both calls, and the position is recorded before the view model
    // reacts to the end. Without an id neither happens.
    const std::optional<QString> alyId = m_viewModel.alyId();
    if (!alyId)
        return;
    m_viewModel.addVideoProgressRecord(
        m_videoController ? std::optional(m_videoController->value()) : std::nullopt, alyId);
    m_viewModel.onVideoPlayComplete(alyId);
}

void ZLVAPPVideoPlayerWidget::_doBuyVideoAction() {
    // An empty token means nobody is signed in, so the login route opens and the purchase stops
    // there.
    if (ZLVUserInfoViewModel::shareInstance().token().isEmpty()) {
        ZLVMethodChannel::instance().excuteJumpWithRoutePath(ZLVNativeRouteUtils::routePrefix() +
                                                             u"mine/tologin"_s);
        return;
    }
    const std::optional<PaidVideoPaymentInfo> info = m_viewModel.paymentInfo();
    if (!info || !info->needToPay)
        return;
    // The payment info is copied into the callback because the local is gone by the time a balance
    // arrives.
    m_viewModel.loadZelvoBi(this, [this, info = *info](VideoResult<ZelvoBi> balance) {
        if (!balance.ok())
            return;
        VideoInfoUtils::showBuyVideoDialog(
            this, info, balance.value(), m_viewModel,
            [self = QPointer<ZLVAPPVideoPlayerWidget>(this)](std::optional<bool> bought) {
                // The dialog's answer may come after the player is gone, hence the QPointer. An
                // empty answer counts as not bought, just like false.
                if (!self || bought != true || !self->m_pavrikController)
                    return;
                self->m_pavrikController->setNeedToPay(false);
                self->m_pavrikController->play();
            });
    });
}

void ZLVAPPVideoPlayerWidget::resizeEvent(QResizeEvent *) {
    m_pavrik->setGeometry(rect());
}

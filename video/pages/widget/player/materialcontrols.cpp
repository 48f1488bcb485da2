/*
 * Builds the phone player's controls as one widget tree and keeps it in step with the video
 * controller and the user session. A controller value goes through _updateState, which turns it
 * into flags for loading, the preview hint and the two overlays; rebuild reads those flags to set
 * visibility, texts and icons, and layoutChildren places the children by hand. The overlays are
 * more than display: building one while the video plays pauses it. A session change acts directly
 * on the open-VIP overlay and can resume play.
 */
#include "video/pages/widget/player/materialcontrols.h"

#include "network/user_infos/zlvuserinfoviewmodel.h"
#include "platform/media/zlvphonevideocontroller.h"
#include "platform/ui/zlvnetworkimage.h"
#include "platform/ui/zlvoverlayspinner.h"
#include "platform/ui/zlvplaintext.h"
#include "routes/zlvmethodchannel.h"
#include "routes/zlvnativerouteutils.h"
#include "video/pages/utils/videoinfoutils.h"
#include "video/pages/widget/player/centerplaybutton.h"
#include "video/pages/widget/player/formatduration.h"
#include "video/pages/widget/player/pavrikcontroller.h"
#include "video/pages/widget/player/pavrikfade.h"
#include "video/pages/widget/player/pavrikhintoverlay.h"
#include "video/pages/widget/player/pavrikiconbutton.h"
#include "video/pages/widget/player/playbackspeeddialog.h"
#include "video/pages/widget/player/videoprogressbar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

using Time = ZlvPhoneVideoValue::Time;

const QString kSpeedCaption = u"倍数"_s;
// Between the progress row and the buttons, in full screen only.
constexpr int kFullScreenGap = 15;

// A vertical gradient behind a bar; `visible` says whether it draws.
class GradientBar final : public QWidget {
public:
    GradientBar(QColor top, QColor bottom, QWidget *parent)
        : QWidget(parent)
        , m_top(std::move(top))
        , m_bottom(std::move(bottom)) {}
    // Turning this off drops only the gradient: children such as the back arrow still paint and
    // take clicks, which hiding the widget would prevent.
    bool painted = true;

protected:
    void paintEvent(QPaintEvent *) override {
        if (!painted)
            return;
        QPainter p(this);
        QLinearGradient g(0, 0, 0, height());
        g.setColorAt(0, m_top);
        g.setColorAt(1, m_bottom);
        p.fillRect(rect(), g);
    }

private:
    QColor m_top;
    QColor m_bottom;
};

class HintBox final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        // fromRgba keeps the alpha byte, so this is black at 153/255, or 60 %; the plain
        // QColor(QRgb) constructor would ignore it.
        p.setBrush(QColor::fromRgba(0x99000000));
        p.drawRoundedRect(rect(), 4, 4);
    }
};

QString routeUri(const QString &path) {
    return ZLVNativeRouteUtils::routePrefix() + path;
}

void jumpToLogin() {
    ZLVMethodChannel::instance().excuteJumpWithRoutePath(routeUri(u"mine/tologin"_s));
}

// The style is spliced into the body of one QPushButton rule, so it must be plain declarations
// without a selector or braces.
QPushButton *textButton(const QString &text, const QString &style, QWidget *parent) {
    auto *button = new QPushButton(parent);
    button->setCursor(Qt::PointingHandCursor);
    button->setFocusPolicy(Qt::NoFocus);
    ZlvPlainText::setText(button, text);
    button->setStyleSheet(u"QPushButton { border: none; background: transparent; "_s + style + u" }"_s);
    return button;
}

} // namespace

// Members are initialised in the order the header declares them, so a parent such as m_inner,
// m_bottomBar or m_hint has to stay declared above the children built on it. m_actionBar and
// m_hint hang on this widget rather than on m_inner, which is why rebuild handles them separately
// on an error.
MaterialControls::MaterialControls(QWidget *parent)
    : PavrikControls(true, parent)
    , _speedCaption(kSpeedCaption)
    , m_errorIcon(makeErrorIcon())
    , m_inner(new QWidget(this))
    , m_spinner(new ZlvOverlaySpinner(m_inner))
    , m_bottomBar(new GradientBar(Qt::transparent, QColor(0xFF030303), m_inner))
    , m_position(ZlvPlainText::label(QString(), m_bottomBar))
    , m_duration(ZlvPlainText::label(QString(), m_bottomBar))
    , m_speedButton(
          textButton(kSpeedCaption, u"color: white; font-size: 14px; padding: 0 7px;"_s, m_bottomBar))
    , m_muteButton(new PavrikIconButton(PavrikIcon::volumeUp, 24, m_bottomBar))
    , m_expandButton(new PavrikIconButton(PavrikIcon::fullscreen, 24, m_bottomBar))
    , m_actionBar(new GradientBar(QColor(0xFF030303), Qt::transparent, this))
    , m_backButton(new PavrikIconButton(PavrikIcon::arrowBack, 24, m_actionBar))
    , m_hint(new HintBox(this))
    , m_hintText(ZlvPlainText::label(QString(), m_hint))
    , m_hintButton(textButton(u"开通会员"_s, u"color: #FFFFC946; font-size: 14px;"_s, m_hint)) {
    makeHitArea(m_inner);
    // The hit area is made after the spinner and the bottom bar and would stack above them;
    // lowered, it leaves the bar's buttons reachable.
    hitArea()->lower();
    m_spinner->hide();

    // The bottom bar: the progress row over the button row.
    auto *bar = new QVBoxLayout(m_bottomBar);
    bar->setContentsMargins(0, 0, 0, 0);
    bar->setSpacing(0);
    auto *progressRow = new QHBoxLayout;
    progressRow->setContentsMargins(0, 0, 0, 0);
    placeProgressBar(progressRow);
    bar->addLayout(progressRow, 1);
    m_fullScreenGap = new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Fixed);
    bar->addItem(m_fullScreenGap);
    auto *row = new QHBoxLayout;
    row->setContentsMargins(16, 0, 0, 0);
    row->setSpacing(0);
    m_position->setStyleSheet(u"color: white; font-size: 14px; font-weight: 700;"_s);
    m_duration->setStyleSheet(u"color: rgba(255, 255, 255, 191); font-size: 14px; font-weight: 400;"_s);
    row->addWidget(m_position);
    row->addWidget(m_duration);
    row->addStretch(1);
    row->addWidget(m_speedButton);
    m_muteButton->setFixedSize(24 + 14, int(_barHeight));
    row->addWidget(m_muteButton);
    row->addWidget(m_expandButton);
    row->addSpacing(12);
    bar->addLayout(row);
    // The mute and full-screen buttons fade with the bar they sit on (Qt draws no opacity effect
    // inside another).
    m_bottomFade = new PavrikFade(m_bottomBar, 300, false);

    m_backButton->setGeometry(0, 0, 56, int(_barHeight));
    m_backFade = new PavrikFade(m_backButton, 250, true);

    auto *hintRow = new QHBoxLayout(m_hint);
    hintRow->setContentsMargins(8, 2, 8, 2);
    hintRow->setSpacing(0);
    m_hintText->setStyleSheet(u"color: white; font-size: 14px;"_s);
    hintRow->addWidget(m_hintText);
    hintRow->addWidget(m_hintButton);
    m_hint->hide();

    connect(m_speedButton, &QPushButton::clicked, this, [this] { _onSpeedButtonTap(); });
    connect(m_muteButton, &QAbstractButton::clicked, this, [this] { _onMuteTap(); });
    connect(m_expandButton, &QAbstractButton::clicked, this, [this] { _onExpandCollapse(); });
    // rebuild does not fade the arrow out outside full screen, so the click checks the mode first.
    connect(m_backButton, &QAbstractButton::clicked, this, [this] {
        if (isFullScreen() && pavrikController())
            pavrikController()->exitFullScreen();
    });
    connect(m_hintButton, &QPushButton::clicked, this, [this] { openVipAction(); });
    ZLVUserInfoViewModel::shareInstance().addListener(this, [this] { onSessionChanged(); });

    // These come last because rebuild dereferences m_bottomFade, m_backFade and m_fullScreenGap,
    // which exist only once the constructor body has made them.
    attach();
    rebuild();
}

MaterialControls::~MaterialControls() = default;

// The cast cuts down to whole minutes: 90 s reads as 1 minute and 45 s as 0. With no preview
// length known, the text leaves the number out.
QString MaterialControls::freePreviewText(const std::optional<Time> &freeTime) {
    if (!freeTime)
        return u"试看中，观看完整视频请"_s;
    const auto minutes = std::chrono::duration_cast<std::chrono::minutes>(*freeTime).count();
    return u"试看"_s + QString::number(minutes) + u"分钟，观看完整视频请"_s;
}

// The preview flags can outlast the position that raised them, so they are cleared here.
// _showPayOverlay needs no reset because _updateState assigns it on each full pass.
void MaterialControls::_initialize() {
    _showOpenVipOverlay = false;
    _showFreePreviewHint = false;
    _hideFreePreviewText = false;
    PavrikControls::_initialize();
}

// The old cover is dropped, and a new one made only for a non-empty URL. Lowered, it lies beneath
// the hit area, so taps still land there; show() is needed because a child added to an already
// visible parent stays hidden.
void MaterialControls::controllerReplaced() {
    PavrikControls::controllerReplaced();
    delete m_cover;
    m_cover = nullptr;
    const PavrikController *c = pavrikController();
    if (c && c->audioCover() && !c->audioCover()->isEmpty()) {
        m_cover = new ZlvNetworkImage(m_inner);
        m_cover->setFit(ZlvNetworkImage::Fit::cover);
        m_cover->setUrl(*c->audioCover());
        m_cover->lower();
        m_cover->show();
    }
    layoutChildren();
}

// Works on one copy of the controller's value, so the flags and _latestValue describe the same
// moment.
void MaterialControls::_updateState() {
    if (!controller || !pavrikController())
        return;
    const ZlvPhoneVideoValue value = controller->value();
    PavrikController *c = pavrikController();
    _showLoading = (value.isPlaying && value.position == Time::zero()) || value.isBuffering;
    if (!VideoInfoUtils::isVipVideo(c->videoType()) || ZLVUserInfoViewModel::shareInstance().isVip()) {
        _showFreePreviewHint = false;
        _hideFreePreviewText = false;
    } else {
        // An absent preview length counts as zero, so the overlay comes up at once. With 60 s
        // free, the hint appears after 3 s, loses its text but keeps its button after 9 s, and at
        // 60 s the difference is zero, so the overlay replaces it. Seeking back from 10 s to 2 s
        // clears neither hint flag, so the hint stays in its short form.
        const Time free = c->vipVideoFreeTime().value_or(Time::zero());
        const Time p = value.position;
        if (p > 3s) {
            _showFreePreviewHint = true;
            if (p > 9s)
                _hideFreePreviewText = true;
        }
        if (free - p > Time::zero()) {
            _showOpenVipOverlay = false;
        } else {
            _showOpenVipOverlay = true;
            _showFreePreviewHint = false;
            _hideFreePreviewText = false;
        }
    }
    _showPayOverlay = VideoInfoUtils::isPayVideo(c->videoType()) && c->needToPay();

    bool completed = false;
    setState([&] {
        _latestValue = value;
        // A duration of zero counts as unfinished, or position 0 of 0 would report the end. At 100
        // s of 100 s the first value reports completion and the following ones do not, until a
        // position below 100 s arms it again.
        if (value.position < value.duration || value.duration <= Time::zero()) {
            _completionReported = false;
            c->armPlayComplete();
        } else if (!_completionReported) {
            _completionReported = true;
            completed = true;
        }
    });
    // After the update: the callback may load the next video.
    if (completed)
        c->onPlayComplete();
}

void MaterialControls::_onSpeedButtonTap() {
    showSpeedSheet([this](std::optional<double> speed) {
        // A dismissed sheet leaves the caption as it was.
        if (!speed)
            return;
        _speedCaption = *speed == 1.0 ? kSpeedCaption : PlaybackSpeedDialog::speedText(*speed) + u'x';
    });
}

void MaterialControls::openVipAction() {
    const bool signedIn = !ZLVUserInfoViewModel::shareInstance().token().isEmpty();
    ZLVMethodChannel::instance().excuteJumpWithRoutePath(
        routeUri(signedIn ? u"mine/vipBuy"_s : u"mine/tologin"_s));
}

bool MaterialControls::hoverShowsControls() const {
    return !_showOpenVipOverlay && !_showPayOverlay;
}

bool MaterialControls::bottomBarShown() const {
    return m_bottomFade->shown();
}

QString MaterialControls::positionText() const {
    return m_position->text() + m_duration->text();
}

void MaterialControls::onSessionChanged() {
    // The open-VIP overlay follows the session: a new member watches on.
    if (!m_openVipOverlay || !_showOpenVipOverlay)
        return;
    const auto &session = ZLVUserInfoViewModel::shareInstance();
    m_openVipOverlay->setLink(session.token().isEmpty() ? std::optional(u"已是VIP会员？请登录观看 >"_s)
                                                        : std::nullopt);
    // Clearing the flag lets the next rebuild remove the overlay. The controller is looked up when
    // the timer fires, as it may be gone or replaced within the 100 ms.
    if (session.isVip()) {
        _showOpenVipOverlay = false;
        m_playDelay.start(100ms, [this] {
            if (pavrikController())
                pavrikController()->play();
        });
    }
}

void MaterialControls::_buildOpenVipHintWidget() {
    PavrikController *c = pavrikController();
    if (!m_openVipOverlay) {
        m_openVipOverlay = new PavrikHintOverlay(
            u"立即开通VIP会员"_s, {QColor(0xFFFDD465), QColor(0xFFFCA63C), QColor(0xFF906018)}, m_inner);
        connect(m_openVipOverlay, &PavrikHintOverlay::buttonClicked, this, [this] { openVipAction(); });
        connect(m_openVipOverlay, &PavrikHintOverlay::linkClicked, this, [] { jumpToLogin(); });
    }
    const auto &free = c->vipVideoFreeTime();
    m_openVipOverlay->setMessage(!free || *free <= Time::zero() ? u"开通会员观看完整版"_s
                                                                : u"试看已结束，继续观看请开通VIP会员"_s);
    const auto &session = ZLVUserInfoViewModel::shareInstance();
    m_openVipOverlay->setLink(session.token().isEmpty() ? std::optional(u"已是VIP会员？请登录观看 >"_s)
                                                        : std::nullopt);
    m_openVipOverlay->setGeometry(m_inner->rect());
    m_openVipOverlay->show();
    m_openVipOverlay->raise();
    // Only a playing video is stopped, so a rebuild after the pause does not seek again. Going
    // back to the end of the preview, say from 60.4 s to 60 s, leaves zero time free, and
    // _updateState keeps the overlay up.
    if (c->isPlaying()) {
        c->pause();
        if (free)
            c->seekTo(*free);
    }
    // The membership may have arrived before the overlay existed, when onSessionChanged returns
    // early; this runs it again.
    if (session.isVip())
        onSessionChanged();
}

void MaterialControls::_buildPayVideoHint() {
    PavrikController *c = pavrikController();
    if (!m_payOverlay) {
        m_payOverlay = new PavrikHintOverlay(u"立即购买"_s,
                                             {QColor(0xFF00ADEF), QColor(0xFF00ADEF), Qt::white}, m_inner);
        m_payOverlay->setMessage(u"此内容需付费后观看"_s);
        connect(m_payOverlay, &PavrikHintOverlay::buttonClicked, this, [this] {
            if (pavrikController())
                pavrikController()->onBuyVideo();
        });
        connect(m_payOverlay, &PavrikHintOverlay::linkClicked, this, [] { jumpToLogin(); });
    }
    const bool signedOut = ZLVUserInfoViewModel::shareInstance().token().isEmpty();
    m_payOverlay->setLink(signedOut ? std::optional(u"已购买？请登录观看 >"_s) : std::nullopt);
    m_payOverlay->setGeometry(m_inner->rect());
    m_payOverlay->show();
    m_payOverlay->raise();
    // An unpaid video has no preview limit to return to, so it goes back to the start.
    if (c->isPlaying()) {
        c->pause();
        c->seekTo(Time::zero());
    }
}

void MaterialControls::rebuild() {
    const bool hide = hideStuff();
    const bool error = _latestValue.hasError();
    const bool fullScreen = isFullScreen();
    m_errorIcon->setVisible(error);
    // Hiding m_inner takes the spinner, bar, cover and both overlays with it; m_hint belongs to
    // this widget and is hidden on its own below.
    m_inner->setVisible(!error);
    m_actionBar->setVisible(!error);
    if (error) {
        m_hint->hide();
        layoutChildren();
        return;
    }
    refreshTapArea(m_spinner);

    m_bottomFade->setShown(!hide);
    ZlvPlainText::setText(m_position, formatDuration(_latestValue.position) + u' ');
    ZlvPlainText::setText(m_duration, u"/ "_s + formatDuration(_latestValue.duration));
    ZlvPlainText::setText(m_speedButton, _speedCaption);
    m_muteButton->setIcon(muteIcon());
    m_expandButton->setIcon(fullScreen ? PavrikIcon::fullscreenExit : PavrikIcon::fullscreen);
    m_expandButton->setFixedSize(24 + 14, int(_barHeight) + (fullScreen ? 15 : 0));
    m_fullScreenGap->changeSize(0, fullScreen ? kFullScreenGap : 0, QSizePolicy::Minimum, QSizePolicy::Fixed);
    // A spacer already in a layout takes its new size only once that layout is invalidated.
    m_bottomBar->layout()->invalidate();

    const bool overlay = _showOpenVipOverlay || _showPayOverlay;
    // With the controls hidden, the whole inner layer lets the mouse through to this widget. An
    // overlay's buttons sit in that layer, so it must take events while one is up.
    m_inner->setAttribute(Qt::WA_TransparentForMouseEvents, hide && !overlay);
    // m_actionBar is always built as a GradientBar, so the cast holds. The flag is a plain field,
    // hence the explicit update().
    static_cast<GradientBar *>(m_actionBar)->painted = fullScreen && !hide;
    m_actionBar->update();
    // The arrow follows the other controls only in full screen with no overlay. Under an overlay
    // it stays shown, leaving a way out of full screen although the bar may be hidden.
    m_backFade->setShown(fullScreen && !overlay ? !hide : true);

    m_hint->setVisible(_showFreePreviewHint);
    ZlvPlainText::setText(
        m_hintText,
        _hideFreePreviewText
            ? QString()
            : freePreviewText(pavrikController() ? pavrikController()->vipVideoFreeTime() : std::nullopt));
    m_hintText->setVisible(!_hideFreePreviewText);
    // Must follow the text and size changes above, because the layout reads the hint's size hint
    // and the expand button's height.
    layoutChildren();

    // The overlays act each time they are built while the video plays.
    if (_showOpenVipOverlay && pavrikController()) {
        _buildOpenVipHintWidget();
    } else if (m_openVipOverlay) {
        // Later: this may run inside one of the overlay's own signals.
        m_openVipOverlay->hide();
        m_openVipOverlay->deleteLater();
        // Cleared now, as the old object lives on until the event loop deletes it and a new build
        // must not reuse it.
        m_openVipOverlay = nullptr;
    }
    if (_showPayOverlay && pavrikController()) {
        _buildPayVideoHint();
    } else if (m_payOverlay) {
        m_payOverlay->hide();
        m_payOverlay->deleteLater();
        m_payOverlay = nullptr;
    }
}

void MaterialControls::resizeEvent(QResizeEvent *) {
    layoutChildren();
}

void MaterialControls::layoutChildren() {
    const QRect all = rect();
    const bool fullScreen = isFullScreen();
    m_errorIcon->setGeometry(all);
    m_inner->setGeometry(all);
    const QRect inner = m_inner->rect();
    if (m_cover)
        m_cover->setGeometry(inner);
    hitArea()->setGeometry(inner);
    const QSize spinner = m_spinner->sizeHint();
    m_spinner->setGeometry(
        QRect(QPoint(0, 0), spinner)
            .translated(inner.center() - QPoint(spinner.width() / 2, spinner.height() / 2)));
    int barHeight = int(_barHeight) + (fullScreen ? 10 : 8);
    if (fullScreen) {
        // _barHeight + 10 cannot hold the gap and the taller full-screen button, which left the
        // progress row no height at all: the bar grows to hold all three.
        const int progress = progressBar() ? progressBar()->sizeHint().height() : 0;
        barHeight = std::max(barHeight, progress + kFullScreenGap + m_expandButton->height());
    }
    const int bottomInset = fullScreen ? 0 : 10;
    m_bottomBar->setGeometry(0, inner.height() - bottomInset - barHeight, inner.width(), barHeight);
    if (m_openVipOverlay)
        m_openVipOverlay->setGeometry(inner);
    if (m_payOverlay)
        m_payOverlay->setGeometry(inner);
    m_actionBar->setGeometry(0, 0, all.width(), int(_barHeight));
    // With the controls hidden the hint drops towards the bottom edge: in a widget 200 high it
    // covers 140 to 188. With them shown, its lower edge moves up to _barHeight above the bottom.
    const int hintBottom = hideStuff() ? 12 : int(_barHeight);
    const int hintWidth = m_hint->sizeHint().width();
    m_hint->setGeometry(12, all.height() - hintBottom - 48, hintWidth, 48);
    if (m_hint->isVisible())
        m_hint->raise();
}

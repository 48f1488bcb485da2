/*
 * Drives a player control set of three parts: a hit area over the whole widget, a spinner, and a
 * bottom bar with a progress strip above its buttons. _updateState takes the controller's value
 * into _latestValue, and rebuild derives what is visible from it and from the hide and full-screen
 * state, ending in layoutChildren, which also runs on each resize. The options button opens a
 * sheet that leads on to the speed sheet; the other buttons act at once.
 */
#include "video/pages/widget/player/materialdesktopcontrols.h"

#include "platform/media/zlvphonevideocontroller.h"
#include "platform/ui/zlvnavigator.h"
#include "platform/ui/zlvoverlayspinner.h"
#include "platform/ui/zlvplaintext.h"
#include "video/pages/widget/player/animatedplaypause.h"
#include "video/pages/widget/player/formatduration.h"
#include "video/pages/widget/player/optionsdialog.h"
#include "video/pages/widget/player/pavrikbottomsheet.h"
#include "video/pages/widget/player/pavrikcontroller.h"
#include "video/pages/widget/player/pavrikfade.h"
#include "video/pages/widget/player/pavrikiconbutton.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {} // namespace

// The play button's own icon has size 0; the AnimatedPlayPause child laid over the whole button
// supplies the symbol. Initialisation follows the header, so m_bottomBar and m_playPauseButton
// must stay declared above their children.
MaterialDesktopControls::MaterialDesktopControls(QWidget *parent)
    : PavrikControls(false, parent)
    , m_errorIcon(makeErrorIcon())
    , m_spinner(new ZlvOverlaySpinner(this))
    , m_bottomBar(new QWidget(this))
    , m_playPauseButton(new PavrikIconButton(PavrikIcon::play, 0, m_bottomBar))
    , m_playPauseIcon(new AnimatedPlayPause(false, Qt::white, 24, m_playPauseButton))
    , m_muteButton(new PavrikIconButton(PavrikIcon::volumeUp, 24, m_bottomBar))
    , m_position(ZlvPlainText::label(QString(), m_bottomBar))
    , m_optionsButton(new PavrikIconButton(PavrikIcon::settings, 24, m_bottomBar))
    , m_expandButton(new PavrikIconButton(PavrikIcon::fullscreen, 24, m_bottomBar)) {
    makeHitArea(this);
    // Made after the bar, the hit area would otherwise lie over it and catch its clicks.
    hitArea()->lower();
    m_spinner->hide();

    // The margins are left to layoutChildren, as the bottom one depends on full screen.
    auto *bar = new QVBoxLayout(m_bottomBar);
    bar->setSpacing(0);
    auto *progressRow = new QHBoxLayout;
    progressRow->setContentsMargins(20, 0, 20, 0);
    placeProgressBar(progressRow);
    // The progress bar keeps a strip of its own; the buttons take the rest of the bar.
    constexpr int kStrip = 16;
    const int buttonHeight = int(_barHeight) - kStrip;
    auto *progressStrip = new QWidget(m_bottomBar);
    progressStrip->setFixedHeight(kStrip);
    progressStrip->setLayout(progressRow);
    bar->addWidget(progressStrip);
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addSpacing(8);
    // Inset 12 on both sides of the symbol.
    m_playPauseButton->setFixedSize(24 + 24, buttonHeight);
    m_playPauseIcon->setGeometry(0, 0, 24 + 24, buttonHeight);
    row->addWidget(m_playPauseButton);
    row->addSpacing(4);
    m_muteButton->setFixedSize(24 + 15, buttonHeight);
    row->addWidget(m_muteButton);
    m_position->setStyleSheet(u"color: white; font-size: 14px;"_s);
    row->addWidget(m_position);
    row->addStretch(1);
    m_optionsButton->setFixedSize(40, buttonHeight);
    row->addWidget(m_optionsButton);
    m_expandButton->setFixedSize(24 + 16, buttonHeight);
    row->addWidget(m_expandButton);
    row->addSpacing(12);
    bar->addLayout(row, 1);
    // The buttons fade with the bar they sit on (Qt draws no opacity effect inside another).
    m_bottomFade = new PavrikFade(m_bottomBar, 300, false);

    connect(m_playPauseButton, &QAbstractButton::clicked, this, [this] { _playPause(); });
    connect(m_muteButton, &QAbstractButton::clicked, this, [this] { _onMuteTap(); });
    connect(m_optionsButton, &QAbstractButton::clicked, this, [this] { _onOptionsButtonTap(); });
    connect(m_expandButton, &QAbstractButton::clicked, this, [this] { _onExpandCollapse(); });

    // rebuild uses m_bottomFade, which has no value until the constructor body creates it.
    attach();
    rebuild();
}

MaterialDesktopControls::~MaterialDesktopControls() = default;

bool MaterialDesktopControls::bottomBarShown() const {
    return m_bottomFade->shown();
}

QString MaterialDesktopControls::positionText() const {
    return m_position->text();
}

void MaterialDesktopControls::_updateState() {
    if (!controller)
        return;
    const ZlvPhoneVideoValue value = controller->value();
    _showLoading = value.isBuffering;
    setState([&] { _latestValue = value; });
}

void MaterialDesktopControls::_onSpeedButtonTap() {
    showSpeedSheet();
}

void MaterialDesktopControls::_onOptionsButtonTap() {
    // The controls must not fade away behind the open sheet. The closing callback below starts the
    // timer again, but only for a playing video, so a paused one keeps its controls.
    _hideTimer.cancel();
    // The sheet's callbacks can run after this widget is gone, so they hold a guarded pointer that
    // turns null.
    const QPointer<MaterialDesktopControls> self(this);
    const OptionItem speed{OptionItem::callback([self] {
                               if (!self)
                                   return;
                               // The options sheet is popped before the speed sheet opens; the
                               // other way round, pop() would take the top route, the speed sheet.
                               if (ZlvNavigator *navigator = ZlvNavigator::of(self))
                                   navigator->pop();
                               self->_onSpeedButtonTap();
                           }),
                           PavrikIcon::speed, u"Playback speed"_s, std::nullopt};
    PavrikBottomSheet::show(
        this, [speed](QWidget *parent) { return new OptionsDialog({speed}, parent); },
        [self](const ZlvRouteArguments &) {
            if (self && self->_latestValue.isPlaying)
                self->_startHideTimer();
        });
}

void MaterialDesktopControls::rebuild() {
    const bool hide = hideStuff();
    const bool error = _latestValue.hasError();
    const bool fullScreen = isFullScreen();
    m_errorIcon->setVisible(error);
    m_bottomBar->setVisible(!error);
    // Spinner, bar and hit area have no common layer that could be hidden instead, so each is
    // hidden by itself.
    if (error) {
        m_spinner->hide();
        hitArea()->hide();
        layoutChildren();
        return;
    }
    refreshTapArea(m_spinner);
    m_bottomFade->setShown(!hide);
    m_playPauseIcon->setPlaying(_latestValue.isPlaying);
    m_muteButton->setIcon(muteIcon());
    ZlvPlainText::setText(m_position, formatDuration(_latestValue.position) + u" / "_s +
                                          formatDuration(_latestValue.duration));
    m_expandButton->setIcon(fullScreen ? PavrikIcon::fullscreenExit : PavrikIcon::fullscreen);
    // The whole layer swallows pointer events while hidden; the first tap or hover reaches this
    // widget and shows the bar.
    for (QWidget *child : {static_cast<QWidget *>(m_bottomBar), hitArea()})
        child->setAttribute(Qt::WA_TransparentForMouseEvents, hide);
    layoutChildren();
}

void MaterialDesktopControls::resizeEvent(QResizeEvent *) {
    layoutChildren();
}

void MaterialDesktopControls::layoutChildren() {
    const QRect all = rect();
    const bool fullScreen = isFullScreen();
    m_errorIcon->setGeometry(all);
    hitArea()->setGeometry(all);
    centre(m_spinner, all);
    // Full screen adds 20 of height and takes 5 back as margin. After the strip of 16 the button
    // row has _barHeight - 1 there, against _barHeight - 16 otherwise, so the fixed-height buttons
    // get 15 of slack instead of none.
    const int barHeight = int(_barHeight) + (fullScreen ? 20 : 0);
    const int bottomInset = fullScreen ? 10 : 15;
    m_bottomBar->setGeometry(0, all.height() - bottomInset - barHeight, all.width(), barHeight);
    m_bottomBar->layout()->setContentsMargins(0, 0, 0, fullScreen ? 5 : 0);
}

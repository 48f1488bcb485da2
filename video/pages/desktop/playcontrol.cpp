/*
 * Lays out the control bar once and afterwards only refreshes it from the controller. The
 * constructor makes and connects the widgets and ends with a first build(). The play, speed,
 * clarity and mute buttons wrap their controller call in m_setState, whose owner applies it and
 * rebuilds, which leads back to build(). The slider calls the controller directly, and the
 * full-screen button calls the callback given at construction.
 */
#include "video/pages/desktop/playcontrol.h"

#include "platform/ui/zlvplaintext.h"
#include "video/pages/desktop/zlvvideoicons.h"
#include "video/pages/desktop/zlvvideoplaycontrolleritem.h"
#include "video/pages/desktop/zlvvideoprogressslider.h"
#include "video/pages/utils/videoinfoutils.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {
constexpr int kCaptionWidth = 44;
// Flat white controls: each sheet names the one kind of button it is set on.
QString flat(const char *kind) {
    return QString::fromLatin1(kind) + u" { border: none; background: transparent; color: white; }"_s;
}

QToolButton *iconButton(ZLVVideoIcons::Kind kind, int size, QWidget *parent) {
    auto *button = new QToolButton(parent);
    button->setIcon(ZLVVideoIcons::pixmap(kind, size));
    button->setIconSize(QSize(size, size));
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(flat("QToolButton"));
    return button;
}

QPushButton *caption(const QString &text, QWidget *parent) {
    auto *button = new QPushButton(parent);
    ZlvPlainText::setText(button, text);
    // Fixed, so the row does not shift when the clarity caption changes its text.
    button->setFixedWidth(kCaptionWidth);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(flat("QPushButton"));
    return button;
}
} // namespace

// `controller` is kept by reference and must outlive the bar. `setState` is called without a test
// and must not be empty, while an empty `clickMaxedButton` just leaves the full-screen button
// without effect.
PlayControl::PlayControl(ZLVVideoPlayControllerItem &controller, SetState setState,
                         std::function<void()> clickMaxedButton, QWidget *parent)
    : QWidget(parent)
    , m_controller(controller)
    , m_setState(std::move(setState)) {
    setObjectName(u"playControl"_s);
    setFixedHeight(kHeight);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 8, 0);
    row->setSpacing(0);

    m_play = iconButton(ZLVVideoIcons::Kind::play, 40, this);
    m_play->setObjectName(u"playPauseButton"_s);
    connect(m_play, &QToolButton::clicked, this,
            [this] { m_setState([this] { m_controller.playOnPause(); }); });
    row->addWidget(m_play);

    auto *column = new QVBoxLayout();
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_slider = new ZLVVideoProgressSlider(this);
    m_slider->setObjectName(u"progressSlider"_s);
    m_slider->setFixedHeight(22);
    // The seek decides itself whether it runs inside a state change (a refused one changes nothing).
    connect(m_slider, &ZLVVideoProgressSlider::moved, this,
            [this](double target) { m_controller.seekTo(target); });
    auto *sliderRow = new QHBoxLayout();
    sliderRow->setContentsMargins(10, 0, 0, 0);
    sliderRow->addWidget(m_slider);
    column->addLayout(sliderRow);

    auto *bottom = new QHBoxLayout();
    bottom->setContentsMargins(0, 0, 0, 0);
    bottom->setSpacing(0);
    m_time = ZlvPlainText::label(QString(), this);
    m_time->setObjectName(u"timeText"_s);
    m_time->setStyleSheet(u"color: white;"_s);
    bottom->addWidget(m_time);
    bottom->addStretch(1);
    m_rate = caption(u"倍数"_s, this);
    m_rate->setObjectName(u"rateButton"_s);
    connect(m_rate, &QPushButton::clicked, this,
            [this] { m_setState([this] { m_controller.playRatePanelCalculate(); }); });
    bottom->addWidget(m_rate);
    m_clarity = caption(u"清晰度"_s, this);
    m_clarity->setObjectName(u"clarityButton"_s);
    connect(m_clarity, &QPushButton::clicked, this,
            [this] { m_setState([this] { m_controller.clickClarityPanelCalculate(); }); });
    bottom->addWidget(m_clarity);
    m_mute = iconButton(ZLVVideoIcons::Kind::volume, 20, this);
    m_mute->setObjectName(u"muteButton"_s);
    connect(m_mute, &QToolButton::clicked, this,
            [this] { m_setState([this] { m_controller.clickMuteButton(); }); });
    bottom->addWidget(m_mute);
    m_fullscreen = iconButton(ZLVVideoIcons::Kind::fullscreen, 20, this);
    m_fullscreen->setObjectName(u"fullscreenButton"_s);
    // The callback is moved into the lambda, so the parameter must not be used below this point.
    connect(m_fullscreen, &QToolButton::clicked, this, [maxed = std::move(clickMaxedButton)] {
        if (maxed)
            maxed();
    });
    bottom->addWidget(m_fullscreen);
    column->addLayout(bottom);
    row->addLayout(column, 1);
    // Comes last, because build() uses the widgets without testing their pointers.
    build();
}

void PlayControl::build() {
    const bool playing = m_controller.isPlaying();
    // The icon is made again only when the state changes, as build() runs often. m_playingShown
    // starts false to match the play icon set in the constructor; flag and icon have to change
    // together.
    if (playing != m_playingShown) {
        m_playingShown = playing;
        m_play->setIcon(
            ZLVVideoIcons::pixmap(playing ? ZLVVideoIcons::Kind::pause : ZLVVideoIcons::Kind::play, 40));
    }
    const double length = double(m_controller.lastPosition().length);
    // The range goes first, so the position is set against the length it belongs to.
    m_slider->setRange(length);
    m_slider->setValue(m_controller.currentPlayLength());
    m_time->setText(VideoInfoUtils::getFormatTime(m_controller.currentPlayLength()) + u'/' +
                    VideoInfoUtils::getFormatTime(length));
    const auto &selected = m_controller.selectedClarity();
    // Until a clarity is selected the button shows its general caption.
    ZlvPlainText::setText(m_clarity, selected ? selected->text : u"清晰度"_s);
    // The fraction is cut off before the test: a volume of 0.7 counts as muted, 1.0 as sounding.
    const bool sounding = std::trunc(m_controller.lastGeneral().volume) > 0;
    // m_muteShown is true while the sounding icon is on show, and it starts true to match the
    // volume icon from the constructor.
    if (sounding != m_muteShown) {
        m_muteShown = sounding;
        m_mute->setIcon(ZLVVideoIcons::pixmap(
            sounding ? ZLVVideoIcons::Kind::volume : ZLVVideoIcons::Kind::volumeOff, 20));
    }
    // Set at every build, not only on a change, so the property is there from the first one on.
    m_mute->setProperty("muted", !sounding);
}

void PlayControl::paintEvent(QPaintEvent *) {
    // White controls stay readable over a light picture: the bar darkens towards its bottom.
    QLinearGradient shade(0, 0, 0, height());
    // Alpha runs from 0 at the top to 150 at the bottom; in a bar 50 high it is 75 at y = 25.
    shade.setColorAt(0, QColor(0, 0, 0, 0));
    shade.setColorAt(1, QColor(0, 0, 0, 150));
    // The painter is a temporary, so painting on this widget has ended when the statement is done.
    QPainter(this).fillRect(rect(), shade);
}

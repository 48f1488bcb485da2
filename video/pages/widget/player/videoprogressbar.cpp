/*
 * Paints the position of a phone video and turns mouse input into seeks. A press is only noted;
 * enough sideways movement makes it a drag, which runs dragStart(), dragUpdate() and dragEnd(),
 * while a release without a drag seeks to the pressed point. The bar stores no position of its
 * own: it reads the controller's value at each paint, and a listener asks for the repaint. The
 * controller is held by a QPointer and tested before use, as it may go away first.
 */
#include "video/pages/widget/player/videoprogressbar.h"

#include "platform/core/zlvplatform.h"
#include "platform/media/zlvphonevideocontroller.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

using Ms = std::chrono::milliseconds;

// Parts of a millisecond are cut off, so a duration below 1 ms counts as 0.
double wholeMs(ZlvPhoneVideoValue::Time t) {
    return double(std::chrono::duration_cast<Ms>(t).count());
}

} // namespace

VideoProgressBar::VideoProgressBar(ZlvPhoneVideoController *controller, PavrikProgressColors colors,
                                   Style style, QWidget *parent)
    : QWidget(parent)
    , m_controller(controller)
    , m_colors(std::move(colors))
    , m_style(style) {
    if (m_controller)
        m_listening = m_controller->addListener(this, [this] { update(); });
}

VideoProgressBar::~VideoProgressBar() = default;

QSize VideoProgressBar::sizeHint() const {
    // The handle's full diameter plus 8 pixels: a handleHeight of 6 is the radius and gives 20.
    return {200, int(std::ceil(2 * m_style.handleHeight)) + 8};
}

void VideoProgressBar::hideEvent(QHideEvent *) {
    // A drag cut short still ends.
    if (m_dragging)
        dragEnd();
    // Forgets the press as well, so a move or release that comes later does nothing.
    m_pressed = false;
}

double VideoProgressBar::playedWidth(const ZlvPhoneVideoValue &value, double width) {
    const double duration = wholeMs(value.duration);
    // A zero duration has no fraction: nothing is played.
    if (duration <= 0)
        return 0;
    const double played = wholeMs(value.position) / duration;
    // Held between 0 and the full width: 30 s of 120 s on a bar of 200 gives 50, a position past
    // the end gives 200 and a negative one 0.
    return played > 1 ? width : std::max(0.0, played) * width;
}

void VideoProgressBar::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const double w = width();
    // Top edge of the bar, centred in height: 5 high in a widget of 20 starts at 7.5.
    const double base = height() / 2.0 - m_style.barHeight / 2.0;
    auto bar = [&](double from, double to, const QBrush &brush) {
        QPainterPath path;
        path.addRoundedRect(QRectF(QPointF(from, base), QPointF(to, base + m_style.barHeight)), 4, 4);
        p.fillPath(path, brush);
    };
    // The layers are painted from back to front: background, buffered ranges, played part, shadow,
    // handle. Without an initialized video the background is the whole picture.
    bar(0, w, m_colors.backgroundPaint);
    if (!m_controller)
        return;
    const ZlvPhoneVideoValue &value = m_controller->value();
    if (!value.isInitialized)
        return;
    const double duration = wholeMs(value.duration);
    const double playedW = playedWidth(value, w);
    // Guards the divisions below against a zero duration.
    if (duration > 0) {
        for (const auto &[start, end] : value.buffered)
            bar(wholeMs(start) / duration * w, wholeMs(end) / duration * w, m_colors.bufferedPaint);
    }
    bar(0, playedW, m_colors.playedPaint);
    const QPointF centre(playedW, base + m_style.barHeight / 2.0);
    const double r = m_style.handleHeight;
    if (m_style.drawShadow) {
        // The shadow reaches 1.5 beyond the handle and lies half a pixel lower. For a radius of 6
        // it fades from 4.5 out to 7.5, so just its outer rim shows.
        QRadialGradient shadow(centre + QPointF(0, 0.5), r + 1.5);
        shadow.setColorAt(0.6, QColor(0, 0, 0, 90));
        shadow.setColorAt(1.0, QColor(0, 0, 0, 0));
        p.setBrush(shadow);
        p.drawEllipse(centre + QPointF(0, 0.5), r + 1.5, r + 1.5);
    }
    p.setBrush(m_colors.handlePaint);
    p.drawEllipse(centre, r, r);
}

void VideoProgressBar::_seekToRelativePosition(const QPointF &globalPosition) {
    if (!m_controller || width() <= 0)
        return;
    const QPointF local = mapFromGlobal(globalPosition);
    // Not limited to 0…1 here: the player's seek keeps the target within the video.
    const double relative = local.x() / width();
    // On a bar of 200, x = 50 is a quarter, which is 30 s of a 120 s video; x = -20, left of the
    // bar, gives -12 s. The count is in the unit of Time itself, so no precision is lost to whole
    // milliseconds.
    const auto target =
        ZlvPhoneVideoValue::Time(std::llround(double(m_controller->value().duration.count()) * relative));
    m_controller->seekTo(target);
}

void VideoProgressBar::dragStart() {
    m_dragging = true;
    // A flag left from an earlier drag must not resume a video this drag never paused.
    _wasPlaying = false;
    if (!m_controller || !m_controller->value().isInitialized)
        return;
    // Must be read before pause(), as dragEnd() resumes the video by this flag.
    _wasPlaying = m_controller->value().isPlaying;
    if (_wasPlaying)
        m_controller->pause();
    if (onDragStart)
        onDragStart();
}

void VideoProgressBar::dragUpdate(const QPointF &globalPosition) {
    if (!m_controller || !m_controller->value().isInitialized)
        return;
    // While an Android video is buffering, moves are dropped rather than queued; the next move
    // after it seeks to the pointer's place then.
    if (ZlvPlatform::isAndroid() && m_controller->value().isBuffering)
        return;
    _seekToRelativePosition(globalPosition);
}

void VideoProgressBar::dragEnd() {
    m_dragging = false;
    // A video that was paused before the drag stays paused.
    if (_wasPlaying && m_controller)
        m_controller->play();
    if (onDragEnd)
        onDragEnd();
}

void VideoProgressBar::mousePressEvent(QMouseEvent *event) {
    if (event->button() != Qt::LeftButton)
        return;
    m_pressed = true;
    m_dragging = false;
    // Kept in global coordinates, as _seekToRelativePosition() maps from global to the bar.
    m_pressAt = event->globalPosition();
    event->accept();
}

void VideoProgressBar::mouseMoveEvent(QMouseEvent *event) {
    if (!m_pressed)
        return;
    if (!m_dragging) {
        // Just the horizontal distance counts, so a vertical slip remains a tap. The move that
        // crosses the threshold starts the drag and also makes its first seek.
        if (std::abs(event->globalPosition().x() - m_pressAt.x()) < QApplication::startDragDistance())
            return;
        dragStart();
    }
    dragUpdate(event->globalPosition());
    event->accept();
}

void VideoProgressBar::mouseReleaseEvent(QMouseEvent *event) {
    if (m_dragging) {
        // No seek here: the moves have done it, and the release only ends the drag.
        dragEnd();
    } else if (m_pressed && m_controller && m_controller->value().isInitialized) {
        // A tap: where it went down. A press that turns into a drag does not seek by itself.
        _seekToRelativePosition(m_pressAt);
    }
    m_pressed = false;
    event->accept();
}

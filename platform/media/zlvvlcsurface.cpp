/*
 * Paints a player's latest frame, letterboxed on black. The frameReady signal only schedules a
 * repaint; paintEvent then fetches the newest frame itself, so frames arriving faster than the
 * widget paints are skipped, not queued. pictureRect and paintEvent share the same geometry
 * helpers, so the reported rectangle matches the drawn one.
 */
#include "platform/media/zlvvlcsurface.h"

#include "platform/media/zlvvlcplayer.h"

#include <QPainter>

ZlvVlcSurface::ZlvVlcSurface(ZlvVlcPlayer *player, QWidget *parent)
    : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setPlayer(player);
}

void ZlvVlcSurface::setPlayer(ZlvVlcPlayer *player) {
    if (m_player == player)
        return;
    // Otherwise the previous player would keep triggering repaints here.
    disconnect(m_frameConnection);
    m_player = player;
    if (player)
        m_frameConnection = connect(player, &ZlvVlcPlayer::frameReady, this, qOverload<>(&QWidget::update));
    update();
}

QRect ZlvVlcSurface::pictureRect() const {
    return m_player ? letterbox(pictureShape(m_player->latestFrame())) : QRect();
}

QSize ZlvVlcSurface::pictureShape(const QImage &frame) const {
    if (frame.isNull())
        return {};
    const QSize shape = m_player->videoSize();
    return shape.isEmpty() ? frame.size() : shape;
}

QRect ZlvVlcSurface::letterbox(QSize picture) const {
    if (picture.isEmpty())
        return {};
    const QSize fitted = picture.scaled(size(), Qt::KeepAspectRatio);
    // Example: a 1920x1080 picture in an 800x600 widget is fitted to 800x450 and placed at (0,
    // 75).
    return QRect(QPoint((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
}

void ZlvVlcSurface::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    if (!m_player)
        return;
    const QImage frame = m_player->latestFrame();
    if (frame.isNull())
        return;
    const QRect target = letterbox(pictureShape(frame));
    if (target.isEmpty())
        return;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, frame);
    ++m_paintedFrames;
}

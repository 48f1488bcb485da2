#pragma once

#include "platform/media/zlvvlcplayer.h"

#include <QPointer>
#include <QWidget>

// Shows a player's latest picture in the shape the player gives it (videoSize), scaled to fit
// with black bars around it; black while there is no picture. No controls of its own. UI thread
// only.
class ZlvVlcSurface final : public QWidget {
    Q_OBJECT
public:
    explicit ZlvVlcSurface(ZlvVlcPlayer *player = nullptr, QWidget *parent = nullptr);

    void setPlayer(ZlvVlcPlayer *player);
    [[nodiscard]] ZlvVlcPlayer *player() const { return m_player; }
    // Where the picture is drawn for the widget's current size; empty without a picture.
    [[nodiscard]] QRect pictureRect() const;
    [[nodiscard]] quint64 paintedFrames() const { return m_paintedFrames; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    [[nodiscard]] QRect letterbox(QSize picture) const;
    [[nodiscard]] QSize pictureShape(const QImage &frame) const;

    QPointer<ZlvVlcPlayer> m_player;
    QMetaObject::Connection m_frameConnection;
    quint64 m_paintedFrames = 0;
};

#pragma once

#include "platform/media/zlvphonevideovalue.h"
#include "video/pages/widget/player/pavrikprogresscolors.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class ZlvPhoneVideoController;

// The seekable progress bar over a phone video: the background, the buffered ranges, the played
// part and a round handle. A tap seeks; a horizontal drag pauses a playing video, seeks at every
// move and resumes at its end. It repaints on every change of the video's value.
class VideoProgressBar : public QWidget {
    Q_OBJECT
public:
    struct Style {
        double barHeight = 5;
        double handleHeight = 6;
        bool drawShadow = false;
    };

    VideoProgressBar(ZlvPhoneVideoController *controller, PavrikProgressColors colors, Style style,
                     QWidget *parent = nullptr);
    ~VideoProgressBar() override;

    std::function<void()> onDragStart;
    std::function<void()> onDragEnd;

    [[nodiscard]] ZlvPhoneVideoController *controller() const { return m_controller; }
    [[nodiscard]] const Style &style() const { return m_style; }
    // The played width for this value and bar width (the handle's centre).
    [[nodiscard]] static double playedWidth(const ZlvPhoneVideoValue &value, double width);
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void _seekToRelativePosition(const QPointF &globalPosition);
    void dragStart();
    void dragUpdate(const QPointF &globalPosition);
    void dragEnd();

    QPointer<ZlvPhoneVideoController> m_controller;
    PavrikProgressColors m_colors;
    Style m_style;
    QMetaObject::Connection m_listening;
    bool _wasPlaying = false;
    // A press becomes a drag once it moves sideways; one that does not is a tap.
    bool m_pressed = false;
    bool m_dragging = false;
    QPointF m_pressAt;
};

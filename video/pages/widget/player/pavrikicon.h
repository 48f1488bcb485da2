#pragma once

#include <QColor>
#include <QRectF>
#include <QString>

class QPainter;

// The player's symbols, drawn as simple vector shapes (the desktop has no icon font).
enum class PavrikIcon {
    play,
    pause,
    replay,
    volumeUp,
    volumeOff,
    fullscreen,
    fullscreenExit,
    arrowBack,
    settings,
    speed,
    close,
    check,
    error,
};

// "Icons.speed", ...: how an icon reads in texts.
[[nodiscard]] QString pavrikIconName(PavrikIcon icon);
void paintPavrikIcon(QPainter &painter, PavrikIcon icon, const QRectF &box, const QColor &color);
// Between the play (0) and the pause (1) symbol.
void paintPlayPause(QPainter &painter, double progress, const QRectF &box, const QColor &color);

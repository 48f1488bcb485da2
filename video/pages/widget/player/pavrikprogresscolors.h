#pragma once

#include <QBrush>
#include <QColor>

// The paints of the player's progress bars: one fill for each part of the bar.
struct PavrikProgressColors {
    PavrikProgressColors(QColor playedColor, QColor bufferedColor, QColor handleColor, QColor backgroundColor)
        : playedPaint(playedColor)
        , bufferedPaint(bufferedColor)
        , handlePaint(handleColor)
        , backgroundPaint(backgroundColor) {}

    QBrush playedPaint;
    QBrush bufferedPaint;
    QBrush handlePaint;
    QBrush backgroundPaint;
};

#pragma once

#include <QPoint>
#include <QRect>

// The progress slider's track: it runs from edge to edge of the slider's box (no side insets),
// centred vertically, with rounded ends.
class CustomTrackShape final {
public:
    CustomTrackShape() = delete;

    [[nodiscard]] static QRect getPreferredRect(const QRect &box, int trackHeight, const QPoint &offset = {});
};

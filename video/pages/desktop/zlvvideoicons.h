#pragma once

#include <QColor>
#include <QPixmap>

// The player's symbols, drawn rather than shipped: they stay sharp at any size and colour.
class ZLVVideoIcons final {
public:
    enum class Kind { back, play, pause, playCircle, volume, volumeOff, fullscreen };

    ZLVVideoIcons() = delete;

    [[nodiscard]] static QPixmap pixmap(Kind kind, int size, const QColor &color = Qt::white);
};

#pragma once

#include <QColor>
#include <QPixmap>

// The small line icons of the art pages' bars, drawn at the size asked for.
class ZLVArtIcons final {
public:
    ZLVArtIcons() = delete;

    [[nodiscard]] static QPixmap location(const QColor &color, int size);
    [[nodiscard]] static QPixmap search(const QColor &color, int size);
    [[nodiscard]] static QPixmap back(const QColor &color, int size);
};

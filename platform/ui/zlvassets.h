#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>

class QSize;

// The program's own pictures, compiled in from assets/. Code names an asset by its path in the
// source tree ("assets/images/defaultImage.jpg"), as the rest of the program does. An icon drawn
// as an SVG keeps the name its callers use: "…/zop_icon_ad.png" is read from "…/zop_icon_ad.svg"
// when that drawing is there, rendered at the size and pixel ratio it is shown at.
class ZlvAssets final {
public:
    // "assets/images/defaultImage.jpg" -> ":/assets/images/defaultImage.jpg"; a resource path
    // (starting with ":/") is returned as it is, an empty one stays empty.
    [[nodiscard]] static QString path(const QString &asset);
    [[nodiscard]] static bool exists(const QString &asset);
    // The asset's picture (null when there is none), read in the format its first bytes name, so
    // that no image plug-in is loaded but the one it needs.
    [[nodiscard]] static QImage image(const QString &asset);
    [[nodiscard]] static QPixmap pixmap(const QString &asset);
    // The asset fitted into `size` (logical pixels, aspect ratio kept) for a screen of
    // `devicePixelRatio`: a drawing rendered at that many device pixels, a picture scaled smoothly.
    [[nodiscard]] static QPixmap pixmap(const QString &asset, const QSize &size, qreal devicePixelRatio);
    // The resource path of the asset's SVG drawing, or empty when it has none.
    [[nodiscard]] static QString drawing(const QString &asset);
};

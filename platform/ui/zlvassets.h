#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>

// The program's own pictures, compiled in from assets/. Code names an asset by its path in the
// source tree ("assets/images/defaultImage.jpg"), as the rest of the program does.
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
};

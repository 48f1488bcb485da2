#pragma once

#include <QString>

// The program's own pictures, compiled in from assets/. Code names an asset by its path in the
// source tree ("assets/images/defaultImage.jpg"), as the rest of the program does.
class ZlvAssets final {
public:
    // "assets/images/defaultImage.jpg" -> ":/assets/images/defaultImage.jpg"; a resource path
    // (starting with ":/") is returned as it is, an empty one stays empty.
    [[nodiscard]] static QString path(const QString &asset);
    [[nodiscard]] static bool exists(const QString &asset);
};

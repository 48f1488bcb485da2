#pragma once

#include <QString>

// One distance choice of the art filter ("1km" standing for "1000" metres); built in code.
struct ZLVArtLocationModel {
    QString name;
    QString id;

    bool operator==(const ZLVArtLocationModel &other) const = default;
};

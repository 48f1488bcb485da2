#pragma once

#include <QString>

// One service entry at the foot of the art organisation detail page: a route URI path for the
// native side.
struct ZLVArtTrainingDetailItem {
    QString title;
    QString iconAsset;
    QString routePath;

    bool operator==(const ZLVArtTrainingDetailItem &other) const = default;
};

#include "platform/ui/zlvassets.h"

#include "platform/ui/zlvimagedecoder.h"

#include <QFile>

using namespace Qt::StringLiterals;

QString ZlvAssets::path(const QString &asset) {
    if (asset.isEmpty() || asset.startsWith(":/"_L1))
        return asset;
    QString relative = asset;
    while (relative.startsWith(u'/'))
        relative.remove(0, 1);
    return ":/"_L1 + relative;
}

bool ZlvAssets::exists(const QString &asset) {
    return !asset.isEmpty() && QFile::exists(path(asset));
}

QImage ZlvAssets::image(const QString &asset) {
    if (asset.isEmpty())
        return {};
    return ZlvImageDecoder::fromFile(path(asset));
}

QPixmap ZlvAssets::pixmap(const QString &asset) {
    return QPixmap::fromImage(image(asset));
}

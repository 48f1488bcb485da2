/*
 * Loads pictures from the Qt resources, preferring an SVG drawing to the file named. `drawing`
 * swaps the extension for ".svg" and returns a path only if that file exists; `render` then reads
 * it, while ZlvImageDecoder reads the other pictures.
 */
#include "platform/ui/zlvassets.h"

#include "platform/ui/zlvimagedecoder.h"

#include <QFile>
#include <QImageReader>
#include <QSize>

using namespace Qt::StringLiterals;

QString ZlvAssets::path(const QString &asset) {
    if (asset.isEmpty() || asset.startsWith(":/"_L1))
        return asset;
    QString relative = asset;
    // The prefix already ends in a slash, so leading ones go: "/assets/a.png" gives
    // ":/assets/a.png".
    while (relative.startsWith(u'/'))
        relative.remove(0, 1);
    return ":/"_L1 + relative;
}

namespace {
// An SVG drawing rendered `pixels` large at most, its aspect ratio kept; its own size when
// `pixels` is empty. Read through the toolkit's SVG image plug-in.
QImage render(const QString &drawing, QSize pixels) {
    QFile file(drawing);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QImageReader reader(&file, "svg");
    // With detection off, the reader relies on the "svg" format given above.
    reader.setAutoDetectImageFormat(false);
    const QSize own = reader.size();
    // A 200x100 drawing asked for at 50x50 is rendered at 50x25. expandedTo keeps a very thin
    // drawing from rounding to a side of zero.
    if (!pixels.isEmpty() && !own.isEmpty())
        reader.setScaledSize(own.scaled(pixels, Qt::KeepAspectRatio).expandedTo({1, 1}));
    return reader.read();
}
} // namespace

QString ZlvAssets::drawing(const QString &asset) {
    if (asset.isEmpty())
        return {};
    const QString resource = path(asset);
    const qsizetype dot = resource.lastIndexOf(u'.');
    const qsizetype slash = resource.lastIndexOf(u'/');
    // A dot counts only after the last slash, so a dotted folder name is not cut: "a.b/icon"
    // becomes "a.b/icon.svg".
    const QString svg = (dot > slash ? resource.left(dot) : resource) + ".svg"_L1;
    return QFile::exists(svg) ? svg : QString();
}

bool ZlvAssets::exists(const QString &asset) {
    return !asset.isEmpty() && (QFile::exists(path(asset)) || !drawing(asset).isEmpty());
}

QImage ZlvAssets::image(const QString &asset) {
    if (asset.isEmpty())
        return {};
    // The invalid QSize makes `render` keep the drawing's own size.
    if (const QString svg = drawing(asset); !svg.isEmpty())
        return render(svg, QSize());
    return ZlvImageDecoder::fromFile(path(asset));
}

QPixmap ZlvAssets::pixmap(const QString &asset) {
    return QPixmap::fromImage(image(asset));
}

QPixmap ZlvAssets::pixmap(const QString &asset, const QSize &size, qreal devicePixelRatio) {
    const qreal ratio = devicePixelRatio > 0 ? devicePixelRatio : 1;
    // 24x24 at ratio 1.5 becomes 36x36 device pixels. The minimum of 1x1 also keeps `render` from
    // reading an empty size as a request for the drawing's own.
    const QSize pixels = (QSizeF(size) * ratio).toSize().expandedTo({1, 1});
    QImage image;
    if (const QString svg = drawing(asset); !svg.isEmpty()) {
        image = render(svg, pixels);
    } else {
        image = ZlvImageDecoder::fromFile(path(asset));
        if (!image.isNull())
            image = image.scaled(pixels, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    QPixmap pixmap = QPixmap::fromImage(std::move(image));
    // Marks the density, so 36 device pixels are laid out as 24 logical ones.
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

#include "platform/ui/zlvimagedecoder.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

namespace {

// The longest signature below: "RIFF", four bytes of size, "WEBP".
constexpr qint64 kHeadBytes = 12;

QImage readAs(QIODevice &device, const QByteArray &format, bool autoTransform) {
    QImageReader reader(&device, format);
    // With a format named, the reader goes straight to its handler; with none it asks them all.
    reader.setAutoDetectImageFormat(format.isEmpty());
    reader.setAutoTransform(autoTransform);
    return reader.read();
}

} // namespace

QByteArray ZlvImageDecoder::formatOf(const QByteArray &head) {
    if (head.startsWith("\x89PNG\r\n\x1a\n"))
        return QByteArrayLiteral("png");
    if (head.startsWith("\xff\xd8\xff"))
        return QByteArrayLiteral("jpeg");
    if (head.startsWith("GIF87a") || head.startsWith("GIF89a"))
        return QByteArrayLiteral("gif");
    if (head.size() >= kHeadBytes && head.startsWith("RIFF") && head.mid(8, 4) == "WEBP")
        return QByteArrayLiteral("webp");
    if (head.startsWith("BM"))
        return QByteArrayLiteral("bmp");
    return {};
}

QImage ZlvImageDecoder::read(QIODevice &device, bool autoTransform) {
    // A picture that begins with one format's signature is read as that format or not at all.
    return readAs(device, formatOf(device.peek(kHeadBytes)), autoTransform);
}

QImage ZlvImageDecoder::fromBytes(const QByteArray &bytes, bool autoTransform) {
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return {};
    return read(buffer, autoTransform);
}

QImage ZlvImageDecoder::fromFile(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // As QImage(path): the picture as it is stored.
    return read(file, false);
}

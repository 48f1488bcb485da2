#pragma once

#include <QByteArray>
#include <QImage>

class QIODevice;
class QString;

// Reads pictures in the format their first bytes name (PNG, JPEG, GIF, WebP, BMP), and only a
// picture of another kind by asking every image plug-in. Qt's own reader, told no format, loads
// and asks all of its plug-ins (and the libraries behind them) before its built-in PNG reader
// gets a turn: for the first picture of a start that is a good part of the start itself.
class ZlvImageDecoder final {
public:
    // The format that `head` (the first bytes of a picture) begins with, as the reader names
    // formats ("png", "jpeg", "gif", "webp", "bmp"), or empty.
    [[nodiscard]] static QByteArray formatOf(const QByteArray &head);

    // The picture `device` holds, read from where it stands; a null image when it holds none.
    // `autoTransform` turns the picture as its own metadata says. A forged header cannot make the
    // reader allocate past its allocation limit.
    [[nodiscard]] static QImage read(QIODevice &device, bool autoTransform);
    [[nodiscard]] static QImage fromBytes(const QByteArray &bytes, bool autoTransform);
    // A picture file or compiled-in resource, as QImage(path) reads it.
    [[nodiscard]] static QImage fromFile(const QString &path);

private:
    ZlvImageDecoder() = delete;
};

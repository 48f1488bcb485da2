/*
 * Serves media files from one folder, whole or in part. A request path must first fit a fixed
 * pattern; the file's content then comes from an in-memory cache, filled from disk on first use.
 * Playlists leave at that point, and for the other types parseRange decides between a full answer
 * (200), a part (206) and a refusal (416).
 */
#include "sample-service/lib/zlvsampleclips.h"

#include "platform/core/zlvinstalllayout.h"

#include <QFile>
#include <QRegularExpression>

#include <optional>

namespace {
// Both ends are inclusive, as in the HTTP header, so the length is last - first + 1.
struct ByteRange {
    qint64 first = 0;
    qint64 last = 0;
};

// None also stands for a header that is ignored. The range is filled in only for Satisfiable.
enum class RangeKind { None, Satisfiable, Unsatisfiable };

// One "bytes=" range of a file of `size` bytes. Syntax we do not serve (several ranges, other
// units) reads as no range, so the whole file goes out as the standard allows.
RangeKind parseRange(const QString &header, qint64 size, ByteRange &range) {
    // Either number may be missing. A comma does not fit the pattern, which is how a list of
    // ranges ends up as None.
    static const QRegularExpression form(QStringLiteral("^\\s*bytes\\s*=\\s*(\\d*)\\s*-\\s*(\\d*)\\s*$"));
    const auto match = form.match(header);
    if (header.isEmpty() || !match.hasMatch())
        return RangeKind::None;
    const QString from = match.captured(1);
    const QString to = match.captured(2);
    if (from.isEmpty() && to.isEmpty())
        return RangeKind::None;
    bool ok = true;
    if (from.isEmpty()) {
        // Without a start the number counts bytes from the end: "-500" of 2000 bytes is 1500 to
        // 1999. A count above the size starts at 0; a count of zero, or one too large for 64 bits,
        // cannot be satisfied.
        const qint64 suffix = to.toLongLong(&ok);
        if (!ok || suffix <= 0 || size == 0)
            return RangeKind::Unsatisfiable;
        range = {qMax<qint64>(0, size - suffix), size - 1};
        return RangeKind::Satisfiable;
    }
    const qint64 first = from.toLongLong(&ok);
    // This also refuses every start in an empty file, so size - 1 below is never negative.
    if (!ok || first >= size)
        return RangeKind::Unsatisfiable;
    qint64 last = size - 1;
    if (!to.isEmpty()) {
        last = to.toLongLong(&ok);
        // An end before the start makes the header invalid rather than unsatisfiable, so it is
        // ignored and the whole file goes out.
        if (!ok || last < first)
            return RangeKind::None;
        // An end past the file is cut: "900-5000" of 1000 bytes becomes 900 to 999.
        last = qMin(last, size - 1);
    }
    range = {first, last};
    return RangeKind::Satisfiable;
}
} // namespace

ZlvSampleClips::ZlvSampleClips(QString folder)
    : m_folder(std::move(folder)) {}

QString ZlvSampleClips::defaultFolder() {
    return ZlvInstallLayout::shareFolder(QStringLiteral("zelvotv-sample-service/media"));
}

QStringList ZlvSampleClips::clarities() {
    return {QStringLiteral("ld"), QStringLiteral("sd"), QStringLiteral("hd")};
}

ZlvSampleReply ZlvSampleClips::reply(const ZlvSampleRequest &request) {
    // A few folders of plain names and one of the media suffixes: no "..", no other file.
    static const QRegularExpression fileName(
        QStringLiteral("^/media/((?:[A-Za-z0-9_-]+/){0,3}[A-Za-z0-9_-]+\\.(mp4|m3u8|ts|m4s|key))$"));
    const auto match = fileName.match(request.path);
    if (!match.hasMatch())
        return ZlvSampleReply::error(404);
    const QString name = match.captured(1);
    const QString suffix = match.captured(2);
    // Content is read once per name and kept, so a file changed on disk later is not noticed. A
    // failed open is not stored, and the next request tries again.
    auto file = m_cache.constFind(name);
    if (file == m_cache.constEnd()) {
        QFile source(m_folder + QLatin1Char('/') + name);
        if (!source.open(QIODevice::ReadOnly))
            return ZlvSampleReply::error(404);
        file = m_cache.insert(name, source.readAll());
    }
    // A reference into the cache, valid because nothing is inserted after this point in the call.
    const QByteArray &data = *file;
    // The player's relay rewrites a playlist's addresses and needs all of it, so a playlist is
    // answered whole whatever range is asked (which HTTP allows a server).
    if (suffix == QStringLiteral("m3u8"))
        return ZlvSampleReply::bytes(data, QByteArrayLiteral("application/vnd.apple.mpegurl"));
    // The path pattern admits no other suffix, so the last branch means "mp4".
    const QByteArray type = suffix == QStringLiteral("ts")    ? QByteArrayLiteral("video/mp2t")
                            : suffix == QStringLiteral("m4s") ? QByteArrayLiteral("video/iso.segment")
                            : suffix == QStringLiteral("key") ? QByteArrayLiteral("application/octet-stream")
                                                              : QByteArrayLiteral("video/mp4");
    ByteRange range;
    switch (parseRange(request.header(QStringLiteral("Range")), data.size(), range)) {
    case RangeKind::None: {
        auto reply = ZlvSampleReply::bytes(data, type);
        reply.headers.append({QByteArrayLiteral("Accept-Ranges"), QByteArrayLiteral("bytes")});
        return reply;
    }
    case RangeKind::Unsatisfiable: {
        auto reply = ZlvSampleReply::bytes({}, type, 416);
        reply.headers.append(
            {QByteArrayLiteral("Content-Range"), "bytes */" + QByteArray::number(data.size())});
        return reply;
    }
    case RangeKind::Satisfiable:
        break;
    }
    // The end is inclusive, hence the + 1: 900 to 999 sends 100 bytes, announced as "bytes
    // 900-999/1000".
    auto reply = ZlvSampleReply::bytes(data.mid(range.first, range.last - range.first + 1), type, 206);
    reply.headers.append({QByteArrayLiteral("Accept-Ranges"), QByteArrayLiteral("bytes")});
    reply.headers.append({QByteArrayLiteral("Content-Range"), "bytes " + QByteArray::number(range.first) +
                                                                  '-' + QByteArray::number(range.last) + '/' +
                                                                  QByteArray::number(data.size())});
    return reply;
}

#include "sample-service/lib/zlvsampleclips.h"

#include "platform/core/zlvinstalllayout.h"

#include <QFile>
#include <QRegularExpression>

#include <optional>

namespace {
struct ByteRange {
    qint64 first = 0;
    qint64 last = 0;
};

enum class RangeKind { None, Satisfiable, Unsatisfiable };

// One "bytes=" range of a file of `size` bytes. Syntax we do not serve (several ranges, other
// units) reads as no range, so the whole file goes out as the standard allows.
RangeKind parseRange(const QString &header, qint64 size, ByteRange &range) {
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
        const qint64 suffix = to.toLongLong(&ok);
        if (!ok || suffix <= 0 || size == 0)
            return RangeKind::Unsatisfiable;
        range = {qMax<qint64>(0, size - suffix), size - 1};
        return RangeKind::Satisfiable;
    }
    const qint64 first = from.toLongLong(&ok);
    if (!ok || first >= size)
        return RangeKind::Unsatisfiable;
    qint64 last = size - 1;
    if (!to.isEmpty()) {
        last = to.toLongLong(&ok);
        if (!ok || last < first)
            return RangeKind::None;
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
    static const QRegularExpression clipName(QStringLiteral("^/media/([A-Za-z0-9_-]+)\\.mp4$"));
    const auto match = clipName.match(request.path);
    if (!match.hasMatch())
        return ZlvSampleReply::error(404);
    const QString name = match.captured(1);
    auto clip = m_cache.constFind(name);
    if (clip == m_cache.constEnd()) {
        QFile file(m_folder + QLatin1Char('/') + name + QStringLiteral(".mp4"));
        if (!file.open(QIODevice::ReadOnly))
            return ZlvSampleReply::error(404);
        clip = m_cache.insert(name, file.readAll());
    }
    const QByteArray &data = *clip;
    const QByteArray type = QByteArrayLiteral("video/mp4");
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
    auto reply = ZlvSampleReply::bytes(data.mid(range.first, range.last - range.first + 1), type, 206);
    reply.headers.append({QByteArrayLiteral("Accept-Ranges"), QByteArrayLiteral("bytes")});
    reply.headers.append({QByteArrayLiteral("Content-Range"), "bytes " + QByteArray::number(range.first) +
                                                                  '-' + QByteArray::number(range.last) + '/' +
                                                                  QByteArray::number(data.size())});
    return reply;
}

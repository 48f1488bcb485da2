#include "platform/media/zlvvlcplaylistrewriter.h"

#include <QDebug>
#include <QList>

#include <utility>

using namespace Qt::StringLiterals;

namespace {

bool pathEndsWith(const QUrl &address, const QString &suffix) {
    return address.path().endsWith(suffix, Qt::CaseInsensitive);
}

QByteArray withoutBom(const QByteArray &text) {
    return text.startsWith("\xEF\xBB\xBF") ? text.mid(3) : text;
}

// The relay address of one reference; empty when it is refused.
QByteArray relayedReference(const QByteArray &reference, const QUrl &base,
                            const ZlvVlcPlaylistRewriter::Relay &relay) {
    const QUrl target = base.resolved(QUrl(QString::fromUtf8(reference.trimmed()), QUrl::TolerantMode));
    const QUrl relayed = relay(target);
    if (relayed.isEmpty()) {
        // The scheme is enough to see why; the rest of a server's address may carry keys.
        qDebug().noquote() << u"media relay: left out a playlist entry with the scheme \"%1\""_s.arg(
            target.scheme());
        return {};
    }
    return relayed.toEncoded();
}

// A tag line with every URI="..." attribute rewritten; empty when one of them is refused.
QByteArray rewriteTag(const QByteArray &line, const QUrl &base, const ZlvVlcPlaylistRewriter::Relay &relay) {
    static const QByteArray kAttribute = QByteArrayLiteral("URI=\"");
    QByteArray out;
    qsizetype from = 0;
    while (true) {
        const qsizetype at = line.indexOf(kAttribute, from);
        // Only a whole attribute name: "URI" right after the tag's ':' or a ','.
        if (at < 0) {
            out += line.mid(from);
            return out;
        }
        const qsizetype valueStart = at + kAttribute.size();
        const bool whole = at > 0 && (line[at - 1] == ':' || line[at - 1] == ',');
        const qsizetype valueEnd = line.indexOf('"', valueStart);
        if (!whole || valueEnd < 0) {
            out += line.mid(from, valueStart - from);
            from = valueStart;
            continue;
        }
        const QByteArray relayed = relayedReference(line.mid(valueStart, valueEnd - valueStart), base, relay);
        if (relayed.isEmpty())
            return {};
        out += line.mid(from, valueStart - from) + relayed;
        from = valueEnd;
    }
}

} // namespace

bool ZlvVlcPlaylistRewriter::isPlaylist(const QByteArray &contentType, const QUrl &address,
                                        const QByteArray &bodyStart) {
    return contentType.toLower().contains("mpegurl") || pathEndsWith(address, u".m3u8"_s) ||
           pathEndsWith(address, u".m3u"_s) || withoutBom(bodyStart).trimmed().startsWith("#EXTM3U");
}

bool ZlvVlcPlaylistRewriter::isTemplatedManifest(const QByteArray &contentType, const QUrl &address,
                                                 const QByteArray &bodyStart) {
    const QByteArray type = contentType.toLower();
    return type.contains("dash+xml") || type.contains("vnd.ms-sstr") || pathEndsWith(address, u".mpd"_s) ||
           address.path().contains(u".ism"_s, Qt::CaseInsensitive) || bodyStart.contains("<MPD") ||
           bodyStart.contains("<SmoothStreamingMedia");
}

QByteArray ZlvVlcPlaylistRewriter::rewrite(const QByteArray &playlist, const QUrl &base, const Relay &relay) {
    QByteArray out;
    out.reserve(playlist.size() * 2);
    QList<QByteArray> lines = withoutBom(playlist).split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QByteArray line : std::as_const(lines)) {
        if (line.endsWith('\r'))
            line.chop(1);
        const QByteArray trimmed = line.trimmed();
        QByteArray written;
        if (trimmed.isEmpty())
            written = line;
        else if (trimmed.startsWith('#'))
            written = trimmed.startsWith("#EXT") ? rewriteTag(line, base, relay) : line;
        else
            written = relayedReference(trimmed, base, relay);
        if (written.isEmpty() && !trimmed.isEmpty())
            continue;
        out += written;
        out += '\n';
    }
    return out;
}

#include "platform/media/zlvvlcplaylistrewriter.h"

#include <QDebug>
#include <QList>
#include <QSet>

#include <utility>

using namespace Qt::StringLiterals;

namespace {

bool pathEndsWith(const QUrl &address, const QString &suffix) {
    return address.path().endsWith(suffix, Qt::CaseInsensitive);
}

QByteArray withoutBom(const QByteArray &text) {
    return text.startsWith("\xEF\xBB\xBF") ? text.mid(3) : text;
}

// The scheme of the first address a line names that the relay refused, if one was.
using Refusal = std::optional<QString>;

// The relay address of one reference; empty when it is refused.
QByteArray relayedReference(const QByteArray &reference, const QUrl &base,
                            const ZlvVlcPlaylistRewriter::Relay &relay, Refusal &refusal) {
    const QUrl target = base.resolved(QUrl(QString::fromUtf8(reference.trimmed()), QUrl::TolerantMode));
    const QUrl relayed = relay(target);
    if (relayed.isEmpty()) {
        // The scheme is enough to see why; the rest of a server's address may carry keys.
        if (!refusal)
            refusal = target.scheme();
        return {};
    }
    return relayed.toEncoded();
}

// A tag line with every URI="..." attribute rewritten; empty when one of them is refused.
QByteArray rewriteTag(const QByteArray &line, const QUrl &base, const ZlvVlcPlaylistRewriter::Relay &relay,
                      Refusal &refusal) {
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
        const QByteArray relayed =
            relayedReference(line.mid(valueStart, valueEnd - valueStart), base, relay, refusal);
        if (relayed.isEmpty())
            return {};
        out += line.mid(from, valueStart - from) + relayed;
        from = valueEnd;
    }
}

// The value of one attribute of a tag's attribute list (NAME=value,NAME="quoted, value"); empty
// when the tag has none of that name.
QByteArray attribute(const QByteArray &line, QByteArrayView name) {
    qsizetype at = line.indexOf(':');
    if (at < 0)
        return {};
    ++at;
    while (at < line.size()) {
        const qsizetype equals = line.indexOf('=', at);
        if (equals < 0)
            return {};
        const QByteArray key = line.mid(at, equals - at).trimmed();
        QByteArray value;
        qsizetype next = -1;
        if (equals + 1 < line.size() && line[equals + 1] == '"') {
            const qsizetype close = line.indexOf('"', equals + 2);
            if (close < 0)
                return {};
            value = line.mid(equals + 2, close - equals - 2);
            next = line.indexOf(',', close);
        } else {
            next = line.indexOf(',', equals);
            value = line.mid(equals + 1, next < 0 ? -1 : next - equals - 1).trimmed();
        }
        if (key == name)
            return value;
        if (next < 0)
            return {};
        at = next + 1;
    }
    return {};
}

enum class LineKind { Other, Variant, Rendition, Address };

// One line of the playlist as it would be sent, and what it is.
struct Line {
    QByteArray written;
    QByteArray original;
    LineKind kind = LineKind::Other;
    Refusal refusal;
};

QByteArray joined(const QList<Line> &lines, const QList<bool> &kept) {
    QByteArray out;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (kept[i])
            out += lines[i].written + '\n';
    }
    return out;
}

void leftOut(const QString &scheme) {
    qDebug().noquote() << u"media relay: left out a playlist entry with the scheme \"%1\""_s.arg(scheme);
}

// A master without what the relay refused: a variant goes with its #EXT-X-STREAM-INF line and with
// any rendition group it names that lost a rendition.
std::optional<QByteArray> keptOfMaster(const QList<Line> &lines) {
    QSet<QByteArray> lostGroups; // "<TYPE>/<GROUP-ID>"
    for (const Line &line : lines) {
        if (line.kind == LineKind::Rendition && line.refusal)
            lostGroups.insert(attribute(line.original, "TYPE") + '/' + attribute(line.original, "GROUP-ID"));
    }
    const auto namesLostGroup = [&lostGroups](const QByteArray &variant) {
        for (const char *type : {"AUDIO", "VIDEO", "SUBTITLES"}) {
            const QByteArray group = attribute(variant, type);
            if (!group.isEmpty() && lostGroups.contains(QByteArray(type) + '/' + group))
                return true;
        }
        return false;
    };
    QList<bool> kept(lines.size(), true);
    int variants = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const Line &line = lines[i];
        if (line.kind != LineKind::Variant) {
            // Variants' address lines are judged with their tag below.
            if (line.refusal && kept[i]) {
                kept[i] = false;
                leftOut(*line.refusal);
            }
            continue;
        }
        qsizetype address = i + 1;
        while (address < lines.size() && lines[address].kind != LineKind::Address &&
               lines[address].kind != LineKind::Variant)
            ++address;
        const bool hasAddress = address < lines.size() && lines[address].kind == LineKind::Address;
        Refusal refusal = line.refusal;
        if (!refusal && hasAddress)
            refusal = lines[address].refusal;
        const bool keep = hasAddress && !refusal && !namesLostGroup(line.original);
        if (refusal)
            leftOut(*refusal);
        if (!keep) {
            kept[i] = false;
            if (hasAddress)
                kept[address] = false;
            continue;
        }
        ++variants;
        i = address;
    }
    if (variants == 0) {
        qDebug().noquote()
            << u"media relay: refused a master playlist none of whose variants can be relayed"_s;
        return std::nullopt;
    }
    return joined(lines, kept);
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

std::optional<QByteArray> ZlvVlcPlaylistRewriter::rewrite(const QByteArray &playlist, const QUrl &base,
                                                          const Relay &relay) {
    QList<QByteArray> texts = withoutBom(playlist).split('\n');
    if (!texts.isEmpty() && texts.last().isEmpty())
        texts.removeLast();
    QList<Line> lines;
    lines.reserve(texts.size());
    bool master = false;
    for (QByteArray text : std::as_const(texts)) {
        if (text.endsWith('\r'))
            text.chop(1);
        const QByteArray trimmed = text.trimmed();
        Line line;
        line.original = text;
        if (trimmed.isEmpty()) {
            line.written = text;
        } else if (trimmed.startsWith('#')) {
            if (trimmed.startsWith("#EXT-X-STREAM-INF:")) {
                master = true;
                line.kind = LineKind::Variant;
            } else if (trimmed.startsWith("#EXT-X-MEDIA:")) {
                line.kind = LineKind::Rendition;
            }
            line.written = trimmed.startsWith("#EXT") ? rewriteTag(text, base, relay, line.refusal) : text;
        } else {
            line.kind = LineKind::Address;
            line.written = relayedReference(trimmed, base, relay, line.refusal);
        }
        lines.append(std::move(line));
    }
    if (master)
        return keptOfMaster(lines);
    // Any entry of a media playlist left out would play as something else: encrypted segments as
    // if clear, fragments without their init segment, a shortened or empty programme.
    for (const Line &line : std::as_const(lines)) {
        if (line.refusal) {
            qDebug().noquote()
                << u"media relay: refused a media playlist naming an entry with the scheme \"%1\""_s.arg(
                       *line.refusal);
            return std::nullopt;
        }
    }
    return joined(lines, QList<bool>(lines.size(), true));
}

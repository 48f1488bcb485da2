#include "platform/media/zlvvlcplaylistrewriter.h"
#include "platform/core/zlvhttpaddress.h"
#include "tests/support/zlvconsolecapture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Stands for the relay: an http(s) address becomes "relay:" + its encoded form.
QUrl fakeRelay(const QUrl &address) {
    // The empty QUrl is how a refusal is signalled, so a file: entry takes this branch.
    // Percent-encoding the whole address keeps its own "?" and "&" inside the single "to" value,
    // so two different addresses cannot yield the same relay text.
    return ZlvHttpAddress::isHttp(address)
               ? QUrl(u"http://relay/?to="_s +
                      QString::fromLatin1(QUrl::toPercentEncoding(QString::fromUtf8(address.toEncoded()))))
               : QUrl();
}

QByteArray relayedText(const char *address) {
    return fakeRelay(QUrl(QString::fromUtf8(address))).toEncoded();
}

} // namespace

TEST(ZlvVlcPlaylistRewriter, PutsEveryAddressOnTheRelayResolvedAgainstThePlaylist) {
    const QUrl base(u"https://cdn.example.org/v/list.m3u8?auth=1"_s);
    // Mixes the awkward inputs: a byte order mark, CRLF beside LF, blanks around an entry, an
    // address without a scheme, and a plain comment that merely looks like a tag with a URI
    // attribute.
    const QByteArray playlist = "\xEF\xBB\xBF#EXTM3U\r\n"
                                "#EXT-X-KEY:METHOD=AES-128,URI=\"key.bin\",IV=0x1\r\n"
                                "#EXT-X-MAP:URI=\"/init.mp4\",BYTERANGE=\"100@0\"\n"
                                "#EXTINF:1.0,\n"
                                "seg0.ts\n"
                                "# a comment with URI=\"x\"\n"
                                "#EXTINF:1.0,\n"
                                "  ../up/seg1.ts?x=%2F  \n"
                                "#EXTINF:1.0,\n"
                                "https://other.example.org/seg2.ts\n"
                                "//cdn2.example.org/seg3.ts\n"
                                "\n"
                                "#EXT-X-ENDLIST\n";
    // The mark is gone and CRLF has become LF, while comments and blank lines stay.
    // "../up/seg1.ts?x=%2F" against /v/list.m3u8 gives /up/seg1.ts with %2F still escaped, and the
    // base's auth=1 is not carried over to the entries.
    const QByteArray expected = "#EXTM3U\n"
                                "#EXT-X-KEY:METHOD=AES-128,URI=\"" +
                                relayedText("https://cdn.example.org/v/key.bin") +
                                "\",IV=0x1\n"
                                "#EXT-X-MAP:URI=\"" +
                                relayedText("https://cdn.example.org/init.mp4") +
                                "\",BYTERANGE=\"100@0\"\n"
                                "#EXTINF:1.0,\n" +
                                relayedText("https://cdn.example.org/v/seg0.ts") +
                                "\n"
                                "# a comment with URI=\"x\"\n"
                                "#EXTINF:1.0,\n" +
                                relayedText("https://cdn.example.org/up/seg1.ts?x=%2F") +
                                "\n"
                                "#EXTINF:1.0,\n" +
                                relayedText("https://other.example.org/seg2.ts") + "\n" +
                                relayedText("https://cdn2.example.org/seg3.ts") +
                                "\n"
                                "\n"
                                "#EXT-X-ENDLIST\n";
    EXPECT_EQ(ZlvVlcPlaylistRewriter::rewrite(playlist, base, fakeRelay), expected);
}

TEST(ZlvVlcPlaylistRewriter, AMediaPlaylistWithARefusedEntryIsRefusedAndAMasterLosesTheVariant) {
    const QUrl base(u"https://cdn.example.org/v/list.m3u8"_s);
    const struct {
        const char *name;
        QByteArray playlist;
        // std::nullopt stands for the whole playlist being refused, which differs from an empty
        // but accepted result.
        std::optional<QByteArray> rewritten;
        QString console;
    } rows[] = {
        {"a segment", "#EXTM3U\n#EXTINF:1,\na.ts\n#EXTINF:1,\nfile:///etc/passwd\n", std::nullopt,
         u"media relay: refused a media playlist naming an entry with the scheme \"file\""_s},
        {"a key", "#EXTM3U\n#EXT-X-KEY:METHOD=AES-128,URI=\"file:///etc/key\"\n#EXTINF:1,\na.ts\n",
         std::nullopt, u"media relay: refused a media playlist naming an entry with the scheme \"file\""_s},
        {"a variant",
         "#EXTM3U\n#EXT-X-STREAM-INF:BANDWIDTH=1\nfile:///etc/"
         "passwd\n#EXT-X-STREAM-INF:BANDWIDTH=2\nhigh.m3u8\n",
         "#EXTM3U\n#EXT-X-STREAM-INF:BANDWIDTH=2\n" + relayedText("https://cdn.example.org/v/high.m3u8") +
             '\n',
         u"media relay: left out a playlist entry with the scheme \"file\""_s},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        // A new capture for each row, so that a message from an earlier row cannot satisfy the
        // check of a later one.
        ZlvConsoleCapture console;
        EXPECT_EQ(ZlvVlcPlaylistRewriter::rewrite(row.playlist, base, fakeRelay), row.rewritten);
        // What was refused is named by its scheme only.
        EXPECT_TRUE(console.contains(row.console));
        EXPECT_FALSE(console.contains(u"/etc/"_s));
    }
}

// One matching hint is enough. The .M3U8 row is served as text/plain and still counts, in upper
// case and with a query behind it, and the octet-stream row is recognised by #EXTM3U after a byte
// order mark and a blank.
TEST(ZlvVlcPlaylistRewriter, TellsPlaylistsAndTemplatedManifestsByTypeNameOrFirstBytes) {
    const struct {
        QByteArray type;
        QString address;
        QByteArray start;
        bool playlist;
        bool manifest;
    } rows[] = {
        {"application/vnd.apple.mpegurl", u"https://a/x"_s, "", true, false},
        {"audio/x-mpegurl", u"https://a/x"_s, "", true, false},
        {"text/plain", u"https://a/x.M3U8?k=1"_s, "", true, false},
        {"application/octet-stream", u"https://a/x"_s, "\xEF\xBB\xBF #EXTM3U\n", true, false},
        {"video/mp4", u"https://a/x.mp4"_s, "    ftypisom", false, false},
        {"application/dash+xml", u"https://a/x"_s, "", false, true},
        {"text/xml", u"https://a/x"_s, "<?xml version=\"1.0\"?>\n<MPD xmlns=\"urn:mpeg:dash\">", false, true},
        {"", u"https://a/v.ism/Manifest"_s, "", false, true},
        {"text/xml", u"https://a/x"_s, "<SmoothStreamingMedia>", false, true},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.address.toStdString() + " " + row.type.toStdString());
        EXPECT_EQ(ZlvVlcPlaylistRewriter::isPlaylist(row.type, QUrl(row.address), row.start), row.playlist);
        // Both questions are asked for each row, so a manifest must also be denied as a playlist
        // and the other way round; the mp4 row must be denied by both.
        EXPECT_EQ(ZlvVlcPlaylistRewriter::isTemplatedManifest(row.type, QUrl(row.address), row.start),
                  row.manifest);
    }
}

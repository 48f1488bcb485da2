#include "platform/media/zlvvlcrelay.h"
#include "sample-service/lib/zlvsampleclips.h"
#include "sample-service/lib/zlvsampleservice.h"
#include "zlvmediatestsupport.h"
#include "zlvplainhttpserver.h"

#include <QFile>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrlQuery>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// One session for the length of a test.
class ZlvVlcRelayTest : public ::testing::Test {
protected:
    // The overrides belong to the process and not to the session, so a 200 ms timeout left behind
    // would cut connections in later tests. Closing here also runs after a test that has already
    // closed the session itself, so closing twice must stay harmless.
    void TearDown() override {
        ZlvVlcRelay::closeSession(m_session);
        ZlvVlcRelay::setIdleTimeoutForTesting(std::nullopt);
        ZlvVlcRelay::setHeadDeadlineForTesting(std::nullopt);
    }
    // An empty result means the address was refused or the session is closed; tests that go on to
    // connect assert on this first.
    [[nodiscard]] QUrl relayed(const QString &address) const {
        return ZlvVlcRelay::relayed(m_session, QUrl(address));
    }
    // The relay address of `path` of `service`, which holds back its answers to that path.
    [[nodiscard]] QUrl relayedHeld(ZlvSampleService &service, const QString &path) const {
        // The fault is set before the address is handed out, so even the first request is held.
        // The answer then waits until releaseHeld() is called or the service goes away.
        ZlvSampleFault held;
        held.hold = true;
        service.setFault(path, held);
        return relayed(service.origin() + path);
    }

    // GoogleTest builds a new fixture object for each test, so each one starts with its own
    // session, ports and secret.
    const ZlvVlcRelay::Session m_session = ZlvVlcRelay::openSession();
};

QString secretOf(const QUrl &relayed) {
    // Yields an empty string when the address carries no zlvrelay item.
    return QUrlQuery(relayed).queryItemValue(u"zlvrelay"_s);
}

QByteArray hostHeader(const QUrl &relayed) {
    // The relay compares this header with its own address and answers 421 to a foreign name, so
    // requests meant to succeed have to send it with the port.
    return "Host: 127.0.0.1:" + QByteArray::number(relayed.port()) + "\r\n";
}

// The request line's target of a relay address: its path and query, the secret included.
QByteArray targetOf(const QUrl &relayed) {
    // Stays in encoded form, so that escapes such as %20 and %2F reach the relay exactly as the
    // address has them.
    return relayed.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority);
}

// One raw request to the relay, as libVLC's http access would send it; the whole answer.
QByteArray ask(const QUrl &relayed, const QByteArray &request) {
    // A failed connection gives an empty answer, which then fails the caller's check of the status
    // line. On a timeout the bytes received so far are returned, so the failing check can print
    // them.
    QTcpSocket socket;
    socket.connectToHost(relayed.host(), static_cast<quint16>(relayed.port()));
    if (!socket.waitForConnected(kWaitMs))
        return {};
    socket.write(request);
    QByteArray answer;
    // The relay closes every connection after its answer.
    (void)QTest::qWaitFor(
        [&] {
            // Reading on each poll gathers an answer that arrives in pieces. qWaitFor runs the
            // event loop meanwhile, which a blocking wait would deny to servers living on this
            // thread.
            answer += socket.readAll();
            return socket.state() == QAbstractSocket::UnconnectedState;
        },
        kWaitMs);
    // The last bytes can arrive together with the close, after the final read inside the wait.
    return answer + socket.readAll();
}

QByteArray get(const QUrl &relayed, const QByteArray &extra = {}) {
    // Extra headers must be whole lines with their own CRLF, such as "Range: bytes=100-\r\n",
    // because the blank line that ends the head follows directly.
    return ask(relayed, "GET " + targetOf(relayed) + " HTTP/1.1\r\n" + hostHeader(relayed) + extra + "\r\n");
}

QByteArray bodyOf(const QByteArray &answer) {
    // Expects an answer with a complete head; the 4 skips the CRLF pair that separates head and
    // body.
    return answer.mid(answer.indexOf("\r\n\r\n") + 4);
}

// The addresses a rewritten playlist names, entry lines and URI="..." attributes, in order.
QList<QUrl> entriesOf(const QByteArray &playlist) {
    QList<QUrl> entries;
    for (const QByteArray &line : playlist.split('\n')) {
        // The 5 used below is the length of URI=" so the slice runs from the first character of
        // the address up to the closing quote. Tag lines without the attribute add nothing, and
        // one address is taken from a tag line at most.
        const qsizetype uri = line.indexOf("URI=\"");
        if (line.startsWith('#') && uri >= 0)
            entries.append(QUrl::fromEncoded(line.mid(uri + 5, line.indexOf('"', uri + 5) - uri - 5)));
        else if (!line.isEmpty() && !line.startsWith('#'))
            entries.append(QUrl::fromEncoded(line));
    }
    return entries;
}

// A route of the service answering `playlist` as an HLS playlist.
void servePlaylist(ZlvSampleService &service, const QString &path, const QByteArray &playlist) {
    // The handler runs long after this function has returned, so it keeps its own copy of the
    // playlist.
    service.addPlainRoute(
        u"GET"_s, path,
        [playlist](const ZlvSampleRequest &) {
            return ZlvSampleReply::bytes(playlist, "application/vnd.apple.mpegurl");
        },
        false, false);
}

// The addresses a relayed playlist stands for, in order.
QStringList originalsOf(const QByteArray &answer) {
    QStringList originals;
    // An entry that is not a relay address maps to an empty string and so shows up as a mismatch
    // instead of being skipped.
    for (const QUrl &entry : entriesOf(bodyOf(answer)))
        originals.append(ZlvVlcRelay::original(entry).toString());
    return originals;
}

} // namespace

TEST_F(ZlvVlcRelayTest, StandsForEachOriginOfASessionWithAPortAndTheSessionsSecret) {
    // Chosen so that careless decoding would show: an explicit port, an escaped blank in the path
    // and an escaped slash in the query.
    const QUrl address(u"https://cdn.example.com:8443/a%20b/c.mp4?auth_key=1-0-0-abc&x=%2F"_s);
    const QUrl relay = relayed(address.toString());
    ASSERT_FALSE(relay.isEmpty());
    EXPECT_EQ(relay.scheme(), u"http"_s);
    EXPECT_EQ(relay.host(), u"127.0.0.1"_s);
    const QString secret = secretOf(relay);
    EXPECT_GE(secret.size(), 32);
    // The secret goes last, behind the original query, which keeps its order and its %2F.
    // original() then only has to take that one item off again.
    EXPECT_EQ(targetOf(relay), "/a%20b/c.mp4?auth_key=1-0-0-abc&x=%2F&zlvrelay=" + secret.toLatin1());
    EXPECT_EQ(ZlvVlcRelay::original(relay), address);

    // References libVLC resolves against a relay address itself stay with the origin, although
    // they lose the secret; absolute ones are the playlist rewriter's.
    EXPECT_EQ(ZlvVlcRelay::original(relay.resolved(QUrl(u"../d.m3u8"_s))),
              QUrl(u"https://cdn.example.com:8443/d.m3u8"_s));
    EXPECT_EQ(ZlvVlcRelay::original(relay.resolved(QUrl(u"/e.ts?k=1"_s))),
              QUrl(u"https://cdn.example.com:8443/e.ts?k=1"_s));

    // An origin is scheme, host and port together. Changing the scheme or the host gives another
    // port, while the letter case of the host and a spelled-out default 443 do not.
    const auto port = [this](const QString &other) { return relayed(other).port(); };
    EXPECT_EQ(port(u"https://CDN.example.com:8443/other"_s), relay.port());
    EXPECT_NE(port(u"http://cdn.example.com:8443/a"_s), relay.port());
    EXPECT_NE(port(u"https://img.example.com:8443/a"_s), relay.port());
    EXPECT_EQ(port(u"https://cdn.example.com:443/a"_s), port(u"https://cdn.example.com/a"_s));

    // Another player shares neither port nor secret.
    const ZlvVlcRelay::Session other = ZlvVlcRelay::openSession();
    // The same address in a second session, which is then closed: its relay address no longer maps
    // back and the session hands out no new ones.
    const QUrl elsewhere = ZlvVlcRelay::relayed(other, address);
    EXPECT_NE(elsewhere.port(), relay.port());
    EXPECT_NE(secretOf(elsewhere), secret);
    ZlvVlcRelay::closeSession(other);
    EXPECT_TRUE(ZlvVlcRelay::original(elsewhere).isEmpty());
    EXPECT_TRUE(ZlvVlcRelay::relayed(other, address).isEmpty());

    // These are two foreign schemes, a bare path without a scheme and an https address without a
    // host.
    for (const auto &refused :
         {u"file:///etc/passwd"_s, u"smb://server/a.mp4"_s, u"/etc/passwd"_s, u"https://"_s})
        EXPECT_TRUE(relayed(refused).isEmpty()) << refused.toStdString();
    EXPECT_TRUE(ZlvVlcRelay::original(address).isEmpty());
    EXPECT_TRUE(ZlvVlcRelay::original(QUrl(u"http://localhost:%1/a.mp4"_s.arg(relay.port()))).isEmpty());
}

TEST_F(ZlvVlcRelayTest, AnswersOnlyItsPlayersRequestsAndPassesRangesOn) {
    ZlvSampleService service;
    ASSERT_TRUE(service.listen(0));
    const QUrl relay = relayed(service.origin() + u"/media/sample-ld.mp4"_s);
    ASSERT_FALSE(relay.isEmpty());
    QFile clip(ZlvSampleClips::defaultFolder() + u"/sample-ld.mp4"_s);
    ASSERT_TRUE(clip.open(QIODevice::ReadOnly));

    // A seek: libVLC asks for the rest of the file from an offset.
    const QByteArray ranged = get(relay, "Range: bytes=100-\r\n");
    EXPECT_TRUE(ranged.startsWith("HTTP/1.1 206 ")) << ranged.left(200).toStdString();
    EXPECT_TRUE(ranged.left(ranged.indexOf("\r\n\r\n")).contains("Content-Range: bytes 100-"));
    // Byte 100 is the first one asked for, so the body must equal the clip file without its first
    // 100 bytes.
    EXPECT_EQ(bodyOf(ranged), clip.readAll().mid(100));
    ASSERT_EQ(service.requests(u"/media/sample-ld.mp4"_s).size(), 1);
    const ZlvSampleRequest upstream = service.requests(u"/media/sample-ld.mp4"_s).first();
    EXPECT_EQ(upstream.header(u"Range"_s), u"bytes=100-"_s);
    // The secret stays between the player and the relay.
    EXPECT_TRUE(upstream.query.isEmpty()) << upstream.query.toStdString();

    // Anything else is answered without a request to the server. Without the player's secret
    // (none, a wrong one, another player's) the answer is an empty 404 whatever else is right.
    service.clearRequests();
    // The secret is well formed and was issued by the relay, but to another session, which tells a
    // check of this player's secret from a check of its mere shape.
    const ZlvVlcRelay::Session other = ZlvVlcRelay::openSession();
    const QByteArray othersSecret = secretOf(ZlvVlcRelay::relayed(other, QUrl(service.origin()))).toLatin1();
    ZlvVlcRelay::closeSession(other);
    const QByteArray host = hostHeader(relay);
    // This target carries the right secret, so the cases built on it can fail only by their host
    // or method.
    const QByteArray target = targetOf(relay);
    struct Case {
        QByteArray request;
        QByteArray answer;
    };
    const QByteArray notFound = "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
    // The rows fix the order of the checks. An unreadable head or an absolute target gets 400 even
    // without a secret; after that a missing secret hides the rest, so POST gives 404 without it
    // and 405 with it.
    const Case cases[] = {
        {"GET /media/sample-ld.mp4 HTTP/1.1\r\n" + host + "\r\n", notFound},
        {"GET /media/sample-ld.mp4?zlvrelay=" + QByteArray(32, '0') + " HTTP/1.1\r\n" + host + "\r\n",
         notFound},
        {"GET /media/sample-ld.mp4?zlvrelay=" + othersSecret + " HTTP/1.1\r\n" + host + "\r\n", notFound},
        {"GET /media/sample-ld.mp4?zlvrelay= HTTP/1.1\r\n" + host + "\r\n", notFound},
        {"POST /media/sample-ld.mp4 HTTP/1.1\r\n" + host + "Content-Length: 0\r\n\r\n", notFound},
        {"GET " + target + " HTTP/1.1\r\nHost: attacker.example\r\n\r\n", "HTTP/1.1 421 "},
        {"POST " + target + " HTTP/1.1\r\n" + host + "Content-Length: 0\r\n\r\n", "HTTP/1.1 405 "},
        {"GET https://127.0.0.1/x HTTP/1.1\r\n" + host + "\r\n", "HTTP/1.1 400 "},
        {"\x01\x02 garbage\r\n\r\n", "HTTP/1.1 400 "},
    };
    // Each expected text is compared as a prefix. For the 404 rows that prefix is the whole
    // answer, and for the others just the status.
    for (const auto &c : cases)
        EXPECT_TRUE(ask(relay, c.request).startsWith(c.answer)) << c.request.toStdString();
    EXPECT_TRUE(service.requests().isEmpty());
}

TEST_F(ZlvVlcRelayTest, FollowsRedirectsOnlyToHttpsOrWithinTheFirstHttpOrigin) {
    ZlvSampleService secure;
    ZlvSampleService cdn;
    ASSERT_TRUE(secure.listen(0));
    ASSERT_TRUE(cdn.listen(0));
    ZlvPlainHttpServer plain;
    ZlvPlainHttpServer otherPlain;
    // Both plain servers offer the same path with bodies of equal length, so a redirect between
    // them would succeed if the relay followed it; only the rule about origins can stop it.
    plain.answer("/plain.mp4", "HTTP/1.1 200 OK\r\nContent-Length: 5\r\nConnection: close\r\n\r\nplain");
    otherPlain.answer("/plain.mp4", "HTTP/1.1 200 OK\r\nContent-Length: 5\r\nConnection: close\r\n\r\nother");
    plain.redirect("/to-https", cdn.origin().toUtf8() + "/media/sample-ld.mp4");
    plain.redirect("/to-same-origin", "/plain.mp4");
    plain.redirect("/to-other-http", otherPlain.origin() + "/plain.mp4");
    plain.redirect("/to-file", "file:///etc/passwd");
    ZlvMediaTestSupport::addRedirect(secure, u"/to-https"_s, cdn.origin().toUtf8() + "/media/sample-sd.mp4");
    ZlvMediaTestSupport::addRedirect(secure, u"/to-http"_s, plain.origin() + "/plain.mp4");
    // Up to https and back down to the http origin first asked: a downgrade all the same.
    plain.redirect("/up-and-down", secure.origin().toUtf8() + "/to-http");
    // Followed, to a port where nothing listens.
    QTcpServer closed;
    // Listening on a port picked by the system and closing again yields a number that was free a
    // moment ago. The redirect there is allowed, since it is https, so the failure appears as 502
    // and not as 403.
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const QByteArray nowhere = "https://127.0.0.1:" + QByteArray::number(closed.serverPort()) + "/a.mp4";
    closed.close();
    ZlvMediaTestSupport::addRedirect(secure, u"/to-nowhere"_s, nowhere);
    // Playlists asked in the clear that came over https: judged as https playlists.
    const QByteArray inTheClear = otherPlain.origin();
    const QByteArray https = secure.origin().toUtf8();
    // The master can spare its http variant and keeps high.m3u8. The media playlist cannot lose a
    // segment without breaking playback, so its one http entry turns the whole answer into a 502.
    servePlaylist(secure, u"/hls/master.m3u8"_s,
                  "#EXTM3U\n#EXT-X-STREAM-INF:BANDWIDTH=1\n" + inTheClear +
                      "/low.m3u8\n#EXT-X-STREAM-INF:BANDWIDTH=2\nhigh.m3u8\n");
    servePlaylist(secure, u"/hls/media.m3u8"_s,
                  "#EXTM3U\n#EXTINF:1,\na.ts\n#EXTINF:1,\n" + inTheClear + "/b.ts\n#EXT-X-ENDLIST\n");
    plain.redirect("/master.m3u8", https + "/hls/master.m3u8");
    plain.redirect("/media.m3u8", https + "/hls/media.m3u8");
    struct Case {
        QString address;
        QByteArray status;
        QString refusedScheme;                  // the console names it
        // Stays null in rows where no server has to be checked; the pointed-to server must not
        // have seen a request for /plain.mp4.
        ZlvPlainHttpServer *notAsked = nullptr; // the refused target's server
        QStringList entries{};                  // what a playlist passed names
    };
    const QString from = QString::fromUtf8(plain.origin());
    // For /up-and-down the chain is http, https, then http again at the very origin first asked.
    // It is refused because a step down from https is judged by itself, although /to-same-origin
    // may reach the same target directly.
    const Case cases[] = {
        {from + u"/to-https"_s, "HTTP/1.1 200 ", {}},
        {from + u"/to-same-origin"_s, "HTTP/1.1 200 ", {}},
        {secure.origin() + u"/to-https"_s, "HTTP/1.1 200 ", {}},
        {from + u"/to-other-http"_s, "HTTP/1.1 403 ", u"http"_s, &otherPlain},
        {from + u"/to-file"_s, "HTTP/1.1 403 ", u"file"_s},
        {secure.origin() + u"/to-http"_s, "HTTP/1.1 403 ", u"http"_s, &plain},
        {from + u"/up-and-down"_s, "HTTP/1.1 403 ", u"http"_s, &plain},
        {secure.origin() + u"/to-nowhere"_s, "HTTP/1.1 502 ", {}},
        {from + u"/master.m3u8"_s, "HTTP/1.1 200 ", {}, nullptr, {secure.origin() + u"/hls/high.m3u8"_s}},
        {from + u"/media.m3u8"_s, "HTTP/1.1 502 ", {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.address.toStdString());
        // The /to-same-origin case does fetch /plain.mp4, so without clearing, that request would
        // make the later checks on the same server fail.
        plain.clearRequests();
        otherPlain.clearRequests();
        ZlvConsoleCapture console;
        const QByteArray answer = get(relayed(c.address));
        EXPECT_TRUE(answer.startsWith(c.status)) << answer.left(200).toStdString();
        // A redirect is followed or refused, never passed on.
        EXPECT_FALSE(answer.left(answer.indexOf("\r\n\r\n")).contains("Location"))
            << answer.left(200).toStdString();
        if (!c.refusedScheme.isEmpty()) {
            EXPECT_TRUE(console.contains(
                u"media relay: refused a server redirect to an address with the scheme \"%1\""_s.arg(
                    c.refusedScheme)));
        }
        if (c.notAsked) {
            EXPECT_FALSE(c.notAsked->wasAsked("/plain.mp4"));
        }
        if (!c.entries.isEmpty()) {
            // The relative high.m3u8 must come out under the https server: entries are resolved
            // against the address the redirects ended at, not the one first asked for.
            EXPECT_EQ(originalsOf(answer).join(u' ').toStdString(), c.entries.join(u' ').toStdString());
        }
    }
}

TEST_F(ZlvVlcRelayTest, ACookieAMediaServerSetsIsNeverSentBack) {
    ZlvSampleService service;
    ASSERT_TRUE(service.listen(0));
    // The wildcard puts both segments under one route, and the cookie's Path=/ covers them both,
    // so a client that kept cookies would send it with the second request.
    service.addPlainRoute(
        u"GET"_s, u"/media/*"_s,
        [](const ZlvSampleRequest &) {
            ZlvSampleReply reply = ZlvSampleReply::bytes("x", "video/mp2t");
            reply.headers.append(
                {QByteArrayLiteral("Set-Cookie"), QByteArrayLiteral("cdn=remembered; Path=/")});
            return reply;
        },
        false, false);
    ASSERT_TRUE(get(relayed(service.origin() + u"/media/a.ts"_s)).startsWith("HTTP/1.1 200 "));
    ASSERT_TRUE(get(relayed(service.origin() + u"/media/b.ts"_s)).startsWith("HTTP/1.1 200 "));
    // Two recorded requests prove that the second one really went to the server, without which the
    // missing Cookie header would mean nothing.
    ASSERT_EQ(service.requests().size(), 2);
    EXPECT_FALSE(service.requests().last().hasHeader(u"Cookie"_s));
}

TEST_F(ZlvVlcRelayTest, RewritesHlsPlaylistsOntoTheRelayAndRefusesDash) {
    ZlvSampleService service;
    ZlvSampleService cdn;
    ASSERT_TRUE(service.listen(0));
    ASSERT_TRUE(cdn.listen(0));
    // Served as text/plain from a path without an extension, so just the leading #EXTM3U can give
    // it away. The entries cover an absolute address on another origin, a relative one and an
    // attribute with a rooted path.
    const QString master = u"#EXTM3U\n#EXT-X-STREAM-INF:BANDWIDTH=1000\n"_s + cdn.origin() +
                           u"/hls/low.m3u8?k=1\n#EXT-X-STREAM-INF:BANDWIDTH=2000\nhigh/list.m3u8\n"_s +
                           u"#EXT-X-MEDIA:TYPE=AUDIO,GROUP-ID=\"a\",URI=\"/audio.m3u8\"\n"_s;
    service.addPlainRoute(
        u"GET"_s, u"/hls/master"_s,
        [master](const ZlvSampleRequest &) { return ZlvSampleReply::bytes(master.toUtf8(), "text/plain"); },
        false, false);
    service.addPlainRoute(
        u"GET"_s, u"/hls/a.mpd"_s,
        [](const ZlvSampleRequest &) {
            return ZlvSampleReply::bytes("<?xml?><MPD/>", "application/dash+xml");
        },
        false, false);

    const QByteArray answer = get(relayed(service.origin() + u"/hls/master"_s));
    ASSERT_TRUE(answer.startsWith("HTTP/1.1 200 ")) << answer.left(300).toStdString();
    const QByteArray body = bodyOf(answer);
    // The rewritten body differs in length from the one the server sent, so the header has to be
    // computed anew; passing the old value on would make the player cut off or wait.
    EXPECT_TRUE(answer.contains(QByteArray("Content-Length: " + QByteArray::number(body.size()) + "\r\n")));
    const QList<QUrl> addresses = entriesOf(body);
    const QList<QUrl> expected = {QUrl(cdn.origin() + u"/hls/low.m3u8?k=1"_s),
                                  QUrl(service.origin() + u"/hls/high/list.m3u8"_s),
                                  QUrl(service.origin() + u"/audio.m3u8"_s)};
    ASSERT_EQ(addresses.size(), expected.size()) << body.toStdString();
    // The entries lie on two origins and so on two ports, yet they carry the one secret of the
    // session.
    const QString secret = secretOf(relayed(service.origin()));
    for (qsizetype i = 0; i < addresses.size(); ++i) {
        EXPECT_EQ(secretOf(addresses[i]), secret) << i;
        EXPECT_EQ(ZlvVlcRelay::original(addresses[i]), expected[i]) << i;
    }
    // The nested playlist's address works through the relay.
    (void)get(addresses[0]);
    ASSERT_EQ(cdn.requests(u"/hls/low.m3u8"_s).size(), 1);
    EXPECT_EQ(cdn.requests(u"/hls/low.m3u8"_s).first().query, u"k=1"_s);

    ZlvConsoleCapture console;
    EXPECT_TRUE(get(relayed(service.origin() + u"/hls/a.mpd"_s)).startsWith("HTTP/1.1 415 "));
    EXPECT_TRUE(console.contains(u"media relay: refused a DASH or Smooth Streaming manifest"_s));
}

TEST_F(ZlvVlcRelayTest, APlaylistAskedByRangeIsSentWholeWhenTheServerAnsweredAllOfIt) {
    ZlvSampleService service;
    ASSERT_TRUE(service.listen(0));
    ZlvMediaTestSupport::serveHlsStream(service, u"sd"_s);
    const QString path = u"/hls/sd/list.m3u8"_s;
    const QUrl relay = relayed(service.origin() + path);
    struct Case {
        QByteArray range;
        QByteArray status;
    };
    // The Range header goes to the server as sent in each row. When the part that comes back is
    // the complete file, the relay rewrites it and answers 200, since byte positions of the
    // original no longer fit the new text. With "bytes=10-" the first ten bytes are missing, hence
    // the 502.
    const Case cases[] = {
        {{}, "HTTP/1.1 200 "},
        // libVLC's first request; the server answers 206 with the whole file.
        {"bytes=0-", "HTTP/1.1 200 "},
        {"bytes=0-99999", "HTTP/1.1 200 "},
        // Part of a playlist cannot be rewritten.
        {"bytes=10-", "HTTP/1.1 502 "},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.range.toStdString());
        service.clearRequests();
        const QByteArray answer = get(relay, c.range.isEmpty() ? QByteArray() : "Range: " + c.range + "\r\n");
        EXPECT_TRUE(answer.startsWith(c.status)) << answer.left(200).toStdString();
        ASSERT_EQ(service.requests(path).size(), 1);
        EXPECT_EQ(service.requests(path).first().header(u"Range"_s).toLatin1(), c.range);
        if (c.status == "HTTP/1.1 200 ") {
            const QList<QUrl> entries = entriesOf(bodyOf(answer));
            // Asking the session again for the same address gives the same port and secret, so
            // whole addresses can be compared here.
            EXPECT_EQ(entries, (QList<QUrl>{relayed(service.origin() + u"/hls/sd/seg0.ts"_s),
                                            relayed(service.origin() + u"/hls/sd/seg1.ts"_s)}));
        }
    }
}

TEST_F(ZlvVlcRelayTest, ThePlaylistsOfAnHttpsAddressNameOnlyHttpsEntries) {
    ZlvSampleService secure;
    ASSERT_TRUE(secure.listen(0));
    ZlvPlainHttpServer plain;
    const QByteArray http = plain.origin();
    const QByteArray https = secure.origin().toUtf8();
    const QByteArray media = "#EXTM3U\n#EXT-X-TARGETDURATION:1\n";
    const QByteArray end = "#EXT-X-ENDLIST\n";
    const QByteArray master = "#EXTM3U\n";
    // Ends with the address on the line after its tag, because a variant consists of both lines
    // and has to be dropped as a pair.
    const auto variant = [](const QByteArray &attributes, const QByteArray &address) -> QByteArray {
        return "#EXT-X-STREAM-INF:BANDWIDTH=1000" + attributes + '\n' + address + '\n';
    };
    const auto audio = [](const QByteArray &group, const QByteArray &address) -> QByteArray {
        // The quoted name contains a comma, so a parser that splits the attributes at every comma
        // would go wrong here.
        return "#EXT-X-MEDIA:TYPE=AUDIO,GROUP-ID=\"" + group + "\",NAME=\"x, y\",URI=\"" + address + "\"\n";
    };
    struct Case {
        const char *name;
        QByteArray playlist;
        QByteArrayList entries; // what the passed playlist names; none for a 502
        bool overHttp = false;
    };
    // Group "a" loses its rendition, and with it goes the variant that refers to the group,
    // although that variant's own address is https; group "b" survives whole. When no variant is
    // left the master is refused instead of being sent empty.
    const Case cases[] = {
        {"key over http",
         media + "#EXT-X-KEY:METHOD=AES-128,URI=\"" + http + "/key.bin\"\n#EXTINF:1,\na.ts\n" + end,
         {}},
        {"map over http", media + "#EXT-X-MAP:URI=\"" + http + "/init.mp4\"\n#EXTINF:1,\na.mp4\n" + end, {}},
        {"every segment over http",
         media + "#EXTINF:1,\n" + http + "/a.ts\n#EXTINF:1,\n" + http + "/b.ts\n" + end,
         {}},
        {"some segments over http",
         media + "#EXTINF:1,\n" + http + "/a.ts\n#EXTINF:1,\n" + https + "/b.ts\n#EXTINF:1,\nc.ts\n" + end,
         {}},
        {"every entry over https",
         media + "#EXT-X-KEY:METHOD=AES-128,URI=\"/key.bin\"\n#EXTINF:1,\na.ts\n" + end,
         {https + "/key.bin", https + "/hls/a.ts"}},
        {"one variant of two over http",
         master + variant({}, http + "/low.m3u8") + variant({}, "high.m3u8"),
         {https + "/hls/high.m3u8"}},
        {"an audio group over http",
         master + audio("a", http + "/a.m3u8") + audio("b", "/b.m3u8") +
             variant(",AUDIO=\"a\"", "with-a.m3u8") + variant(",AUDIO=\"b\"", "with-b.m3u8"),
         {https + "/b.m3u8", https + "/hls/with-b.m3u8"}},
        {"every variant over http",
         master + variant({}, http + "/low.m3u8") + variant({}, http + "/high.m3u8"),
         {}},
        // Fetched in the clear, a playlist may name either.
        {"fetched over http",
         media + "#EXT-X-KEY:METHOD=AES-128,URI=\"" + http + "/key.bin\"\n#EXTINF:1,\n" + https +
             "/a.ts\n#EXTINF:1,\nb.ts\n" + end,
         {http + "/key.bin", https + "/a.ts", http + "/hls/b.ts"},
         true},
    };
    int served = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The counter gives each case its own path, from /hls/1.m3u8 on, so a route added earlier
        // cannot answer for a later case. The common folder is why a.ts is expected as /hls/a.ts.
        const QByteArray path = "/hls/" + QByteArray::number(++served) + ".m3u8";
        QString address;
        if (c.overHttp) {
            plain.answer(
                path, "HTTP/1.1 200 OK\r\nContent-Type: application/vnd.apple.mpegurl\r\nContent-Length: " +
                          QByteArray::number(c.playlist.size()) + "\r\nConnection: close\r\n\r\n" +
                          c.playlist);
            address = QString::fromUtf8(http + path);
        } else {
            servePlaylist(secure, QString::fromUtf8(path), c.playlist);
            address = QString::fromUtf8(https + path);
        }
        plain.clearRequests();
        ZlvConsoleCapture console;
        const QByteArray answer = get(relayed(address));
        if (c.entries.isEmpty()) {
            EXPECT_TRUE(answer.startsWith("HTTP/1.1 502 ")) << answer.left(200).toStdString();
            // Checks just the start of the message, which fits a refused media playlist as well as
            // a master left without variants.
            EXPECT_TRUE(console.contains(u"media relay: refused a"_s));
        } else {
            ASSERT_TRUE(answer.startsWith("HTTP/1.1 200 ")) << answer.left(200).toStdString();
            QStringList expected;
            for (const QByteArray &entry : c.entries)
                expected.append(QString::fromUtf8(entry));
            EXPECT_EQ(originalsOf(answer).join(u' ').toStdString(), expected.join(u' ').toStdString());
            // No variant tag is left without its address.
            const QByteArrayList lines = bodyOf(answer).split('\n');
            // Looks at the raw lines, since comparing addresses alone would miss a tag left behind
            // by a dropped variant. Such a tag would make a player take the next line for its
            // address.
            for (qsizetype i = 0; i < lines.size(); ++i) {
                if (lines[i].startsWith("#EXT-X-STREAM-INF")) {
                    EXPECT_TRUE(i + 1 < lines.size() && lines[i + 1].startsWith("http://127.0.0.1:")) << i;
                }
            }
        }
        // A master loses what it names in the clear, a media playlist is refused whole.
        const bool isMaster = c.playlist.contains("#EXT-X-STREAM-INF");
        // Holds in both directions: a master that names an http address must report the loss, and
        // no other case may. The master with nothing left reports this in addition to its refusal.
        EXPECT_EQ(console.contains(u"media relay: left out a playlist entry with the scheme \"http\""_s),
                  isMaster && c.playlist.contains(http));
        EXPECT_EQ(console.contains(
                      u"media relay: refused a media playlist naming an entry with the scheme \"http\""_s),
                  !isMaster && !c.overHttp && c.entries.isEmpty());
    }
}

TEST_F(ZlvVlcRelayTest, ARequestHeadMustArriveWithinAFixedTimeOfTheAccept) {
    ZlvSampleService service;
    ASSERT_TRUE(service.listen(0));
    const QString path = u"/media/sample-ld.mp4"_s;
    // Set before the address is made and the sockets connect, so that it applies to all three of
    // them.
    ZlvVlcRelay::setHeadDeadlineForTesting(std::chrono::milliseconds(300));
    const QUrl relay = relayedHeld(service, path);
    ASSERT_FALSE(relay.isEmpty());
    QTcpSocket silent;
    QTcpSocket trickling;
    QTcpSocket prompt;
    for (QTcpSocket *socket : {&silent, &trickling, &prompt}) {
        socket->connectToHost(relay.host(), static_cast<quint16>(relay.port()));
        ASSERT_TRUE(socket->waitForConnected(kWaitMs));
    }
    // A head that is never done, a byte at a time, each one before the last could time out.
    trickling.write("GET " + targetOf(relay) + " HTTP/1.1\r\nX-Slow: ");
    QTimer trickle;
    // A byte every 20 ms would keep resetting a timer that restarts on activity. Only a limit
    // counted from the accept, 300 ms here, can end this connection.
    QObject::connect(&trickle, &QTimer::timeout, &trickling, [&trickling] { trickling.write("a"); });
    trickle.start(20);
    // A whole head at once, whose answer the server keeps back past the deadline.
    prompt.write("GET " + targetOf(relay) + " HTTP/1.1\r\n" + hostHeader(relay) + "\r\n");

    // The closing of the two unfinished connections also serves as the clock: it shows that the
    // deadline has passed before the third one is looked at.
    ZLV_WAIT_FOR(silent.state() == QAbstractSocket::UnconnectedState, kWaitMs);
    ZLV_WAIT_FOR(trickling.state() == QAbstractSocket::UnconnectedState, kWaitMs);
    trickle.stop();
    // One held request means the relay read the complete head and passed it on, so from here the
    // head deadline no longer concerns this socket.
    ZLV_WAIT_FOR(service.heldCount(path) == 1, kWaitMs);
    EXPECT_EQ(prompt.state(), QAbstractSocket::ConnectedState);
    ASSERT_TRUE(service.releaseHeld(path));
    QByteArray answer;
    // The comma expression collects bytes on every poll and then tests the state; the read after
    // the wait picks up what came with the close.
    ZLV_WAIT_FOR((answer += prompt.readAll(), prompt.state() == QAbstractSocket::UnconnectedState), kWaitMs);
    answer += prompt.readAll();
    EXPECT_TRUE(answer.startsWith("HTTP/1.1 200 ")) << answer.left(200).toStdString();
    EXPECT_EQ(service.requests(path).size(), 1);
}

TEST_F(ZlvVlcRelayTest, StrangersWaitingForAHeadMakeRoomAndOnlyThePlayersRequestsCountTowardTheCap) {
    // Only the caps close anything here, not the deadline of request heads.
    ZlvVlcRelay::setHeadDeadlineForTesting(std::chrono::minutes(1));
    ZlvSampleService service;
    ASSERT_TRUE(service.listen(0));
    const QString path = u"/media/sample-ld.mp4"_s;
    const QUrl relay = relayedHeld(service, path);
    ASSERT_FALSE(relay.isEmpty());
    // An ASSERT inside this lambda leaves just the lambda, so a failed connection records a
    // failure without ending the test itself.
    const auto connectTo = [&relay](std::vector<std::unique_ptr<QTcpSocket>> &sockets, int count) {
        for (int i = 0; i < count; ++i) {
            // QTcpSocket can be neither copied nor moved, so the growing vector holds pointers and
            // the order of connecting stays the order of the indexes.
            sockets.push_back(std::make_unique<QTcpSocket>());
            sockets.back()->connectToHost(relay.host(), static_cast<quint16>(relay.port()));
            ASSERT_TRUE(sockets.back()->waitForConnected(kWaitMs));
        }
    };
    const auto closed = [](const std::vector<std::unique_ptr<QTcpSocket>> &sockets, std::size_t from,
                           std::size_t to) {
        // Counts over the half-open range from "from" up to but not including "to", so (0, kPast)
        // and (kPast, size) together cover each socket once.
        return std::count_if(sockets.begin() + from, sockets.begin() + to, [](const auto &socket) {
            return socket->state() == QAbstractSocket::UnconnectedState;
        });
    };

    // Past the cap of those without a head, the oldest make room for newcomers.
    constexpr int kPast = 8;
    std::vector<std::unique_ptr<QTcpSocket>> strangers;
    // With a cap of N, N + 8 connections are opened. Indexes 0 to 7 are the oldest and must be
    // closed, while the N behind them stay open.
    connectTo(strangers, ZlvVlcRelay::kMaxWaitingConnectionsPerPort + kPast);
    ZLV_WAIT_FOR(closed(strangers, 0, kPast) == kPast, kWaitMs);
    EXPECT_EQ(closed(strangers, kPast, strangers.size()), 0);

    // The player's own requests: one past the cap is refused, however many strangers wait.
    std::vector<std::unique_ptr<QTcpSocket>> requests;
    // The service holds back its answers to this path, so no request finishes and frees a place;
    // the one above the cap has nowhere to go. The strangers still connected must not lower that
    // number.
    connectTo(requests, ZlvVlcRelay::kMaxConnectionsPerPort + 1);
    for (const auto &request : requests) {
        request->write("GET " + targetOf(relay) + " HTTP/1.1\r\n" + hostHeader(relay) + "\r\n");
        ASSERT_TRUE(request->waitForBytesWritten(kWaitMs));
    }
    // readAll() empties a socket, so what was read is kept here between polls; otherwise a 503
    // seen once would be gone at the next count.
    std::vector<QByteArray> answers(requests.size());
    const auto refused = [&] {
        for (std::size_t i = 0; i < requests.size(); ++i)
            answers[i] += requests[i]->readAll();
        return std::count_if(answers.begin(), answers.end(),
                             [](const QByteArray &answer) { return answer.startsWith("HTTP/1.1 503 "); });
    };
    ZLV_WAIT_FOR(refused() >= 1, kWaitMs);
    // Answered after every request above was read: a stranger's head is answered as ever.
    EXPECT_TRUE(ask(relay, "GET /x HTTP/1.1\r\n" + hostHeader(relay) + "\r\n").startsWith("HTTP/1.1 404 "));
    // The wait above ends at the first refusal; counting again after the extra request shows that
    // no second one followed.
    EXPECT_EQ(refused(), 1);
    EXPECT_EQ(closed(requests, 0, requests.size()), 1);
    // The others were taken and are being fetched.
    ZLV_WAIT_FOR(service.heldCount(path) >= 1, kWaitMs);
}

TEST_F(ZlvVlcRelayTest, IdleConnectionsAndTheConnectionsOfAClosedSessionEnd) {
    ZlvPlainHttpServer plain;
    const QUrl relay = relayed(QString::fromUtf8(plain.origin()) + u"/a.mp4"_s);
    ASSERT_FALSE(relay.isEmpty());
    // Sends a request line without the blank line that ends a head. The connection therefore
    // counts as open but gives the relay nothing to fetch, which is why the plain server must have
    // seen no request at the end.
    const auto connectPartly = [&relay](QTcpSocket &socket) {
        socket.connectToHost(relay.host(), static_cast<quint16>(relay.port()));
        ASSERT_TRUE(socket.waitForConnected(kWaitMs));
        socket.write("GET " + targetOf(relay) + " HTTP/1.1\r\n");
        ASSERT_TRUE(socket.waitForBytesWritten(kWaitMs));
    };

    // A request whose answer never comes.
    ZlvVlcRelay::setIdleTimeoutForTesting(std::chrono::milliseconds(200));
    {
        ZlvSampleService service;
        ASSERT_TRUE(service.listen(0));
        const QUrl waiting = relayedHeld(service, u"/media/held.mp4"_s);
        QTcpSocket idle;
        idle.connectToHost(waiting.host(), static_cast<quint16>(waiting.port()));
        ASSERT_TRUE(idle.waitForConnected(kWaitMs));
        idle.write("GET " + targetOf(waiting) + " HTTP/1.1\r\n" + hostHeader(waiting) + "\r\n");
        // Waiting for the held request first proves that the connection is idle because of the
        // server, not because its own head is incomplete.
        ZLV_WAIT_FOR(service.heldCount(u"/media/held.mp4"_s) == 1, kWaitMs);
        ZLV_WAIT_FOR(idle.state() == QAbstractSocket::UnconnectedState, kWaitMs);
    }
    // The count has to be back at zero, or the single connection expected further down could be a
    // leftover of this one.
    ZLV_WAIT_FOR(ZlvVlcRelay::connectionCountForTesting() == 0, kWaitMs);

    // Closing the session ends its connections at once and the port stops listening.
    ZlvVlcRelay::setIdleTimeoutForTesting(std::nullopt);
    QTcpSocket open;
    connectPartly(open);
    // Connecting succeeds for the client before the relay has accepted, so the test waits until
    // the relay counts the connection; otherwise there might be nothing to close yet.
    ZLV_WAIT_FOR(ZlvVlcRelay::connectionCountForTesting() == 1, kWaitMs);
    ZlvVlcRelay::closeSession(m_session);
    // Checked without a wait, so closeSession() has to drop its connections before it returns. The
    // client learns of it a little later through its own socket events.
    EXPECT_EQ(ZlvVlcRelay::connectionCountForTesting(), 0);
    ZLV_WAIT_FOR(open.state() == QAbstractSocket::UnconnectedState, kWaitMs);
    QTcpSocket later;
    later.connectToHost(relay.host(), static_cast<quint16>(relay.port()));
    // The address is the old one with its port, and a refused connection shows that the listener
    // is gone as well as the connections.
    EXPECT_FALSE(later.waitForConnected(kWaitMs));
    EXPECT_TRUE(plain.requests().isEmpty());
}

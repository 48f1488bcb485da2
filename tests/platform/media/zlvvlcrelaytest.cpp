#include "platform/media/zlvvlcrelay.h"
#include "sample-service/lib/zlvsampleclips.h"
#include "sample-service/lib/zlvsampleservice.h"
#include "zlvmediatestsupport.h"

#include <QFile>
#include <QTcpSocket>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(ZlvVlcRelay, StandsForEachOriginWithOneLoopbackPort) {
    const QUrl address(u"https://cdn.example.com:8443/a%20b/c.mp4?auth_key=1-0-0-abc&x=%2F"_s);
    const QUrl relayed = ZlvVlcRelay::relayed(address);
    ASSERT_FALSE(relayed.isEmpty());
    EXPECT_EQ(relayed.scheme(), u"http"_s);
    EXPECT_EQ(relayed.host(), u"127.0.0.1"_s);
    EXPECT_EQ(relayed.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority),
              QByteArray("/a%20b/c.mp4?auth_key=1-0-0-abc&x=%2F"));
    EXPECT_EQ(ZlvVlcRelay::original(relayed), address);

    // Relative and root-relative references resolved against a relay address stay with the origin.
    EXPECT_EQ(ZlvVlcRelay::original(relayed.resolved(QUrl(u"../d.m3u8"_s))),
              QUrl(u"https://cdn.example.com:8443/d.m3u8"_s));
    EXPECT_EQ(ZlvVlcRelay::original(relayed.resolved(QUrl(u"/e.ts"_s))),
              QUrl(u"https://cdn.example.com:8443/e.ts"_s));

    const auto port = [](const QString &other) { return ZlvVlcRelay::relayed(QUrl(other)).port(); };
    EXPECT_EQ(port(u"https://CDN.example.com:8443/other"_s), relayed.port());
    EXPECT_NE(port(u"http://cdn.example.com:8443/a"_s), relayed.port());
    EXPECT_NE(port(u"https://cdn.example.com/a"_s), relayed.port());
    EXPECT_NE(port(u"https://img.example.com:8443/a"_s), relayed.port());
    // The scheme's own port is the same origin, written or not.
    EXPECT_EQ(port(u"https://cdn.example.com:443/a"_s), port(u"https://cdn.example.com/a"_s));
    EXPECT_EQ(ZlvVlcRelay::original(ZlvVlcRelay::relayed(QUrl(u"https://cdn.example.com:443"_s))),
              QUrl(u"https://cdn.example.com/"_s));

    for (const auto &refused :
         {u"file:///etc/passwd"_s, u"smb://server/a.mp4"_s, u"/etc/passwd"_s, u"https://"_s})
        EXPECT_TRUE(ZlvVlcRelay::relayed(QUrl(refused)).isEmpty()) << refused.toStdString();
    // Only the relay's own ports are relay addresses.
    EXPECT_TRUE(ZlvVlcRelay::original(address).isEmpty());
    EXPECT_TRUE(ZlvVlcRelay::original(QUrl(u"http://127.0.0.1:1/a.mp4"_s)).isEmpty());
    EXPECT_TRUE(ZlvVlcRelay::original(QUrl(u"http://localhost:%1/a.mp4"_s.arg(relayed.port()))).isEmpty());
}

namespace {

// One raw request to the relay, as libVLC's http access would send it; the whole answer.
QByteArray ask(const QUrl &relayed, const QByteArray &request) {
    QTcpSocket socket;
    socket.connectToHost(relayed.host(), static_cast<quint16>(relayed.port()));
    if (!socket.waitForConnected(kWaitMs))
        return {};
    socket.write(request);
    QByteArray answer;
    // The relay closes every connection after its answer.
    (void)QTest::qWaitFor(
        [&] {
            answer += socket.readAll();
            return socket.state() == QAbstractSocket::UnconnectedState;
        },
        kWaitMs);
    return answer + socket.readAll();
}

} // namespace

TEST(ZlvVlcRelay, PassesRangesOnAndAnswersOnlyRequestsNamingItself) {
    ZlvSampleService service;
    ASSERT_TRUE(service.listen(0));
    const QUrl relayed = ZlvVlcRelay::relayed(QUrl(service.origin() + u"/media/sample-ld.mp4"_s));
    ASSERT_FALSE(relayed.isEmpty());
    const QByteArray host = "Host: 127.0.0.1:" + QByteArray::number(relayed.port()) + "\r\n";
    QFile clip(ZlvSampleClips::defaultFolder() + u"/sample-ld.mp4"_s);
    ASSERT_TRUE(clip.open(QIODevice::ReadOnly));
    const QByteArray bytes = clip.readAll();

    // A seek: libVLC asks for the rest of the file from an offset.
    const QByteArray ranged =
        ask(relayed, "GET /media/sample-ld.mp4 HTTP/1.1\r\n" + host + "Range: bytes=100-\r\n\r\n");
    const qsizetype headEnd = ranged.indexOf("\r\n\r\n");
    ASSERT_GT(headEnd, 0) << ranged.left(200).toStdString();
    const QByteArray head = ranged.left(headEnd);
    EXPECT_TRUE(head.startsWith("HTTP/1.1 206 ")) << head.toStdString();
    EXPECT_TRUE(head.contains("Content-Range: bytes 100-")) << head.toStdString();
    EXPECT_EQ(ranged.mid(headEnd + 4), bytes.mid(100));
    ASSERT_FALSE(service.requests(u"/media/sample-ld.mp4"_s).isEmpty());
    EXPECT_EQ(service.requests(u"/media/sample-ld.mp4"_s).last().header(u"Range"_s), u"bytes=100-"_s);

    // Anything else is answered without a request to the server: another host name (a browser
    // page whose name resolves here), another method, a proxy request, garbage.
    service.clearRequests();
    struct Case {
        QByteArray request;
        QByteArray status;
    };
    const Case cases[] = {
        {"GET /media/sample-ld.mp4 HTTP/1.1\r\nHost: attacker.example\r\n\r\n", "HTTP/1.1 421 "},
        {"GET /media/sample-ld.mp4 HTTP/1.1\r\n\r\n", "HTTP/1.1 421 "},
        {"POST /media/sample-ld.mp4 HTTP/1.1\r\n" + host + "Content-Length: 0\r\n\r\n", "HTTP/1.1 405 "},
        {"GET https://127.0.0.1/x HTTP/1.1\r\n" + host + "\r\n", "HTTP/1.1 400 "},
        {"\x01\x02 garbage\r\n\r\n", "HTTP/1.1 400 "},
    };
    for (const auto &c : cases)
        EXPECT_TRUE(ask(relayed, c.request).startsWith(c.status)) << c.request.toStdString();
    EXPECT_TRUE(service.requests().isEmpty());
}

// What the pipeline puts on the wire: no header line that a value did not ask for, and no session
// token or signature outside the service's origin.
#include "platform/core/zlvjson.h"
#include "tests/network/zlvshelltestfixture.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;
using Json = ZlvJson;

namespace {
// A first-base route that answers the request's body back.
void addGuardEcho(ZlvSampleService &service, const QString &path) {
    service.addFirstBaseRoute(path, [](const ZlvSampleRequest &request) { return request.json; });
}

// A plain-http listener that keeps every byte it is sent.
class RecordingHttpServer final {
public:
    RecordingHttpServer() {
        m_server.listen(QHostAddress::LocalHost);
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                QObject::connect(socket, &QTcpSocket::readyRead, socket,
                                 [this, socket] { m_received += socket->readAll(); });
            }
        });
    }
    [[nodiscard]] QString origin() const {
        return u"http://127.0.0.1:"_s + QString::number(m_server.serverPort());
    }
    [[nodiscard]] const QByteArray &received() const { return m_received; }

private:
    QTcpServer m_server;
    QByteArray m_received;
};
} // namespace

class ZlvWireGuardTest : public ZlvShellTest {};

TEST_F(ZlvWireGuardTest, HeaderValuesWithControlCharactersNeverReachTheWire) {
    addGuardEcho(service(), u"/test/echo"_s);
    const QString values[] = {u"abc\r\nX-Injected: 1"_s,
                              u"abc\nX-Injected: 1"_s,
                              u"abc\rX-Injected: 1"_s,
                              u"abc\0def"_s,
                              u"a\tb"_s,
                              u"a\x7f"_s,
                              u"a\x01"_s};
    for (const QString &value : values) {
        SCOPED_TRACE(value.toStdString());
        service().clearRequests();
        // The session's setter is the raw one: the header stage is the last guard.
        ZLVUserInfoViewModel::shareInstance().setToken(value);
        ZLVRequestOptions options;
        options.headers = Json{{"X-Note", value.toStdString()}, {"X-Kept", "fine"}};
        ASSERT_TRUE(postAndWait(u"/test/echo"_s, Json{{"a", 1}}, options));

        const auto requests = service().requests(u"/test/echo"_s);
        ASSERT_EQ(requests.size(), 1);
        const ZlvSampleRequest &sent = requests.front();
        EXPECT_FALSE(sent.hasHeader(u"X-Injected"_s));
        EXPECT_FALSE(sent.hasHeader(u"token"_s));
        EXPECT_FALSE(sent.hasHeader(u"X-Note"_s));
        EXPECT_EQ(sent.header(u"X-Kept"_s), u"fine"_s);
        EXPECT_TRUE(sent.hasHeader(u"sign"_s));
        EXPECT_TRUE(sent.hasHeader(u"appversion"_s));
    }
    EXPECT_TRUE(m_console->contains(u"请求头含控制字符，未发送：token"_s));
    EXPECT_TRUE(m_console->contains(u"请求头含控制字符，未发送：X-Note"_s));
    for (const QString &line : m_console->lines())
        EXPECT_FALSE(line.contains(u"X-Injected"_s)) << line.toStdString();
}

TEST_F(ZlvWireGuardTest, RedirectsCarryTokenAndSignOnlyWithinTheOrigin) {
    ZLVUserInfoViewModel::shareInstance().setToken(ZlvSampleService::validToken());
    addGuardEcho(service(), u"/test/echo"_s);
    ZlvSampleService otherPort;
    ASSERT_TRUE(otherPort.listen());
    RecordingHttpServer plainHttp;
    const auto redirectTo = [this](const QString &path, const QString &location) {
        service().addPlainRoute(
            u"POST"_s, path,
            [location](const ZlvSampleRequest &request) {
                // 307 keeps method and body; the query goes along so the signature still holds.
                ZlvSampleReply reply = ZlvSampleReply::json(Json::object(), 307);
                reply.headers.append(
                    {QByteArrayLiteral("Location"), (location + u'?' + request.query).toUtf8()});
                return reply;
            },
            false, false);
    };

    // Within the origin the redirect is followed with every header.
    redirectTo(u"/test/here"_s, service().origin() + u"/test/echo"_s);
    const auto followed = postAndWait(u"/test/here"_s, Json{{"a", 1}});
    ASSERT_TRUE(followed);
    EXPECT_EQ(followed->data["body"], (Json{{"a", 1}}));
    const auto echoed = service().requests(u"/test/echo"_s);
    ASSERT_EQ(echoed.size(), 1);
    EXPECT_EQ(echoed.front().header(u"token"_s), ZlvSampleService::validToken());

    // Another port, or plain http: the request ends there and the other side hears nothing.
    redirectTo(u"/test/port"_s, otherPort.origin() + u"/test/echo"_s);
    redirectTo(u"/test/http"_s, plainHttp.origin() + u"/test/echo"_s);
    for (const QString &path : {u"/test/port"_s, u"/test/http"_s}) {
        SCOPED_TRACE(path.toStdString());
        m_overlay.errors.clear();
        EXPECT_FALSE(postAndWait(path, Json{{"a", 1}}));
        EXPECT_EQ(m_overlay.errors, QStringList{u"服务器繁忙"_s});
    }
    // Qt refuses such a redirect before it connects anywhere.
    EXPECT_TRUE(otherPort.requests().isEmpty());
    EXPECT_TRUE(plainHttp.received().isEmpty()) << plainHttp.received().toStdString();
}

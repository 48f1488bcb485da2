#include "platform/media/zlvvlcrelay.h"

#include "platform/core/zlvhttpaddress.h"
#include "platform/core/zlvtls.h"

#include <QCoreApplication>
#include <QDebug>
#include <QHash>
#include <QHostAddress>
#include <QMutex>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include <utility>

using namespace Qt::StringLiterals;

namespace {

// What the relay holds of an answer before it waits for libVLC to read: enough for smooth
// playback, little enough that a paused player does not pull in the whole video.
constexpr qint64 kBufferBytes = 512 * 1024;
constexpr qint64 kChunkBytes = 64 * 1024;
constexpr qsizetype kMaxRequestHead = 16 * 1024;
// libVLC's seeks depend on these; the rest of an answer's headers are of no use to it.
constexpr const char *kPassedHeaders[] = {"Content-Type", "Content-Length", "Content-Range", "Accept-Ranges"};

// scheme://[userinfo@]host[:port], the port left out when it is the scheme's own.
QByteArray originOf(const QUrl &address) {
    QUrl origin;
    const QString scheme = address.scheme().toLower();
    origin.setScheme(scheme);
    origin.setUserInfo(address.userInfo(QUrl::FullyEncoded));
    origin.setHost(address.host(QUrl::FullyEncoded));
    const int schemePort = scheme == u"https"_s ? 443 : 80;
    const int port = address.port(schemePort);
    origin.setPort(port == schemePort ? -1 : port);
    return origin.toEncoded();
}

// The path and query of an address, always starting with "/".
QByteArray pathAndQuery(const QUrl &address) {
    QByteArray rest = address.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority | QUrl::RemoveFragment);
    if (!rest.startsWith('/'))
        rest.prepend('/');
    return rest;
}

QByteArray relayOrigin(quint16 port) {
    return "http://127.0.0.1:" + QByteArray::number(port);
}

struct RelayState {
    QMutex mutex;
    QThread *thread = nullptr;
    // Lives on the relay's thread: the parent of its servers and network access manager.
    QObject *context = nullptr;
    QNetworkAccessManager *network = nullptr;
    QHash<QByteArray, quint16> ports;   // origin -> port
    QHash<quint16, QByteArray> origins; // port -> origin
    bool postRoutineAdded = false;
};

RelayState &state() {
    // Never destroyed: the post routine below ends the thread while QCoreApplication still exists.
    static auto *relay = new RelayState;
    return *relay;
}

quint16 listenOnRelayThread(const QByteArray &origin);

QUrl relayedOnRelayThread(const QUrl &address) {
    const quint16 port = listenOnRelayThread(originOf(address));
    if (port == 0)
        return {};
    return QUrl::fromEncoded(relayOrigin(port) + pathAndQuery(address));
}

// One request of libVLC's and the answer to it. Lives on the relay's thread, deleted with its
// connection.
class RelayExchange final : public QObject {
public:
    RelayExchange(QTcpSocket *socket, QByteArray origin, quint16 port, QObject *parent)
        : QObject(parent)
        , m_socket(socket)
        , m_origin(std::move(origin))
        , m_port(port) {
        m_socket->setParent(this);
        connect(m_socket, &QTcpSocket::readyRead, this, &RelayExchange::readHead);
        connect(m_socket, &QTcpSocket::bytesWritten, this, &RelayExchange::pump);
        connect(m_socket, &QTcpSocket::disconnected, this, &RelayExchange::end);
        connect(m_socket, &QTcpSocket::errorOccurred, this, &RelayExchange::end);
        readHead();
    }

private:
    void readHead() {
        if (m_reply || m_answered)
            return;
        m_head += m_socket->readAll();
        const qsizetype headEnd = m_head.indexOf("\r\n\r\n");
        if (headEnd < 0) {
            if (m_head.size() > kMaxRequestHead)
                answer(431, "Request Header Fields Too Large");
            return;
        }
        const QList<QByteArray> lines = m_head.left(headEnd).split('\n');
        const QList<QByteArray> requestLine = lines.first().trimmed().split(' ');
        if (requestLine.size() != 3 || !requestLine[1].startsWith('/') ||
            !requestLine[2].startsWith("HTTP/1.")) {
            answer(400, "Bad Request");
            return;
        }
        const QByteArray &method = requestLine[0];
        if (method != "GET" && method != "HEAD") {
            answer(405, "Method Not Allowed");
            return;
        }
        QNetworkRequest request(QUrl::fromEncoded(m_origin + requestLine[1]));
        bool hostMatches = false;
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const QByteArray line = lines[i].trimmed();
            const qsizetype colon = line.indexOf(':');
            if (colon <= 0)
                continue;
            const QByteArray name = line.left(colon).trimmed().toLower();
            const QByteArray value = line.mid(colon + 1).trimmed();
            if (name == "host")
                hostMatches = value == "127.0.0.1:" + QByteArray::number(m_port);
            else if (name == "range")
                request.setRawHeader("Range", value);
            else if (name == "user-agent")
                request.setRawHeader("User-Agent", value);
        }
        // Only libVLC talks to the relay: a page in a browser naming some other host that
        // resolves here is not answered.
        if (!hostMatches) {
            answer(421, "Misdirected Request");
            return;
        }
        if (!ZlvHttpAddress::isHttp(request.url())) {
            answer(400, "Bad Request");
            return;
        }
        // Redirects are checked here; content arrives as the server sent it, so that lengths and
        // ranges stay right.
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        request.setRawHeader("Accept-Encoding", "identity");
        QNetworkAccessManager *network = state().network;
        m_headOnly = method == "HEAD";
        QNetworkReply *reply = m_headOnly ? network->head(request) : network->get(request);
        reply->setParent(this);
        reply->setReadBufferSize(kBufferBytes);
        m_reply = reply;
        connect(reply, &QNetworkReply::metaDataChanged, this, &RelayExchange::passHeaders);
        connect(reply, &QNetworkReply::readyRead, this, &RelayExchange::pump);
        connect(reply, &QNetworkReply::finished, this, &RelayExchange::replyFinished);
    }

    void passHeaders() {
        if (m_answered || !m_reply)
            return;
        const QVariant status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        if (!status.isValid())
            return;
        const int code = status.toInt();
        const QByteArray location = m_reply->rawHeader("Location");
        if (code >= 300 && code < 400 && !location.isEmpty()) {
            passRedirect(code, location);
            return;
        }
        QByteArray reason = m_reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toByteArray();
        if (reason.isEmpty())
            reason = "Relayed";
        QByteArray head = "HTTP/1.1 " + QByteArray::number(code) + ' ' + reason + "\r\n";
        for (const char *name : kPassedHeaders) {
            if (m_reply->hasRawHeader(name))
                head += QByteArray(name) + ": " + m_reply->rawHeader(name) + "\r\n";
        }
        head += "Connection: close\r\n\r\n";
        m_socket->write(head);
        m_answered = true;
        pump();
    }

    void passRedirect(int code, const QByteArray &location) {
        const QUrl target = m_reply->url().resolved(QUrl::fromEncoded(location));
        const QUrl relayed = ZlvHttpAddress::isHttp(target) ? relayedOnRelayThread(target) : QUrl();
        if (relayed.isEmpty()) {
            // The scheme is enough to see why; the rest of a server's address may carry keys.
            qDebug().noquote()
                << u"media relay: refused a server redirect to an address with the scheme \"%1\"; only http and https are played"_s
                       .arg(target.scheme());
            answer(403, "Forbidden");
            return;
        }
        answer(code, "Redirect", "Location: " + relayed.toEncoded() + "\r\n");
    }

    void pump() {
        if (!m_answered || !m_reply)
            return;
        while (m_socket->bytesToWrite() < kBufferBytes && m_reply->bytesAvailable() > 0)
            m_socket->write(m_reply->read(kChunkBytes));
        if (m_reply->isFinished() && m_reply->bytesAvailable() == 0 && !m_closing) {
            m_closing = true;
            m_socket->disconnectFromHost();
        }
    }

    void replyFinished() {
        if (!m_answered)
            passHeaders();
        // No answer at all (no connection, a TLS failure): libVLC sees an error.
        if (!m_answered)
            answer(502, "Bad Gateway");
        else
            pump();
    }

    void answer(int code, const QByteArray &reason, const QByteArray &headers = {}) {
        m_answered = true;
        if (QNetworkReply *reply = m_reply.data()) {
            // Its finished() would close the connection before this answer is written.
            m_reply = nullptr;
            reply->disconnect(this);
            reply->abort();
            reply->deleteLater();
        }
        m_socket->write("HTTP/1.1 " + QByteArray::number(code) + ' ' + reason + "\r\n" + headers +
                        "Content-Length: 0\r\nConnection: close\r\n\r\n");
        m_closing = true;
        m_socket->disconnectFromHost();
    }

    void end() {
        if (m_ended)
            return;
        m_ended = true;
        if (QNetworkReply *reply = m_reply.data()) {
            reply->disconnect(this);
            reply->abort();
        }
        deleteLater();
    }

    QTcpSocket *m_socket;
    const QByteArray m_origin;
    const quint16 m_port;
    QByteArray m_head;
    QPointer<QNetworkReply> m_reply;
    bool m_headOnly = false;
    bool m_answered = false;
    bool m_closing = false;
    bool m_ended = false;
};

quint16 listenOnRelayThread(const QByteArray &origin) {
    auto &relay = state();
    {
        const QMutexLocker locker(&relay.mutex);
        if (const auto found = relay.ports.constFind(origin); found != relay.ports.cend())
            return *found;
    }
    if (!relay.network)
        relay.network = new QNetworkAccessManager(relay.context);
    auto *server = new QTcpServer(relay.context);
    if (!server->listen(QHostAddress::LocalHost, 0)) {
        qWarning().noquote() << u"media relay: could not listen on the loopback interface"_s;
        delete server;
        return 0;
    }
    const quint16 port = server->serverPort();
    QObject::connect(server, &QTcpServer::newConnection, server, [server, origin, port] {
        while (QTcpSocket *socket = server->nextPendingConnection())
            new RelayExchange(socket, origin, port, server);
    });
    const QMutexLocker locker(&relay.mutex);
    relay.ports.insert(origin, port);
    relay.origins.insert(port, origin);
    return port;
}

void stopRelay() {
    auto &relay = state();
    QThread *thread = nullptr;
    QObject *context = nullptr;
    {
        const QMutexLocker locker(&relay.mutex);
        thread = std::exchange(relay.thread, nullptr);
        context = std::exchange(relay.context, nullptr);
        relay.ports.clear();
        relay.origins.clear();
    }
    if (!thread)
        return;
    QMetaObject::invokeMethod(
        context,
        [context] {
            // Servers first: their exchanges own the network replies.
            const auto servers = context->findChildren<QTcpServer *>(Qt::FindDirectChildrenOnly);
            qDeleteAll(servers);
            delete state().network;
            state().network = nullptr;
        },
        Qt::BlockingQueuedConnection);
    thread->quit();
    thread->wait();
    delete context;
    delete thread;
}

} // namespace

QUrl ZlvVlcRelay::relayed(const QUrl &address) {
    if (!ZlvHttpAddress::isHttp(address))
        return {};
    auto &relay = state();
    const QByteArray origin = originOf(address);
    QObject *context = nullptr;
    quint16 port = 0;
    {
        const QMutexLocker locker(&relay.mutex);
        port = relay.ports.value(origin);
        if (port == 0 && !relay.thread) {
            ZlvTls::installTrustedCa();
            relay.thread = new QThread;
            relay.thread->setObjectName(u"media relay"_s);
            relay.context = new QObject;
            relay.context->moveToThread(relay.thread);
            relay.thread->start();
            if (!relay.postRoutineAdded && QCoreApplication::instance()) {
                qAddPostRoutine(stopRelay);
                relay.postRoutineAdded = true;
            }
        }
        context = relay.context;
    }
    if (port == 0) {
        if (QThread::currentThread() == context->thread())
            port = listenOnRelayThread(origin);
        else
            QMetaObject::invokeMethod(
                context, [&port, &origin] { port = listenOnRelayThread(origin); },
                Qt::BlockingQueuedConnection);
    }
    if (port == 0)
        return {};
    return QUrl::fromEncoded(relayOrigin(port) + pathAndQuery(address));
}

QUrl ZlvVlcRelay::original(const QUrl &address) {
    if (address.scheme() != u"http"_s || address.host() != u"127.0.0.1"_s || address.port() <= 0)
        return {};
    auto &relay = state();
    QByteArray origin;
    {
        const QMutexLocker locker(&relay.mutex);
        origin = relay.origins.value(static_cast<quint16>(address.port()));
    }
    if (origin.isEmpty())
        return {};
    return QUrl::fromEncoded(origin + pathAndQuery(address));
}

void ZlvVlcRelay::resetForTesting() {
    stopRelay();
}

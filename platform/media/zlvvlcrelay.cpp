#include "platform/media/zlvvlcrelay.h"

#include "platform/core/zlvhttpaddress.h"
#include "platform/core/zlvnocookiejar.h"
#include "platform/core/zlvtls.h"
#include "platform/media/zlvvlcplaylistrewriter.h"

#include <QCoreApplication>
#include <QDebug>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QMutex>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>

#include <array>
#include <atomic>
#include <memory>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// What the relay holds of an answer before it waits for libVLC to read: enough for smooth
// playback, little enough that a paused player does not pull in the whole video.
constexpr qint64 kBufferBytes = 512 * 1024;
constexpr qint64 kChunkBytes = 64 * 1024;
constexpr qsizetype kMaxRequestHead = 16 * 1024;
// A playlist is rewritten whole; a larger one is not a playlist anyone plays.
constexpr qint64 kMaxPlaylistBytes = 4 * 1024 * 1024;
// Enough of a body to tell a playlist or a manifest by its first bytes.
constexpr qint64 kSniffBytes = 1024;
// Origins one player may reach: a playlist naming thousands must not open thousands of ports.
constexpr qsizetype kMaxPortsPerSession = 32;
constexpr std::chrono::milliseconds kIdleTimeout{30000};
constexpr qsizetype kSecretBytes = 16;
constexpr QByteArrayView kSecretKey = "zlvrelay";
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

// A request target split into the target without the secret and the secret it carried.
struct Target {
    QByteArray rest;
    QByteArray secret;
};

Target splitSecret(const QByteArray &target) {
    const qsizetype question = target.indexOf('?');
    if (question < 0)
        return {target, {}};
    QList<QByteArray> pairs = target.mid(question + 1).split('&');
    QByteArray secret;
    for (qsizetype i = pairs.size() - 1; i >= 0; --i) {
        const QByteArray &pair = pairs[i];
        if (pair.size() > kSecretKey.size() && pair.startsWith(kSecretKey) &&
            pair[kSecretKey.size()] == '=') {
            secret = pair.mid(kSecretKey.size() + 1);
            pairs.removeAt(i);
            break;
        }
    }
    QByteArray rest = target.left(question);
    if (!pairs.isEmpty())
        rest += '?' + pairs.join('&');
    return {rest, secret};
}

bool sameSecret(const QByteArray &given, const QByteArray &expected) {
    if (given.size() != expected.size())
        return false;
    unsigned char difference = 0;
    for (qsizetype i = 0; i < given.size(); ++i)
        difference |= static_cast<unsigned char>(given[i] ^ expected[i]);
    return difference == 0;
}

QByteArray relayOrigin(quint16 port) {
    return "http://127.0.0.1:" + QByteArray::number(port);
}

struct PortEntry {
    ZlvVlcRelay::Session session = 0;
    QByteArray origin;
    // Lives on the relay's thread.
    QTcpServer *server = nullptr;
};

struct SessionEntry {
    QByteArray secret;
    QHash<QByteArray, quint16> ports; // origin -> port
};

struct RelayState {
    QMutex mutex;
    QThread *thread = nullptr;
    // Lives on the relay's thread: the parent of its servers and network access manager.
    QObject *context = nullptr;
    QNetworkAccessManager *network = nullptr;
    QHash<ZlvVlcRelay::Session, SessionEntry> sessions;
    QHash<quint16, PortEntry> ports;
    ZlvVlcRelay::Session lastSession = 0;
    bool postRoutineAdded = false;
    std::atomic<int> connections{0};
    std::atomic<qint64> idleMs{kIdleTimeout.count()};
    std::atomic<qint64> headMs{ZlvVlcRelay::kHeadDeadline.count()};
};

class RelayExchange;

// The open connections of one port, kept on the relay's thread.
struct PortLoad {
    // Those whose request head has not arrived yet, oldest first.
    QList<RelayExchange *> waiting;
    // Those whose request carried the session's secret.
    int admitted = 0;
    bool turnedAway = false;
    bool closedWaiting = false;
};

RelayState &state() {
    // Never destroyed: the post routine below ends the thread while QCoreApplication still exists.
    static auto *relay = new RelayState;
    return *relay;
}

quint16 listenOnRelayThread(ZlvVlcRelay::Session session, const QByteArray &origin);

// Whether "Content-Range: bytes 0-<size - 1>/<size>" says a partial answer of `size` bytes is the
// whole file, as static servers answer libVLC's "Range: bytes=0-".
bool coversWhole(const QByteArray &contentRange, qint64 size) {
    return size > 0 && contentRange.trimmed() ==
                           "bytes 0-" + QByteArray::number(size - 1) + '/' + QByteArray::number(size);
}

// One request of libVLC's and the answer to it. Lives on the relay's thread, deleted with its
// connection or with its port.
class RelayExchange final : public QObject {
public:
    RelayExchange(QTcpSocket *socket, ZlvVlcRelay::Session session, QByteArray secret, QByteArray origin,
                  quint16 port, std::shared_ptr<PortLoad> load, QObject *parent)
        : QObject(parent)
        , m_socket(socket)
        , m_session(session)
        , m_secret(std::move(secret))
        , m_origin(std::move(origin))
        , m_port(port)
        , m_load(std::move(load)) {
        ++state().connections;
        m_load->waiting.append(this);
        m_socket->setParent(this);
        // Fixed from the accept: bytes that trickle in do not move it. What has arrived by then
        // is read first, so that a busy relay thread does not end a head it has not read yet.
        m_headDeadline.setSingleShot(true);
        m_headDeadline.setInterval(std::chrono::milliseconds(state().headMs.load()));
        connect(&m_headDeadline, &QTimer::timeout, this, [this] {
            readArrived();
            if (!m_headDone)
                drop();
        });
        m_headDeadline.start();
        m_idle.setSingleShot(true);
        m_idle.setInterval(std::chrono::milliseconds(state().idleMs.load()));
        connect(&m_idle, &QTimer::timeout, this, &RelayExchange::drop);
        connect(m_socket, &QTcpSocket::readyRead, this, &RelayExchange::readHead);
        connect(m_socket, &QTcpSocket::bytesWritten, this, &RelayExchange::pump);
        connect(m_socket, &QTcpSocket::disconnected, this, &RelayExchange::end);
        connect(m_socket, &QTcpSocket::errorOccurred, this, &RelayExchange::end);
        readHead();
    }
    ~RelayExchange() override {
        --state().connections;
        leaveLoad();
    }

    [[nodiscard]] bool waitsForHead() const { return m_waiting; }

    // Reads what the system holds for the connection, which the event loop may not have read yet.
    void readArrived() {
        if (m_ended || m_headDone || m_answered)
            return;
        if (m_socket->state() == QAbstractSocket::ConnectedState)
            (void)m_socket->waitForReadyRead(0);
        readHead();
    }

    void drop() {
        m_socket->abort();
        end();
    }

private:
    void readHead() {
        if (m_ended)
            return;
        if (m_headDone || m_answered) {
            // libVLC sends nothing after its request; whatever else comes is dropped unread and
            // keeps nothing open.
            m_socket->skip(m_socket->bytesAvailable());
            return;
        }
        m_head += m_socket->readAll();
        const qsizetype headEnd = m_head.indexOf("\r\n\r\n");
        if (headEnd < 0) {
            if (m_head.size() > kMaxRequestHead)
                answer(431, "Request Header Fields Too Large");
            return;
        }
        // From here on only an answer that moves keeps the connection.
        m_headDone = true;
        leaveWaiting();
        m_headDeadline.stop();
        m_idle.start();
        const QList<QByteArray> lines = m_head.left(headEnd).split('\n');
        const QList<QByteArray> requestLine = lines.first().trimmed().split(' ');
        if (requestLine.size() != 3 || !requestLine[1].startsWith('/') ||
            !requestLine[2].startsWith("HTTP/1.")) {
            answer(400, "Bad Request");
            return;
        }
        // Without its player's secret a request learns nothing, not even that the port is ours.
        const Target target = splitSecret(requestLine[1]);
        if (!sameSecret(target.secret, m_secret)) {
            answer(404, "Not Found");
            return;
        }
        // Only the player's own connections count toward the port's cap.
        if (m_load->admitted >= ZlvVlcRelay::kMaxConnectionsPerPort) {
            if (!std::exchange(m_load->turnedAway, true))
                qDebug().noquote() << u"media relay: turned away requests past %1 on one port"_s.arg(
                    ZlvVlcRelay::kMaxConnectionsPerPort);
            answer(503, "Service Unavailable");
            return;
        }
        ++m_load->admitted;
        m_admitted = true;
        const QByteArray &method = requestLine[0];
        if (method != "GET" && method != "HEAD") {
            answer(405, "Method Not Allowed");
            return;
        }
        m_first = QUrl::fromEncoded(m_origin + target.rest);
        m_current = m_first;
        QNetworkRequest request(m_first);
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
        // Redirects are checked before they are followed; content arrives as the server sent it,
        // so that lengths and ranges stay right.
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                             QNetworkRequest::UserVerifiedRedirectPolicy);
        request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
        request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
        request.setRawHeader("Accept-Encoding", "identity");
        QNetworkAccessManager *network = state().network;
        m_headOnly = method == "HEAD";
        QNetworkReply *reply = m_headOnly ? network->head(request) : network->get(request);
        reply->setParent(this);
        reply->setReadBufferSize(kBufferBytes);
        m_reply = reply;
        connect(reply, &QNetworkReply::redirected, this, &RelayExchange::checkRedirect);
        connect(reply, &QNetworkReply::metaDataChanged, this, &RelayExchange::passHead);
        connect(reply, &QNetworkReply::readyRead, this, &RelayExchange::received);
        connect(reply, &QNetworkReply::finished, this, &RelayExchange::replyFinished);
    }

    // Followed only to https, or within the http origin first asked: never to another scheme,
    // never from https down to http.
    [[nodiscard]] bool mayFollow(const QUrl &target) const {
        if (!ZlvHttpAddress::isHttp(target))
            return false;
        if (target.scheme().compare(u"https"_s, Qt::CaseInsensitive) == 0)
            return true;
        return m_current.scheme().compare(u"http"_s, Qt::CaseInsensitive) == 0 &&
               originOf(target) == originOf(m_first);
    }

    void checkRedirect(const QUrl &target) {
        if (mayFollow(target)) {
            m_current = target;
            m_reply->redirectAllowed();
            return;
        }
        refuseRedirect(target);
    }

    void refuseRedirect(const QUrl &target) {
        // The scheme is enough to see why; the rest of a server's address may carry keys.
        qDebug().noquote() << u"media relay: refused a server redirect to an address with the scheme \"%1\"; "
                              u"only https, or the origin first asked, is followed"_s.arg(target.scheme());
        answer(403, "Forbidden");
    }

    void received() {
        m_idle.start();
        if (m_answered)
            pump();
        else
            passHead();
    }

    [[nodiscard]] int status() const {
        const QVariant status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        return status.isValid() ? status.toInt() : 0;
    }

    // The answer's head goes out once its kind is clear: a playlist is sent rewritten and whole,
    // a manifest is refused, anything else is streamed as it arrives.
    void passHead() {
        if (m_answered || !m_reply)
            return;
        const int code = status();
        // A redirect is followed or refused; it is never passed on.
        if (code == 0 || (code >= 300 && code < 400))
            return;
        const QByteArray type = m_reply->rawHeader("Content-Type");
        const QUrl address = m_reply->url();
        const bool finished = m_reply->isFinished();
        if (code >= 200 && code < 300 && !m_headOnly) {
            if (!finished && m_reply->bytesAvailable() < kSniffBytes)
                return;
            const QByteArray start = m_reply->peek(kSniffBytes);
            if (ZlvVlcPlaylistRewriter::isTemplatedManifest(type, address, start)) {
                qDebug().noquote()
                    << u"media relay: refused a DASH or Smooth Streaming manifest; its addresses "
                       u"cannot be kept on the relay"_s;
                answer(415, "Unsupported Media Type");
                return;
            }
            if (ZlvVlcPlaylistRewriter::isPlaylist(type, address, start)) {
                passPlaylist(code);
                return;
            }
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

    // Waits for the whole playlist, then sends it with every address in it on the relay.
    void passPlaylist(int code) {
        if (m_reply->bytesAvailable() > kMaxPlaylistBytes) {
            answer(502, "Bad Gateway");
            return;
        }
        if (!m_reply->isFinished()) {
            m_reply->setReadBufferSize(kMaxPlaylistBytes + 1);
            return;
        }
        const QByteArray playlist = m_reply->readAll();
        // Part of a playlist cannot be rewritten; the whole of it asked by range can.
        const bool whole =
            code == 200 || (code == 206 && coversWhole(m_reply->rawHeader("Content-Range"), playlist.size()));
        if (!whole || m_reply->error() != QNetworkReply::NoError) {
            answer(502, "Bad Gateway");
            return;
        }
        const ZlvVlcRelay::Session session = m_session;
        // What a playlist fetched over https names is fetched over https too, as its redirects are:
        // an entry in the clear could be read or changed on the way. The address the playlist
        // finally came from is the one that counts.
        const bool secure = m_reply->url().scheme().compare(u"https"_s, Qt::CaseInsensitive) == 0;
        const std::optional<QByteArray> rewritten =
            ZlvVlcPlaylistRewriter::rewrite(playlist, m_reply->url(), [session, secure](const QUrl &target) {
                if (secure && target.scheme().compare(u"https"_s, Qt::CaseInsensitive) != 0)
                    return QUrl();
                return ZlvVlcRelay::relayed(session, target);
            });
        if (!rewritten) {
            answer(502, "Bad Gateway");
            return;
        }
        const QByteArray &body = *rewritten;
        QByteArray type = m_reply->rawHeader("Content-Type");
        if (type.isEmpty())
            type = "application/vnd.apple.mpegurl";
        m_answered = true;
        m_socket->write("HTTP/1.1 200 OK\r\nContent-Type: " + type + "\r\nContent-Length: " +
                        QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n");
        m_socket->write(body);
        m_closing = true;
        m_socket->disconnectFromHost();
    }

    void pump() {
        if (!m_answered || !m_reply)
            return;
        m_idle.start();
        while (m_socket->bytesToWrite() < kBufferBytes && m_reply->bytesAvailable() > 0)
            m_socket->write(m_reply->read(kChunkBytes));
        if (m_reply->isFinished() && m_reply->bytesAvailable() == 0 && !m_closing) {
            m_closing = true;
            m_socket->disconnectFromHost();
        }
    }

    void replyFinished() {
        // A redirect Qt would not follow itself (to another scheme) ends here unasked.
        const int code = status();
        if (!m_answered && code >= 300 && code < 400) {
            if (m_reply->hasRawHeader("Location")) {
                const QUrl target =
                    m_reply->url().resolved(QUrl::fromEncoded(m_reply->rawHeader("Location")));
                if (!mayFollow(target)) {
                    refuseRedirect(target);
                    return;
                }
            }
            // A redirect followed to where no answer came (TLS refused, host down), or one without
            // a target: libVLC would be left with a redirect it cannot follow.
            answer(502, "Bad Gateway");
            return;
        }
        if (!m_answered)
            passHead();
        // No answer at all (no connection, a TLS failure, too many redirects): libVLC sees an error.
        if (!m_answered)
            answer(502, "Bad Gateway");
        else
            pump();
    }

    void answer(int code, const QByteArray &reason) {
        m_answered = true;
        if (QNetworkReply *reply = m_reply.data()) {
            // Its finished() would close the connection before this answer is written.
            m_reply = nullptr;
            reply->disconnect(this);
            reply->abort();
            reply->deleteLater();
        }
        m_socket->write("HTTP/1.1 " + QByteArray::number(code) + ' ' + reason +
                        "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        m_closing = true;
        m_socket->disconnectFromHost();
    }

    void end() {
        if (m_ended)
            return;
        m_ended = true;
        leaveLoad();
        m_headDeadline.stop();
        m_idle.stop();
        if (QNetworkReply *reply = m_reply.data()) {
            reply->disconnect(this);
            reply->abort();
        }
        deleteLater();
    }

    void leaveWaiting() {
        if (std::exchange(m_waiting, false))
            m_load->waiting.removeOne(this);
    }

    void leaveLoad() {
        leaveWaiting();
        if (std::exchange(m_admitted, false))
            --m_load->admitted;
    }

    QTcpSocket *m_socket;
    const ZlvVlcRelay::Session m_session;
    const QByteArray m_secret;
    const QByteArray m_origin;
    const quint16 m_port;
    const std::shared_ptr<PortLoad> m_load;
    QTimer m_headDeadline;
    QTimer m_idle;
    QByteArray m_head;
    QUrl m_first;
    // Where the redirects followed so far have led.
    QUrl m_current;
    QPointer<QNetworkReply> m_reply;
    bool m_waiting = true;
    bool m_admitted = false;
    bool m_headDone = false;
    bool m_headOnly = false;
    bool m_answered = false;
    bool m_closing = false;
    bool m_ended = false;
};

// Room for one more connection on a port. libVLC sends its request head as soon as it is
// connected, so those still waiting for theirs at the cap are another process's: the oldest is
// closed, unless its head has arrived meanwhile. A newcomer is never turned away, so that no
// number of idle connections keeps the player's next one out.
void makeRoom(PortLoad &load) {
    while (load.waiting.size() >= ZlvVlcRelay::kMaxWaitingConnectionsPerPort) {
        RelayExchange *oldest = load.waiting.first();
        oldest->readArrived();
        if (oldest->waitsForHead()) {
            if (!std::exchange(load.closedWaiting, true))
                qDebug().noquote()
                    << u"media relay: closed the oldest of %1 connections without a request on one port"_s
                           .arg(ZlvVlcRelay::kMaxWaitingConnectionsPerPort);
            oldest->drop();
        }
    }
}

quint16 listenOnRelayThread(ZlvVlcRelay::Session session, const QByteArray &origin) {
    auto &relay = state();
    QByteArray secret;
    {
        const QMutexLocker locker(&relay.mutex);
        const auto found = relay.sessions.constFind(session);
        if (found == relay.sessions.cend())
            return 0;
        if (const quint16 port = found->ports.value(origin))
            return port;
        if (found->ports.size() >= kMaxPortsPerSession)
            return 0;
        secret = found->secret;
    }
    if (!relay.network) {
        relay.network = new QNetworkAccessManager(relay.context);
        relay.network->setCookieJar(new ZlvNoCookieJar);
    }
    auto *server = new QTcpServer(relay.context);
    // Connections the relay has not accepted yet wait in the system's queue; one that finds it full
    // looks connected to its own side and is never accepted, so a burst of another process's
    // connections would leave the player's next one hanging.
    server->setListenBacklogSize(ZlvVlcRelay::kListenBacklog);
    if (!server->listen(QHostAddress::LocalHost, 0)) {
        qWarning().noquote() << u"media relay: could not listen on the loopback interface"_s;
        delete server;
        return 0;
    }
    const quint16 port = server->serverPort();
    auto load = std::make_shared<PortLoad>();
    QObject::connect(server, &QTcpServer::newConnection, server,
                     [server, session, secret, origin, port, load] {
                         while (QTcpSocket *socket = server->nextPendingConnection()) {
                             makeRoom(*load);
                             new RelayExchange(socket, session, secret, origin, port, load, server);
                         }
                     });
    const QMutexLocker locker(&relay.mutex);
    const auto found = relay.sessions.find(session);
    if (found == relay.sessions.end()) {
        delete server;
        return 0;
    }
    found->ports.insert(origin, port);
    relay.ports.insert(port, PortEntry{session, origin, server});
    return port;
}

// Runs `work` on the relay's thread and waits for it.
template <typename Fn> void onRelayThread(QObject *context, Fn &&work) {
    if (QThread::currentThread() == context->thread())
        work();
    else
        QMetaObject::invokeMethod(context, std::forward<Fn>(work), Qt::BlockingQueuedConnection);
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
        for (auto &session : relay.sessions)
            session.ports.clear();
    }
    if (!thread)
        return;
    onRelayThread(context, [context] {
        // Servers first: their exchanges own the network replies.
        const auto servers = context->findChildren<QTcpServer *>(Qt::FindDirectChildrenOnly);
        qDeleteAll(servers);
        delete state().network;
        state().network = nullptr;
    });
    thread->quit();
    thread->wait();
    delete context;
    delete thread;
}

} // namespace

ZlvVlcRelay::Session ZlvVlcRelay::openSession() {
    std::array<quint32, kSecretBytes / sizeof(quint32)> words{};
    QRandomGenerator::system()->generate(words.begin(), words.end());
    const QByteArray secret = QByteArray(reinterpret_cast<const char *>(words.data()), kSecretBytes).toHex();
    auto &relay = state();
    const QMutexLocker locker(&relay.mutex);
    const Session session = ++relay.lastSession;
    relay.sessions.insert(session, SessionEntry{secret, {}});
    return session;
}

void ZlvVlcRelay::closeSession(Session session) {
    auto &relay = state();
    QList<QTcpServer *> servers;
    QObject *context = nullptr;
    {
        const QMutexLocker locker(&relay.mutex);
        const SessionEntry entry = relay.sessions.take(session);
        for (const quint16 port : entry.ports)
            servers.append(relay.ports.take(port).server);
        context = relay.context;
    }
    if (!context || servers.isEmpty())
        return;
    // Deleting a server deletes its exchanges, and with them their connections and replies.
    onRelayThread(context, [servers] { qDeleteAll(servers); });
}

QUrl ZlvVlcRelay::relayed(Session session, const QUrl &address) {
    if (!ZlvHttpAddress::isHttp(address))
        return {};
    auto &relay = state();
    const QByteArray origin = originOf(address);
    QObject *context = nullptr;
    quint16 port = 0;
    QByteArray secret;
    {
        const QMutexLocker locker(&relay.mutex);
        const auto found = relay.sessions.constFind(session);
        if (found == relay.sessions.cend())
            return {};
        secret = found->secret;
        port = found->ports.value(origin);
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
    if (port == 0)
        onRelayThread(context, [&port, session, &origin] { port = listenOnRelayThread(session, origin); });
    if (port == 0)
        return {};
    const QByteArray rest = pathAndQuery(address);
    const char joiner = rest.contains('?') ? '&' : '?';
    return QUrl::fromEncoded(relayOrigin(port) + rest + joiner + kSecretKey.toByteArray() + '=' + secret);
}

QUrl ZlvVlcRelay::original(const QUrl &address) {
    if (address.scheme() != u"http"_s || address.host() != u"127.0.0.1"_s || address.port() <= 0)
        return {};
    auto &relay = state();
    QByteArray origin;
    {
        const QMutexLocker locker(&relay.mutex);
        origin = relay.ports.value(static_cast<quint16>(address.port())).origin;
    }
    if (origin.isEmpty())
        return {};
    return QUrl::fromEncoded(origin + splitSecret(pathAndQuery(address)).rest);
}

int ZlvVlcRelay::connectionCountForTesting() {
    return state().connections.load();
}

void ZlvVlcRelay::setIdleTimeoutForTesting(std::optional<std::chrono::milliseconds> timeout) {
    state().idleMs = timeout.value_or(kIdleTimeout).count();
}

void ZlvVlcRelay::setHeadDeadlineForTesting(std::optional<std::chrono::milliseconds> deadline) {
    state().headMs = deadline.value_or(kHeadDeadline).count();
}

void ZlvVlcRelay::resetForTesting() {
    stopRelay();
}

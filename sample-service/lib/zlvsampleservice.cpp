/*
 * Answers HTTPS requests on the loopback address from a table of routes keyed by method and path.
 * The constructor fills the table; listen() then loads the certificate, opens the port and reads
 * the starting state. handle() converts, logs and announces a request, and a fault set on its path
 * may replace, delay or hold the answer. Otherwise answer() finds the route, checks sign and token
 * and runs the handler. The reply becomes raw HTTP bytes at once, even when it is sent later.
 */
#include "sample-service/lib/zlvsampleservice.h"

#include "platform/core/zlvinstalllayout.h"
#include "platform/services/zlvjsontext.h"
#include "sample-service/lib/zlvsampleaccountroutes.h"
#include "sample-service/lib/zlvsampleartroutes.h"
#include "sample-service/lib/zlvsamplebrowseroutes.h"
#include "sample-service/lib/zlvsampleclips.h"
#include "sample-service/lib/zlvsamplecookieroutes.h"
#include "sample-service/lib/zlvsampledata.h"
#include "sample-service/lib/zlvsamplehttpserver.h"
#include "sample-service/lib/zlvsamplemallroutes.h"
#include "sample-service/lib/zlvsamplemedalroutes.h"
#include "sample-service/lib/zlvsamplemineroutes.h"
#include "sample-service/lib/zlvsamplepictures.h"
#include "sample-service/lib/zlvsamplesectionroutes.h"
#include "sample-service/lib/zlvsamplesigncheck.h"
#include "sample-service/lib/zlvsamplevideoroutes.h"

#include "zlvconfig.h"

#include <QFile>
#include <QHttpServerRequest>
#include <QPointer>
#include <QRandomGenerator>
#include <QSslCertificate>
#include <QSslKey>
#include <QTcpSocket>
#include <QTimer>
#include <QtDebug>

#include <algorithm>

namespace {
// A transparent 1x1 GIF, the report pixel's answer.
const unsigned char kPixel[] = {0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x01, 0x00, 0x01, 0x00, 0x80,
                                0x00, 0x00, 0x00, 0x00, 0x00, 0xff, 0xff, 0xff, 0x21, 0xf9, 0x04,
                                0x01, 0x00, 0x00, 0x00, 0x00, 0x2c, 0x00, 0x00, 0x00, 0x00, 0x01,
                                0x00, 0x01, 0x00, 0x00, 0x02, 0x02, 0x44, 0x01, 0x00, 0x3b};

// A method outside this list becomes "UNKNOWN", which matches no route registered under a real
// verb, so answer() gives 404.
QString methodName(QHttpServerRequest::Method method) {
    using M = QHttpServerRequest::Method;
    switch (method) {
    case M::Get:
        return QStringLiteral("GET");
    case M::Put:
        return QStringLiteral("PUT");
    case M::Delete:
        return QStringLiteral("DELETE");
    case M::Post:
        return QStringLiteral("POST");
    case M::Head:
        return QStringLiteral("HEAD");
    case M::Options:
        return QStringLiteral("OPTIONS");
    case M::Patch:
        return QStringLiteral("PATCH");
    default:
        return QStringLiteral("UNKNOWN");
    }
}

// Codes not listed still get a phrase: 204 gives "OK" and 418 gives "Error".
QByteArray reasonPhrase(int status) {
    switch (status) {
    case 200:
        return "OK";
    case 206:
        return "Partial Content";
    case 400:
        return "Bad Request";
    case 401:
        return "Unauthorized";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 416:
        return "Range Not Satisfiable";
    case 500:
        return "Internal Server Error";
    case 502:
        return "Bad Gateway";
    case 503:
        return "Service Unavailable";
    default:
        return status < 400 ? "OK" : "Error";
    }
}

// Makes the whole HTTP/1.1 message, because handle() writes straight to the socket and nothing
// adds a status line or headers later.
QByteArray wireBytes(const ZlvSampleReply &reply, bool headOnly) {
    QByteArray out =
        "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + reasonPhrase(reply.status) + "\r\n";
    if (!reply.contentType.isEmpty())
        out += "Content-Type: " + reply.contentType + "\r\n";
    // The full body size is given for HEAD too, although the body is then left out. An empty body
    // gives 0, so the client does not wait for more.
    out += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n";
    for (const auto &[name, value] : reply.headers)
        out += name + ": " + value + "\r\n";
    out += "\r\n";
    if (!headOnly)
        out += reply.body;
    return out;
}

ZlvSampleRequest toSampleRequest(const QHttpServerRequest &raw) {
    ZlvSampleRequest request;
    request.method = methodName(raw.method());
    // The path is decoded so that route and fault keys can be plain text. The query stays encoded,
    // since decoding it here would turn a "%26" inside a value into a pair separator.
    request.path = raw.url().path(QUrl::FullyDecoded);
    request.query = raw.url().query(QUrl::FullyEncoded);
    const auto headers = raw.headers();
    for (const auto &[name, value] : headers)
        request.headers.append({QString::fromLatin1(name), QString::fromUtf8(value)});
    request.body = raw.body();
    // A body of white space only counts as empty: json stays null and bodyUnreadable stays false.
    // The text "null" ends the same way; only a failed parse sets the flag.
    if (!request.body.trimmed().isEmpty()) {
        auto parsed = ZlvJsonText::parse(
            std::string_view(request.body.constData(), static_cast<std::size_t>(request.body.size())));
        if (!parsed)
            request.bodyUnreadable = true;
        else
            request.json = std::move(*parsed);
    }
    return request;
}

// Called for a fault that has a status or asks for garbage; the status is tested first, so it wins
// when both are set.
ZlvSampleReply faultReply(const ZlvSampleFault &fault) {
    if (fault.status > 0) {
        // A content type given by the fault is used as it is, even with an empty body.
        if (!fault.contentType.isEmpty())
            return ZlvSampleReply::bytes(fault.body, fault.contentType, fault.status);
        // Checked, not built: a fault may carry a list of 100,000 entries.
        const bool json = !fault.body.isEmpty() &&
                          ZlvJsonText::accepts(std::string_view(fault.body.constData(),
                                                                static_cast<std::size_t>(fault.body.size())));
        // With an empty body the type is empty too, and wireBytes() then writes no Content-Type
        // line.
        return ZlvSampleReply::bytes(fault.body,
                                     fault.body.isEmpty() ? QByteArray()
                                     : json ? QByteArrayLiteral("application/json; charset=utf-8")
                                            : QByteArrayLiteral("text/plain; charset=utf-8"),
                                     fault.status);
    }
    // Declared as JSON so that the client's decoder meets it.
    return ZlvSampleReply::bytes(QByteArrayLiteral("{\"body\": {\"msgCd\": \x01\xfe garbage <html>"),
                                 QByteArrayLiteral("application/json; charset=utf-8"));
}
} // namespace

ZlvSampleService::ZlvSampleService(QObject *parent)
    : QObject(parent)
    , m_server(std::make_unique<ZlvSampleHttpServer>(
          [this](const QHttpServerRequest &request, QTcpSocket *socket) { handle(request, socket); }))
    , m_data(std::make_unique<ZlvSampleData>())
    , m_pictures(std::make_unique<ZlvSamplePictures>())
    , m_clips(std::make_unique<ZlvSampleClips>())
    , m_tokens({validToken()}) {
    // Order matters: adding a route under a key already in the table replaces it, so the three
    // route classes registered after the data routes take precedence over an entry of routes.json
    // with the same method and path.
    registerBuiltInRoutes();
    registerDataRoutes();
    ZlvSampleSectionRoutes::registerOn(*this);
    ZlvSampleMedalRoutes::registerOn(*this);
    ZlvSampleMineRoutes::registerOn(*this);
}

// Defined here because deleting what the unique_ptr members hold needs the complete classes, which
// this file includes.
ZlvSampleService::~ZlvSampleService() = default;

bool ZlvSampleService::listen(quint16 port) {
    // A second call changes nothing and reports success, even if it asks for another port.
    if (m_port != 0)
        return true;
    // Made for this build, beside the data: share/zelvotv-sample-service/certs.
    const QString certs = ZlvInstallLayout::shareFolder(QStringLiteral("zelvotv-sample-service/certs"));
    QFile certFile(certs + QStringLiteral("/trust/zelvotv-sample.pem"));
    QFile keyFile(certs + QStringLiteral("/zelvotv-sample.key"));
    if (!certFile.open(QIODevice::ReadOnly) || !keyFile.open(QIODevice::ReadOnly)) {
        qWarning("sample service: cannot read its certificate or key");
        return false;
    }
    const QSslCertificate certificate(&certFile, QSsl::Pem);
    // The key must be RSA in PEM form; anything else gives a null key and ends in the failure
    // below.
    const QSslKey key(&keyFile, QSsl::Rsa, QSsl::Pem);
    if (certificate.isNull() || key.isNull()) {
        qWarning("sample service: certificate or key unreadable");
        return false;
    }
    m_server->sslSetup(certificate, key);
    // On failure m_port stays 0, so listen() can be called again. The certificate and key must be
    // in place before this line, as connections can arrive from here on.
    m_port = m_server->listen(QHostAddress::LocalHost, port);
    if (m_port == 0) {
        qWarning("sample service: cannot listen on port %u", unsigned(port));
        return false;
    }
    // The state may name pictures, which need the origin.
    m_state = data(QStringLiteral("state"));
    // Handlers index the state by name, which throws on a JSON array, string or number, so
    // anything but an object is replaced by an empty one.
    if (!m_state.is_object())
        m_state = ZlvJson::object();
    return true;
}

// Meaningful only after listen(): until then the port in it is 0.
QString ZlvSampleService::origin() const {
    return QStringLiteral("https://127.0.0.1:") + QString::number(m_port);
}

// One fault is kept for each key, and a later one replaces it. A key ending in "*" covers the
// paths that start with the text before the star.
void ZlvSampleService::setFault(const QString &path, ZlvSampleFault fault) {
    m_faults.insert(path, std::move(fault));
}

void ZlvSampleService::clearFault(const QString &path) {
    m_faults.remove(path);
}

void ZlvSampleService::clearFaults() {
    m_faults.clear();
}

// The valid indexes for releaseHeld() on this path run from 0 to this count minus 1.
qsizetype ZlvSampleService::heldCount(const QString &path) const {
    return std::count_if(m_held.cbegin(), m_held.cend(),
                         [&path](const HeldAnswer &held) { return held.path == path; });
}

bool ZlvSampleService::releaseHeld(const QString &path, qsizetype index) {
    for (auto it = m_held.begin(); it != m_held.end(); ++it) {
        // The index counts only answers of this path, oldest first. With /a, /b, /a held,
        // releaseHeld("/a", 1) skips the first /a and lowers index to 0, passes /b without
        // touching index, and releases the last.
        if (it->path != path || index-- > 0)
            continue;
        // Copied first, because erasing the entry invalidates the iterator.
        const HeldAnswer held = *it;
        m_held.erase(it);
        // The client may have given up and closed meanwhile.
        if (held.socket && held.socket->state() == QAbstractSocket::ConnectedState)
            held.socket->write(held.bytes);
        // True means that the entry was found and removed, even if its client had gone and nothing
        // was written.
        return true;
    }
    return false;
}

// Returns copies in order of arrival, matching the path exactly. Requests pushed out of the
// bounded log by handle() are no longer found.
QList<ZlvSampleRequest> ZlvSampleService::requests(const QString &path) const {
    QList<ZlvSampleRequest> found;
    for (const auto &request : m_requests) {
        if (request.path == path)
            found.append(request);
    }
    return found;
}

void ZlvSampleService::clearRequests() {
    m_requests.clear();
}

// The handler returns only the body; the wrapper puts it in an envelope with the success code.
// These routes are POST and always signed, and a handler that throws still ends in the 500 of
// answer().
void ZlvSampleService::addFirstBaseRoute(const QString &path, BodyHandler bodyHandler, bool needsToken) {
    addPlainRoute(
        QStringLiteral("POST"), path,
        [handler = std::move(bodyHandler)](const ZlvSampleRequest &request) {
            return ZlvSampleReply::envelope(handler(request));
        },
        needsToken, true);
}

void ZlvSampleService::addPlainRoute(const QString &method, const QString &path, Handler handler,
                                     bool needsToken, bool needsSign) {
    m_routes.insert(method.toUpper() + QLatin1Char(' ') + path,
                    Route{std::move(handler), needsToken, needsSign});
}

QString ZlvSampleService::validToken() {
    return QStringLiteral("zlv-sample-token-5c1f0a7e");
}

// Issued tokens are kept only in memory, beside the fixed one that the constructor puts in the
// set.
QString ZlvSampleService::issueToken() {
    const quint64 value = QRandomGenerator::system()->generate64();
    const QString token = QStringLiteral("zlv-sample-token-") + QString::number(value, 16);
    m_tokens.insert(token);
    return token;
}

// The fixed token cannot be forgotten, so a client that uses it stays logged in whatever a handler
// removes.
void ZlvSampleService::forgetToken(const QString &token) {
    if (token != validToken())
        m_tokens.remove(token);
}

bool ZlvSampleService::knowsToken(const QString &token) const {
    return !token.isEmpty() && m_tokens.contains(token);
}

// Passes the current origin on each call, so a handler that calls this while serving a request
// gets the port that listen() obtained.
ZlvJson ZlvSampleService::data(const QString &name) const {
    return m_data->load(name, origin());
}

void ZlvSampleService::registerBuiltInRoutes() {
    // The report pixel: its parameters stand in the address, so it is signed over "{}".
    addPlainRoute(QStringLiteral("GET"), QStringLiteral("/s.gif"), [](const ZlvSampleRequest &) {
        // The size is passed because the array contains zero bytes, at which a plain C string
        // would end.
        return ZlvSampleReply::bytes(QByteArray(reinterpret_cast<const char *>(kPixel), sizeof kPixel),
                                     QByteArrayLiteral("image/gif"));
    });
    // Pictures and clips are fetched by image views and players, which do not sign.
    addPlainRoute(
        QStringLiteral("GET"), QStringLiteral("/img/*"),
        [this](const ZlvSampleRequest &request) { return m_pictures->reply(request); }, false, false);
    addPlainRoute(
        QStringLiteral("GET"), QStringLiteral("/media/*"),
        [this](const ZlvSampleRequest &request) { return m_clips->reply(request); }, false, false);
    ZlvSampleBrowseRoutes::registerOn(*this);
    ZlvSampleArtRoutes::registerOn(*this);
    ZlvSampleVideoRoutes::registerOn(*this);
    ZlvSampleAccountRoutes::registerOn(*this);
    ZlvSampleMallRoutes::registerOn(*this);
    ZlvSampleCookieRoutes::registerOn(*this);
}

void ZlvSampleService::registerDataRoutes() {
    // data/routes.json: endpoints whose answer is one data file, one entry each.
    const auto table = m_data->load(QStringLiteral("routes"), QString());
    // Without a usable table no data routes are added, and the routes registered in code still
    // work.
    if (!table.is_object() || !table.contains("routes") || !table["routes"].is_array())
        return;
    for (const auto &entry : table["routes"]) {
        // A bad entry is skipped with a warning, and the entries after it are still registered.
        if (!entry.is_object() || !entry.value("path", ZlvJson()).is_string() ||
            !entry.value("data", ZlvJson()).is_string()) {
            qWarning("sample service: bad entry in routes.json");
            continue;
        }
        const QString path = QString::fromStdString(entry["path"].get<std::string>());
        const QString name = QString::fromStdString(entry["data"].get<std::string>());
        // Without "token" the route is open to callers that are not logged in, but both kinds of
        // data route below still require the sign.
        const bool needsToken = entry.value("token", false);
        // "select": {"param": <body key>, "data": {<value>: <data name>, ...}} picks the data file
        // by one text parameter of the request; other values get "data". The file names come from
        // the table only, never from the request.
        QHash<QString, QString> selected;
        QString selectParam;
        const auto select = entry.value("select", ZlvJson());
        if (select.is_object() && select.value("param", ZlvJson()).is_string() &&
            select.value("data", ZlvJson()).is_object()) {
            // Set only when both parts of "select" have the right kind. An empty selectParam tells
            // the handler below to use the default file.
            selectParam = QString::fromStdString(select["param"].get<std::string>());
            for (const auto &[value, file] : select["data"].items()) {
                if (file.is_string())
                    selected.insert(QString::fromStdString(value),
                                    QString::fromStdString(file.get<std::string>()));
            }
        }
        // An entry without "base" belongs to the first base. "select" takes effect only there; the
        // other branch always answers with "data".
        if (entry.value("base", std::string("first")) == "first") {
            addFirstBaseRoute(
                path,
                [this, name, selectParam, selected](const ZlvSampleRequest &request) {
                    // Only a string value selects: if the table maps "2" to a file, {"type": "2"}
                    // with "type" as the parameter picks it, while {"type": 2} falls through to
                    // the default.
                    if (!selectParam.isEmpty() && request.json.is_object()) {
                        const auto value = request.json.value(selectParam.toStdString(), ZlvJson());
                        if (value.is_string()) {
                            const auto it =
                                selected.constFind(QString::fromStdString(value.get<std::string>()));
                            if (it != selected.constEnd())
                                return data(it.value());
                        }
                    }
                    return data(name);
                },
                needsToken);
        } else {
            const QString method = QString::fromStdString(entry.value("method", std::string("GET")));
            addPlainRoute(
                method, path,
                [this, name](const ZlvSampleRequest &) { return ZlvSampleReply::json(data(name)); },
                needsToken, true);
        }
    }
}

// The returned pointer leads into the route table and is valid only until the table changes. HEAD
// uses the GET route, and wireBytes() later drops the body.
const ZlvSampleService::Route *ZlvSampleService::findRoute(const QString &method, const QString &path) const {
    const QString verb = method == QStringLiteral("HEAD") ? QStringLiteral("GET") : method;
    const auto exact = m_routes.constFind(verb + QLatin1Char(' ') + path);
    if (exact != m_routes.constEnd())
        return &exact.value();
    const Route *best = nullptr;
    qsizetype bestLength = -1;
    const QString prefix = verb + QLatin1Char(' ');
    for (auto it = m_routes.constBegin(); it != m_routes.constEnd(); ++it) {
        const QString &key = it.key();
        if (!key.startsWith(prefix) || !key.endsWith(QStringLiteral("/*")))
            continue;
        const QString stem = key.mid(prefix.size(), key.size() - prefix.size() - 1); // keeps the "/"
        if (path.startsWith(stem) && stem.size() > bestLength) {
            best = &it.value();
            bestLength = stem.size();
        }
    }
    return best;
}

// An exact key wins over a wildcard. The pointer leads into the fault table and is valid only
// until that changes.
const ZlvSampleFault *ZlvSampleService::findFault(const QString &path) const {
    const auto exact = m_faults.constFind(path);
    if (exact != m_faults.constEnd())
        return &exact.value();
    // Only the star is cut off, so "/mkt*" covers both "/mkt/x" and "/mktx", and "*" alone covers
    // every path.
    for (auto it = m_faults.constBegin(); it != m_faults.constEnd(); ++it) {
        if (it.key().endsWith(QLatin1Char('*')) && path.startsWith(it.key().chopped(1)))
            return &it.value();
    }
    return nullptr;
}

// The checks run in a fixed order and the first failure decides: 404 for no route, 400 for the
// body's form, 403 for the sign or query, then 401 for the token. A badly signed request without a
// token thus gets 403.
ZlvSampleReply ZlvSampleService::answer(const ZlvSampleRequest &request) {
    const Route *route = findRoute(request.method, request.path);
    if (!route)
        return ZlvSampleReply::error(404);
    if (route->needsSign) {
        if (!ZlvSampleSignCheck::bodyIsParameterMap(request))
            return ZlvSampleReply::error(400);
        if (!ZlvSampleSignCheck::signMatches(request, QString::fromUtf8(zlvconfig::kSignSalt)) ||
            !ZlvSampleSignCheck::queryMatchesBody(request))
            return ZlvSampleReply::error(403);
    }
    if (route->needsToken && !knowsToken(request.header(QStringLiteral("token"))))
        return ZlvSampleReply::error(401);
    // Copy: a handler may register routes and so move the table.
    const Handler handler = route->handler;
    // JSON access errors derive from std::exception, so a handler that meets an unexpected type
    // gives a 500 and the service goes on.
    try {
        return handler(request);
    } catch (const std::exception &) {
        qWarning("sample service: handler of %s failed", qUtf8Printable(request.path));
        return ZlvSampleReply::error(500);
    }
}

// Runs for each request the server passes on. The reply is computed here even when it is sent
// later, so changes to the state happen on arrival and not on release.
void ZlvSampleService::handle(const QHttpServerRequest &raw, QTcpSocket *socket) {
    const ZlvSampleRequest request = toSampleRequest(raw);
    m_requests.append(request);
    // One request is added per call, so removing one is enough to keep the log within its limit.
    if (m_requests.size() > kRequestLogLimit)
        m_requests.removeFirst();
    // Sent before the fault lookup, so a directly connected slot can still set or clear a fault
    // for this very request.
    Q_EMIT requestReceived(request);

    int stallMs = 0;
    bool hold = false;
    ZlvSampleReply reply;
    if (const ZlvSampleFault *found = findFault(request.path)) {
        // Copied because answer() may run a handler that changes the fault table, which would
        // leave the pointer dangling.
        const ZlvSampleFault fault = *found;
        stallMs = fault.stallMs;
        hold = fault.hold;
        // A fault with neither status nor garbage only delays or holds: the real handler runs and
        // its normal reply is sent later.
        reply = fault.status > 0 || fault.garbage ? faultReply(fault) : answer(request);
    } else {
        reply = answer(request);
    }
    const QByteArray bytes = wireBytes(reply, request.method == QStringLiteral("HEAD"));
    // Holding comes before stalling, so a fault with both set waits for releaseHeld() and its
    // stallMs has no effect.
    if (hold) {
        m_held.append({request.path, socket, bytes});
        return;
    }
    if (stallMs <= 0) {
        socket->write(bytes);
        return;
    }
    // The client may give up and close first; then there is nobody left to answer.
    QTimer::singleShot(stallMs, this, [socket = QPointer<QTcpSocket>(socket), bytes] {
        if (socket && socket->state() == QAbstractSocket::ConnectedState)
            socket->write(bytes);
    });
}

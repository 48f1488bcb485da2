#include "network/core/zlvquibnetworkrequest.h"

#include "network/core/zlvanswer.h"
#include "network/core/zlvanswerreader.h"
#include "network/core/zlvpackageinfo.h"
#include "network/user_infos/zlvuserinfoviewmodel.h"
#include "platform/core/zlvoverlayhub.h"
#include "platform/core/zlvplatform.h"
#include "platform/core/zlvservicehosts.h"
#include "platform/services/zlvheadervalue.h"
#include "platform/services/zlvsignature.h"
#include "platform/services/zlvurlencoding.h"
#include "zlvconfig.h"

#include <QCoreApplication>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QUrl>
#include <QtDebug>

#include <algorithm>

using namespace std::chrono_literals;
using namespace Qt::StringLiterals;

namespace {
// Send and receive time-outs of every request but a report.
constexpr std::chrono::milliseconds kDefaultTimeout = 10s;

QNetworkAccessManager *g_quib = nullptr;
ZLVAnswerReader *g_reader = nullptr;
std::optional<std::chrono::milliseconds> g_timeoutOverride;

// Made with the client and deleted before it.
ZLVAnswerReader &answerReader() {
    if (!g_reader)
        g_reader = new ZLVAnswerReader;
    return *g_reader;
}

void deleteClient() {
    // The reader first: it waits for the answer being read and drops those not yet handed back,
    // whose replies go with the client.
    delete g_reader;
    g_reader = nullptr;
    delete g_quib;
    g_quib = nullptr;
}

std::chrono::milliseconds timeout() {
    return g_timeoutOverride.value_or(kDefaultTimeout);
}

// The five headers the header stage owns, in the order it writes them.
const QByteArray kSign = QByteArrayLiteral("sign");
const QByteArray kToken = QByteArrayLiteral("token");
const QByteArray kAppOs = QByteArrayLiteral("appOs");
const QByteArray kAppName = QByteArrayLiteral("appName");
const QByteArray kAppVersion = QByteArrayLiteral("appversion");

bool isStandardHeader(const QByteArray &name) {
    for (const QByteArray *standard : {&kSign, &kToken, &kAppOs, &kAppName, &kAppVersion}) {
        if (name.compare(*standard, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QByteArray headerValue(const ZlvJson &value) {
    if (value.is_string())
        return QByteArray::fromStdString(value.get<std::string>());
    return QByteArray::fromStdString(value.dump());
}

// The last guard before the wire: a name or value with a control character would write header
// lines of its own, so such a header is left out. The value is never printed (it may be the token).
void setHeader(QNetworkRequest &request, const QByteArray &name, const QByteArray &value) {
    if (!ZlvHeaderValue::isSafe(name) || !ZlvHeaderValue::isSafe(value)) {
        const QString shown = ZlvHeaderValue::isSafe(name) ? QString::fromUtf8(name) : u"?"_s;
        qInfo().noquote() << u"请求头含控制字符，未发送："_s + shown;
        return;
    }
    request.setRawHeader(name, value);
}

// The header stage: caller headers first, then the five standard ones in their order, replacing
// any caller value of the same name. "sign" covers the query parameters the request carries.
void writeHeaders(QNetworkRequest &request, const std::optional<ZlvJson> &callerHeaders,
                  const std::optional<ZlvJson> &queryParams) {
    if (callerHeaders && callerHeaders->is_object()) {
        for (const auto &[name, value] : callerHeaders->items()) {
            const QByteArray headerName = QByteArray::fromStdString(name);
            if (!isStandardHeader(headerName))
                setHeader(request, headerName, headerValue(value));
        }
    }
    setHeader(request, kSign, ZLVQuibNetWorkRequest::signatureOf(queryParams).toUtf8());
    // Signed out, the header still goes out, empty: a null value would drop it.
    QByteArray token = ZLVUserInfoViewModel::shareInstance().token().toUtf8();
    if (token.isNull())
        token = QByteArray("");
    setHeader(request, kToken, token);
    setHeader(request, kAppOs, ZlvPlatform::operatingSystem().toUtf8());
    setHeader(request, kAppName, QByteArray(zlvconfig::kAppId));
    setHeader(request, kAppVersion, ZLVPackageInfo::instance().version().toUtf8());
}

// The address as the console may show it: without query values (they carry phone numbers, SMS
// codes and password digests), the parameter names only.
QString loggableUri(const QUrl &url) {
    QString text = url.toString(QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo);
    if (url.hasQuery()) {
        QStringList names;
        for (const auto &pair : ZlvUrlEncoding::parseQuery(url.query(QUrl::FullyEncoded)))
            names << pair.first;
        text += u" (parameters: "_s + names.join(u", "_s) + u')';
    }
    return text;
}

// A header line of the log stage. The values of "token" and "sign" are never printed (the
// signature is a digest of the parameter values and would let them be guessed offline), nor are
// a server's "Set-Cookie" and "Authorization".
void logHeader(const QByteArray &name, const QByteArray &value) {
    static const QByteArray kHiddenNames[] = {kToken, kSign, QByteArrayLiteral("Set-Cookie"),
                                              QByteArrayLiteral("Authorization")};
    bool hidden = false;
    for (const QByteArray &hiddenName : kHiddenNames)
        hidden = hidden || name.compare(hiddenName, Qt::CaseInsensitive) == 0;
    qInfo().noquote() << u" "_s + QString::fromLatin1(name) + u": "_s +
                             (hidden ? u"<hidden>"_s : QString::fromUtf8(value));
}

// The log stage. Bodies are never printed.
void logRequest(const QNetworkRequest &request, const QByteArray &method, bool timed) {
    qInfo().noquote() << u"*** Request ***"_s;
    qInfo().noquote() << u"uri: "_s + loggableUri(request.url());
    qInfo().noquote() << u"method: "_s + QString::fromLatin1(method);
    const QString timeoutText = timed ? QString::number(timeout().count()) + u" ms"_s : u"none"_s;
    qInfo().noquote() << u"sendTimeout: "_s + timeoutText + u", receiveTimeout: "_s + timeoutText +
                             u", followRedirects: true"_s;
    qInfo().noquote() << u"headers:"_s;
    for (const QByteArray &name : request.rawHeaderList())
        logHeader(name, request.rawHeader(name));
}

void logResponseHead(QNetworkReply *reply, int status) {
    qInfo().noquote() << u"uri: "_s + loggableUri(reply->request().url());
    qInfo().noquote() << u"statusCode: "_s + QString::number(status);
    qInfo().noquote() << u"headers:"_s;
    for (const auto &pair : reply->rawHeaderPairs())
        logHeader(pair.first, pair.second);
}

// One request in flight.
struct Flight {
    QByteArray method;
    bool showLoading = false;
    bool timed = false;
    bool handled = false; // report: failures go to the caller without toast
    bool hadContext = false;
    QPointer<QObject> context;
    ZLVQuibNetWorkRequest::Callback done;
    ZLVQuibNetWorkRequest::FailureCallback onFailure;
    QString timeoutKind;   // set when our timer aborted the reply
    bool tooLarge = false; // set when the answer grew past ZLVAnswer::kMaxBytes
    bool receiving = false;
    QByteArray body;          // what has arrived so far
    bool pieceQueued = false; // a later turn takes the next piece off the reply
    bool replyFinished = false;
    bool handedOver = false; // handleFinished has run

    [[nodiscard]] bool callerWaits() const { return done && (!hadContext || context); }
    void succeed(ZLVResponse &&response) {
        if (callerWaits())
            done(std::optional<ZLVResponse>(std::move(response)));
    }
    void fail(const ZLVRequestFailure &failure) {
        if (onFailure && callerWaits())
            onFailure(failure);
        if (callerWaits())
            done(std::optional<ZLVResponse>());
    }
};

QString networkErrorName(QNetworkReply::NetworkError error) {
    return QString::fromLatin1(QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(error));
}

// `status` is 0 when the failure has no response head to show; `result` is the integer "result"
// of its body.
void handleFailure(const std::shared_ptr<Flight> &flight, QNetworkReply *reply, int status,
                   const QString &errorText, std::optional<std::int64_t> result = std::nullopt) {
    if (flight->showLoading)
        ZlvOverlayHub::hideLoading();
    const QString failure = QString::fromLatin1(flight->method) + u' ' + loggableUri(reply->request().url()) +
                            u": "_s + errorText;

    qInfo().noquote() << u"*** Error ***"_s;
    qInfo().noquote() << u"uri: "_s + loggableUri(reply->request().url());
    qInfo().noquote() << u"error: "_s + errorText;
    if (status != 0)
        logResponseHead(reply, status);

    if (flight->handled) {
        ZlvOverlayHub::error(result == 401 ? u"请先登录"_s : u"服务器繁忙"_s);
        qInfo().noquote() << u"请求出错："_s + failure;
    }
    flight->fail(ZLVRequestFailure{status, result});
}

void completeFlight(const std::shared_ptr<Flight> &flight, QNetworkReply *reply, int status,
                    ZLVAnswer &&answer) {
    if (!answer.response)
        return handleFailure(flight, reply, status >= 200 && status <= 299 ? 0 : status, answer.failure,
                             answer.result);
    answer.response->headers = reply->rawHeaderPairs();

    qInfo().noquote() << u"*** Response ***"_s;
    logResponseHead(reply, status);
    if (flight->showLoading)
        ZlvOverlayHub::hideLoading();
    flight->succeed(std::move(*answer.response));
}

// A longer answer is read on the reader's worker, so it never holds the UI loop: the window and
// other requests' time-outs run meanwhile, and shorter answers may come back before it. Shorter
// ones (nearly all) are read at once, which takes well under a millisecond.
constexpr qsizetype kReadInlineBytes = 256 * 1024;

void handleFinished(const std::shared_ptr<Flight> &flight, QNetworkReply *reply) {
    const QVariant statusAttribute = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const int status = statusAttribute.isValid() ? statusAttribute.toInt() : 0;
    auto failNow = [&](const QString &errorText) {
        reply->deleteLater();
        handleFailure(flight, reply, 0, errorText);
    };
    if (!flight->timeoutKind.isEmpty())
        return failNow(flight->timeoutKind + u" after "_s + QString::number(timeout().count()) + u" ms"_s);
    if (flight->tooLarge)
        return failNow(u"the answer is larger than "_s + QString::number(ZLVAnswer::kMaxBytes) + u" bytes"_s);
    if (status == 0)
        return failNow(networkErrorName(reply->error()));
    // A 2xx whose answer broke off (connection closed mid-body) would hand over a truncated body.
    if (status >= 200 && status <= 299 && reply->error() != QNetworkReply::NoError)
        return failNow(networkErrorName(reply->error()));

    const QByteArray contentType = reply->header(QNetworkRequest::ContentTypeHeader).toByteArray();
    QByteArray body = std::move(flight->body);
    body.append(reply->readAll());
    if (body.size() <= kReadInlineBytes) {
        reply->deleteLater();
        return completeFlight(flight, reply, status, ZLVAnswer::read(status, contentType, body));
    }
    // The reply stays until its answer is back, for the console lines; deleted first, with the
    // client, it drops the answer.
    answerReader().read(status, contentType, std::move(body),
                        [flight, reply = QPointer<QNetworkReply>(reply), status](ZLVAnswer answer) {
                            if (!reply)
                                return;
                            reply->deleteLater();
                            completeFlight(flight, reply, status, std::move(answer));
                        });
}

// Stops receiving an answer once it is larger than the pipeline reads, rather than buffering it
// whole first: a Content-Length past the cap stops it at once. That length is read off the head
// as it arrives: Qt reports progress at most every so often, so an answer that sends a few bytes
// and then holds may never report it.
void capAnswerSize(const std::shared_ptr<Flight> &flight, QNetworkReply *reply) {
    const auto stop = [flight, reply] {
        if (flight->tooLarge)
            return;
        flight->tooLarge = true;
        reply->abort();
    };
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, stop] {
        if (reply->header(QNetworkRequest::ContentLengthHeader).toLongLong() > ZLVAnswer::kMaxBytes)
            stop();
    });
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [stop](qint64 received, qint64 total) {
        if (received > ZLVAnswer::kMaxBytes || total > ZLVAnswer::kMaxBytes)
            stop();
    });
}

// What one turn of the loop takes off a reply at most.
constexpr qint64 kReadPieceBytes = 1024 * 1024;

// Takes at most a piece of what has arrived off the reply; what is left waits for a later turn,
// so that no turn copies tens of megabytes at once. Once the reply has finished and nothing is
// left, the answer is handed on.
void takePiece(const std::shared_ptr<Flight> &flight, QNetworkReply *reply) {
    flight->pieceQueued = false;
    const qint64 piece = std::min(reply->bytesAvailable(), kReadPieceBytes);
    if (piece > 0) {
        const qsizetype at = flight->body.size();
        flight->body.resize(at + qsizetype(piece));
        const qint64 read = reply->read(flight->body.data() + at, piece);
        flight->body.resize(at + qsizetype(std::max<qint64>(0, read)));
    }
    if (reply->bytesAvailable() > 0) {
        flight->pieceQueued = true;
        QMetaObject::invokeMethod(
            reply, [flight, reply] { takePiece(flight, reply); }, Qt::QueuedConnection);
    } else if (flight->replyFinished && !flight->handedOver) {
        flight->handedOver = true;
        handleFinished(flight, reply);
    }
}

// The answer is taken off the reply piece by piece as it arrives, so that once it is complete the
// UI thread has no whole copy of tens of megabytes to make, and the reply holds no second one. Its
// announced length, within the cap, is set aside at once: the body never moves while it grows.
void receiveAnswer(const std::shared_ptr<Flight> &flight, QNetworkReply *reply) {
    capAnswerSize(flight, reply);
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [flight, reply] {
        const qint64 length = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
        if (length > flight->body.capacity() && length <= ZLVAnswer::kMaxBytes)
            flight->body.reserve(qsizetype(length));
    });
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [flight, reply] {
        if (!flight->pieceQueued)
            takePiece(flight, reply);
    });
    QObject::connect(reply, &QNetworkReply::finished, reply, [flight, reply] {
        flight->replyFinished = true;
        if (!flight->pieceQueued)
            takePiece(flight, reply);
    });
}

// The send time-out runs until the request has gone out, the receive time-out from then on,
// restarted by every piece of the answer. There is no connect time-out of its own.
void armTimeouts(const std::shared_ptr<Flight> &flight, QNetworkReply *reply) {
    auto *timer = new QTimer(reply);
    timer->setSingleShot(true);
    timer->setInterval(timeout());
    QObject::connect(timer, &QTimer::timeout, reply, [flight, reply] {
        flight->timeoutKind = flight->receiving ? u"receive timeout"_s : u"send timeout"_s;
        reply->abort();
    });
    auto startReceiving = [flight, timer] {
        flight->receiving = true;
        timer->start();
    };
    QObject::connect(reply, &QNetworkReply::uploadProgress, timer,
                     [flight, startReceiving](qint64 sent, qint64 total) {
                         if (!flight->receiving && total > 0 && sent >= total)
                             startReceiving();
                     });
    QObject::connect(reply, &QNetworkReply::metaDataChanged, timer, startReceiving);
    QObject::connect(reply, &QNetworkReply::downloadProgress, timer, startReceiving);
    QObject::connect(reply, &QNetworkReply::finished, timer, &QTimer::stop);
    timer->start();
}

QUrl urlWithQuery(const QString &url, const QString &query) {
    if (query.isEmpty())
        return QUrl(url);
    const QChar joiner = url.contains(u'?') ? u'&' : u'?';
    return QUrl(url + joiner + query);
}

QNetworkRequest baseRequest(const QUrl &url) {
    QNetworkRequest request(url);
    // The program stores no cookies.
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    // Redirects are followed within the service's origin only: Qt copies every header onto the
    // next request, and the token and "sign" must not reach another host, port or scheme.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    // Header names go out in their written case ("appOs"); HTTP/2 would send them lowercased.
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    return request;
}

std::shared_ptr<Flight> newFlight(const QByteArray &method, const QObject *context,
                                  ZLVQuibNetWorkRequest::Callback done) {
    auto flight = std::make_shared<Flight>();
    flight->method = method;
    flight->hadContext = context != nullptr;
    flight->context = const_cast<QObject *>(context);
    flight->done = std::move(done);
    return flight;
}
} // namespace

QNetworkAccessManager &ZLVQuibNetWorkRequest::quib() {
    if (!g_quib) {
        g_quib = new QNetworkAccessManager(QCoreApplication::instance());
        // Gone before the application object: deleted among its children, the client's network
        // thread would end after it and warn on the way out.
        static bool postRoutineAdded = false;
        if (!postRoutineAdded && QCoreApplication::instance()) {
            qAddPostRoutine(deleteClient);
            postRoutineAdded = true;
        }
    }
    return *g_quib;
}

QString ZLVQuibNetWorkRequest::signatureOf(const std::optional<ZlvJson> &params) {
    return ZlvSignature::sign(params.value_or(ZlvJson()), QString::fromUtf8(zlvconfig::kSignSalt));
}

void ZLVQuibNetWorkRequest::POST_RequestForResponse(const QString &path, const std::optional<ZlvJson> &params,
                                                    const QObject *context, Callback done,
                                                    const ZLVRequestOptions &options) {
    _Request(path, params, options.headers, options.showLoading, context, std::move(done), options.onFailure);
}

void ZLVQuibNetWorkRequest::GET_RequestWithFullPath(const QString &url, const std::optional<ZlvJson> &params,
                                                    const QObject *context, Callback done,
                                                    const std::optional<ZlvJson> &headers) {
    _exuteRequestWithFullPath(url, headers, QByteArrayLiteral("GET"), params, true, context, std::move(done));
}

void ZLVQuibNetWorkRequest::POST_RequestWithFullPath(const QString &url, const ZlvJson &params,
                                                     const QObject *context, Callback done) {
    _exuteRequestWithFullPath(url, std::nullopt, QByteArrayLiteral("POST"), params, true, context,
                              std::move(done));
}

void ZLVQuibNetWorkRequest::put(const QString &url, const ZlvJson &params, const QObject *context,
                                Callback done) {
    _exuteRequestWithFullPath(url, std::nullopt, QByteArrayLiteral("PUT"), params, true, context,
                              std::move(done));
}

void ZLVQuibNetWorkRequest::report(const QString &url, const QObject *context, Callback done) {
    auto flight = newFlight(QByteArrayLiteral("GET"), context, std::move(done));
    QNetworkRequest request = baseRequest(QUrl(url));
    writeHeaders(request, std::nullopt, std::nullopt);
    logRequest(request, flight->method, false);
    QNetworkReply *reply = quib().get(request);
    receiveAnswer(flight, reply);
}

void ZLVQuibNetWorkRequest::_Request(const QString &path, const std::optional<ZlvJson> &params,
                                     const std::optional<ZlvJson> &headers, bool showLoading,
                                     const QObject *context, Callback done, FailureCallback onFailure) {
    _exuteRequestWithFullPath(ZlvServiceHosts::apiBase() + path, headers, QByteArrayLiteral("POST"), params,
                              showLoading, context, std::move(done), std::move(onFailure));
}

ZLVPreparedRequest ZLVQuibNetWorkRequest::buildRequest(const QString &url,
                                                       const std::optional<ZlvJson> &headers,
                                                       const std::optional<ZlvJson> &params) {
    const bool hasParams = params && !params->is_null();
    ZLVPreparedRequest prepared{
        baseRequest(urlWithQuery(url, ZlvUrlEncoding::queryString(params.value_or(ZlvJson())))),
        hasParams ? QByteArray::fromStdString(params->dump()) : QByteArrayLiteral("null")};
    prepared.request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    writeHeaders(prepared.request, headers, params);
    return prepared;
}

void ZLVQuibNetWorkRequest::_exuteRequestWithFullPath(const QString &url,
                                                      const std::optional<ZlvJson> &headers,
                                                      const QByteArray &method,
                                                      const std::optional<ZlvJson> &params, bool showLoading,
                                                      const QObject *context, Callback done,
                                                      FailureCallback onFailure) {
    auto flight = newFlight(method, context, std::move(done));
    flight->onFailure = std::move(onFailure);
    flight->showLoading = showLoading;
    flight->timed = true;
    flight->handled = true;

    // Body, query and signature are all made now, so the caller may reuse its map at once.
    const ZLVPreparedRequest prepared = buildRequest(url, headers, params);
    const QNetworkRequest &request = prepared.request;
    logRequest(request, method, true);

    if (showLoading)
        ZlvOverlayHub::showLoading();
    QNetworkReply *reply = quib().sendCustomRequest(request, method, prepared.body);
    armTimeouts(flight, reply);
    receiveAnswer(flight, reply);
}

void ZLVQuibNetWorkRequest::setTimeoutForTesting(std::optional<std::chrono::milliseconds> timeout) {
    g_timeoutOverride = timeout;
}

void ZLVQuibNetWorkRequest::resetForTesting() {
    deleteClient();
    ZLVAnswerReader::setHookForTesting({});
    g_timeoutOverride.reset();
}

/*
 * Sends requests through the pipeline to a sample service and compares both ends: what the server
 * received (headers, signature, query, body) and what the caller got (callback value, overlay
 * counts and toasts, console text). Routes, faults and overrides have to be in place before the
 * request that depends on them. Where a test needs broken or stalling transport, it listens on a
 * loopback port of its own and points the pipeline there through the origin override. Overlay and
 * console records add up within a test, so tests that send twice clear them or allow for the
 * earlier entries. The last two tests need no server: they check the MD5 helper and the unwrapping
 * of an answer's body directly.
 */
#include "network/core/netenvmanager.h"
#include "network/core/stringcrypto.h"
#include "network/core/zlvanswer.h"
#include "platform/core/zlvservicehosts.h"
#include "sample-service/lib/zlvsamplecookieroutes.h"
#include "tests/network/zlvshelltestfixture.h"
#include "tests/support/zlvtestwait.h"
#include "zlvconfig.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpServer>
#include <QTimer>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace {
// Goes directly after the closing brace of the parameter text before hashing, so a request without
// parameters is expected to carry the MD5 of "{}" plus this salt.
QString salt() {
    return QString::fromUtf8(zlvconfig::kSignSalt);
}

// The names of the headers as they arrived, in order.
QStringList headerNames(const ZlvSampleRequest &request) {
    // Lower-casing makes the comparison independent of how a name was spelled when sent, so appOs
    // is looked up as "appos". Nothing is merged here: a header listed twice stays in twice, which
    // lets a test count duplicates.
    QStringList names;
    for (const auto &header : request.headers)
        names << header.first.toLower();
    return names;
}

// A first-base route that answers the request's body back.
void addEcho(ZlvSampleService &service, const QString &path) {
    // Callers find the echoed value under "body" of the answer, next to a msgCd of "00000", not at
    // its top level.
    service.addFirstBaseRoute(path, [](const ZlvSampleRequest &request) { return request.json; });
}
// A server of this test's own that answers as the sample service would, with its certificate.
bool listenWithSampleCertificate(QSslServer &server) {
    // Both paths come from the configuration. A file that cannot be opened gives false, just as a
    // failed listen does, so callers assert the result before they use the port.
    QFile certFile(QString::fromUtf8(zlvconfig::kSampleCert));
    QFile keyFile(QString::fromUtf8(zlvconfig::kSampleKey));
    if (!certFile.open(QIODevice::ReadOnly) || !keyFile.open(QIODevice::ReadOnly))
        return false;
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificate(QSslCertificate(&certFile, QSsl::Pem));
    tls.setPrivateKey(QSslKey(&keyFile, QSsl::Rsa, QSsl::Pem));
    // Set before listening, so that even the first connection is offered this certificate.
    server.setSslConfiguration(tls);
    // No port is named, so the system picks a free one and callers read it back from serverPort().
    return server.listen(QHostAddress::LocalHost);
}

// Answers every request to `server` with `head` (and whatever body follows it), then hangs up or
// holds the connection.
enum class AfterAnswer { hangUp, hold };
// Connects the handlers and returns at once; the answering happens later, while the test runs the
// event loop. The server is the context of the outer connection and the socket of the inner one,
// so neither handler outlives the object it uses.
void answerWith(QSslServer &server, const QByteArray &head, AfterAnswer after) {
    // QSslServer hands out a connection after its TLS handshake is done, so the socket taken here
    // already carries decrypted HTTP text.
    QObject::connect(&server, &QTcpServer::pendingConnectionAvailable, &server, [&server, head, after] {
        QTcpSocket *socket = server.nextPendingConnection();
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket, head, after] {
            // The blank line ends the request's head; a read without it, such as one holding just
            // the JSON body, does not set off an answer.
            if (!socket->readAll().contains("\r\n\r\n"))
                return;
            socket->write(head);
            socket->flush();
            // Closing this way still sends what was written, so the client first gets the whole of
            // `head` and then sees the connection end.
            if (after == AfterAnswer::hangUp)
                socket->disconnectFromHost();
        });
    });
}

// The one request the pipeline has in flight (its one client holds it).
QNetworkReply *replyInFlight() {
    // Looks through the client's child objects, so it relies on the replies having the client as
    // an ancestor.
    QList<QNetworkReply *> running = ZLVQuibNetWorkRequest::quib().findChildren<QNetworkReply *>();
    // A finished reply can remain a child until it is deleted. Left in, one from an earlier round
    // would make the count 2 and the result null.
    running.removeIf([](const QNetworkReply *reply) { return reply->isFinished(); });
    // Null stands for none as well as for several, so callers must check it before use.
    return running.size() == 1 ? running.front() : nullptr;
}

// The single-shot timer the pipeline gave that request, while it runs.
QTimer *giveUpTimer(QNetworkReply *reply) {
    // Searching direct children alone keeps out timers that belong to objects deeper inside the
    // reply. The timer found still belongs to the reply and must not be used once that is gone.
    for (QTimer *timer : reply->findChildren<QTimer *>(Qt::FindDirectChildrenOnly)) {
        if (timer->isSingleShot() && timer->isActive())
            return timer;
    }
    return nullptr;
}
} // namespace

class ZlvRequestPipelineTest : public ZlvShellTest {};

// Follows one request from the caller's map to the wire: the same two parameters have to turn up
// in the signature, the query and the body, and the caller's own headers must not displace the
// standard ones.
TEST_F(ZlvRequestPipelineTest, StampsTheFiveHeadersInOrderAndSignsTheParameterText) {
    addEcho(service(), u"/test/echo"_s);
    ZlvJson params = ZlvJson::object();
    params["blockIndex"] = "HOME";
    params["pageNum"] = 1;
    ZLVRequestOptions options;
    // A caller header of a standard name is overwritten; others go out as given.
    options.headers = ZlvJson{{"token", "caller-token"}, {"X-Page", 7}};

    const auto response = postAndWait(u"/test/echo"_s, params, options);
    ASSERT_TRUE(response);
    EXPECT_EQ(response->statusCode, 200);
    EXPECT_EQ(response->data["msgCd"], "00000");
    EXPECT_EQ(response->data["body"], params);

    const auto requests = service().requests(u"/test/echo"_s);
    ASSERT_EQ(requests.size(), 1);
    const ZlvSampleRequest &sent = requests.front();
    EXPECT_EQ(sent.method, u"POST"_s);
    // The signed text is neither the JSON body nor the query: keys and values stand without
    // quotes, as "key: value" pairs joined by ", " inside braces, followed by the salt.
    EXPECT_EQ(sent.header(u"sign"_s),
              StringCrypto::generateMd5(u"{blockIndex: HOME, pageNum: 1}"_s + salt()));
    // The caller's "caller-token" has given way to an empty value. The check after this one shows
    // that the header was still sent, which the empty value alone would not prove.
    EXPECT_EQ(sent.header(u"token"_s), QString());
    EXPECT_TRUE(sent.hasHeader(u"token"_s));
    EXPECT_EQ(sent.header(u"appOs"_s), u"linux"_s);
    EXPECT_EQ(sent.header(u"appName"_s), QString::fromUtf8(zlvconfig::kAppId));
    // Given as the number 7, the header value arrives as the text "7".
    EXPECT_EQ(sent.header(u"X-Page"_s), u"7"_s);
    EXPECT_EQ(sent.header(u"Content-Type"_s), u"application/json"_s);
    EXPECT_EQ(sent.query, u"blockIndex=HOME&pageNum=1"_s);
    EXPECT_EQ(sent.body, QByteArrayLiteral(R"({"blockIndex":"HOME","pageNum":1})"));

    const QStringList names = headerNames(sent);
    const qsizetype sign = names.indexOf(u"sign"_s);
    // If the header were missing, indexOf would give -1 and mid() would cut a slice from the wrong
    // place, so the test stops here instead.
    ASSERT_GE(sign, 0);
    EXPECT_EQ(names.mid(sign, 5),
              (QStringList{u"sign"_s, u"token"_s, u"appos"_s, u"appname"_s, u"appversion"_s}));
    // Overwriting must replace the caller's header; a second token header beside the standard one
    // would make this 2.
    EXPECT_EQ(names.count(u"token"_s), 1);
    EXPECT_EQ(m_overlay.shows, 1);
    EXPECT_EQ(m_overlay.hides, 1);
    EXPECT_TRUE(m_overlay.errors.isEmpty());
}

// The two maps hold the same entries and differ in insertion order alone, which ZlvJson keeps.
// Sorting the keys at any stage of the pipeline would break the expected text for pageNum before
// blockIndex.
TEST_F(ZlvRequestPipelineTest, MapOrderDecidesSignatureQueryAndBody) {
    addEcho(service(), u"/test/echo"_s);
    ZlvJson reversed = ZlvJson::object();
    reversed["pageNum"] = 1;
    reversed["blockIndex"] = "HOME";
    ZlvJson forward = ZlvJson::object();
    forward["blockIndex"] = "HOME";
    forward["pageNum"] = 1;
    ASSERT_TRUE(postAndWait(u"/test/echo"_s, reversed));
    ASSERT_TRUE(postAndWait(u"/test/echo"_s, forward));

    const auto requests = service().requests(u"/test/echo"_s);
    ASSERT_EQ(requests.size(), 2);
    EXPECT_EQ(requests[0].query, u"pageNum=1&blockIndex=HOME"_s);
    EXPECT_EQ(requests[0].body, QByteArrayLiteral(R"({"pageNum":1,"blockIndex":"HOME"})"));
    EXPECT_EQ(requests[0].header(u"sign"_s),
              StringCrypto::generateMd5(u"{pageNum: 1, blockIndex: HOME}"_s + salt()));
    // Equal contents do not mean equal signatures: one hashes "{pageNum: 1, blockIndex: HOME}",
    // the other "{blockIndex: HOME, pageNum: 1}".
    EXPECT_NE(requests[0].header(u"sign"_s), requests[1].header(u"sign"_s));
}

TEST_F(ZlvRequestPipelineTest, ValuesOfEveryKindAreSignedAndQueriedAlike) {
    addEcho(service(), u"/test/echo"_s);
    ZlvJson params = ZlvJson::object();
    // The space, & and # all have a meaning in a URL. Unescaped, the & would start a new parameter
    // and the # would end the query, while the signature takes the text as it is.
    params["title"] = "小 熊&猫#1";
    // A whole-numbered real keeps its fraction in the signed text: 12.0 is signed as "12.0", not
    // "12".
    params["price"] = 12.0;
    params["ratio"] = 0.1;
    params["vip"] = true;
    params["none"] = nullptr;
    const auto response = postAndWait(u"/test/echo"_s, params);
    ASSERT_TRUE(response); // the service checks sign and query against the body

    const auto sent = service().requests(u"/test/echo"_s).front();
    EXPECT_EQ(sent.header(u"sign"_s),
              StringCrypto::generateMd5(
                  u"{title: 小 熊&猫#1, price: 12.0, ratio: 0.1, vip: true, none: null}"_s + salt()));
    EXPECT_EQ(sent.queryValue(u"title"_s), u"小 熊&猫#1"_s);
    // Checked on the raw query: a null value leaves the bare key, without an equals sign, although
    // the signature spells it out as "none: null".
    EXPECT_TRUE(sent.query.endsWith(u"&vip=true&none"_s)) << sent.query.toStdString();
}

// No parameters and an empty map differ in the body alone, "null" against "{}"; the query is empty
// and the signature the same for both.
TEST_F(ZlvRequestPipelineTest, WithoutParametersTheBodyIsNullAndTheEmptyMapIsSigned) {
    addEcho(service(), u"/test/echo"_s);
    ASSERT_TRUE(postAndWait(u"/test/echo"_s, std::nullopt));
    ASSERT_TRUE(postAndWait(u"/test/echo"_s, ZlvJson::object()));

    const auto requests = service().requests(u"/test/echo"_s);
    ASSERT_EQ(requests.size(), 2);
    const QString emptySign = StringCrypto::generateMd5(u"{}"_s + salt());
    EXPECT_EQ(requests[0].body, QByteArrayLiteral("null"));
    EXPECT_EQ(requests[0].query, QString());
    EXPECT_EQ(requests[0].header(u"sign"_s), emptySign);
    EXPECT_EQ(requests[1].body, QByteArrayLiteral("{}"));
    EXPECT_EQ(requests[1].query, QString());
    EXPECT_EQ(requests[1].header(u"sign"_s), emptySign);
}

TEST_F(ZlvRequestPipelineTest, FullUrlEntryPointsUseTheirMethodsWithBodyAndQuery) {
    // One path serves three methods, and the route reports the method it was reached by, so an
    // entry point using the wrong one shows up in the list of methods below.
    for (const QString &method : {u"GET"_s, u"POST"_s, u"PUT"_s}) {
        service().addPlainRoute(method, u"/api/v1/echo"_s, [](const ZlvSampleRequest &request) {
            return ZlvSampleReply::json(
                ZlvJson{{"method", request.method.toStdString()}, {"got", request.json}});
        });
    }
    ZlvJson params = ZlvJson{{"medalId", 3}, {"wear", "1"}};
    const QString url = NetEnvManager::getUrlByPath(u"api/v1/echo"_s);
    // A path with and without its leading slash has to give the same URL, so callers may write
    // either.
    EXPECT_EQ(url, NetEnvManager::getUrlByPath(u"/api/v1/echo"_s));

    std::vector<std::optional<ZLVResponse>> got;
    // Holds `got` by reference, so handing it to three requests still fills one vector. A failed
    // request would add an empty entry and thus count towards the three waited for.
    auto collect = [&got](std::optional<ZLVResponse> response) { got.push_back(std::move(response)); };
    ZLVQuibNetWorkRequest::GET_RequestWithFullPath(url, params, nullptr, collect,
                                                   ZlvJson{{"X-Extra", "yes"}});
    ZLVQuibNetWorkRequest::POST_RequestWithFullPath(url, params, nullptr, collect);
    ZLVQuibNetWorkRequest::put(url, params, nullptr, collect);
    ASSERT_TRUE(QTest::qWaitFor([&] { return got.size() == 3; }, 15000));

    QStringList methods;
    for (const auto &response : got) {
        ASSERT_TRUE(response);
        EXPECT_EQ(response->data["got"], params);
        methods << QString::fromStdString(response->data["method"].get<std::string>());
    }
    // The three requests overlap and may be answered in any order, so the names are sorted before
    // they are compared.
    methods.sort();
    EXPECT_EQ(methods, (QStringList{u"GET"_s, u"POST"_s, u"PUT"_s}));
    for (const auto &sent : service().requests(u"/api/v1/echo"_s)) {
        EXPECT_EQ(sent.query, u"medalId=3&wear=1"_s);
        EXPECT_EQ(sent.body, QByteArrayLiteral(R"({"medalId":3,"wear":"1"})"));
        // The extra header was passed with the GET alone and must not leak into the requests sent
        // after it.
        EXPECT_EQ(sent.hasHeader(u"X-Extra"_s), sent.method == u"GET"_s);
    }
    // Three overlapping requests: the indicator is shown and hidden by each, uncounted.
    EXPECT_EQ(m_overlay.shows, 3);
    EXPECT_EQ(m_overlay.hides, 3);
}

TEST_F(ZlvRequestPipelineTest, AppVersionIsTheFallbackUntilTheRealOneArrives) {
    ZlvPackageVersion::setForTesting(u"4.6.1"_s, 400);
    ZLVPackageInfo::resetForTesting();
    addEcho(service(), u"/test/echo"_s);
    // Sent before the real version has been waited for, so this request goes out with the fallback
    // 4.4.9 instead of being held up. The wait that follows makes sure the second request finds
    // 4.6.1.
    ASSERT_TRUE(postAndWait(u"/test/echo"_s, std::nullopt));
    ASSERT_TRUE(QTest::qWaitFor([] { return ZLVPackageInfo::instance().packageInfo().has_value(); }, 5000));
    ASSERT_TRUE(postAndWait(u"/test/echo"_s, std::nullopt));

    const auto requests = service().requests(u"/test/echo"_s);
    ASSERT_EQ(requests.size(), 2);
    EXPECT_EQ(requests[0].header(u"appversion"_s), u"4.4.9"_s);
    EXPECT_EQ(requests[1].header(u"appversion"_s), u"4.6.1"_s);
}

TEST_F(ZlvRequestPipelineTest, AppOsFollowsThePlatform) {
    addEcho(service(), u"/test/echo"_s);
    ZlvPlatform::setOverrideForTesting(ZlvPlatformKind::macos);
    ASSERT_TRUE(postAndWait(u"/test/echo"_s, std::nullopt));
    EXPECT_EQ(service().requests(u"/test/echo"_s).front().header(u"appOs"_s), u"macos"_s);
}

TEST_F(ZlvRequestPipelineTest, AnswerOfAnotherContentTypeIsHandedOverAsText) {
    service().addPlainRoute(u"GET"_s, u"/api/v1/text"_s, [](const ZlvSampleRequest &) {
        return ZlvSampleReply::bytes(QByteArrayLiteral("{\"looks\": \"like json\"}"),
                                     QByteArrayLiteral("text/plain"));
    });
    std::optional<ZLVResponse> got;
    bool finished = false;
    ZLVQuibNetWorkRequest::GET_RequestWithFullPath(NetEnvManager::getUrlByPath(u"/api/v1/text"_s),
                                                   std::nullopt, nullptr,
                                                   [&](std::optional<ZLVResponse> response) {
                                                       got = std::move(response);
                                                       finished = true;
                                                   });
    ASSERT_TRUE(QTest::qWaitFor([&] { return finished; }, 15000));
    ASSERT_TRUE(got);
    // Built from a C string, the expected value is a JSON string and is not parsed. The comparison
    // would fail if the pipeline had read the text as an object because of its looks.
    EXPECT_EQ(got->data, ZlvJson("{\"looks\": \"like json\"}"));
}

TEST_F(ZlvRequestPipelineTest, AnAnswerPastTheSizeCapIsServerBusy) {
    service().addPlainRoute(u"GET"_s, u"/api/v1/huge"_s, [](const ZlvSampleRequest &) {
        // One byte past the cap is the smallest size that has to fail.
        return ZlvSampleReply::bytes(QByteArray(ZLVAnswer::kMaxBytes + 1, ' '),
                                     QByteArrayLiteral("text/plain"));
    });
    std::optional<ZLVResponse> got;
    bool finished = false;
    const auto askAndWait = [&got, &finished](int waitMs) {
        // Must be cleared before each request; left true from the first round, it would end the
        // second wait at once.
        finished = false;
        ZLVQuibNetWorkRequest::GET_RequestWithFullPath(NetEnvManager::getUrlByPath(u"/api/v1/huge"_s),
                                                       std::nullopt, nullptr,
                                                       [&](std::optional<ZLVResponse> response) {
                                                           got = std::move(response);
                                                           finished = true;
                                                       });
        return QTest::qWaitFor([&] { return finished; }, waitMs);
    };
    ASSERT_TRUE(askAndWait(60000));
    EXPECT_FALSE(got);
    EXPECT_EQ(m_overlay.errors, QStringList{u"服务器繁忙"_s});
    EXPECT_EQ(m_overlay.hides, 1);

    // An answer that announces more than the cap, sends a few bytes and then nothing: it fails on
    // its announced length, not by the time-out.
    QSslServer holding;
    // From here on the failure has to come from the head alone, since the server holds the
    // connection open after seven bytes of body.
    ASSERT_TRUE(listenWithSampleCertificate(holding));
    answerWith(holding,
               "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: " +
                   QByteArray::number(ZLVAnswer::kMaxBytes + 1) + "\r\n\r\npartial",
               AfterAnswer::hold);
    // Takes effect for the next request, which getUrlByPath then sends to this test's own server.
    ZlvServiceHosts::setOriginOverrideForTesting(u"https://127.0.0.1:"_s +
                                                 QString::number(holding.serverPort()));
    m_overlay.errors.clear();
    // The old capture is destroyed before the new one is built. A plain assignment would build the
    // new one first, and the two would overlap. A fresh capture also keeps the first round's error
    // line from satisfying the check below.
    m_console.reset();
    m_console = std::make_unique<ZlvConsoleCapture>();
    ASSERT_TRUE(askAndWait(30000));
    EXPECT_FALSE(got);
    EXPECT_EQ(m_overlay.errors, QStringList{u"服务器繁忙"_s});
    // 134217728 is 128 * 1024 * 1024: the message names the cap, not the size announced, which is
    // one byte more.
    EXPECT_TRUE(m_console->contains(u"error: the answer is larger than 134217728 bytes"_s));
    // The 30 s wait is longer than the pipeline's 10 s time-out, so finishing in time would not
    // prove the point; the missing time-out line does.
    EXPECT_FALSE(m_console->contains(u" timeout after "_s));
}

// One row of the failure table. `name` becomes part of the test's name, and `toast` is UTF-8 text
// that must be the one error shown.
struct FailureCase {
    const char *name;
    ZlvSampleFault fault;
    const char *toast;
};

class ZlvRequestFailureTest : public ZlvShellTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(ZlvRequestFailureTest, ShowsTheToastHidesTheIndicatorAndYieldsNothing) {
    addEcho(service(), u"/test/echo"_s);
    // The route itself would answer properly, so whatever goes wrong comes from this fault.
    service().setFault(u"/test/echo"_s, GetParam().fault);
    // Only the stalled answer needs the time-out to come first; every other answer gets the
    // pipeline's own time-outs, so a slow machine cannot turn it into a time-out. The shorter one
    // still leaves a loaded machine the time to deliver the request.
    if (GetParam().fault.stallMs > 0)
        ZLVQuibNetWorkRequest::setTimeoutForTesting(std::chrono::milliseconds(3000));

    const auto response = postAndWait(u"/test/echo"_s, ZlvJson{{"phone", "13800000000"}});
    EXPECT_FALSE(response);
    EXPECT_EQ(m_overlay.errors, QStringList{QString::fromUtf8(GetParam().toast)});
    EXPECT_EQ(m_overlay.shows, 1);
    EXPECT_EQ(m_overlay.hides, 1);
    EXPECT_TRUE(m_console->contains(u"请求出错："_s));
    // Query values (phone numbers, SMS codes) never reach the console.
    EXPECT_FALSE(m_console->contains(u"13800000000"_s));
    EXPECT_EQ(service().requests(u"/test/echo"_s).size(), 1); // no retry
}

// "请先登录" depends on the body's result being the integer 401, not on the status: three rows answer
// with status 401, but "401" as text and 401.0 as a real both end in "服务器繁忙". The last argument
// turns the row's name into the test's name, so names have to be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Failures, ZlvRequestFailureTest,
    ::testing::Values(FailureCase{"NotLoggedIn", {401, R"({"result": 401})", 0, false}, "请先登录"},
                      FailureCase{"ServerError", {500, R"({"message": "boom"})", 0, false}, "服务器繁忙"},
                      FailureCase{"ResultAsText", {401, R"({"result": "401"})", 0, false}, "服务器繁忙"},
                      FailureCase{"ResultAsReal", {401, R"({"result": 401.0})", 0, false}, "服务器繁忙"},
                      FailureCase{"NotJson", {502, "<html>bad gateway</html>", 0, false}, "服务器繁忙"},
                      FailureCase{"Stall", {0, {}, 60000, false}, "服务器繁忙"},
                      FailureCase{"GarbageJson", {0, {}, 0, true}, "服务器繁忙"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(ZlvRequestPipelineTest, QuietRequestShowsNoIndicatorButStillToasts) {
    // No token: the service answers 401 {"result": 401}.
    ZLVRequestOptions options;
    // Turns off the hiding as well as the showing: hides stays 0, so a quiet request cannot take
    // away an indicator that another request has put up. The error toast does not depend on it.
    options.showLoading = false;
    EXPECT_FALSE(postAndWait(u"/mes/queryMesUserInfo"_s, std::nullopt, options));
    EXPECT_EQ(m_overlay.shows, 0);
    EXPECT_EQ(m_overlay.hides, 0);
    EXPECT_EQ(m_overlay.errors, QStringList{u"请先登录"_s});
}

TEST_F(ZlvRequestPipelineTest, RefusedConnectionIsServerBusy) {
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    // Read before close(), after which the server reports port 0. Listening and closing again
    // yields a port that was free a moment ago, so a connection to it is refused.
    const quint16 port = closed.serverPort();
    closed.close();
    ZlvServiceHosts::setOriginOverrideForTesting(u"https://127.0.0.1:"_s + QString::number(port));

    EXPECT_FALSE(postAndWait(u"/test/echo"_s, std::nullopt));
    EXPECT_EQ(m_overlay.errors, QStringList{u"服务器繁忙"_s});
    EXPECT_EQ(m_overlay.hides, 1);
}

TEST_F(ZlvRequestPipelineTest, AnswerCutShortIsAFailure) {
    // A 200 whose connection closes before the announced length has arrived.
    QSslServer server;
    ASSERT_TRUE(listenWithSampleCertificate(server));
    // The head announces 64 bytes and "partial" supplies 7. Status and content type are those of a
    // success, so the early end of the connection is all there is to fail on.
    answerWith(server, "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 64\r\n\r\npartial",
               AfterAnswer::hangUp);
    ZlvServiceHosts::setOriginOverrideForTesting(u"https://127.0.0.1:"_s +
                                                 QString::number(server.serverPort()));

    EXPECT_FALSE(postAndWait(u"/test/cut"_s, std::nullopt));
    EXPECT_EQ(m_overlay.errors, QStringList{u"服务器繁忙"_s});
    EXPECT_EQ(m_overlay.hides, 1);
}

// The pipeline's own time-outs: 10 s for the request to go out, then 10 s from every piece of the
// answer. Read off the request in flight, then brought forward rather than sat through.
TEST_F(ZlvRequestPipelineTest, GivesUpAfterTenSecondsOfSendingOrOfWaitingForTheAnswer) {
    // Takes the connection but never the TLS handshake: the request never goes out.
    QTcpServer silent;
    // The system completes the TCP connection by itself, so the client gets as far as its TLS
    // greeting and then waits for a reply that does not come.
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    // Sends the head and a little of the body, then nothing more.
    QSslServer stalling;
    ASSERT_TRUE(listenWithSampleCertificate(stalling));
    // Promises 64 bytes, sends 7 and keeps the connection open, so neither a complete body nor a
    // hang-up can end the request before its time-out.
    answerWith(stalling, "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 64\r\n\r\npartial",
               AfterAnswer::hold);
    // `kind` is also the word expected in the console, as in "send timeout after 10000 ms".
    struct Phase {
        const char *kind;
        quint16 port;
        // Whether the request has reached the phase whose time-out runs.
        std::function<bool(QNetworkReply *)> reached;
    };
    // The send phase runs from the start, so there is nothing to wait for. The receive phase
    // counts as reached once the reply has a status code, which means the answer's head has
    // arrived.
    const Phase phases[] = {
        {"send", silent.serverPort(), [](QNetworkReply *) { return true; }},
        {"receive", stalling.serverPort(),
         [](QNetworkReply *reply) {
             return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
         }},
    };
    for (const Phase &phase : phases) {
        SCOPED_TRACE(phase.kind);
        // Each round expects exactly one toast, so the one from the round before has to go.
        m_overlay.errors.clear();
        ZlvServiceHosts::setOriginOverrideForTesting(u"https://127.0.0.1:"_s + QString::number(phase.port));
        bool finished = false;
        std::optional<ZLVResponse> got;
        ZLVQuibNetWorkRequest::POST_RequestForResponse(u"/test/slow"_s, std::nullopt, nullptr,
                                                       [&](std::optional<ZLVResponse> response) {
                                                           got = std::move(response);
                                                           finished = true;
                                                       });
        EXPECT_TRUE(m_console->contains(u"sendTimeout: 10000 ms, receiveTimeout: 10000 ms"_s));
        QNetworkReply *reply = replyInFlight();
        ASSERT_NE(reply, nullptr);
        // The timer is looked up after this wait, since one taken earlier could still be that of
        // the send phase.
        ZLV_WAIT_FOR(phase.reached(reply), 15000);
        QTimer *timer = giveUpTimer(reply);
        ASSERT_NE(timer, nullptr);
        EXPECT_EQ(timer->interval(), 10000);
        EXPECT_FALSE(finished);

        // Restarting with 0 replaces the interval and fires on the next turn of the event loop,
        // through the same connections as a real expiry. The console text must still say 10000 ms,
        // so it cannot be taken from the timer's current interval.
        timer->start(0);
        ZLV_WAIT_FOR(finished, 15000);
        EXPECT_FALSE(got);
        EXPECT_TRUE(m_console->contains(u"error: "_s + QString::fromLatin1(phase.kind) +
                                        u" timeout after 10000 ms"_s));
        EXPECT_EQ(m_overlay.errors, QStringList{u"服务器繁忙"_s});
    }
}

TEST_F(ZlvRequestPipelineTest, ConsoleNeverShowsTheTokenOrParameterValues) {
    addEcho(service(), u"/test/echo"_s);
    ZLVUserInfoViewModel::shareInstance().setToken(u"secret-session-token"_s);
    ASSERT_TRUE(postAndWait(u"/test/echo"_s, ZlvJson{{"phone", "13912345678"}, {"code", "604211"}}));

    EXPECT_TRUE(m_console->contains(u"/test/echo"_s));
    // Parameter names may be logged, their values may not. Finding the names shows that the
    // request was logged at all, so the missing values below mean something.
    EXPECT_TRUE(m_console->contains(u"phone, code"_s));
    EXPECT_FALSE(m_console->contains(u"secret-session-token"_s));
    EXPECT_FALSE(m_console->contains(u"13912345678"_s));
    EXPECT_FALSE(m_console->contains(u"604211"_s));
    // The server saw the token all the same.
    EXPECT_EQ(service().requests(u"/test/echo"_s).front().header(u"token"_s), u"secret-session-token"_s);
}

TEST_F(ZlvRequestPipelineTest, ConsoleShowsEveryAnswerHeaderButACookieOrAuthorizationValue) {
    ASSERT_TRUE(postAndWait(QString::fromLatin1(ZlvSampleCookieRoutes::kPath), std::nullopt));

    EXPECT_TRUE(m_console->contains(u" Content-Type: application/json"_s));
    // The name stays and the value is replaced. Without this check, the absence of the values
    // below would also hold if these headers were not logged at all.
    EXPECT_TRUE(m_console->contains(u" Set-Cookie: <hidden>"_s));
    EXPECT_TRUE(m_console->contains(u" Authorization: <hidden>"_s));
    EXPECT_FALSE(m_console->contains(u"c00k1e-v4lue"_s));
    EXPECT_FALSE(m_console->contains(u"4uth-v4lue"_s));
}

TEST_F(ZlvRequestPipelineTest, CallbackIsDroppedWhenItsContextIsGone) {
    addEcho(service(), u"/test/echo"_s);
    auto context = std::make_unique<QObject>();
    bool called = false;
    ZLVQuibNetWorkRequest::POST_RequestForResponse(u"/test/echo"_s, std::nullopt, context.get(),
                                                   [&](std::optional<ZLVResponse>) { called = true; });
    // Destroyed after sending but before the test starts to wait, so the request is left to finish
    // without its context.
    context.reset();
    // The indicator is hidden when the request ends, whoever waits for it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_overlay.hides == 1; }, 15000));
    EXPECT_FALSE(called);
}

TEST_F(ZlvRequestPipelineTest, ReportIsAPlainSignedGetWithoutIndicatorOrToast) {
    std::vector<std::optional<ZLVResponse>> got;
    auto collect = [&got](std::optional<ZLVResponse> response) { got.push_back(std::move(response)); };
    // The trailing & is deliberate input: the query must reach the server exactly as written,
    // without being parsed and rebuilt.
    const QString url = ZlvServiceHosts::reportBase() + u"/s.gif?pg=ZLVMedalPage&ev=view&"_s;
    ZLVQuibNetWorkRequest::report(url, nullptr, collect);
    ASSERT_TRUE(QTest::qWaitFor([&] { return got.size() == 1; }, 15000));
    ASSERT_TRUE(got.front());

    const auto sent = service().requests(u"/s.gif"_s).front();
    EXPECT_EQ(sent.method, u"GET"_s);
    EXPECT_EQ(sent.query, u"pg=ZLVMedalPage&ev=view&"_s);
    // What stands in the URL is not signed; a report carries the signature of an empty parameter
    // map.
    EXPECT_EQ(sent.header(u"sign"_s), StringCrypto::generateMd5(u"{}"_s + salt()));
    EXPECT_TRUE(sent.body.isEmpty());
    EXPECT_FALSE(sent.hasHeader(u"Content-Type"_s));
    EXPECT_TRUE(sent.hasHeader(u"appversion"_s));

    // The body that makes an ordinary request ask for a login is used here to show that a failed
    // report gives its callback nothing and stays silent towards the user.
    service().setFault(u"/s.gif"_s, ZlvSampleFault{500, R"({"result": 401})", 0, false});
    ZLVQuibNetWorkRequest::report(url, nullptr, collect);
    ASSERT_TRUE(QTest::qWaitFor([&] { return got.size() == 2; }, 15000));
    EXPECT_FALSE(got.back());
    EXPECT_EQ(m_overlay.shows, 0);
    EXPECT_EQ(m_overlay.hides, 0);
    EXPECT_TRUE(m_overlay.errors.isEmpty());
}

TEST(ZlvStringCryptoTest, Md5OfUtf8Bytes) {
    // The well-known MD5 digests of no input and of "abc". A null QString counts as zero bytes and
    // gives a digest like any other text.
    EXPECT_EQ(StringCrypto::generateMd5(QString()), u"d41d8cd98f00b204e9800998ecf8427e"_s);
    EXPECT_EQ(StringCrypto::generateMd5(u"abc"_s), u"900150983cd24fb0d6963f7d28e17f72"_s);
}

TEST(ZlvResponseTest, EnvelopeBodyIsTheBodyMemberOfAMapAnswer) {
    // Pairs of an answer and the body expected from it. The body may be of any JSON kind. A
    // missing one, an explicit null and an answer that is not an object all give null, so the
    // caller cannot tell these apart; neither an array holding an object with a body nor the bare
    // string "body" counts as having one.
    const std::pair<ZlvJson, ZlvJson> cases[] = {
        {ZlvJson::parse(R"({"msgCd":"00000","body":{"a":1}})"), ZlvJson::parse(R"({"a":1})")},
        {ZlvJson::parse(R"({"body":[1,2]})"), ZlvJson::parse(R"([1,2])")},
        {ZlvJson::parse(R"({"body":"text"})"), ZlvJson("text")},
        {ZlvJson::parse(R"({"body":null})"), ZlvJson()},
        {ZlvJson::parse(R"({"msgCd":"00000"})"), ZlvJson()},
        {ZlvJson::parse(R"([{"body":{}}])"), ZlvJson()},
        {ZlvJson("body"), ZlvJson()},
        {ZlvJson(), ZlvJson()},
    };
    for (const auto &[data, body] : cases) {
        ZLVResponse response;
        response.data = data;
        // Prints the input on a mismatch, since the loop gives no other hint which pair failed.
        EXPECT_EQ(response.envelopeBody(), body) << data.dump();
    }
}

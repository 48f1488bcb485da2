// The sample service over real HTTPS: signature and query checks, envelopes, tokens, faults,
// clips and HLS streams by range, searches and generated pictures.
#include "sample-service/lib/zlvsampleservice.h"
#include "sample-service/lib/zlvsampleclips.h"
#include "sample-service/lib/zlvsampledata.h"
#include "sample-service/lib/zlvsamplepictures.h"
#include "sample-service/lib/zlvsampleservicescope.h"

#include "platform/core/zlvservicehosts.h"
#include "platform/services/zlvsignature.h"
#include "platform/services/zlvurlencoding.h"
#include "tests/support/zlvtestwait.h"

#include "zlvconfig.h"

#include <QDate>
#include <QFile>
#include <QImage>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

using Json = ZlvJson;

namespace {
// What a test needs from a finished reply, copied out so that it outlives the QNetworkReply.
// status stays 0 when no HTTP status arrived, because the missing attribute converts to 0; the
// stalled request in the fault test relies on that.
struct Answer {
    int status = 0;
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    QByteArray body;
    QByteArray contentType;
    QByteArray contentRange;
    // Parses with exceptions switched off: a malformed body gives a discarded value instead of
    // throwing, which the garbage fault checks with is_discarded().
    [[nodiscard]] ZlvJson json() const {
        return ZlvJson::parse(body.constData(), body.constData() + body.size(), nullptr, false);
    }
};

// How the client sends a request, with knobs to break it.
struct Call {
    // Tests fill a Call with designated initializers, which must follow the order of declaration,
    // so moving a field breaks the cases that name it. Left at their defaults, the fields make a
    // correctly signed POST with a valid token.
    QByteArray method = "POST";
    QString path;
    ZlvJson params{};              // null: body "null", no query
    QString addressQuery{};        // the address's own parameters, in front of the signed ones
    // Null and empty differ here: a null string means the query is built from params, while an
    // empty but non-null one, as in the case "query missing", sends none although the body has
    // parameters.
    QString query{};               // replaces the query built from params when set
    // Left unset, the sign is computed from params. dropSign wins over both, as it leaves the
    // header out whatever stands here.
    std::optional<QString> sign{}; // replaces the computed sign; an empty optional value drops it
    bool dropSign = false;
    QString token = ZlvSampleService::validToken();
    QByteArray range{};
    int transferTimeoutMs = 0;
    std::optional<QByteArray> body{}; // replaces the body written from params when set
};

class SampleServiceTest : public ::testing::Test {
protected:
    // Sends one request and blocks until it has finished, so a test reads as a plain sequence.
    // Query, sign and body all come from call.params unless the Call replaces one of them, and
    // that is how a test makes exactly one of them disagree with the others.
    Answer send(const Call &call) {
        QString query = call.query.isNull() ? ZlvUrlEncoding::queryString(call.params) : call.query;
        // With "v=2&k=x" and signed parameters the result is "v=2&k=x&title=...". Without signed
        // parameters the address's own part stands alone, with no trailing '&' added.
        if (!call.addressQuery.isEmpty())
            query = query.isEmpty() ? call.addressQuery : call.addressQuery + QLatin1Char('&') + query;
        QUrl url(m_scope.origin() + call.path);
        // setQuery replaces whatever query the URL already has. The picture tests write theirs
        // into the path, so it must be skipped when there is nothing to set. Strict mode takes the
        // encoded text as it is, without trying to repair percent signs.
        if (!query.isEmpty())
            url.setQuery(query, QUrl::StrictMode);
        QNetworkRequest request(url);
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
        // Covers params alone. Neither addressQuery nor a replaced query or body changes the sign,
        // so those cases keep the one that belongs to params.
        const QString sign =
            call.sign ? *call.sign : ZlvSignature::sign(call.params, QString::fromUtf8(zlvconfig::kSignSalt));
        if (!call.dropSign)
            request.setRawHeader("sign", sign.toUtf8());
        request.setRawHeader("token", call.token.toUtf8());
        request.setRawHeader("appOs", "linux");
        request.setRawHeader("appName", zlvconfig::kAppId);
        request.setRawHeader("appversion", "4.4.9");
        if (!call.range.isEmpty())
            request.setRawHeader("Range", call.range);
        if (call.transferTimeoutMs > 0)
            request.setTransferTimeout(call.transferTimeoutMs);
        // Three sources in order of precedence: the replacement body, the text "null" for absent
        // parameters, or the parameters as JSON. A GET carries this body too, since the service
        // compares the query with it.
        const QByteArray body = call.body               ? *call.body
                                : call.params.is_null() ? QByteArrayLiteral("null")
                                                        : QByteArray::fromStdString(call.params.dump());
        // sendCustomRequest takes the method as text together with a body, so GET and POST share
        // this path. The caller owns the reply, hence the unique_ptr.
        std::unique_ptr<QNetworkReply> reply(m_manager.sendCustomRequest(request, call.method, body));
        // The spy is connected before the event loop runs again, so the finished signal cannot
        // slip by. wait() spins a nested event loop for at most 10 s.
        QSignalSpy finished(reply.get(), &QNetworkReply::finished);
        // EXPECT rather than ASSERT, because ASSERT returns without a value and this method
        // returns an Answer.
        EXPECT_TRUE(finished.wait(10000));
        Answer answer;
        answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        answer.error = reply->error();
        // Reading from a device that is not open yields nothing but a Qt warning, so for such a
        // reply the body simply stays empty.
        if (reply->isOpen())
            answer.body = reply->readAll();
        answer.contentType = reply->rawHeader("Content-Type");
        answer.contentRange = reply->rawHeader("Content-Range");
        return answer;
    }

    // A GET without parameters: its body is "null", its sign is the one for null parameters and
    // its token is valid. Any query has to be part of path.
    Answer get(const QString &path, const QByteArray &range = {}) {
        Call call;
        call.method = "GET";
        call.path = path;
        call.range = range;
        return send(call);
    }

    // gtest builds a new fixture for each test, so routes, faults and tokens set up in one test
    // start afresh in the next. A fatal failure here keeps the test body from running.
    void SetUp() override { ASSERT_TRUE(m_scope.isListening()); }

    // Members are destroyed in reverse order, so the network manager goes first and the service
    // outlives the client's connections.
    ZlvSampleServiceScope m_scope;
    QNetworkAccessManager m_manager;
};

// Echoes the parameter map it received, so a test sees what passed the checks.
void addEcho(ZlvSampleService &service) {
    // The reply is the bare parameter map without the msgCd envelope, so it can be compared
    // directly with what was sent. The last two arguments of addPlainRoute keep their defaults
    // here; the held-answer test passes false for both and sends neither sign nor token.
    service.addPlainRoute(QStringLiteral("GET"), QStringLiteral("/api/v2/echo"),
                          [](const ZlvSampleRequest &request) { return ZlvSampleReply::json(request.json); });
}

// One value of each JSON kind. The title mixes a non-ASCII character with a space, '+', '&' and
// '=', which would split or change the query if they were not percent-encoded.
const ZlvJson kParams = {{"title", "小 a+b&c=d"},   {"pageNum", 1},  {"ratio", 1.5},
                         {"cityCode", nullptr},     {"ids", {3, 4}}, {"on", true},
                         {"where", {{"lat", 30.5}}}};
} // namespace

TEST_F(SampleServiceTest, FirstBaseAnswersTheEnvelopeWithTheRecords) {
    const Answer user = send({.path = QStringLiteral("/mes/queryMesUserInfo")});
    ASSERT_EQ(user.status, 200);
    EXPECT_TRUE(user.contentType.startsWith("application/json"));
    const ZlvJson envelope = user.json();
    ASSERT_TRUE(envelope.is_object());
    // Comparing the collected names as a whole list pins their order as well as their presence,
    // and an additional key fails the test too.
    std::vector<std::string> keys;
    for (const auto &[key, value] : envelope.items())
        keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"body", "msgCd", "msgInfo"}));
    EXPECT_EQ(envelope["msgCd"], "00000");
    // A reference into envelope, which has to stay alive while profile is used. On a const JSON
    // object operator[] does not insert a missing key; the key must exist.
    const ZlvJson &profile = envelope["body"];
    EXPECT_EQ(profile.size(), 44u);
    // is_number_integer() is false for a JSON true, so this pins the flag as a number such as 0 or
    // 1, not a boolean.
    EXPECT_TRUE(profile["isVip"].is_number_integer());
    EXPECT_TRUE(profile["userId"].is_string());
    EXPECT_TRUE(profile["userIcon"].get<std::string>().starts_with(m_scope.origin().toStdString() + "/img/"));

    const Answer vip = send({.path = QStringLiteral("/mes/queryMesVipInfo")});
    ASSERT_EQ(vip.status, 200);
    // Taken by value on purpose: json() returns a temporary, and a reference to its "body" member
    // would dangle after this statement.
    const ZlvJson record = vip.json()["body"];
    EXPECT_EQ(record.size(), 22u);
    EXPECT_TRUE(record["expireTime"].is_string());
    ASSERT_TRUE(record["privilegeList"].is_array());
    // The name privilegeList occurs on two levels: each entry read here holds a list of the same
    // name, and the id sits in the inner one.
    EXPECT_TRUE(record["privilegeList"][0]["privilegeList"][0]["privilegeId"].is_number_integer());
    EXPECT_TRUE(record["welfarePrivilegeList"].is_array());
}

TEST_F(SampleServiceTest, SignAndQueryAreCheckedAgainstTheBody) {
    addEcho(m_scope.service());
    // Holds just two of the parameters, pageNum before title, whereas kParams has title first. Its
    // sign serves one case below, and its query with "&ratio=1.5" appended serves another.
    ZlvJson reordered = ZlvJson::object();
    reordered["pageNum"] = 1;
    reordered["title"] = kParams["title"];
    const QString otherOrderSign = ZlvSignature::sign(reordered, QString::fromUtf8(zlvconfig::kSignSalt));
    QString swappedQuery = ZlvUrlEncoding::queryString(kParams);
    // The body and the sign still say pageNum 1 while the address says 2, so the comparison of
    // query and body is what has to refuse this request.
    swappedQuery.replace(QStringLiteral("pageNum=1"), QStringLiteral("pageNum=2"));

    struct Case {
        const char *name;
        Call call;
        int status;
    };
    // Expected statuses fall into three groups: 200 where body, query and sign agree, 400 where
    // the body is not JSON or is a list instead of an object, and 403 where the sign or the query
    // does not match. The 400 cases send the sign for null parameters and must still not end in
    // 403.
    const Case cases[] = {
        {"signed", {.method = "GET", .path = QStringLiteral("/api/v2/echo"), .params = kParams}, 200},
        {"address parameters in front",
         {.method = "GET",
          .path = QStringLiteral("/api/v2/echo"),
          .params = kParams,
          .addressQuery = QStringLiteral("v=2&k=x")},
         200},
        {"null body", {.method = "GET", .path = QStringLiteral("/api/v2/echo")}, 200},
        {"blank body", {.method = "GET", .path = QStringLiteral("/api/v2/echo"), .body = " \n"}, 200},
        {"body that is no JSON",
         {.method = "GET", .path = QStringLiteral("/api/v2/echo"), .body = "{\"a\":"},
         400},
        {"list body", {.method = "GET", .path = QStringLiteral("/api/v2/echo"), .body = "[1]"}, 400},
        {"missing sign",
         {.method = "GET", .path = QStringLiteral("/api/v2/echo"), .params = kParams, .dropSign = true},
         403},
        {"bad sign",
         {.method = "GET",
          .path = QStringLiteral("/api/v2/echo"),
          .params = kParams,
          .sign = QStringLiteral("0123")},
         403},
        {"signed in another order",
         {.method = "GET", .path = QStringLiteral("/api/v2/echo"), .params = kParams, .sign = otherOrderSign},
         403},
        {"query in another order",
         {.method = "GET",
          .path = QStringLiteral("/api/v2/echo"),
          .params = kParams,
          .query = ZlvUrlEncoding::queryString(reordered) + QStringLiteral("&ratio=1.5")},
         403},
        {"query with another value",
         {.method = "GET", .path = QStringLiteral("/api/v2/echo"), .params = kParams, .query = swappedQuery},
         403},
        {"query missing",
         {.method = "GET",
          .path = QStringLiteral("/api/v2/echo"),
          .params = kParams,
          .query = QStringLiteral("")},
         403},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const Answer answer = send(c.call);
        EXPECT_EQ(answer.status, c.status);
        if (c.status == 200) {
            // Text is compared rather than values, because as JSON values 1 and 1.0 are equal
            // while their dumps differ. The blank body has null params, so it must come back as
            // "null", just like the body that says null.
            EXPECT_EQ(answer.json().dump(), c.call.params.dump());
        } else {
            // A refusal repeats its HTTP status in the body, for example {"result":403}, and
            // contains nothing else.
            EXPECT_EQ(answer.json(), ZlvJson({{"result", c.status}}));
        }
    }
}

TEST_F(SampleServiceTest, TokenRoutesRefuseUnknownTokens) {
    // An issued token works beside the fixed one from validToken(), so the two are accepted
    // independently of each other.
    const QString issued = m_scope->issueToken();
    struct Case {
        QString token;
        int status;
    };
    const Case cases[] = {{QString(), 401},
                          {QStringLiteral("zlv-unknown"), 401},
                          {issued, 200},
                          {ZlvSampleService::validToken(), 200}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.token.toStdString());
        const Answer answer = send({.path = QStringLiteral("/mes/queryMesUserInfo"), .token = c.token});
        EXPECT_EQ(answer.status, c.status);
        if (c.status == 401) {
            EXPECT_EQ(answer.json(), ZlvJson({{"result", 401}}));
        }
    }
    // Has to come after the loop, where the same token was accepted with 200. The change to 401
    // then shows that forgetting it took effect.
    m_scope->forgetToken(issued);
    EXPECT_EQ(send({.path = QStringLiteral("/mes/queryMesUserInfo"), .token = issued}).status, 401);
}

// The mine screen's history follows the token; today signs in once, other days never; the
// sign-in reward shows in the balance and as the newest income record.
TEST_F(SampleServiceTest, MineRoutesKeepTheSignInWeekAndCoins) {
    // Unlike queryMesUserInfo, this route does not refuse an empty token with 401: it answers
    // normally, with an empty list of videos.
    EXPECT_EQ(send({.path = QStringLiteral("/mkt/playHistory")}).json()["body"]["videos"].size(), 6u);
    EXPECT_TRUE(send({.path = QStringLiteral("/mkt/playHistory"), .token = QString()})
                    .json()["body"]["videos"]
                    .empty());

    // These routes answer with bare JSON instead of the msgCd envelope, so the result is used
    // directly. Without params the request carries a null body and no query.
    const auto getJson = [this](const QString &path, const Json &params = nullptr) {
        return send({.method = "GET", .path = path, .params = params}).json();
    };
    const Json week = getJson(QStringLiteral("/api/v1/task/signin"), {{"period", "thisWeek"}});
    ASSERT_EQ(week.size(), 7u);
    EXPECT_EQ(week[0]["weekday"], "Monday");
    const std::string today = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")).toStdString();
    // Read before any sign-in, since the comparison further down needs the balance without the
    // reward.
    const std::int64_t before = getJson(QStringLiteral("/api/v1/coin"), {{"name", "ZelvoCoin"}})["amount"];

    // The deduced return type is a value, so the result is copied out of the temporary answer
    // before that is destroyed.
    const auto signIn = [this](const std::string &date) {
        return send({.path = QStringLiteral("/api/v1/task/signin"), .params = {{"date", date}}})
            .json()["result"];
    };
    // Tomorrow is tried first and must be refused with 201. That today's sign-in succeeds right
    // afterwards shows the refusal did not use up the day.
    EXPECT_EQ(signIn(QDate::currentDate().addDays(1).toString(QStringLiteral("yyyy-MM-dd")).toStdString()),
              201);
    // Success is the string "200", while the refusals 201 and 202 are numbers. JSON comparison
    // keeps the types apart, so a numeric 200 would fail here. Repeating the same day gives 202.
    EXPECT_EQ(signIn(today), "200");
    EXPECT_EQ(signIn(today), 202);

    const Json after = getJson(QStringLiteral("/api/v1/coin"), {{"name", "ZelvoCoin"}});
    EXPECT_GT(after["amount"].get<std::int64_t>(), before);
    const Json income = getJson(QStringLiteral("/api/v1/coin/detail"),
                                {{"variation", "income"}, {"count", "1000"}, {"name", "ZelvoCoin"}});
    ASSERT_FALSE(income.empty());
    // The newest record comes first and stores the balance after its booking, so it must equal the
    // amount just read.
    EXPECT_EQ(income[0]["balance"], after["amount"]);
    const Json expense = getJson(QStringLiteral("/api/v1/coin/detail"), {{"variation", "expense"}});
    // An empty variation means no filter: the list has to be as long as the income and expense
    // lists together.
    const Json all = getJson(QStringLiteral("/api/v1/coin/detail"), {{"variation", ""}});
    EXPECT_EQ(all.size(), income.size() + expense.size());
    for (const auto &record : expense) {
        // A record may hold its change as text or as a number. For an expense, text has to begin
        // with '-' and a number has to be below zero.
        const Json &variate = record["variate"];
        EXPECT_TRUE(variate.is_string() ? variate.get<std::string>().starts_with('-')
                                        : variate.get<double>() < 0);
    }
}

TEST_F(SampleServiceTest, FaultsFailStallOrGarbleAnEndpoint) {
    const QString path = QStringLiteral("/mes/queryMesVipInfo");
    // A fault is set per path and replaces the one set before: after the garbage fault below, the
    // status is 200 again and no longer 503.
    m_scope->setFault(path, {.status = 503, .body = QByteArrayLiteral("{\"msg\":\"busy\"}")});
    Answer answer = send({.path = path});
    EXPECT_EQ(answer.status, 503);
    EXPECT_EQ(answer.json(), ZlvJson({{"msg", "busy"}}));

    m_scope->setFault(path, {.garbage = true});
    answer = send({.path = path});
    EXPECT_EQ(answer.status, 200);
    EXPECT_TRUE(answer.json().is_discarded());

    // A client that gives up first; the late answer then has nobody to go to.
    m_scope->setFault(path, {.stallMs = 400});
    // The client gives up after 100 ms, well before the 400 ms stall is over. No status line has
    // arrived by then, which leaves status at 0 beside the cancel error.
    answer = send({.path = path, .transferTimeoutMs = 100});
    EXPECT_EQ(answer.error, QNetworkReply::OperationCanceledError);
    EXPECT_EQ(answer.status, 0);

    // Outlasts the first stall; the stalled answer still arrives whole.
    const QString user = QStringLiteral("/mes/queryMesUserInfo");
    // The first stall has about 300 ms left when this request starts. With 600 ms here, the
    // abandoned answer falls due while send() is still waiting, so the service has to cope with it
    // and then still deliver this one.
    m_scope->setFault(user, {.stallMs = 600});
    answer = send({.path = user});
    EXPECT_EQ(answer.status, 200);
    EXPECT_EQ(answer.json()["msgCd"], "00000");

    // Both paths have a stall set at this point. The call takes no path and removes the faults
    // together.
    m_scope->clearFaults();
    EXPECT_EQ(send({.path = path}).status, 200);
}

// Held answers go out when the test says, in the order it says, and each is the answer made when
// its request arrived.
TEST_F(SampleServiceTest, HeldAnswersWaitForTheTestToReleaseThem) {
    const QString path = QStringLiteral("/held");
    // Incremented when the handler runs, so n numbers the requests in order of arrival, however
    // late an answer is released.
    int made = 0;
    // The two false arguments matter: the requests below go straight through the network manager,
    // without the sign and token headers that send() adds.
    m_scope->addPlainRoute(
        QStringLiteral("GET"), path,
        [&made](const ZlvSampleRequest &) {
            return ZlvSampleReply::json({{"n", ++made}});
        },
        false, false);
    m_scope->setFault(path, {.hold = true});
    QNetworkRequest request(QUrl(m_scope.origin() + path));
    // send() cannot be used here, because it blocks until the reply has finished and a held one
    // does not finish by itself.
    std::unique_ptr<QNetworkReply> first(m_manager.get(request));
    // The second request is sent after the first is known to be held. Otherwise the two could
    // arrive in either order, and which one gets n = 1 would be open.
    ZLV_WAIT_FOR(m_scope->heldCount(path) == 1, 10000);
    std::unique_ptr<QNetworkReply> second(m_manager.get(request));
    ZLV_WAIT_FOR(m_scope->heldCount(path) == 2, 10000);
    // Removing the fault does not let go of answers already held: the first is still unfinished
    // below, and both are released by explicit calls.
    m_scope->clearFault(path);

    QList<int> arrived;
    for (QNetworkReply *reply : {first.get(), second.get()})
        QObject::connect(reply, &QNetworkReply::finished, reply, [reply, &arrived] {
            arrived.append(int(ZlvJson::parse(reply->readAll().toStdString())["n"]));
        });
    // The second request went through the service meanwhile; the first answer did not.
    EXPECT_FALSE(first->isFinished());
    // Positions count from 0 in order of arrival. With two held, 2 is out of range and refused,
    // and 1 picks the later request, whose answer is n = 2.
    EXPECT_FALSE(m_scope->releaseHeld(path, 2));
    EXPECT_TRUE(m_scope->releaseHeld(path, 1));
    // Waiting for this arrival before releasing the other answer makes the order certain. Released
    // together, the two replies could finish either way round.
    ZLV_WAIT_FOR(arrived.size() == 1, 10000);
    // Without a position the remaining answer goes out, which is n = 1, so arrived ends as 2, 1.
    // Once nothing is held, the same call returns false.
    EXPECT_TRUE(m_scope->releaseHeld(path));
    ZLV_WAIT_FOR(arrived.size() == 2, 10000);
    EXPECT_EQ(arrived, QList<int>({2, 1}));
    EXPECT_EQ(m_scope->heldCount(path), 0);
    EXPECT_FALSE(m_scope->releaseHeld(path));
}

TEST_F(SampleServiceTest, ClipsAnswerRangeRequests) {
    // The file on disk is the reference: the expected bodies and sizes are cut from it, so
    // replacing the clip needs no change to the numbers below.
    QFile file(ZlvSampleClips::defaultFolder() + QStringLiteral("/sample-ld.mp4"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray clip = file.readAll();
    const QByteArray size = QByteArray::number(clip.size());
    struct Case {
        QByteArray range;
        int status;
        QByteArray contentRange;
        QByteArray body;
    };
    const Case cases[] = {
        {"bytes=100-199", 206, "bytes 100-199/" + size, clip.mid(100, 100)},
        {"bytes=0-", 206, "bytes 0-" + QByteArray::number(clip.size() - 1) + '/' + size, clip},
        {"bytes=-50", 206,
         "bytes " + QByteArray::number(clip.size() - 50) + '-' + QByteArray::number(clip.size() - 1) + '/' +
             size,
         clip.right(50)},
        {"bytes=100-999999999", 206, "bytes 100-" + QByteArray::number(clip.size() - 1) + '/' + size,
         clip.mid(100)},
        {"bytes=" + size + "-", 416, "bytes */" + size, {}},
        {{}, 200, {}, clip},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.range.toStdString());
        const Answer answer = get(QStringLiteral("/media/sample-ld.mp4"), c.range);
        EXPECT_EQ(answer.status, c.status);
        EXPECT_EQ(answer.contentRange, c.contentRange);
        if (c.status != 416) {
            EXPECT_EQ(answer.contentType, "video/mp4");
            // Compared inside EXPECT_TRUE because EXPECT_EQ would print both clips in full when
            // they differ.
            EXPECT_TRUE(answer.body == c.body);
        }
    }
    // One clip per clarity, each its own file; no way out of the clip folder.
    QSet<QByteArray> clips;
    for (const QString &clarity : ZlvSampleClips::clarities())
        clips.insert(get(QStringLiteral("/media/sample-") + clarity + QStringLiteral(".mp4")).body);
    // A set keeps equal bodies once, so three entries mean that three different contents were
    // served.
    EXPECT_EQ(clips.size(), 3);
    // The escaped slash makes "..%2Fsample-ld.mp4" a single path segment, so the client does not
    // resolve the dots itself and the service gets to see them.
    EXPECT_EQ(get(QStringLiteral("/media/..%2Fsample-ld.mp4")).status, 404);
    EXPECT_EQ(get(QStringLiteral("/media/none.mp4")).status, 404);
}

// Each clarity of each kind is a media playlist of a minute in 4 s segments named relative to it;
// segments and the key go by range like the clips, a playlist always whole (the relay rewrites it).
TEST_F(SampleServiceTest, HlsStreamsAreServedAsStaticFiles) {
    // An AES-128 key is 16 bytes long. The open range asks for the whole file but is still
    // answered as a partial one, with 206.
    const Answer key = get(QStringLiteral("/media/hls/aes/sample.key"), "bytes=0-");
    EXPECT_EQ(key.status, 206);
    EXPECT_EQ(key.body.size(), 16);
    for (const QString &kind : {QStringLiteral("ts"), QStringLiteral("aes"), QStringLiteral("fmp4")}) {
        for (const QString &clarity : ZlvSampleClips::clarities()) {
            const QString folder =
                QStringLiteral("/media/hls/") + kind + QLatin1Char('/') + clarity + QLatin1Char('/');
            SCOPED_TRACE(folder.toStdString());
            // The range is there to be ignored: 200 with the complete text is expected, not 206
            // with the first 100 bytes.
            const Answer playlist = get(folder + QStringLiteral("index.m3u8"), "bytes=0-99");
            ASSERT_EQ(playlist.status, 200);
            EXPECT_EQ(playlist.contentType, "application/vnd.apple.mpegurl");
            const QStringList lines =
                QString::fromUtf8(playlist.body).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            ASSERT_FALSE(lines.isEmpty());
            EXPECT_EQ(lines.first(), QStringLiteral("#EXTM3U"));
            EXPECT_TRUE(lines.contains(QStringLiteral("#EXT-X-TARGETDURATION:4")));
            EXPECT_EQ(lines.last(), QStringLiteral("#EXT-X-ENDLIST"));
            EXPECT_FALSE(playlist.body.contains("#EXT-X-STREAM-INF")); // a media playlist, no master
            // The pattern stops after "IV=0x", so the test does not depend on the vector itself.
            // The line must be present for the aes kind and absent for the other two.
            const bool encrypted =
                playlist.body.contains("#EXT-X-KEY:METHOD=AES-128,URI=\"/media/hls/aes/sample.key\",IV=0x");
            EXPECT_EQ(encrypted, kind == QStringLiteral("aes"));
            // Fragmented MP4 segments cannot be decoded without the initialization file, which the
            // playlist has to name. contains() on the list compares whole lines.
            EXPECT_EQ(lines.contains(QStringLiteral("#EXT-X-MAP:URI=\"init.mp4\"")),
                      kind == QStringLiteral("fmp4"));
            double seconds = 0;
            QStringList segments;
            for (const QString &line : lines) {
                // "#EXTINF:" is 8 characters long, so mid(8) begins at the number and section()
                // cuts it off at the comma: "#EXTINF:4.0," adds 4. Lines that do not begin with
                // '#' are segment names.
                if (line.startsWith(QStringLiteral("#EXTINF:")))
                    seconds += line.mid(8).section(QLatin1Char(','), 0, 0).toDouble();
                else if (!line.startsWith(QLatin1Char('#')))
                    segments << line;
            }
            EXPECT_NEAR(seconds, 60.0, 0.5);
            // A minute in 4 s pieces makes 15. This is fatal because segments.first() is used
            // further down and needs a list that is not empty.
            ASSERT_EQ(segments.size(), 15);
            const QString suffix =
                kind == QStringLiteral("fmp4") ? QStringLiteral(".m4s") : QStringLiteral(".ts");
            // The name is rebuilt from its own two characters after "seg-", so "seg-03.ts" has to
            // equal "seg-" + "03" + ".ts". That pins the shape and excludes a folder or query,
            // without tying the number to a position.
            for (const QString &segment : segments)
                EXPECT_EQ(segment.toStdString(),
                          QString(QStringLiteral("seg-") + segment.mid(4, 2) + suffix).toStdString());

            const Answer whole = get(folder + segments.first());
            ASSERT_EQ(whole.status, 200);
            // 188 bytes, the length of one MPEG-TS packet. Since the end is inclusive, the range
            // stops at 187.
            const Answer part = get(folder + segments.first(), "bytes=0-187");
            EXPECT_EQ(part.status, 206);
            EXPECT_EQ(part.contentRange, "bytes 0-187/" + QByteArray::number(whole.body.size()));
            EXPECT_TRUE(part.body == whole.body.left(188));
            // MPEG-TS packets start with 0x47; encrypted, they are whole AES blocks of noise.
            if (kind == QStringLiteral("ts")) {
                EXPECT_EQ(whole.body.at(0), 0x47);
            }
            if (encrypted) {
                EXPECT_NE(whole.body.at(0), 0x47);
                EXPECT_EQ(whole.body.size() % 16, 0);
            }
        }
    }
    EXPECT_EQ(get(QStringLiteral("/media/hls/fmp4/hd/init.mp4")).status, 200);
    // Near misses that must not find a file: a suffix too many, escaped slashes around an existing
    // playlist, a segment beyond the 15, a path that is too deep, and a key with another name.
    for (const char *path :
         {"/media/hls/ts/ld/index.m3u8.bak", "/media/hls/ts/ld/..%2Fld%2Findex.m3u8",
          "/media/hls/ts/ld/seg-99.ts", "/media/a/b/c/d/e.ts", "/media/hls/aes/none.key"}) {
        EXPECT_EQ(get(QString::fromLatin1(path)).status, 404) << path;
    }
}

// Searches are answered from the table of videos: series by their title, other videos by theirs.
TEST_F(SampleServiceTest, SearchFindsSeriesAndVideosByTitle) {
    // The service puts the search result into "data" as a string that itself contains JSON, so it
    // has to be parsed a second time. That inner document is a list, and its first entry is the
    // result.
    const auto search = [this](const std::string &content) {
        const Answer answer =
            send({.path = QStringLiteral("/search/global/search"),
                  .params = {{"content", content}, {"sortOrder", 0}, {"searchType", "program"}}});
        const std::string data = answer.json()["body"]["result"][0]["data"].get<std::string>();
        return Json::parse(data).at(0);
    };
    const auto names = [](const Json &list, const char *key) {
        std::vector<std::string> out;
        for (const Json &entry : list)
            out.push_back(entry[key].get<std::string>());
        return out;
    };
    struct Case {
        std::string content;
        std::vector<std::string> programmes;
        std::vector<std::string> videos;
    };
    // Order and repetition count, because whole lists are compared: the same series name appears
    // twice for " 恐龙 ". That row also shows that blanks around the term are ignored, "jojo" shows
    // that case is, and an empty term finds nothing instead of everything.
    const Case cases[] = {
        {"熊", {"小熊学画画", "熊猫宝宝的一天", "熊出没 探险日记"}, {}},
        {" 恐龙 ", {"恐龙大冒险", "恐龙小当家", "恐龙小当家", "恐龙探险"}, {"恐龙去哪了"}},
        {"米小圈", {"米小圈上学记"}, {}},
        {"jojo", {"超级宝贝JoJo"}, {}},
        {"Zelvo",
         {"海底小纵队 第八季", "小猪佩奇 第九季", "睡前故事"},
         {"两只老虎", "为什么天是蓝的", "恐龙小当家 精彩预告", "奇妙动物园 第1集", "小星星"}},
        {"没有这个节目", {}, {}},
        {"", {}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.content);
        const Json result = search(c.content);
        EXPECT_EQ(names(result["programs"], "programName"), c.programmes);
        EXPECT_EQ(names(result["videos"], "title"), c.videos);
        // totalCount counts the series alone; the single videos have their own videoCount.
        EXPECT_EQ(result["totalCount"], c.programmes.size());
        EXPECT_EQ(result["videoCount"], c.videos.size());
    }
    // A series of several seasons has a group per season and one of its extras, and opens at its
    // first episode; a knowledge series opens as one.
    const Json bear = search("小熊学画画")["programs"][0];
    // Seasons run from the newest to the oldest, with the extras last. The first episode that the
    // series opens at is therefore that of 2025, not of 2023.
    EXPECT_EQ(names(bear["groups"], "groupName"),
              (std::vector<std::string>{"2025年", "2024年", "2023年", "花絮"}));
    EXPECT_EQ(
        names(bear["groups"][0]["videos"], "itemId"),
        (std::vector<std::string>{"v-bear-2025-01", "v-bear-2025-02", "v-bear-2025-03", "v-bear-2025-04"}));
    EXPECT_EQ(bear["itemId"], "v-bear-2025-01");
    EXPECT_EQ(bear["skipType"], "4f235f1c60249c3aeee54f35191be858");
    const Json story = search("米小圈")["programs"][0];
    EXPECT_EQ(names(story["groups"], "groupName"), std::vector<std::string>{"第1集"});
    EXPECT_EQ(story["skipType"], "39a6af18b90352b50f0a5a1a46f41820");
    EXPECT_EQ(story["groups"][0]["videos"][0]["videoType"], "PAYVIDEO");
}

TEST_F(SampleServiceTest, PicturesAreGeneratedAtTheAskedSize) {
    struct Case {
        QString address;
        QSize size;
        const char *format;
    };
    // A width and height are met exactly. A width alone gets its height from 16:9, so 320 gives
    // 320 * 9 / 16 = 180, and no size gives the defaults. The format follows the address's
    // extension: png stays png, while jpg and webp addresses are answered as jpeg even where the
    // query asks for webp.
    const Case cases[] = {
        {QStringLiteral(
             "/img/%E5%8D%A1%E7%89%87.jpg?x-oss-process=image/resize,w_350,h_202,m_mfit/format,webp"),
         {350, 202},
         "jpeg"},
        {QStringLiteral("/img/banner.jpg?x-oss-process=image/resize,w_1242,h_699,m_mfit/format,webp"),
         {1242, 699},
         "jpeg"},
        {QStringLiteral("/img/wide.webp?x-oss-process=image/resize,w_320"), {320, 180}, "jpeg"},
        {QStringLiteral("/img/icon.png"),
         {ZlvSamplePictures::kDefaultWidth, ZlvSamplePictures::kDefaultHeight},
         "png"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.address.toStdString());
        const Answer answer = get(c.address);
        ASSERT_EQ(answer.status, 200);
        EXPECT_EQ(answer.contentType, QByteArray("image/") + c.format);
        const QImage image = QImage::fromData(answer.body);
        EXPECT_EQ(image.size(), c.size);
    }
    // Cached: the same address gives the same bytes.
    EXPECT_EQ(get(cases[0].address).body, get(cases[0].address).body);
}

TEST_F(SampleServiceTest, FramePicturesLeaveTheVideoWindowClear) {
    // "边框" (frame) pictures are drawn over a playing video. Asked as the top video section asks,
    // without a size, one is the section's 590 x 380 box around its 582 x 335 window (4 in from
    // the sides, 22 from the top): clear inside the window, opaque up to its edges.
    for (const QString &query : {QString(), QStringLiteral("?x-oss-process=image/resize,w_590,h_380")}) {
        SCOPED_TRACE(query.toStdString());
        const Answer answer = get(QStringLiteral("/img/%E8%BE%B9%E6%A1%86.png") + query);
        ASSERT_EQ(answer.status, 200);
        const QImage image = QImage::fromData(answer.body);
        ASSERT_EQ(image.size(), QSize(590, 380));
        // QRect's last pixel is at left + width - 1, so the window spans x 4 to 585 and y 22 to
        // 356. The points beside it lie 2 pixels outside each edge, such as 587 or 358, and two
        // more sit near the picture's top and bottom.
        const QRect window(4, 22, 582, 335);
        for (const QPoint inside : {window.topLeft(), window.center(), window.bottomRight()})
            EXPECT_EQ(image.pixelColor(inside).alpha(), 0) << inside.x() << "," << inside.y();
        for (const QPoint beside : {QPoint(2, 190), QPoint(587, 190), QPoint(295, 20), QPoint(295, 358),
                                    QPoint(295, 378), QPoint(295, 1)})
            EXPECT_EQ(image.pixelColor(beside).alpha(), 255) << beside.x() << "," << beside.y();
    }
}

TEST_F(SampleServiceTest, AvatarPicturesAreSquareWithAFigure) {
    const Answer answer = get(QStringLiteral("/img/default-avatar.png?x-oss-process=image/resize,w_68,h_34"));
    ASSERT_EQ(answer.status, 200);
    const QImage image = QImage::fromData(answer.body);
    // The request is for 68 x 34, but the picture comes as a square on the shorter side, 34 x 34.
    ASSERT_EQ(image.size(), QSize(34, 34));
    // The head stands out from the background; no caption is written over it.
    EXPECT_NE(image.pixelColor(17, 12), image.pixelColor(2, 2));
    // This point is above the head in the same column and must still be background, which shows
    // that the head ends below the top edge.
    EXPECT_EQ(image.pixelColor(17, 2), image.pixelColor(2, 2));
}

// The art categories' icons are drawn round in a square, as an icon area clips them, unlike the
// wide card pictures of every other address.
TEST_F(SampleServiceTest, CategoryIconsAreSquareDiscs) {
    // Without a size the side is 80. With a width alone the height equals it, instead of following
    // 16:9 as it does for cards.
    for (const auto &[query, side] :
         {std::pair{QString(), 80}, std::pair{QStringLiteral("?x-oss-process=image/resize,w_40"), 40}}) {
        SCOPED_TRACE(query.toStdString());
        const Answer answer = get(QStringLiteral("/img/美术图标.png") + query);
        ASSERT_EQ(answer.status, 200);
        const QImage image = QImage::fromData(answer.body);
        ASSERT_EQ(image.size(), QSize(side, side));
        // The corner pixel lies outside the disc and the top centre inside. For side 80 the radius
        // is 40: (1, 1) is about 55 from the centre and so clear, while (40, 3) is 37 away and
        // opaque.
        EXPECT_EQ(image.pixelColor(1, 1).alpha(), 0);
        EXPECT_EQ(image.pixelColor(side / 2, 3).alpha(), 255);
    }
    // The same word without the icon ending is an ordinary card, 480 x 270, so the ending of the
    // name decides the shape.
    EXPECT_EQ(QImage::fromData(get(QStringLiteral("/img/美术.png")).body).size(), QSize(480, 270));
}

TEST_F(SampleServiceTest, ReportPixelIsSignedOverEmptyParameters) {
    const QString address = QStringLiteral("pg=ZLVMedalPage&ev=view&pj=zelvoMedalCoins&os=Other&uid=null&");
    // Only the query is set, so the sign is made for null parameters and the body is "null". This
    // route has to accept a query that the body does not contain, which the echo route refuses.
    // The trailing '&' belongs to the address and is sent along.
    Call report{.method = "GET", .path = QStringLiteral("/s.gif"), .query = address};
    // Has to be connected before send(), as the signal is emitted while that call waits.
    QSignalSpy received(&m_scope.service(), &ZlvSampleService::requestReceived);
    const Answer answer = send(report);
    EXPECT_EQ(answer.status, 200);
    EXPECT_EQ(answer.contentType, "image/gif");
    EXPECT_EQ(QImage::fromData(answer.body).size(), QSize(1, 1));
    ASSERT_EQ(received.size(), 1);
    const auto request = received.at(0).at(0).value<ZlvSampleRequest>();
    EXPECT_EQ(request.queryValue(QStringLiteral("pg")), QStringLiteral("ZLVMedalPage"));
    // The client sent the header as "appOs"; asking for "APPOS" shows that the lookup ignores
    // case.
    EXPECT_EQ(request.header(QStringLiteral("APPOS")), QStringLiteral("linux"));
    EXPECT_EQ(m_scope->requests(QStringLiteral("/s.gif")).size(), 1);

    // Although the parameters are empty, the sign itself is still required: the same request
    // without it gets 403.
    report.dropSign = true;
    EXPECT_EQ(send(report).status, 403);
    EXPECT_EQ(get(QStringLiteral("/no/such/endpoint")).status, 404);
}

TEST(SampleDataTest, EachOriginGetsItsOwnReplacedCopy) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QFile file(folder.filePath(QStringLiteral("pics.json")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Covers a placeholder inside a text, two in a row, text without one inside a nested object,
    // and the route host. Replacement therefore has to reach into lists and objects and must not
    // stop at the first match.
    file.write(R"({"icon":"{origin}/img/a.png","list":["{origin}{origin}",{"x":"no origin"}],)"
               R"("jump":"zlv://{routeHost}/filterpage?label=all"})");
    // Closing flushes the buffered text to disk, so the complete document is there before data
    // reads it.
    file.close();
    const ZlvSampleData data(folder.path());

    const auto expected = [](const std::string &origin) {
        return Json{{"icon", origin + "/img/a.png"},
                    {"list", Json::array({origin + origin, Json{{"x", "no origin"}}})},
                    {"jump", std::string("zlv://") + zlvconfig::kRouteHost + "/filterpage?label=all"}};
    };
    // Not const, because the test changes this document below to see whether the change reaches
    // later loads.
    ZlvJson first = data.load(QStringLiteral("pics"), QStringLiteral("https://127.0.0.1:1"));
    EXPECT_EQ(first, expected("https://127.0.0.1:1"));
    // Changing a returned document leaves the next one as it was.
    first["icon"] = "changed";
    EXPECT_EQ(data.load(QStringLiteral("pics"), QStringLiteral("https://127.0.0.1:2")),
              expected("https://127.0.0.1:2"));
    // Back to the first origin, whose document was changed above and after another origin was
    // loaded: the icon must be neither "changed" nor the one for port 1's neighbour.
    EXPECT_EQ(data.load(QStringLiteral("pics"), QStringLiteral("https://127.0.0.1:1")),
              expected("https://127.0.0.1:1"));
    // A name without a file gives a null document instead of an exception.
    EXPECT_TRUE(data.load(QStringLiteral("missing"), QStringLiteral("https://127.0.0.1:1")).is_null());
}

TEST(SampleServiceScopeTest, PointsTheServiceBasesAtTheServiceForItsLifetime) {
    // Read before a scope exists, to have the value that must be back in place at the end.
    const QString compiled = ZlvServiceHosts::apiBase();
    {
        ZlvSampleServiceScope outer;
        EXPECT_EQ(ZlvServiceHosts::apiBase(), outer.origin());
        EXPECT_EQ(ZlvServiceHosts::imageBase(), outer.origin());
        {
            // Scopes nest: the inner one takes over the addresses, and its end brings back those
            // of the outer one, not the compiled value. That works because C++ destroys the
            // blocks' objects from the inside out.
            ZlvSampleServiceScope inner;
            EXPECT_EQ(ZlvServiceHosts::api2Base(), inner.origin());
            EXPECT_NE(inner.origin(), outer.origin());
        }
        EXPECT_EQ(ZlvServiceHosts::apiBase(), outer.origin());
    }
    EXPECT_EQ(ZlvServiceHosts::apiBase(), compiled);
}

#include "network/core/netenvmanager.h"
#include "network/core/zlvanswerreader.h"
#include "tests/network/zlvshelltestfixture.h"

#include <QSemaphore>
#include <QtTest/QTest>

#include <memory>
#include <string>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {
constexpr int kEntries = 12000;

// A JSON answer far past what the pipeline reads on the UI thread: numbered entries.
const QByteArray &longList() {
    static const QByteArray body = [] {
        ZlvJson list = ZlvJson::array();
        for (int i = 0; i < kEntries; ++i)
            list.push_back(ZlvJson{{"id", i}, {"name", "entry " + std::to_string(i)}});
        return QByteArray::fromStdString(ZlvJson{{"list", std::move(list)}}.dump());
    }();
    return body;
}

// Holds each piece of work the reader's worker takes up (reading an answer, freeing one) until the
// test lets it go; once the test's scope ends it holds nothing. The semaphores are shared with the
// hook, which may still run then.
class HeldReads final {
public:
    HeldReads() {
        ZLVAnswerReader::setHookForTesting([entered = m_entered, gate = m_gate] {
            entered->release();
            gate->tryAcquire(1, 30000);
        });
    }
    ~HeldReads() {
        ZLVAnswerReader::setHookForTesting({});
        m_gate->release(1000);
    }
    HeldReads(const HeldReads &) = delete;
    HeldReads &operator=(const HeldReads &) = delete;

    [[nodiscard]] bool waitUntilReading() {
        return QTest::qWaitFor([this] { return m_entered->tryAcquire(); }, 30000);
    }
    void release() { m_gate->release(); }

private:
    std::shared_ptr<QSemaphore> m_entered = std::make_shared<QSemaphore>();
    std::shared_ptr<QSemaphore> m_gate = std::make_shared<QSemaphore>();
};

// What one request's callback got.
struct Outcome {
    bool called = false;
    std::optional<ZLVResponse> response;
    ZLVQuibNetWorkRequest::Callback callback() {
        return [this](std::optional<ZLVResponse> got) {
            called = true;
            response = std::move(got);
        };
    }
};
} // namespace

class ZlvLongAnswerTest : public ZlvShellTest {
protected:
    void SetUp() override {
        ZlvShellTest::SetUp();
        serve(u"/api/v1/long"_s, 200, "application/json", longList());
    }
    void serve(const QString &path, int status, const char *contentType, const QByteArray &body) {
        service().addPlainRoute(u"GET"_s, path, [status, contentType, body](const ZlvSampleRequest &) {
            return ZlvSampleReply::bytes(body, QByteArray(contentType), status);
        });
    }
    void get(const QString &path, Outcome &outcome, const QObject *context = nullptr) {
        ZLVQuibNetWorkRequest::GET_RequestWithFullPath(NetEnvManager::getUrlByPath(path), std::nullopt,
                                                       context, outcome.callback());
    }
};

TEST_F(ZlvLongAnswerTest, TheLoopGoesOnWhileALongAnswerIsReadAndItArrivesWhole) {
    HeldReads held;
    Outcome outcome;
    get(u"/api/v1/long"_s, outcome);
    ASSERT_TRUE(held.waitUntilReading());

    // The worker has the answer; the UI thread still handles what is posted to it.
    bool handled = false;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [&handled] { handled = true; }, Qt::QueuedConnection);
    ASSERT_TRUE(QTest::qWaitFor([&handled] { return handled; }, 30000));
    EXPECT_FALSE(outcome.called);
    EXPECT_EQ(m_overlay.hides, 0);

    held.release();
    ASSERT_TRUE(QTest::qWaitFor([&outcome] { return outcome.called; }, 30000));
    ASSERT_TRUE(outcome.response);
    const ZlvJson &list = outcome.response->data["list"];
    ASSERT_EQ(list.size(), std::size_t(kEntries));
    EXPECT_EQ(list.back()["name"], "entry " + std::to_string(kEntries - 1));
    EXPECT_EQ(outcome.response->body, longList());
    EXPECT_EQ(m_overlay.hides, 1);
    EXPECT_TRUE(m_overlay.errors.isEmpty());
    EXPECT_TRUE(m_console->contains(u"*** Response ***"_s));
}

// The longest answers a page is given, 100,000 entries of a list or keys of one object (the pages'
// own tests take a few thousand): read by the reader's worker, each arrives whole and in order.
TEST_F(ZlvLongAnswerTest, AHundredThousandEntriesOrKeysArriveWhole) {
    constexpr int kCount = 100000;
    // Written out directly: a value of that size takes long to build under the sanitizers.
    std::string entries = R"({"msgCd":"00000","body":{"total":100000,"list":[)";
    std::string keys = "{";
    for (int i = 0; i < kCount; ++i) {
        const std::string n = std::to_string(i);
        if (i > 0) {
            entries += ',';
            keys += ',';
        }
        entries += R"({"id":)" + n + R"(,"name":"磁力积木 )" + n + R"("})";
        keys += "\"key" + n + "\":\"" + n + '"';
    }
    entries += "]}}";
    keys += '}';
    serve(u"/api/v1/entries"_s, 200, "application/json", QByteArray::fromStdString(entries));
    serve(u"/api/v1/keys"_s, 200, "application/json", QByteArray::fromStdString(keys));

    Outcome list;
    Outcome object;
    get(u"/api/v1/entries"_s, list);
    get(u"/api/v1/keys"_s, object);
    ASSERT_TRUE(QTest::qWaitFor([&] { return list.called && object.called; }, 240000));
    ASSERT_TRUE(list.response);
    const ZlvJson &goods = list.response->data["body"]["list"];
    ASSERT_EQ(goods.size(), std::size_t(kCount));
    EXPECT_EQ(goods.front()["id"], 0);
    EXPECT_EQ(goods.back()["name"], "磁力积木 99999");
    EXPECT_EQ(goods[31415]["id"], 31415);
    ASSERT_TRUE(object.response);
    const ZlvJson &map = object.response->data;
    ASSERT_EQ(map.size(), std::size_t(kCount));
    EXPECT_EQ(map.begin().key(), "key0");
    EXPECT_EQ(map.at("key99999"), "99999");
    EXPECT_TRUE(m_overlay.errors.isEmpty());
}

TEST_F(ZlvLongAnswerTest, TheValueOfALongAnswerIsFreedOnTheWorker) {
    HeldReads held;
    std::size_t entries = 0;
    ZLVQuibNetWorkRequest::GET_RequestWithFullPath(NetEnvManager::getUrlByPath(u"/api/v1/long"_s),
                                                   std::nullopt, nullptr,
                                                   [&entries](std::optional<ZLVResponse> response) {
                                                       entries = response ? response->data["list"].size() : 1;
                                                   });
    ASSERT_TRUE(held.waitUntilReading());
    held.release();
    ASSERT_TRUE(QTest::qWaitFor([&entries] { return entries != 0; }, 30000));
    EXPECT_EQ(entries, std::size_t(kEntries));
    // The callback kept nothing: taking the value apart is the worker's next piece of work.
    EXPECT_TRUE(held.waitUntilReading());
}

TEST_F(ZlvLongAnswerTest, OtherRequestsAndTheirTimeOutsGoOnWhileALongAnswerIsRead) {
    // Long enough for a loaded machine to deliver the short requests.
    ZLVQuibNetWorkRequest::setTimeoutForTesting(3000ms);
    service().addFirstBaseRoute(u"/test/echo"_s,
                                [](const ZlvSampleRequest &request) { return request.json; });
    service().addFirstBaseRoute(u"/test/stall"_s, [](const ZlvSampleRequest &) { return ZlvJson(); });
    service().setFault(u"/test/stall"_s, ZlvSampleFault{0, {}, 60000, false});
    HeldReads held;
    Outcome outcome;
    get(u"/api/v1/long"_s, outcome);
    ASSERT_TRUE(held.waitUntilReading());

    const auto echoed = postAndWait(u"/test/echo"_s, ZlvJson{{"a", 1}});
    ASSERT_TRUE(echoed);
    EXPECT_EQ(echoed->data["body"], (ZlvJson{{"a", 1}}));
    // Sent after the long answer's reply had finished, this one times out: the long one's own
    // time-out, as long, would have fired by now were it still running.
    EXPECT_FALSE(postAndWait(u"/test/stall"_s, std::nullopt));
    EXPECT_FALSE(outcome.called);

    held.release();
    ASSERT_TRUE(QTest::qWaitFor([&outcome] { return outcome.called; }, 30000));
    ASSERT_TRUE(outcome.response);
    EXPECT_EQ(outcome.response->data["list"].size(), std::size_t(kEntries));
    EXPECT_EQ(m_overlay.errors, QStringList{u"服务器繁忙"_s}); // the stalled request's only
    EXPECT_EQ(m_overlay.hides, 3);
}

TEST_F(ZlvLongAnswerTest, NothingIsDeliveredWhenTheOwnerGoesWhileTheAnswerIsRead) {
    HeldReads held;
    auto owner = std::make_unique<QObject>();
    Outcome outcome;
    get(u"/api/v1/long"_s, outcome, owner.get());
    ASSERT_TRUE(held.waitUntilReading());
    owner.reset();
    held.release();
    // The request still ends as every request does, whoever waits for it.
    ASSERT_TRUE(QTest::qWaitFor([this] { return m_overlay.hides == 1; }, 30000));
    EXPECT_TRUE(m_console->contains(u"*** Response ***"_s));
    EXPECT_FALSE(outcome.called);
}

TEST_F(ZlvLongAnswerTest, AnAnswerStillBeingReadIsDroppedWhenTheClientGoes) {
    HeldReads held;
    Outcome outcome;
    get(u"/api/v1/long"_s, outcome);
    ASSERT_TRUE(held.waitUntilReading());
    held.release();
    // Waits for the read under way and drops its result.
    ZLVQuibNetWorkRequest::resetForTesting();

    // The new client works; by its answer the dropped one would long have arrived.
    service().addFirstBaseRoute(u"/test/echo"_s,
                                [](const ZlvSampleRequest &request) { return request.json; });
    EXPECT_TRUE(postAndWait(u"/test/echo"_s, std::nullopt));
    EXPECT_FALSE(outcome.called);
    EXPECT_EQ(m_overlay.hides, 1);
}

struct LongFailure {
    const char *name;
    int status;
    const char *contentType;
    QByteArray body;
    const char *toast;
};

class ZlvLongFailureTest : public ZlvLongAnswerTest, public ::testing::WithParamInterface<LongFailure> {};

// Read on the worker, a long answer fails the way a short one does.
TEST_P(ZlvLongFailureTest, FailsWithTheToastOfAShortOne) {
    serve(u"/api/v1/failing"_s, GetParam().status, GetParam().contentType, GetParam().body);
    Outcome outcome;
    get(u"/api/v1/failing"_s, outcome);
    ASSERT_TRUE(QTest::qWaitFor([&outcome] { return outcome.called; }, 30000));
    EXPECT_FALSE(outcome.response);
    EXPECT_EQ(m_overlay.errors, QStringList{QString::fromUtf8(GetParam().toast)});
    EXPECT_EQ(m_overlay.hides, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Failures, ZlvLongFailureTest,
    ::testing::Values(LongFailure{"CutJson", 200, "application/json", longList().chopped(1), "服务器繁忙"},
                      LongFailure{"NotLoggedIn", 401, "text/html",
                                  R"({"result": 401, "pad": ")" + QByteArray(400 * 1024, 'x') + R"("})",
                                  "请先登录"},
                      LongFailure{"ServerError", 500, "application/json", longList(), "服务器繁忙"}),
    [](const auto &info) { return std::string(info.param.name); });

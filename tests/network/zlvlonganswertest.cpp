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

// Holds every answer the reader's worker takes up until the test lets it go. The semaphores are
// shared with the hook, which may still run when the test's scope has ended.
class HeldReads final {
public:
    HeldReads() {
        ZLVAnswerReader::setHookForTesting([entered = m_entered, gate = m_gate] {
            entered->release();
            gate->tryAcquire(1, 30000);
        });
    }
    ~HeldReads() { ZLVAnswerReader::setHookForTesting({}); }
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

#pragma once

// The video package against an in-process sample service: a fresh session, client and region
// per test, helpers to sign in and to read what the service received.
#include "platform/core/zlvjson.h"
#include "tests/network/zlvshelltestfixture.h"
#include "tests/support/zlvtestwait.h"
#include "video/pages/model/copyrightconfig.h"

#include <QStringList>

class VideoTest : public ZlvShellTest {
protected:
    using Json = ZlvJson;

    void SetUp() override {
        ZlvShellTest::SetUp();
        CopyrightConfig::resetForTesting();
    }
    void TearDown() override {
        CopyrightConfig::resetForTesting();
        ZlvShellTest::TearDown();
    }

    static void signIn(bool vip = false) {
        auto &session = ZLVUserInfoViewModel::shareInstance();
        // The session reads the stored token first; a token set before that read ends would start
        // the user queries of a stored login.
        bool read = false;
        ZlvKeyValueStore::instance().get(ZLVUserInfoViewModel::kTokenKey, nullptr,
                                         [&read](const ZlvStoreResult &) { read = true; });
        ASSERT_TRUE(QTest::qWaitFor([&] { return read; }, 5000));
        session.setToken(ZlvSampleService::validToken());
        session.setIsVip(vip);
        session.setUserId(QStringLiteral("u-sample-0001"));
    }
    // The paths of the service's requests so far, in arrival order.
    QStringList paths() {
        QStringList out;
        for (const ZlvSampleRequest &request : service().requests())
            out << request.path;
        return out;
    }
    // The body of the only request to `path`.
    Json onlyBody(const QString &path) {
        const QList<ZlvSampleRequest> found = service().requests(path);
        EXPECT_EQ(found.size(), 1) << path.toStdString();
        return found.isEmpty() ? Json() : found.front().json;
    }
    // Waits until the service has received `count` requests to `path`.
    bool waitForRequests(const QString &path, int count, int timeoutMs = 10000) {
        return QTest::qWaitFor([&] { return service().requests(path).size() >= count; }, timeoutMs);
    }
};

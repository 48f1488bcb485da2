#pragma once

#include "network/core/zlvpackageinfo.h"
#include "network/core/zlvquibnetworkrequest.h"
#include "network/user_infos/zlvuserinfoviewmodel.h"
#include "platform/core/zlvoverlayhub.h"
#include "platform/core/zlvplatform.h"
#include "platform/services/zlvkeyvaluestore.h"
#include "platform/services/zlvpackageversion.h"
#include "sample-service/lib/zlvsampleservicescope.h"
#include "tests/support/zlvconsolecapture.h"

#include <QStringList>
#include <QTemporaryDir>
#include <QtTest/QTest>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

// What the pipeline asked of the global overlay; `calls` holds every call in order ("loading",
// "hide", "success:<text>", "error:<text>", ...).
class ZlvRecordingOverlay final : public ZlvOverlaySink {
public:
    void showLoading() override {
        ++shows;
        calls << QStringLiteral("loading");
    }
    void hideLoading() override {
        ++hides;
        calls << QStringLiteral("hide");
    }
    void showToast(ZlvToastKind kind, const QString &text) override {
        static const char *const names[] = {"toast", "success", "error", "info"};
        calls << QString::fromLatin1(names[static_cast<int>(kind)]) + u':' + text;
        if (kind == ZlvToastKind::error)
            errors << text;
    }
    [[nodiscard]] int count(const QString &call) const { return int(calls.count(call)); }

    int shows = 0;
    int hides = 0;
    QStringList errors;
    QStringList calls;
};

// A fresh process state per test: an in-process sample service behind every base, an empty
// key-value store in a temporary folder, new session, client and package information, and a
// recording overlay.
class ZlvShellTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    ZlvSampleService &service() { return m_scope->service(); }
    // A stored token, as a previous run's login left it.
    void storeToken(const QString &token);
    // What the key-value store holds as the token now.
    std::optional<QString> tokenInStore();
    // Waits for one pipeline request and hands back what the callback got.
    std::optional<ZLVResponse> postAndWait(const QString &path, const std::optional<ZlvJson> &params,
                                           const ZLVRequestOptions &options = {});

    QTemporaryDir m_dir;
    QString m_storePath;
    ZlvRecordingOverlay m_overlay;
    std::unique_ptr<ZlvConsoleCapture> m_console;
    std::unique_ptr<ZlvSampleServiceScope> m_scope;
};

inline void ZlvShellTest::SetUp() {
    ASSERT_TRUE(m_dir.isValid());
    m_storePath = m_dir.filePath(QStringLiteral("store.json"));
    ZLVUserInfoViewModel::resetForTesting();
    ZLVQuibNetWorkRequest::resetForTesting();
    ZLVPackageInfo::resetForTesting();
    ZlvPackageVersion::setForTesting(QStringLiteral("4.6.1"), 0);
    ZlvKeyValueStore::resetForTesting(m_storePath);
    ZlvOverlayHub::setSink(&m_overlay);
    m_console = std::make_unique<ZlvConsoleCapture>();
    m_scope = std::make_unique<ZlvSampleServiceScope>();
    ASSERT_TRUE(m_scope->isListening());
}

inline void ZlvShellTest::TearDown() {
    ZLVUserInfoViewModel::resetForTesting();
    ZLVQuibNetWorkRequest::resetForTesting();
    ZLVPackageInfo::resetForTesting();
    ZlvPackageVersion::resetForTesting();
    ZlvPlatform::setOverrideForTesting(std::nullopt);
    m_scope.reset();
    m_console.reset();
    ZlvOverlayHub::setSink(nullptr);
    ZlvKeyValueStore::resetForTesting();
}

inline void ZlvShellTest::storeToken(const QString &token) {
    bool written = false;
    ZlvKeyValueStore::instance().set(ZLVUserInfoViewModel::kTokenKey, token, nullptr,
                                     [&written](const ZlvStoreResult &result) { written = result.ok; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return written; }, 5000));
}

inline std::optional<QString> ZlvShellTest::tokenInStore() {
    std::optional<QString> stored;
    bool read = false;
    ZlvKeyValueStore::instance().get(ZLVUserInfoViewModel::kTokenKey, nullptr,
                                     [&](const ZlvStoreResult &result) {
                                         stored = result.value;
                                         read = true;
                                     });
    EXPECT_TRUE(QTest::qWaitFor([&] { return read; }, 5000));
    return stored;
}

inline std::optional<ZLVResponse> ZlvShellTest::postAndWait(const QString &path,
                                                            const std::optional<ZlvJson> &params,
                                                            const ZLVRequestOptions &options) {
    bool finished = false;
    std::optional<ZLVResponse> got;
    ZLVQuibNetWorkRequest::POST_RequestForResponse(
        path, params, nullptr,
        [&](std::optional<ZLVResponse> response) {
            got = std::move(response);
            finished = true;
        },
        options);
    // Past the pipeline's own send and receive time-outs: only a request it gives up on ends here
    // without an answer.
    EXPECT_TRUE(QTest::qWaitFor([&] { return finished; }, 30000));
    return got;
}

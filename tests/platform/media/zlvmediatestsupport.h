#pragma once

#include <QString>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>

// Generous: the first libVLC start under the sanitizers is slow. Nothing asserts on time.
constexpr int kWaitMs = 15000;

// Waits on the event loop until the condition holds (the QTRY loop), failing the test otherwise.
#define ZLV_WAIT_UNTIL(condition)                                                                            \
    ASSERT_TRUE(QTest::qWaitFor([&] { return static_cast<bool>(condition); }, kWaitMs)) << #condition

// Shared set-up of the media tests: one silent libVLC engine, and a capture of console lines.
class ZlvMediaTestSupport final {
public:
    // libVLC with --aout=adummy, created once for the whole test program.
    static void ensureSilentEngine();
};

// Collects console lines while it lives (they still reach the console).
class ZlvConsoleCapture final {
public:
    ZlvConsoleCapture();
    ~ZlvConsoleCapture();
    ZlvConsoleCapture(const ZlvConsoleCapture &) = delete;
    ZlvConsoleCapture &operator=(const ZlvConsoleCapture &) = delete;

    [[nodiscard]] QStringList lines() const;
    [[nodiscard]] bool contains(const QString &part) const;
};

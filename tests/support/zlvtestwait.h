#pragma once

// Waiting inside GoogleTest bodies. QTRY_* and QCOMPARE report into Qt Test's own log and cannot
// fail a GoogleTest test, so tests wait through these instead.
#include <QTest>
#include <gtest/gtest.h>

#define ZLV_WAIT_FOR(condition, timeoutMs)                                                                   \
    ASSERT_TRUE(QTest::qWaitFor([&]() { return static_cast<bool>(condition); }, timeoutMs))                  \
        << "timed out waiting for: " #condition

#define ZLV_EXPECT_WAIT_FOR(condition, timeoutMs)                                                            \
    EXPECT_TRUE(QTest::qWaitFor([&]() { return static_cast<bool>(condition); }, timeoutMs))                  \
        << "timed out waiting for: " #condition

// Work on a pool thread handed back to its context's thread, and never to a context that is gone.
#include "platform/core/zlvbackgroundwork.h"

#include "tests/support/zlvtestwait.h"

#include <QCoreApplication>
#include <QSemaphore>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <numeric>
#include <optional>
#include <vector>

TEST(BackgroundWorkTest, HandsTheResultBackOnTheContextsThreadInALaterTurnAndNothingOnceItIsGone) {
    auto context = std::make_unique<QObject>();
    // Atomic because a pool thread writes it while this thread reads it; handedOn needs no such
    // care, being written on this thread.
    std::atomic<QThread *> workedOn = nullptr;
    std::optional<int> handed;
    QThread *handedOn = nullptr;
    ZlvBackgroundWork::run(
        context.get(),
        [input = std::vector<int>{1, 2, 3}, &workedOn] {
            workedOn = QThread::currentThread();
            return std::accumulate(input.begin(), input.end(), 0);
        },
        [&](int sum) {
            handed = sum;
            handedOn = QThread::currentThread();
        });
    // Holds even if the work has already finished, because the result waits for this thread's
    // event loop, which has not turned yet.
    EXPECT_FALSE(handed);
    ZLV_WAIT_FOR(handed.has_value(), 10000);
    EXPECT_EQ(*handed, 6);
    EXPECT_EQ(handedOn, QThread::currentThread());
    EXPECT_NE(workedOn.load(), QThread::currentThread());

    // The context goes while the work still runs.
    QSemaphore gate;
    bool late = false;
    // The gate starts empty, so the work blocks until the release below, by which time the context
    // is already destroyed.
    ZlvBackgroundWork::run(
        context.get(),
        [&gate] {
            gate.acquire();
            return 1;
        },
        [&late](int) { late = true; });
    context.reset();
    gate.release();
    // Waits for the work to end before handling events, so a result posted by mistake would arrive
    // before the check.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    EXPECT_FALSE(late);
}

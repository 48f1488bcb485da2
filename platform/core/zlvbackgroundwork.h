#pragma once

#include <QFuture>
#include <QFutureWatcher>
#include <QObject>
#include <QPromise>
#include <QThreadPool>

#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

// Work too long for one turn of the UI loop (records made from a long answer) on a pool thread,
// its result handed to `done` on the thread of `context`, in a later turn. Once `context` is gone
// nothing is handed back. `work` sees only what it was given (moved in), never the caller's state.
class ZlvBackgroundWork final {
public:
    template <typename Work, typename Done> static void run(QObject *context, Work work, Done done) {
        using Result = std::invoke_result_t<Work &>;
        auto promise = std::make_shared<QPromise<Result>>();
        // The watcher goes with `context`, and with it the hand-back.
        auto *watcher = new QFutureWatcher<Result>(context);
        QObject::connect(watcher, &QFutureWatcherBase::finished, watcher,
                         [watcher, done = std::move(done)]() mutable {
                             QFuture<Result> future = watcher->future();
                             watcher->deleteLater();
                             if (future.resultCount() > 0)
                                 done(future.takeResult());
                         });
        watcher->setFuture(promise->future());
        QThreadPool::globalInstance()->start(
            [promise, work = std::optional<Work>(std::move(work))]() mutable {
                promise->start();
                Result result = (*work)();
                // What the work was given (a long answer's value) goes first, and what it freed back
                // to the system: the records stay, not the peak of making them.
                work.reset();
                releaseFreedMemory();
                promise->addResult(std::move(result));
                promise->finish();
            });
    }

private:
    static void releaseFreedMemory();
};

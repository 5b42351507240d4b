#pragma once

#include <QCoro/QCoroFuture>
#include <QEventLoop>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>

// Heavy work (parsing a catalogue, building indexes) runs here, off the UI thread. A pool of its
// own: the global one is small and other parts park blocking work in it.
namespace WorkerPool {

QThreadPool &pool();

namespace Detail {

template<typename Result> struct Outcome
{
    std::optional<Result> value;
    std::exception_ptr error;
};

// The result travels in a shared slot rather than in the future, whose result() would hand out a
// copy: a catalogue list must arrive unshared so the caller can move its entries on.
template<typename Result>
QCoro::Task<Result> awaitOutcome(QFuture<void> done, std::shared_ptr<Outcome<Result>> outcome)
{
    co_await done;
    if (outcome->error)
        std::rethrow_exception(outcome->error);
    co_return std::move(*outcome->value);
}

template<typename T> struct Finished
{
    std::optional<T> value;
};
template<> struct Finished<void>
{
};

template<typename T>
QCoro::Task<> finish(QCoro::Task<T> task, Finished<T> &finished, std::exception_ptr &error, bool &done,
                     QEventLoop &loop)
{
    try {
        if constexpr (std::is_void_v<T>)
            co_await std::move(task);
        else
            finished.value.emplace(co_await std::move(task));
    } catch (...) {
        error = std::current_exception();
    }
    done = true;
    loop.quit();
}

} // namespace Detail

// Runs a task to completion on a nested event loop of the calling thread and gives its result, or
// rethrows its exception (QCoro::waitFor of QCoro 0.8 never returns when the task throws). For
// worker threads, which have no loop of their own, and for tests; never on the UI thread.
template<typename T> T blockingWait(QCoro::Task<T> &&task)
{
    QEventLoop loop;
    Detail::Finished<T> finished;
    std::exception_ptr error;
    bool done = false;
    auto runner = Detail::finish(std::move(task), finished, error, done, loop);
    if (!done)
        loop.exec();
    if (error)
        std::rethrow_exception(error);
    if constexpr (!std::is_void_v<T>)
        return std::move(*finished.value);
}

// Runs fn on the pool; the returned task resumes its awaiter on the awaiter's thread with the
// result, or rethrows there the exception fn threw. fn is destroyed on the pool, with whatever large
// input it captured. Call it in a statement of its own, not inside a co_await expression: g++ 12
// destroys temporaries of a co_await expression twice.
template<typename Fn> QCoro::Task<std::invoke_result_t<Fn>> run(Fn fn)
{
    using Result = std::invoke_result_t<Fn>;
    auto outcome = std::make_shared<Detail::Outcome<Result>>();
    QFuture<void> done = QtConcurrent::run(&pool(), [fn = std::move(fn), outcome]() mutable {
        try {
            outcome->value.emplace(fn());
        } catch (...) {
            outcome->error = std::current_exception();
        }
    });
    return Detail::awaitOutcome<Result>(std::move(done), std::move(outcome));
}

} // namespace WorkerPool

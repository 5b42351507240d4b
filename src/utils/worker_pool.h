#pragma once

#include <QCoro/QCoroFuture>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>
#include <exception>
#include <optional>
#include <type_traits>

// Heavy work (parsing a catalogue, building indexes) runs here, off the UI thread. A pool of its
// own: the global one is small and other parts park blocking work in it.
namespace WorkerPool {

QThreadPool &pool();

namespace detail {

template<typename Result> struct Outcome
{
    std::optional<Result> value;
    std::exception_ptr error;
};

template<typename Result> QCoro::Task<Result> awaitOutcome(QFuture<Outcome<Result>> future)
{
    Outcome<Result> outcome = co_await future;
    if (outcome.error)
        std::rethrow_exception(outcome.error);
    co_return std::move(*outcome.value);
}

} // namespace detail

// Runs fn on the pool and resumes the awaiting coroutine on its own thread with the result; an
// exception thrown by fn is rethrown there. Not a coroutine itself: g++ 12 destroys a closure passed
// by value into a coroutine frame a second time, so fn goes straight into the pool's task.
template<typename Fn> QCoro::Task<std::invoke_result_t<Fn>> run(Fn fn)
{
    using Result = std::invoke_result_t<Fn>;
    return detail::awaitOutcome<Result>(QtConcurrent::run(&pool(), [fn = std::move(fn)]() mutable {
        detail::Outcome<Result> result;
        try {
            result.value.emplace(fn());
        } catch (...) {
            result.error = std::current_exception();
        }
        return result;
    }));
}

} // namespace WorkerPool

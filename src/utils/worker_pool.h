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

// Runs fn on the pool and resumes the awaiting coroutine on its own thread with the result; an
// exception thrown by fn is rethrown there.
template<typename Fn> QCoro::Task<std::invoke_result_t<Fn>> run(Fn fn)
{
    using Result = std::invoke_result_t<Fn>;
    struct Outcome
    {
        std::optional<Result> value;
        std::exception_ptr error;
    };
    Outcome outcome = co_await QtConcurrent::run(&pool(), [fn = std::move(fn)]() mutable {
        Outcome result;
        try {
            result.value.emplace(fn());
        } catch (...) {
            result.error = std::current_exception();
        }
        return result;
    });
    if (outcome.error)
        std::rethrow_exception(outcome.error);
    co_return std::move(*outcome.value);
}

} // namespace WorkerPool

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

namespace Detail {

template<typename Result> struct Outcome
{
    std::optional<Result> value;
    std::exception_ptr error;
};

template<typename Result> QCoro::Task<Result> unwrap(QFuture<Outcome<Result>> future)
{
    Outcome<Result> outcome = co_await future;
    if (outcome.error)
        std::rethrow_exception(outcome.error);
    co_return std::move(*outcome.value);
}

} // namespace Detail

// Runs fn on the pool; the returned task resumes its awaiter on the awaiter's thread with the
// result, or rethrows there the exception fn threw. Call it in a statement of its own, not inside a
// co_await expression: g++ 12 destroys temporaries of a co_await expression twice.
template<typename Fn> QCoro::Task<std::invoke_result_t<Fn>> run(Fn fn)
{
    using Result = std::invoke_result_t<Fn>;
    return Detail::unwrap(QtConcurrent::run(&pool(), [fn = std::move(fn)]() mutable {
        Detail::Outcome<Result> outcome;
        try {
            outcome.value.emplace(fn());
        } catch (...) {
            outcome.error = std::current_exception();
        }
        return outcome;
    }));
}

} // namespace WorkerPool

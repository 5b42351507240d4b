#pragma once

#include <QCoro/QCoroTask>
#include <exception>
#include <type_traits>
#include <variant>

namespace CoroTest::detail {

// QCoro keeps its own exception_ptr beside the value, so a captured one travels wrapped.
struct Failure
{
    std::exception_ptr error;
};

// QCoro 0.8's waitFor never leaves its event loop when the awaited task throws, so the failure is
// caught inside a wrapper task and rethrown once the loop is done.
template<typename T> QCoro::Task<std::variant<std::monostate, T, Failure>> capture(QCoro::Task<T> task)
{
    try {
        co_return co_await std::move(task);
    } catch (...) {
        co_return Failure {std::current_exception()};
    }
}

inline QCoro::Task<Failure> captureVoid(QCoro::Task<> task)
{
    try {
        co_await std::move(task);
    } catch (...) {
        co_return Failure {std::current_exception()};
    }
    co_return Failure {};
}

} // namespace CoroTest::detail

// Runs a task to completion on the test's event loop and gives its result (or rethrows).
template<typename T> T awaitResult(QCoro::Task<T> &&task)
{
    if constexpr (std::is_void_v<T>) {
        if (auto failure = QCoro::waitFor(CoroTest::detail::captureVoid(std::move(task))); failure.error)
            std::rethrow_exception(failure.error);
    } else {
        auto outcome = QCoro::waitFor(CoroTest::detail::capture<T>(std::move(task)));
        if (auto *failure = std::get_if<CoroTest::detail::Failure>(&outcome))
            std::rethrow_exception(failure->error);
        return std::move(std::get<T>(outcome));
    }
}

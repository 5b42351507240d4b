#pragma once

#include <QCoro/QCoroTask>
#include <QEventLoop>
#include <exception>
#include <optional>
#include <type_traits>
#include <utility>

namespace CoroTest {

template<typename Task> using ResultOf = typename std::remove_cvref_t<Task>::value_type;
// Holds a result of any type, or nothing for a task without one.
template<typename T> using Slot = std::optional<std::conditional_t<std::is_void_v<T>, bool, T>>;

template<typename Task>
QCoro::Task<> drive(Task &task, Slot<ResultOf<Task>> &result, std::exception_ptr &error, bool &done,
                    QEventLoop &loop)
{
    try {
        if constexpr (std::is_void_v<ResultOf<Task>>) {
            co_await std::move(task);
            result = true;
        } else {
            result = co_await std::move(task);
        }
    } catch (...) {
        error = std::current_exception();
    }
    done = true;
    loop.quit();
}

} // namespace CoroTest

// Runs a task to completion on the test's event loop and gives its result, or rethrows what it
// threw. (QCoro::waitFor would wait for ever on a task that throws.)
template<typename Task> auto awaitResult(Task &&task) -> CoroTest::ResultOf<Task>
{
    std::remove_cvref_t<Task> awaited = std::forward<Task>(task);
    QEventLoop loop;
    bool done = false;
    std::exception_ptr error;
    CoroTest::Slot<CoroTest::ResultOf<Task>> result;
    auto driver = CoroTest::drive(awaited, result, error, done, loop);
    if (!done)
        loop.exec();
    if (error)
        std::rethrow_exception(error);
    if constexpr (!std::is_void_v<CoroTest::ResultOf<Task>>)
        return std::move(*result);
}

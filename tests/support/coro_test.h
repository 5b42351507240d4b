#pragma once

#include <QCoro/QCoroTask>
#include <QEventLoop>
#include <exception>
#include <optional>
#include <type_traits>

namespace CoroTest {

template<typename T> struct Outcome
{
    std::optional<T> value;
};
template<> struct Outcome<void>
{
};

// QCoro::waitFor of QCoro 0.8 never returns when the task throws; this wrapper catches the
// exception, stops the loop and hands the exception back.
template<typename T>
QCoro::Task<> finish(QCoro::Task<T> task, Outcome<T> &outcome, std::exception_ptr &error, bool &done,
                     QEventLoop &loop)
{
    try {
        if constexpr (std::is_void_v<T>)
            co_await std::move(task);
        else
            outcome.value.emplace(co_await std::move(task));
    } catch (...) {
        error = std::current_exception();
    }
    done = true;
    loop.quit();
}

} // namespace CoroTest

// Runs a task to completion on a nested event loop and gives its result, or rethrows its exception.
template<typename T> T awaitResult(QCoro::Task<T> &&task)
{
    QEventLoop loop;
    CoroTest::Outcome<T> outcome;
    std::exception_ptr error;
    bool done = false;
    auto runner = CoroTest::finish(std::move(task), outcome, error, done, loop);
    if (!done)
        loop.exec();
    if (error)
        std::rethrow_exception(error);
    if constexpr (!std::is_void_v<T>)
        return std::move(*outcome.value);
}

template<typename T> T awaitResult(QCoro::Task<T> &task)
{
    return awaitResult(std::move(task));
}

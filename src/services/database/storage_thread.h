#pragma once

#include <QFuture>
#include <QPromise>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <type_traits>

// One dedicated thread that runs jobs one after another, in the order they were posted. The
// database connection lives on it, so statements never overlap and never block the caller.
class StorageThread
{
public:
    StorageThread();
    ~StorageThread();
    Q_DISABLE_COPY_MOVE(StorageThread)

    // Runs fn() on the storage thread. The future carries its result or the exception it threw,
    // unchanged, so `co_await` on it rethrows the original error in the caller's thread.
    template<typename Fn> auto run(Fn fn) -> QFuture<std::invoke_result_t<Fn &>>
    {
        using Result = std::invoke_result_t<Fn &>;
        auto promise = std::make_shared<QPromise<Result>>();
        QFuture<Result> future = promise->future();
        promise->start();
        post([promise, fn = std::move(fn)]() mutable {
            try {
                if constexpr (std::is_void_v<Result>)
                    fn();
                else
                    promise->addResult(fn());
            } catch (...) {
                promise->setException(std::current_exception());
            }
            promise->finish();
        });
        return future;
    }

private:
    void post(std::function<void()> job);
    void loop();

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::function<void()>> m_jobs;
    bool m_stopping = false;
    std::thread m_thread;
};

#pragma once

#include "utils/worker_pool.h"

// Runs a task to completion on the test's event loop and gives its result, or rethrows its exception.
template<typename T> T awaitResult(QCoro::Task<T> &&task)
{
    return WorkerPool::blockingWait(std::move(task));
}

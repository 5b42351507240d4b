#pragma once

#include "utils/worker_pool.h"

// Drops the last references to large values (whole catalogue lists and indexes) on a worker, so
// freeing hundreds of thousands of entries never stalls the UI thread.
template<typename... Values> void releaseOnWorker(Values &&...values)
{
    (void)QtConcurrent::run(&WorkerPool::pool(),
                            [... held = std::forward<Values>(values)]() mutable { ((void)held, ...); });
}

#pragma once

#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

// Threads for catalogue work (indexing, filtering, releasing large lists) that must stay off the
// UI thread. Kept apart from the global pool, which is small and shared with blocking work.
namespace CatalogueWorkers {

QThreadPool *pool();

// Starts fn on the catalogue pool; co_await the returned future to resume on the calling thread.
template<typename Fn> auto run(Fn &&fn)
{
    return QtConcurrent::run(pool(), std::forward<Fn>(fn));
}

// Drops the last references to large values on a worker, so freeing them never stalls the UI.
template<typename... Values> void release(Values &&...values)
{
    (void)QtConcurrent::run(pool(),
                            [... held = std::forward<Values>(values)]() mutable { ((void)held, ...); });
}

} // namespace CatalogueWorkers

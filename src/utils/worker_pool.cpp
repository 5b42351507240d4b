#include "utils/worker_pool.h"

QThreadPool &WorkerPool::pool()
{
    static QThreadPool *instance = [] {
        auto *created = new QThreadPool; // lives for the whole process: workers may outlast main()
        created->setMaxThreadCount(2);
        // Threads stay: each keeps its own network access manager for the life of the process.
        created->setExpiryTimeout(-1);
        created->setObjectName(QStringLiteral("WorkerPool"));
        return created;
    }();
    return *instance;
}

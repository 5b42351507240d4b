/*
 * Builds the catalogue thread pool on first use, with at least two threads even where one core is
 * reported.
 */
#include "providers/worker_pool.h"

#include <QThread>

namespace {
struct CataloguePool : QThreadPool
{
    CataloguePool()
    {
        setObjectName(QStringLiteral("catalogue-workers"));
        setMaxThreadCount(std::max(2, QThread::idealThreadCount()));
    }
};
Q_GLOBAL_STATIC(CataloguePool, g_pool)
} // namespace

QThreadPool *CatalogueWorkers::pool()
{
    return g_pool();
}

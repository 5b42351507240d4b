/*
 * Moves an HTTP GET onto a dedicated thread and brings its outcome back. get() queues download()
 * there, and the two share an outcome and a promise; download() fills the first and then finishes
 * the second, which completes the future the caller's side waits on.
 */
#include "services/list_downloads.h"

#include "utils/worker_pool.h"

#include <QCoro/QCoroFuture>
#include <QPromise>
#include <QThread>

namespace {

using Outcome = WorkerPool::Detail::Outcome<Http::Response>;

// Lives for the whole process, like the worker pool: a download may outlast main().
QObject &downloadContext()
{
    static QObject *context = [] {
        auto *thread = new QThread;
        thread->setObjectName(QStringLiteral("ListDownloads"));
        thread->start();
        auto *created = new QObject;
        // Queued calls run on the thread their receiver lives in, so this move decides where
        // downloads run.
        created->moveToThread(thread);
        return created;
    }();
    return *context;
}

// Runs on the download thread.
QCoro::Task<> download(QUrl url, std::chrono::milliseconds timeout, std::shared_ptr<Outcome> outcome,
                       std::shared_ptr<QPromise<void>> done)
{
    try {
        auto request = Http::get(std::move(url), {}, timeout, Http::Ceiling::kCatalogueList);
        outcome->value.emplace(co_await std::move(request));
    } catch (...) {
        outcome->error = std::current_exception();
    }
    // Reached after success and failure alike, once value or error is stored; without it the
    // awaiter would never resume.
    done->finish();
}

} // namespace

QCoro::Task<Http::Response> ListDownloads::get(QUrl url, std::chrono::milliseconds timeout)
{
    auto outcome = std::make_shared<Outcome>();
    auto done = std::make_shared<QPromise<void>>();
    done->start();
    QFuture<void> finished = done->future();
    QMetaObject::invokeMethod(
        &downloadContext(), [url, timeout, outcome, done] { download(url, timeout, outcome, done); },
        Qt::QueuedConnection);
    auto result = WorkerPool::Detail::awaitOutcome<Http::Response>(std::move(finished), std::move(outcome));
    co_return co_await std::move(result);
}

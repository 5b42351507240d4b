/*
 * Turns a channel name into a guide id, then answers from a per-id cache or from a download that
 * is scraped on a worker thread. A caller that finds no fresh entry joins the pending request for
 * that id, or registers one and starts runFetch, which fills the cache and completes the shared
 * promise. The cache and the pending requests sit in one state object without a lock, so calls
 * belong on a single thread.
 */
#include "services/epg_service.h"

#include "app/app_config.h"
#include "services/guide_channel_map.h"
#include "services/guide_page.h"
#include "services/net/http_client.h"
#include "utils/app_error.h"
#include "utils/worker_pool.h"

#include <QCoro/QCoroFuture>
#include <QHash>
#include <QPromise>
#include <QUrl>
#include <memory>

using namespace std::chrono_literals;

namespace {

using Pending = std::shared_ptr<QPromise<std::optional<QString>>>;

struct CachedSchedule
{
    std::optional<QString> title;
    QDateTime fetchedAt;

    bool isExpired(const QDateTime &now) const
    {
        // Whole minutes, rounded down: a title fetched 1799 seconds ago counts as 29 minutes old
        // and is still served, at 1800 seconds it has expired.
        const qint64 minutes = fetchedAt.secsTo(now) / 60;
        return minutes >= (title ? 30 : 60);
    }
};

struct GuideState
{
    QHash<QString, CachedSchedule> cache;
    QHash<QString, Pending> inFlight;
    EpgService::Clock clock;
};

GuideState &state()
{
    static GuideState instance;
    return instance;
}

QDateTime now()
{
    const auto &clock = state().clock;
    return clock ? clock() : QDateTime::currentDateTimeUtc();
}

// Throws on any failure of the exchange, so that a failure is not kept as "no programme".
QCoro::Task<std::optional<QString>> fetchCurrentProgram(QString id)
{
    const QUrl url(AppConfig::current().guideSiteBaseUrl + QLatin1String("/programacao/canal/") + id);
    const Http::Headers headers {
        {"User-Agent", "Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36"},
        {"Accept", "text/html"}};
    const Http::Response response = co_await Http::get(url, headers, 10s, Http::Ceiling::kPage);
    if (response.status != 200)
        throw NetworkError(QStringLiteral("O guia respondeu HTTP %1.").arg(response.status));
    // Off the UI thread: a guide page is outside input of any size.
    auto scraping = WorkerPool::run(
        [response, utcNow = now()] { return GuidePage::findOnAir(response.text(), utcNow); });
    co_return co_await std::move(scraping);
}

QCoro::Task<> runFetch(QString id, Pending pending)
{
    std::optional<QString> title;
    bool fetched = false;
    try {
        title = co_await fetchCurrentProgram(id);
        fetched = true;
    } catch (const std::exception &) {
    }
    GuideState &guide = state();
    // A failure leaves an expired entry in place, but the waiters get none rather than the old
    // title.
    if (fetched)
        guide.cache.insert(id, CachedSchedule {title, now()});
    // After clearCache() a newer request for the id may be registered: leave that one alone.
    if (guide.inFlight.value(id) == pending)
        guide.inFlight.remove(id);
    // Completed last, so that a waiter asking again as it resumes finds the cached result and not
    // this finished request.
    pending->addResult(title);
    pending->finish();
}

} // namespace

QCoro::Task<std::optional<QString>> EpgService::getCurrentProgram(QString name)
{
    const std::optional<QString> id = guideChannelId(name);
    if (!id)
        co_return std::nullopt;
    GuideState &guide = state();
    const auto cached = guide.cache.constFind(*id);
    if (cached != guide.cache.cend() && !cached->isExpired(now()))
        co_return cached->title;

    Pending pending = guide.inFlight.value(*id);
    if (!pending) {
        pending = std::make_shared<QPromise<std::optional<QString>>>();
        pending->start();
        // Registered before runFetch starts, because the coroutine begins running at once on this
        // thread: if it ended without suspending, a later insert would leave a finished request
        // here.
        guide.inFlight.insert(*id, pending);
        // Runs on by itself; every caller, this one included, waits for the shared result.
        runFetch(*id, pending);
    }
    const QFuture<std::optional<QString>> result = pending->future();
    co_return co_await result;
}

void EpgService::clearCache()
{
    state().cache.clear();
    // Callers already waiting still get their answer, since runFetch holds its own reference to
    // the promise.
    state().inFlight.clear();
}

void EpgService::setClock(Clock utcNow)
{
    state().clock = std::move(utcNow);
}

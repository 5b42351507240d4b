#include "providers/catalogue_loader.h"

#include "services/database_service.h"
#include "services/xtream_service.h"
#include "utils/app_error.h"
#include "utils/worker_pool.h"

#include <QElapsedTimer>
#include <QLoggingCategory>
#include <vector>

Q_LOGGING_CATEGORY(lcCatalogue, "tuvora.catalogue")

namespace {

// Variant keys are the costly part of indexing (title rules per movie), so they are split over
// every worker.
QCoro::Task<QStringList> variantKeysInParallel(ChannelList movies)
{
    const qsizetype total = movies->size();
    const qsizetype parts = std::max(1, WorkerPool::pool().maxThreadCount());
    const qsizetype chunk = std::max<qsizetype>(1, (total + parts - 1) / parts);
    std::vector<QCoro::Task<QStringList>> pending;
    for (qsizetype begin = 0; begin < total; begin += chunk) {
        const qsizetype end = std::min(total, begin + chunk);
        pending.push_back(
            WorkerPool::run([movies, begin, end] { return variantKeysOf(movies, begin, end); }));
    }
    QStringList keys;
    keys.reserve(total);
    for (QCoro::Task<QStringList> &part : pending)
        keys.append(co_await std::move(part));
    co_return keys;
}

// One content type of the stored catalogue, with its repeated texts shared (on a worker).
QCoro::Task<ChannelList> readEntries(qint64 playlistId, const QString &contentType)
{
    QList<Channel> rows = co_await DatabaseService::getChannels(playlistId, contentType);
    auto sharing = WorkerPool::run([rows = std::move(rows)]() mutable {
        shareRepeatedTexts(rows);
        return makeChannelList(std::move(rows));
    });
    co_return co_await std::move(sharing);
}

} // namespace

QCoro::Task<CatalogueSnapshot> CatalogueLoader::load(qint64 playlistId)
{
    CatalogueSnapshot snapshot;
    QElapsedTimer clock;
    clock.start();
    snapshot.channels = co_await readEntries(playlistId, ContentType::live);
    // The groups come from the live entries just read rather than from another pass over the table.
    auto grouping = WorkerPool::run([channels = snapshot.channels] { return liveGroupsOf(*channels); });
    snapshot.movies = co_await readEntries(playlistId, ContentType::movie);
    // Title rules for the movies start while the rest is still being read.
    auto keys = variantKeysInParallel(snapshot.movies);
    snapshot.series = co_await readEntries(playlistId, ContentType::series);
    const qint64 readMs = clock.elapsed();
    snapshot.groups = co_await std::move(grouping);
    snapshot.hiddenCategories
        = groupHiddenCategories(co_await DatabaseService::getHiddenCategories(playlistId));

    auto views = buildViews(snapshot.groups, snapshot.movies, snapshot.series, snapshot.hiddenCategories);
    const QStringList variantKeys = co_await keys;
    // Each worker lambda is made in a statement of its own: g++ 12 destroys the captures of a lambda
    // that is a temporary of a co_await expression twice.
    auto indexing = WorkerPool::run([channels = snapshot.channels, movies = snapshot.movies, variantKeys] {
        return buildChannelIndex(channels, movies, variantKeys);
    });
    snapshot.index = co_await std::move(indexing);
    snapshot.views = co_await views;
    qCDebug(lcCatalogue).noquote() << "[CatalogueLoader] Loaded"
                                   << snapshot.channels->size() + snapshot.movies->size()
            + snapshot.series->size()
                                   << "entries: read" << readMs << "ms, indexed" << clock.elapsed() - readMs
                                   << "ms";
    co_return snapshot;
}

QCoro::Task<VisibleViews> CatalogueLoader::buildViews(QStringList groups, ChannelList movies,
                                                      ChannelList series, HiddenCategories hidden)
{
    auto building = WorkerPool::run(
        [groups, movies, series, hidden] { return buildVisibleViews(groups, movies, series, hidden); });
    co_return co_await std::move(building);
}

QCoro::Task<> CatalogueLoader::downloadAndStore(Playlist playlist, Progress progress)
{
    if (!playlist.id)
        throw InternalError(QStringLiteral("the account has no id"));
    const auto step = [&progress](const QString &sentence) {
        if (progress)
            progress(sentence);
    };
    QElapsedTimer clock;
    clock.start();
    const XtreamService server(playlist);
    step(QStringLiteral("Baixando canais…"));
    QList<Channel> entries = co_await server.fetchLiveChannels();
    step(QStringLiteral("Baixando filmes…"));
    QList<Channel> movies = co_await server.fetchMovies();
    step(QStringLiteral("Baixando séries…"));
    QList<Channel> series = co_await server.fetchSeriesList();
    step(QStringLiteral("Salvando…"));
    qCDebug(lcCatalogue).noquote() << "[CatalogueLoader] Downloaded" << entries.size() << "live,"
                                   << movies.size() << "movies," << series.size() << "series in"
                                   << clock.elapsed() << "ms";
    auto joining = WorkerPool::run(
        [live = std::move(entries), movies = std::move(movies), series = std::move(series)]() mutable {
            live.reserve(live.size() + movies.size() + series.size());
            live.append(std::move(movies));
            live.append(std::move(series));
            return std::move(live);
        });
    QList<Channel> all = co_await std::move(joining);
    const qint64 downloadMs = clock.elapsed();
    co_await DatabaseService::replaceCatalogue(*playlist.id, std::move(all));
    qCDebug(lcCatalogue).noquote() << "[CatalogueLoader] Stored in" << clock.elapsed() - downloadMs << "ms";
}

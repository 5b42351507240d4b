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

// Entries of one content type with their repeated texts shared, as the catalogue keeps them.
ChannelList sharedList(QList<Channel> rows)
{
    shareRepeatedTexts(rows);
    return makeChannelList(std::move(rows));
}

// One content type of the stored catalogue (shared on a worker).
QCoro::Task<ChannelList> readEntries(qint64 playlistId, const QString &contentType)
{
    QList<Channel> rows = co_await DatabaseService::getChannels(playlistId, contentType);
    auto sharing
        = WorkerPool::run([rows = std::move(rows)]() mutable { return sharedList(std::move(rows)); });
    co_return co_await std::move(sharing);
}

// The entries just stored, split by content type in their stored order, as three reads would give.
CatalogueLists splitByType(const QList<Channel> &stored)
{
    QList<Channel> byType[3];
    const QString types[3] = {ContentType::live, ContentType::movie, ContentType::series};
    for (const Channel &entry : stored) {
        for (int type = 0; type < 3; ++type) {
            if (entry.contentType == types[type]) {
                byType[type].append(entry);
                break;
            }
        }
    }
    return {sharedList(std::move(byType[0])), sharedList(std::move(byType[1])),
            sharedList(std::move(byType[2]))};
}

// A re-download that brings no entries of a type the account has stored is taken for a server
// fault, not for an emptied catalogue: storing it would delete every entry with its favourite mark.
void refuseEmptying(const QHash<QString, qint64> &stored, const QString &contentType, qsizetype downloaded)
{
    if (downloaded > 0 || stored.value(contentType) == 0)
        return;
    static const QHash<QString, QString> names {{ContentType::live, QStringLiteral("canais")},
                                                {ContentType::movie, QStringLiteral("filmes")},
                                                {ContentType::series, QStringLiteral("séries")}};
    throw AppException(QStringLiteral("O servidor enviou a lista de %1 vazia, mas há %2 itens guardados. "
                                      "O catálogo guardado foi mantido.")
                           .arg(names.value(contentType))
                           .arg(stored.value(contentType)));
}

// The indexes and views of lists at hand, given their live groups and movie variant keys in making.
QCoro::Task<CatalogueSnapshot> indexed(qint64 playlistId, CatalogueLists lists,
                                       QCoro::Task<QStringList> grouping, QCoro::Task<QStringList> keys)
{
    QElapsedTimer clock;
    clock.start();
    CatalogueSnapshot snapshot;
    snapshot.channels = std::move(lists.channels);
    snapshot.movies = std::move(lists.movies);
    snapshot.series = std::move(lists.series);
    snapshot.groups = co_await std::move(grouping);
    snapshot.hiddenCategories
        = groupHiddenCategories(co_await DatabaseService::getHiddenCategories(playlistId));

    auto views = CatalogueLoader::buildViews(snapshot.groups, snapshot.movies, snapshot.series,
                                             snapshot.hiddenCategories);
    const QStringList variantKeys = co_await std::move(keys);
    // Each worker lambda is made in a statement of its own: g++ 12 destroys the captures of a lambda
    // that is a temporary of a co_await expression twice.
    auto indexing = WorkerPool::run([channels = snapshot.channels, movies = snapshot.movies, variantKeys] {
        return buildChannelIndex(channels, movies, variantKeys);
    });
    snapshot.index = co_await std::move(indexing);
    snapshot.views = co_await views;
    qCDebug(lcCatalogue).noquote() << "[CatalogueLoader] Indexed"
                                   << snapshot.channels->size() + snapshot.movies->size()
            + snapshot.series->size()
                                   << "entries in" << clock.elapsed() << "ms";
    co_return snapshot;
}

} // namespace

QCoro::Task<CatalogueSnapshot> CatalogueLoader::load(qint64 playlistId)
{
    QElapsedTimer clock;
    clock.start();
    // All three reads are queued at once, so the storage thread reads on while workers share the
    // texts of the lists already read.
    auto liveReading = readEntries(playlistId, ContentType::live);
    auto movieReading = readEntries(playlistId, ContentType::movie);
    auto seriesReading = readEntries(playlistId, ContentType::series);
    CatalogueLists lists;
    lists.channels = co_await std::move(liveReading);
    // The groups come from the live entries just read rather than from another pass over the table.
    auto grouping = WorkerPool::run([channels = lists.channels] { return liveGroupsOf(*channels); });
    lists.movies = co_await std::move(movieReading);
    // Title rules for the movies start while the rest is still being read.
    auto keys = variantKeysInParallel(lists.movies);
    lists.series = co_await std::move(seriesReading);
    qCDebug(lcCatalogue).noquote() << "[CatalogueLoader] Read in" << clock.elapsed() << "ms";
    co_return co_await indexed(playlistId, std::move(lists), std::move(grouping), std::move(keys));
}

QCoro::Task<CatalogueSnapshot> CatalogueLoader::load(qint64 playlistId, CatalogueLists stored)
{
    auto grouping = WorkerPool::run([channels = stored.channels] { return liveGroupsOf(*channels); });
    auto keys = variantKeysInParallel(stored.movies);
    co_return co_await indexed(playlistId, std::move(stored), std::move(grouping), std::move(keys));
}

QCoro::Task<VisibleViews> CatalogueLoader::buildViews(QStringList groups, ChannelList movies,
                                                      ChannelList series, HiddenCategories hidden)
{
    auto building = WorkerPool::run(
        [groups, movies, series, hidden] { return buildVisibleViews(groups, movies, series, hidden); });
    co_return co_await std::move(building);
}

QCoro::Task<CatalogueLists> CatalogueLoader::downloadAndStore(Playlist playlist, XtreamService::Lists lists,
                                                              std::function<void()> checkpoint,
                                                              Progress progress)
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
    QList<Channel> entries = co_await server.fetchLiveChannels(lists);
    checkpoint();
    step(QStringLiteral("Baixando filmes…"));
    QList<Channel> movies = co_await server.fetchMovies(lists);
    checkpoint();
    step(QStringLiteral("Baixando séries…"));
    QList<Channel> series = co_await server.fetchSeriesList(lists);
    checkpoint();
    step(QStringLiteral("Salvando…"));
    qCDebug(lcCatalogue).noquote() << "[CatalogueLoader] Downloaded" << entries.size() << "live,"
                                   << movies.size() << "movies," << series.size() << "series in"
                                   << clock.elapsed() << "ms";
    if (lists == XtreamService::Lists::Strict) {
        const QHash<QString, qint64> stored = co_await DatabaseService::countEntries(*playlist.id);
        checkpoint();
        refuseEmptying(stored, ContentType::live, entries.size());
        refuseEmptying(stored, ContentType::movie, movies.size());
        refuseEmptying(stored, ContentType::series, series.size());
    }
    auto joining = WorkerPool::run(
        [live = std::move(entries), movies = std::move(movies), series = std::move(series)]() mutable {
            live.reserve(live.size() + movies.size() + series.size());
            live.append(std::move(movies));
            live.append(std::move(series));
            return std::move(live);
        });
    QList<Channel> all = co_await std::move(joining);
    checkpoint();
    const qint64 downloadMs = clock.elapsed();
    QList<Channel> stored = co_await DatabaseService::replaceCatalogue(*playlist.id, std::move(all));
    qCDebug(lcCatalogue).noquote() << "[CatalogueLoader] Stored in" << clock.elapsed() - downloadMs << "ms";
    auto splitting = WorkerPool::run([stored = std::move(stored)] { return splitByType(stored); });
    co_return co_await std::move(splitting);
}

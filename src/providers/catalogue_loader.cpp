#include "providers/catalogue_loader.h"

#include "services/database_service.h"
#include "services/xtream_service.h"
#include "utils/app_error.h"
#include "utils/worker_pool.h"

#include <QCoro/QCoroFuture>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <vector>

Q_LOGGING_CATEGORY(lcCatalogue, "tuvora.catalogue")

namespace {

// Variant keys are the costly part of indexing (title rules per movie), so they are split over
// every worker.
QCoro::Task<QStringList> variantKeysInParallel(QStringList names)
{
    const qsizetype total = names.size();
    const qsizetype parts = std::max(1, WorkerPool::pool().maxThreadCount());
    const qsizetype chunk = std::max<qsizetype>(1, (total + parts - 1) / parts);
    std::vector<QCoro::Task<QStringList>> pending;
    for (qsizetype begin = 0; begin < total; begin += chunk) {
        const qsizetype end = std::min(total, begin + chunk);
        pending.push_back(WorkerPool::run([names, begin, end] { return variantKeysOf(names, begin, end); }));
    }
    QStringList keys;
    keys.reserve(total);
    for (QCoro::Task<QStringList> &part : pending)
        keys.append(co_await std::move(part));
    co_return keys;
}

QCoro::Task<QStringList> readyKeys(QStringList keys)
{
    co_return keys;
}

// Entries of one content type with their repeated texts shared, as the catalogue keeps them.
QCoro::Task<QList<Channel>> sharingTexts(QList<Channel> rows)
{
    auto sharing = WorkerPool::run([rows = std::move(rows)]() mutable {
        shareRepeatedTexts(rows);
        return std::move(rows);
    });
    co_return co_await std::move(sharing);
}

// One list as the store will read it back, under its plan; first: the position of its first entry.
QCoro::Task<ChannelList> storedList(CatalogueStorePlan plan, QList<Channel> entries, qsizetype first)
{
    auto shaping = WorkerPool::run([plan = std::move(plan), entries = std::move(entries), first]() mutable {
        return makeChannelList(plan.asStored(std::move(entries), first));
    });
    co_return co_await std::move(shaping);
}

QCoro::Task<ChannelList> sharedList(QList<Channel> rows)
{
    auto sharing = sharingTexts(std::move(rows));
    co_return makeChannelList(co_await std::move(sharing));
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
    // Lists just downloaded come with the hidden categories their store read: a read now would wait
    // for that store.
    if (!lists.hiddenCategories)
        lists.hiddenCategories = co_await DatabaseService::getHiddenCategories(playlistId);
    snapshot.hiddenCategories = groupHiddenCategories(*lists.hiddenCategories);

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
    co_await lists.stored;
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
    // One pass over the table for every type; the workers then share the texts of each list.
    auto reading = DatabaseService::getCatalogue(playlistId);
    QHash<QString, QList<Channel>> read = co_await std::move(reading);
    qCDebug(lcCatalogue).noquote() << "[CatalogueLoader] Read in" << clock.elapsed() << "ms";
    auto loading = load(playlistId, std::move(read));
    co_return co_await std::move(loading);
}

QCoro::Task<CatalogueSnapshot> CatalogueLoader::load(qint64 playlistId, QHash<QString, QList<Channel>> read)
{
    // The movies first: their title rules are the longest work and start as soon as they are shared.
    auto movieSharing = sharedList(read.take(ContentType::movie));
    auto liveSharing = sharedList(read.take(ContentType::live));
    auto seriesSharing = sharedList(read.take(ContentType::series));
    CatalogueLists lists;
    lists.movies = co_await std::move(movieSharing);
    auto keys = variantKeysInParallel(titlesOf(*lists.movies));
    lists.channels = co_await std::move(liveSharing);
    // The groups come from the live entries just read rather than from another pass over the table.
    auto grouping = WorkerPool::run([channels = lists.channels] { return liveGroupsOf(*channels); });
    lists.series = co_await std::move(seriesSharing);
    co_return co_await indexed(playlistId, std::move(lists), std::move(grouping), std::move(keys));
}

QCoro::Task<CatalogueSnapshot> CatalogueLoader::load(qint64 playlistId, CatalogueLists stored)
{
    auto grouping = WorkerPool::run([channels = stored.channels] { return liveGroupsOf(*channels); });
    const bool keysKnown = stored.movieVariantKeys.size() == stored.movies->size();
    auto keys = keysKnown ? readyKeys(std::move(stored.movieVariantKeys))
                          : variantKeysInParallel(titlesOf(*stored.movies));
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
    // The three lists download at once, so one list's parse and the category maps' round trips
    // overlap the other transfers. While later lists arrive, the workers share the texts of the
    // earlier ones and work out the movies' variant keys, so little is left once the last is in. A
    // list that fails drops the other tasks, which run on to their end alone.
    step(QStringLiteral("Baixando canais…"));
    auto liveFetch = server.fetchLiveChannels(lists);
    auto movieFetch = server.fetchMovies(lists);
    auto seriesFetch = server.fetchSeriesList(lists);
    QList<Channel> live = co_await std::move(liveFetch);
    checkpoint();
    auto liveSharing = sharingTexts(std::move(live));
    step(QStringLiteral("Baixando filmes…"));
    QList<Channel> movies = co_await std::move(movieFetch);
    checkpoint();
    auto keys = variantKeysInParallel(titlesOf(movies));
    auto movieSharing = sharingTexts(std::move(movies));
    step(QStringLiteral("Baixando séries…"));
    QList<Channel> series = co_await std::move(seriesFetch);
    checkpoint();
    auto seriesSharing = sharingTexts(std::move(series));
    live = co_await std::move(liveSharing);
    movies = co_await std::move(movieSharing);
    series = co_await std::move(seriesSharing);
    QStringList movieKeys = co_await std::move(keys);
    checkpoint();
    step(QStringLiteral("Salvando…"));
    qCDebug(lcCatalogue).noquote() << "[CatalogueLoader] Downloaded" << live.size() << "live,"
                                   << movies.size() << "movies," << series.size() << "series in"
                                   << clock.elapsed() << "ms";
    if (lists == XtreamService::Lists::Strict) {
        const QHash<QString, qint64> stored = co_await DatabaseService::countEntries(*playlist.id);
        checkpoint();
        refuseEmptying(stored, ContentType::live, live.size());
        refuseEmptying(stored, ContentType::movie, movies.size());
        refuseEmptying(stored, ContentType::series, series.size());
    }
    // The rows are written while the entries are shaped as they will read back and then indexed.
    const qsizetype liveCount = live.size(), movieCount = movies.size();
    CatalogueStore store = DatabaseService::replaceCatalogue(*playlist.id, {live, movies, series});
    store.done.then([clock, downloadMs = clock.elapsed()] {
        qCDebug(lcCatalogue).noquote()
            << "[CatalogueLoader] Stored in" << clock.elapsed() - downloadMs << "ms";
    });
    const std::optional<CatalogueStorePlan> planned = co_await store.plan;
    if (!planned) {
        // The store failed before it decided anything: its own error ends the download.
        co_await store.done;
        throw InternalError(QStringLiteral("the catalogue store ended without a plan"));
    }
    const CatalogueStorePlan &plan = *planned;
    checkpoint();
    auto liveShaping = storedList(plan, std::move(live), 0);
    auto movieShaping = storedList(plan, std::move(movies), liveCount);
    auto seriesShaping = storedList(plan, std::move(series), liveCount + movieCount);
    CatalogueLists stored;
    stored.channels = co_await std::move(liveShaping);
    stored.movies = co_await std::move(movieShaping);
    stored.series = co_await std::move(seriesShaping);
    stored.movieVariantKeys = std::move(movieKeys);
    stored.hiddenCategories = plan.hiddenCategories;
    stored.stored = std::move(store.done);
    co_return stored;
}

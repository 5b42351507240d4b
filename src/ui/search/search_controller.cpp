/*
 * Turns typed text into result rows without blocking the caller. A change of query or index leads
 * to startSearch, which numbers the search, answers from recent results where it can and otherwise
 * starts a SearchJob. The job matches on a worker and comes back through finishSearch, which drops
 * outdated answers, and show, which fills the rows. The shared counter m_latest ties these
 * together: raising it makes running jobs give up.
 */
#include "ui/search/search_controller.h"

#include "providers/release_on_worker.h"
#include "ui/search/search_catalogue.h"
#include "utils/adult_content.h"
#include "utils/worker_pool.h"

// Matches one query on a worker and hands the result to the controller if it still wants it.
struct SearchJob
{
    static QCoro::Task<> run(QPointer<SearchController> self, std::shared_ptr<const SearchIndex> index,
                             std::shared_ptr<std::atomic<quint64>> latest, quint64 generation, QString query,
                             std::shared_ptr<const SearchController::Recent> narrowing)
    {
        // The lambda holds its own shared references to the index, the counter and the earlier
        // hits and does not touch the controller, so it can finish after the controller is gone.
        auto matching = WorkerPool::run([index, latest, generation, query, narrowing] {
            const auto superseded = [&] { return latest->load() != generation; };
            std::optional<SearchHits> hits = index->hits(SearchIndex::needleOf(query),
                                                         narrowing ? &narrowing->hits : nullptr, superseded);
            if (!hits)
                return std::shared_ptr<const SearchController::Recent>();
            SearchMatches matches {index, hits->channels, index->representatives(hits->movies), hits->series};
            return std::make_shared<const SearchController::Recent>(
                SearchController::Recent {std::move(*hits), std::move(matches)});
        });
        std::shared_ptr<const SearchController::Recent> found = co_await std::move(matching);
        if (self && found)
            self->finishSearch(generation, query, std::move(found));
    }
};

SearchController::SearchController(QObject *parent)
    : QObject(parent)
{
}

SearchController::~SearchController()
{
    // Whatever still runs for this page gives up at its next look.
    ++*m_latest;
}

void SearchController::setProvider(PlaylistProvider *provider)
{
    if (provider == m_provider)
        return;
    if (m_catalogue)
        disconnect(m_catalogue, nullptr, this, nullptr);
    m_provider = provider;
    m_catalogue = provider ? SearchCatalogue::of(provider) : nullptr;
    if (m_catalogue)
        connect(m_catalogue, &SearchCatalogue::indexChanged, this, &SearchController::indexChanged);
    emit providerChanged();
    // Called directly because the new catalogue may already have its index, with no signal to
    // come.
    indexChanged();
}

// A new catalogue (a sync, a hidden group) brings a new index: the query is matched again on it.
void SearchController::indexChanged()
{
    std::shared_ptr<const SearchIndex> index = m_catalogue ? m_catalogue->index() : nullptr;
    // Only an index ends the call here. With none, startSearch still has to run so that the
    // searching state follows whether there is a catalogue.
    if (index && index == m_index)
        return;
    // The old index may hold the last references to a replaced catalogue: they go on a worker.
    releaseOnWorker(std::exchange(m_index, std::move(index)), std::exchange(m_recent, {}));
    // Hits are numbers into one index, so the recent ones were emptied with it; the new generation
    // keeps a job on the old index from adding its own.
    startSearch();
}

void SearchController::setQuery(const QString &query)
{
    if (query == m_query)
        return;
    m_query = query;
    emit queryChanged();
    startSearch();
}

void SearchController::setCategory(int category)
{
    if (category == m_category || category < SearchRowsModel::All || category > SearchRowsModel::Series)
        return;
    m_category = category;
    emit categoryChanged();
    // Matches cover every section whatever the category, so a switch lays the rows out again
    // without a new search.
    m_rows.setResults(m_rows.matches(), SearchRowsModel::Category(m_category));
    emit resultsChanged();
}

void SearchController::startSearch()
{
    // Raised before the recent results are consulted, so that an older job still running cannot
    // overwrite an answer given at once.
    const quint64 generation = ++*m_latest;
    if (!m_index) {
        // The catalogue's index is being built: its arrival starts the newest query.
        setSearching(m_catalogue != nullptr);
        return;
    }
    const QString needle = SearchIndex::needleOf(m_query);
    std::shared_ptr<const Recent> narrowing;
    for (const std::shared_ptr<const Recent> &recent : std::as_const(m_recent)) {
        if (recent->hits.needle == needle) {
            show(m_query, recent->matches);
            return;
        }
        // Every name containing "news" also contains "new", so the hits for "new" suffice as
        // candidates. With "ne" and "new" both kept, the longer one is taken.
        if (needle.contains(recent->hits.needle)
            && (!narrowing || recent->hits.needle.size() > narrowing->hits.needle.size()))
            narrowing = recent;
    }
    setSearching(true);
    SearchJob::run(this, m_index, m_latest, generation, m_query, std::move(narrowing));
}

void SearchController::finishSearch(quint64 generation, const QString &query,
                                    std::shared_ptr<const Recent> found)
{
    // The worker may have made its last check before a newer query came, so the number is compared
    // again here.
    if (generation != m_latest->load())
        return;
    m_recent.prepend(found);
    if (m_recent.size() > kRecentCount)
        m_recent.removeLast();
    show(query, found->matches);
}

void SearchController::show(const QString &query, const SearchMatches &matches)
{
    m_resultsQuery = query;
    m_rows.setResults(matches, SearchRowsModel::Category(m_category));
    setSearching(false);
    emit resultsChanged();
}

void SearchController::setSearching(bool searching)
{
    if (searching == m_searching)
        return;
    m_searching = searching;
    emit searchingChanged();
}

QVariantMap SearchController::entryAt(int row, int column) const
{
    const std::optional<Channel> entry = m_rows.entryAt(row, column);
    return entry ? entry->toMap() : QVariantMap();
}

QVariantList SearchController::movieVariantsAt(int row, int column) const
{
    QVariantList variants;
    const std::optional<Channel> movie = m_rows.entryAt(row, column);
    if (!m_provider || !movie)
        return variants;
    for (const Channel &variant : m_provider->allVariantsFor(*movie)) {
        // The variants come from the provider, not from the index, so adult groups have to be left
        // out again here.
        if (!AdultContent::isAdultCategory(variant.groupTitle))
            variants.append(variant.toMap());
    }
    return variants;
}

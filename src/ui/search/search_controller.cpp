#include "ui/search/search_controller.h"

#include "ui/provider_link.h"
#include "utils/adult_content.h"
#include "utils/worker_pool.h"

// Matches one query on a worker and hands the result to the controller if it still wants it.
struct SearchJob
{
    static QCoro::Task<> run(QPointer<SearchController> self, std::shared_ptr<LazySearchIndex> lazyIndex,
                             std::shared_ptr<std::atomic<quint64>> latest, quint64 generation, QString query,
                             std::shared_ptr<const SearchController::Recent> narrowing)
    {
        auto matching = WorkerPool::run([lazyIndex, latest, generation, query, narrowing] {
            const std::shared_ptr<const SearchIndex> index = lazyIndex->get();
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
    if (!followProvider(m_provider, provider, this, &SearchController::catalogueChanged))
        return;
    emit providerChanged();
    catalogueChanged();
}

// A new catalogue (a sync, a hidden group) gets a new index and the query is matched again.
void SearchController::catalogueChanged()
{
    if (!m_provider)
        return;
    const ChannelList &channels = m_provider->channels();
    const ChannelList &movies = m_provider->visibleMovies();
    const ChannelList &series = m_provider->visibleSeries();
    if (m_index && m_index->isFor(channels, movies, series))
        return;
    m_index = std::make_shared<LazySearchIndex>(channels, movies, series);
    m_recent.clear();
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
    m_rows.setResults(m_rows.matches(), SearchRowsModel::Category(m_category));
    emit resultsChanged();
}

void SearchController::startSearch()
{
    if (!m_index)
        return;
    const quint64 generation = ++*m_latest;
    const QString needle = SearchIndex::needleOf(m_query);
    std::shared_ptr<const Recent> narrowing;
    for (const std::shared_ptr<const Recent> &recent : std::as_const(m_recent)) {
        if (recent->hits.needle == needle) {
            show(m_query, recent->matches);
            return;
        }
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
        if (!AdultContent::isAdultCategory(variant.groupTitle))
            variants.append(variant.toMap());
    }
    return variants;
}

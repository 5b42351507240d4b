#include "ui/search/search_controller.h"

#include "utils/adult_content.h"
#include "utils/worker_pool.h"

// Matches one query on a worker and shows the result if the controller still wants it.
struct SearchJob
{
    static QCoro::Task<> run(QPointer<SearchController> self, std::shared_ptr<LazySearchIndex> index,
                             std::shared_ptr<std::atomic<quint64>> latest, quint64 generation, QString query)
    {
        auto matching = WorkerPool::run([index, latest, generation, query] {
            return index->get().match(query, [&] { return latest->load() != generation; });
        });
        std::optional<SearchMatches> matches = co_await std::move(matching);
        if (self && matches)
            self->showMatches(generation, query, std::move(*matches));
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
    if (m_provider)
        disconnect(m_provider, nullptr, this, nullptr);
    m_provider = provider;
    if (m_provider)
        connect(m_provider, &PlaylistProvider::changed, this, &SearchController::catalogueChanged);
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
    setSearching(true);
    SearchJob::run(this, m_index, m_latest, generation, m_query);
}

void SearchController::showMatches(quint64 generation, const QString &query, SearchMatches matches)
{
    if (generation != m_latest->load())
        return;
    m_resultsQuery = query;
    m_rows.setResults(std::move(matches), SearchRowsModel::Category(m_category));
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

/*
 * Keeps one search index per provider in step with its lists. Each changed() leads to prepare(),
 * which drops the outdated index, builds another on a worker and publishes it through
 * indexChanged(). A generation number ties each result to the lists it was built from.
 */
#include "ui/search/search_catalogue.h"

#include "providers/playlist_provider.h"
#include "providers/release_on_worker.h"
#include "ui/app_state.h"

#include <QJSEngine>
#include <QPointer>

SearchCatalogue *SearchCatalogue::of(PlaylistProvider *provider)
{
    if (auto *existing = provider->findChild<SearchCatalogue *>(QString(), Qt::FindDirectChildrenOnly))
        return existing;
    return new SearchCatalogue(provider);
}

SearchCatalogue *SearchCatalogue::create(QQmlEngine *, QJSEngine *)
{
    SearchCatalogue *catalogue = of(&AppState::playlistProvider());
    // The provider owns the catalogue as its parent, so the QML engine must not delete it.
    QJSEngine::setObjectOwnership(catalogue, QJSEngine::CppOwnership);
    return catalogue;
}

SearchCatalogue::SearchCatalogue(PlaylistProvider *provider)
    : QObject(provider)
    , m_provider(provider)
{
    connect(provider, &PlaylistProvider::changed, this, &SearchCatalogue::prepare);
    prepare();
}

void SearchCatalogue::prepare()
{
    const ChannelList channels = m_provider->channels();
    const ChannelList movies = m_provider->visibleMovies();
    const ChannelList series = m_provider->visibleSeries();
    // The last condition matters at the first call: empty lists may equal the initial members, yet
    // an index still has to be built.
    if (channels == m_channels && movies == m_movies && series == m_series && (m_index || m_building))
        return;
    m_channels = channels;
    m_movies = movies;
    m_series = series;
    m_building = true;
    // If the lists change during build 1, the next call raises m_generation to 2 and result 1 is
    // discarded on arrival.
    const quint64 generation = ++m_generation;
    if (m_index) {
        // Freeing a large catalogue's index takes a while: the last reference goes on a worker.
        releaseOnWorker(std::exchange(m_index, nullptr));
        emit indexChanged();
    }

    QPointer<SearchCatalogue> self(this);
    auto build = WorkerPool::run(
        [channels, movies, series] { return std::make_shared<const SearchIndex>(channels, movies, series); });
    build.then([self, generation](std::shared_ptr<const SearchIndex> index) {
        // A newer catalogue arrived meanwhile: its own build brings the index.
        if (!self || generation != self->m_generation) {
            releaseOnWorker(std::move(index));
            return;
        }
        self->m_index = std::move(index);
        self->m_building = false;
        emit self->indexChanged();
    });
}

/*
 * Keeps one set of category maps in step with the provider's lists. refresh runs at construction
 * and on each provider change, hands the three lists to a worker and publishes the maps it
 * returns. changed is emitted when a build starts and again when its maps arrive; until then the
 * previous maps stay readable.
 */
#include "ui/home/home_catalogue.h"

#include "providers/playlist_provider.h"
#include "utils/worker_pool.h"

#include <QPointer>

HomeCatalogue *HomeCatalogue::of(PlaylistProvider *provider)
{
    if (auto *existing = provider->findChild<HomeCatalogue *>(QString(), Qt::FindDirectChildrenOnly))
        return existing;
    return new HomeCatalogue(provider);
}

HomeCatalogue::HomeCatalogue(PlaylistProvider *provider)
    : QObject(provider)
    , m_provider(provider)
{
    connect(provider, &PlaylistProvider::changed, this, &HomeCatalogue::refresh);
    refresh();
}

void HomeCatalogue::refresh()
{
    const ChannelList movies = m_provider->visibleMovies();
    const ChannelList series = m_provider->visibleSeries();
    const ChannelList channels = m_provider->channels();
    const bool sameLists = movies == m_movies && series == m_series && channels == m_channels;
    // During the first build there are no maps yet, so the building flag also has to keep a
    // repeated notification from starting the same work again.
    if (sameLists && (m_maps || m_building))
        return;
    m_movies = movies;
    m_series = series;
    m_channels = channels;
    m_building = true;
    // If build 4 is still running when build 5 starts, the result of 4 no longer matches and is
    // dropped, leaving the building flag set for 5.
    const quint64 generation = ++m_generation;
    emit changed();

    QPointer<HomeCatalogue> self(this);
    auto build = WorkerPool::run([movies, series, channels] {
        return std::make_shared<const HomeCategories::HomeMaps>(
            HomeCategories::buildHomeMaps(*movies, *series, *channels));
    });
    build.then([self, generation](HomeCategories::SharedHomeMaps maps) {
        // A newer catalogue arrived meanwhile: its own build brings the maps.
        if (!self || generation != self->m_generation)
            return;
        HomeCategories::SharedHomeMaps previous = std::exchange(self->m_maps, std::move(maps));
        self->m_building = false;
        emit self->changed();
        // Freeing a large catalogue's maps takes a while: the last reference goes on a worker.
        WorkerPool::pool().start([previous = std::move(previous)] {});
    });
}

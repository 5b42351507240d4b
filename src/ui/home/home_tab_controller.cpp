/*
 * Turns the catalogue's finished category maps into one home page: a section list, a category
 * selector, a poster grid and banners. The maps arrive through onCatalogueChanged, which stores
 * them in m_maps and rebuilds what depends on them; without maps the page stays empty. A change of
 * filter or category rebuilds the page, while an arriving trending list rebuilds only the banners.
 * Large categories are grouped on a worker: m_gridKey avoids grouping the same category twice and
 * m_gridGeneration discards outdated results.
 */
#include "ui/home/home_tab_controller.h"

#include "app/app_config.h"
#include "providers/playlist_provider.h"
#include "providers/release_on_worker.h"
#include "services/tmdb_service.h"
#include "ui/app_state.h"
#include "ui/home/home_catalogue.h"
#include "ui/home/home_opening.h"
#include "ui/home/home_page_model.h"
#include "ui/home/poster_group_model.h"
#include "ui/home/streaming_services.h"
#include "utils/adult_content.h"
#include "utils/worker_pool.h"

#include <QLoggingCategory>
#include <QPointer>
#include <algorithm>

Q_LOGGING_CATEGORY(lcHomeTab, "tuvora.home")

using HomeCategories::CategoryMap;
using Item = HomePageModel::Item;

namespace {

// Filter names as QML sets them. The movies, series and kids names also form the map part of row
// keys, so changing one changes the identity of those rows.
const QString kAll = QStringLiteral("all");
const QString kMovies = QStringLiteral("movies");
const QString kSeries = QStringLiteral("series");
const QString kKids = QStringLiteral("kids");
const QString kAdult = QStringLiteral("adult");

// The key joins kind and title, giving "header:Filmes", or "banner:" with the colon kept when
// there is no title. Two sections of one kind on a page therefore need different titles.
Item section(const QString &kind, const QString &title = {}, const QString &accent = {})
{
    return Item {kind + QLatin1Char(':') + title, kind, title, accent, {}};
}

// The map name in the key keeps equal category names apart: "Drama" under films and under series
// gives "row:movies:Drama" and "row:series:Drama", which can stand on the same page.
void appendRows(QList<Item> &items, const QString &mapName, const CategoryMap &map)
{
    for (const HomeCategories::Category &category : map) {
        items.append(Item {QStringLiteral("row:") + mapName + QLatin1Char(':') + category.name,
                           QStringLiteral("row"),
                           category.name,
                           {},
                           category.entries});
    }
}

// A header and its rows, only when the map has categories.
void appendBlock(QList<Item> &items, const QString &header, const QString &accent, const QString &mapName,
                 const CategoryMap &map)
{
    if (map.isEmpty())
        return;
    items.append(section(QStringLiteral("header"), header, accent));
    appendRows(items, mapName, map);
}

} // namespace

// m_catalogue is looked up from m_provider, so m_provider has to stay declared before it. The four
// models are children of the controller and are freed with it.
HomeTabController::HomeTabController(QObject *parent)
    : QObject(parent)
    , m_provider(&AppState::playlistProvider())
    , m_catalogue(HomeCatalogue::of(m_provider))
    , m_page(new HomePageModel(this))
    , m_grid(new PosterGroupModel(this))
    , m_streaming(new StreamingServiceModel(this))
    , m_banners(new BannerListModel(this))
{
    connect(m_provider, &PlaylistProvider::changed, this, &HomeTabController::stateChanged);
    connect(m_catalogue, &HomeCatalogue::changed, this, &HomeTabController::onCatalogueChanged);
    // Maps that are ready already are taken over now, without waiting for a change signal. This
    // uses all four models, so it has to follow their creation.
    onCatalogueChanged();
}

HomeTabController::~HomeTabController() = default;

void HomeTabController::setFilter(const QString &filter)
{
    if (filter == m_filter)
        return;
    // The stored index and the open category survive a filter change; rebuildPage and
    // selectorIndex check them against the new filter.
    m_filter = filter;
    emit filterChanged();
    m_gridKey.clear();
    rebuildPage();
    emit selectorNamesChanged();
    emit selectorChanged();
}

bool HomeTabController::loading() const
{
    return !m_provider || m_provider->isLoading() || !m_maps;
}

// False while there are no maps, so a page still waiting for its catalogue isn't reported as
// empty.
bool HomeTabController::empty() const
{
    return m_maps && m_maps->movies.isEmpty() && m_maps->series.isEmpty();
}

void HomeTabController::onCatalogueChanged()
{
    const HomeCategories::SharedHomeMaps maps = m_catalogue ? m_catalogue->maps() : nullptr;
    // Compares the shared pointers, not the contents: the same maps again only announce
    // stateChanged, which covers the provider's loading state.
    if (maps != m_maps) {
        m_maps = maps;
        // The grid is grouped again from the new lists; the open category and the index stay.
        m_gridKey.clear();
        if (m_filter == kAll)
            m_streaming->setMaps(m_maps);
        // The streaming model has to have its maps by now, because rebuildPage reads its count to
        // decide whether the streaming section exists.
        rebuildPage();
        rebuildBanners();
        emit selectorNamesChanged();
        emit selectorChanged();
    }
    emit stateChanged();
}

bool HomeTabController::hasSelector() const
{
    return m_filter == kMovies || m_filter == kSeries || m_filter == kKids;
}

// Points into m_maps, so the result is valid only until the maps are replaced. Null without maps
// and on the "all" and "adult" pages, which have no selector.
const CategoryMap *HomeTabController::selectorMap() const
{
    if (!m_maps)
        return nullptr;
    if (m_filter == kMovies)
        return &m_maps->movies;
    if (m_filter == kSeries)
        return &m_maps->series;
    if (m_filter == kKids)
        return &m_maps->kids;
    return nullptr;
}

QStringList HomeTabController::selectorNames() const
{
    QStringList names {QStringLiteral("Todas")};
    if (const CategoryMap *map = selectorMap()) {
        for (const HomeCategories::Category &category : *map)
            names.append(category.name);
    }
    return names;
}

// "Todas" takes index 0, so the highest index equals the number of categories: with 5 categories a
// stored 7 reads as 5. The stored value itself isn't changed, and without a map the result is 0.
int HomeTabController::selectorIndex() const
{
    const CategoryMap *map = selectorMap();
    return std::clamp(m_storedIndex, 0, map ? int(map->size()) : 0);
}

void HomeTabController::goTo(int index)
{
    const QStringList names = selectorNames();
    if (index < 0 || index >= names.size())
        return;
    m_storedIndex = index;
    // The category is remembered by name because refreshGrid finds it by name in whichever maps
    // are current.
    m_openCategory = index == 0 ? QString() : names.at(index);
    rebuildPage();
    emit selectorChanged();
}

// A negative dx is a drag to the left. From zero, -170 selects two names further on (-170, -90,
// -10) and keeps -10 for the next call. Steps past either end are used up too, since goTo ignores
// those indexes.
void HomeTabController::dragBy(qreal dx)
{
    m_dragDistance += dx;
    while (m_dragDistance <= -dragStep) {
        m_dragDistance += dragStep;
        goTo(selectorIndex() + 1);
    }
    while (m_dragDistance >= dragStep) {
        m_dragDistance -= dragStep;
        goTo(selectorIndex() - 1);
    }
}

// Drops the remainder under one step, so the next drag starts from zero.
void HomeTabController::endDrag()
{
    m_dragDistance = 0;
}

// A straight line from k = 0 to k = 6: k = 3 gives 0.55 - 0.47 / 2 = 0.315, and from 6 on the
// value stays 0.08.
qreal HomeTabController::followingOpacity(int k)
{
    return 0.55 + (0.08 - 0.55) * std::min(qreal(k) / 6, qreal(1));
}

// Builds the complete list for the current state each time and leaves it to setItems to keep the
// sections whose keys are unchanged. There are three outcomes: nothing without maps, selector and
// grid for an open category, or the filter's own sections.
void HomeTabController::rebuildPage()
{
    QList<Item> items;
    if (!m_maps) {
        m_page->setItems(items);
        return;
    }
    // An open category may be left over from another filter, so the grid also needs a page that
    // has a selector.
    if (!m_openCategory.isEmpty() && hasSelector()) {
        m_page->setItems({section(QStringLiteral("selector")), section(QStringLiteral("grid"))});
        refreshGrid();
        return;
    }
    items.append(section(QStringLiteral("banner")));
    if (hasSelector())
        items.append(section(QStringLiteral("selector")));
    if (m_filter == kAll) {
        items.append(section(QStringLiteral("football")));
        if (m_streaming->count() > 0)
            items.append(section(QStringLiteral("streaming")));
        appendBlock(items, QStringLiteral("Filmes"), QStringLiteral("blue"), kMovies, m_maps->movies);
        appendBlock(items, QStringLiteral("Séries"), QStringLiteral("red"), kSeries, m_maps->series);
    } else if (m_filter == kMovies) {
        appendRows(items, kMovies, m_maps->movies);
    } else if (m_filter == kSeries) {
        appendRows(items, kSeries, m_maps->series);
    } else if (m_filter == kKids) {
        appendRows(items, kKids, m_maps->kids);
        // The message comes below the banner and the selector, which stay on an empty kids page.
        if (m_maps->kids.isEmpty())
            items.append(
                section(QStringLiteral("message"), QStringLiteral("Nenhum conteudo kids encontrado")));
    } else if (m_filter == kAdult) {
        appendBlock(items, QStringLiteral("Canais"), QStringLiteral("red"), QStringLiteral("adultLive"),
                    m_maps->adultLive);
        appendBlock(items, QStringLiteral("Filmes"), QStringLiteral("blue"), QStringLiteral("adultMovies"),
                    m_maps->adultMovies);
        appendBlock(items, QStringLiteral("Séries"), QStringLiteral("red"), QStringLiteral("adultSeries"),
                    m_maps->adultSeries);
        if (m_maps->adultLive.isEmpty() && m_maps->adultMovies.isEmpty() && m_maps->adultSeries.isEmpty())
            items.append(
                section(QStringLiteral("message"), QStringLiteral("Nenhum conteúdo adulto encontrado")));
    }
    m_page->setItems(items);
}

// Fills the grid for the open category, at once or through a worker. The key makes repeated calls
// for the same category free; setFilter and onCatalogueChanged clear it to force a new grouping.
void HomeTabController::refreshGrid()
{
    const QString key = m_filter + QLatin1Char(':') + m_openCategory;
    if (key == m_gridKey)
        return;
    m_gridKey = key;
    const CategoryMap *map = selectorMap();
    const HomeCategories::Category *category = map ? HomeCategories::find(*map, m_openCategory) : nullptr;
    // Raised for small categories as well, so a worker result still under way for an earlier
    // category can't replace them later.
    const quint64 generation = ++m_gridGeneration;
    // Grouping a category of thousands of films (and choosing each title's poster) takes longer
    // than a frame: it runs on a worker.
    constexpr qsizetype groupedAtOnce = 500;
    // 500 entries are still grouped here and 501 go to the worker. A category that is no longer in
    // the map empties the grid.
    if (!category || category->entries->size() <= groupedAtOnce) {
        m_grid->setPosters(category ? PosterGroupModel::postersOf(*category->entries)
                                    : PosterGroupModel::Posters());
        // setPosters drops the callback of any stepped swap it cuts off, so the loading state has
        // to be cleared here.
        setGridLoading(false);
        return;
    }
    // The grid keeps the last category's cells (unseen) meanwhile, to bind them to the new posters.
    setGridLoading(true);
    QPointer<HomeTabController> self(this);
    // The task holds its own copy of the list pointer, so the entries outlive a catalogue change
    // during the grouping.
    auto grouping
        = WorkerPool::run([entries = category->entries] { return PosterGroupModel::postersOf(*entries); });
    grouping.then([self, generation](PosterGroupModel::Posters posters) {
        // If category A starts as generation 5 and B is opened as 6, A's result arrives with 5 and
        // is dropped. Its lists are freed on a worker because they can be large.
        if (!self || generation != self->m_gridGeneration) {
            releaseOnWorker(std::move(posters));
            return;
        }
        // A grid row a frame over the first four (a screenful): a frame binds or builds six cells,
        // not all it shows.
        self->m_grid->setPostersInSteps(std::move(posters), 6, 24, [self] { self->setGridLoading(false); });
    });
}

void HomeTabController::setGridLoading(bool loading)
{
    if (loading == m_gridLoading)
        return;
    m_gridLoading = loading;
    emit gridLoadingChanged();
}

void HomeTabController::componentComplete()
{
    // Each list is asked for once; the page drops what arrives after it is gone.
    QPointer<HomeTabController> self(this);
    const TmdbService tmdb(AppConfig::current().tmdbSettings());
    // Films and series are requested whatever the filter is: featuredEntry waits for the film list
    // on every page but "series".
    auto movies = tmdb.fetchTrendingMovies();
    movies.then([self](QList<TmdbTrendingItem> items) {
        if (self)
            self->setTrendingMovies(std::move(items));
    });
    auto series = tmdb.fetchTrendingSeries();
    series.then([self](QList<TmdbTrendingItem> items) {
        if (self)
            self->setTrendingSeries(std::move(items));
    });
    if (m_filter != kKids || m_kidsRequested)
        return;
    m_kidsRequested = true;
    // The service is a parameter and not a capture: parameters live in the coroutine's frame,
    // while this temporary lambda is gone after the call, before the coroutine resumes. Both lists
    // are delivered together, so the banners are rebuilt once for them.
    auto kids =
        [](TmdbService service) -> QCoro::Task<std::pair<QList<TmdbTrendingItem>, QList<TmdbTrendingItem>>> {
        auto kidsMovies = co_await service.fetchKidsMovies();
        auto kidsSeries = co_await service.fetchKidsSeries();
        co_return std::pair {std::move(kidsMovies), std::move(kidsSeries)};
    }(tmdb);
    kids.then([self](std::pair<QList<TmdbTrendingItem>, QList<TmdbTrendingItem>> lists) {
        if (self)
            self->setKidsTrending(std::move(lists.first), std::move(lists.second));
    });
}

void HomeTabController::setTrendingMovies(QList<TmdbTrendingItem> items)
{
    m_trendingMovies = std::move(items);
    // Set for an empty list too, which tells "arrived with nothing" from "not arrived". It has to
    // be set before rebuildBanners, whose signal makes QML read featured again.
    m_trendingMoviesLoaded = true;
    rebuildBanners();
}

void HomeTabController::setTrendingSeries(QList<TmdbTrendingItem> items)
{
    m_trendingSeries = std::move(items);
    m_trendingSeriesLoaded = true;
    rebuildBanners();
}

void HomeTabController::setKidsTrending(QList<TmdbTrendingItem> movies, QList<TmdbTrendingItem> series)
{
    m_kidsMovies = std::move(movies);
    m_kidsSeries = std::move(series);
    rebuildBanners();
}

// Leaves the list empty without maps and on the "adult" page. "all" uses film banners only, and
// "kids" puts films before series.
void HomeTabController::rebuildBanners()
{
    QList<TrendingBanners::Banner> banners;
    if (m_maps) {
        if (m_filter == kAll || m_filter == kMovies) {
            banners = TrendingBanners::build(m_maps->movieTitles, m_trendingMovies, false);
        } else if (m_filter == kSeries) {
            banners = TrendingBanners::build(m_maps->seriesTitles, m_trendingSeries, true);
        } else if (m_filter == kKids) {
            // An entry without a group title is tested as an empty one.
            const auto inKidsGroup = [](const Channel &entry) {
                return HomeCategories::isKids(entry.groupTitle.value_or(QString()));
            };
            banners = TrendingBanners::build(m_maps->movieTitles, m_kidsMovies, false, inKidsGroup)
                + TrendingBanners::build(m_maps->seriesTitles, m_kidsSeries, true, inKidsGroup);
        }
    }
    qCDebug(lcHomeTab).noquote() << "[HomeTab]" << m_filter + QLatin1Char(':') << banners.size() << "banners";
    m_banners->setBanners(std::move(banners));
    // Emitted even when the banners come out the same, because featured shares this signal and
    // depends on the loaded flags and the maps.
    emit bannersChanged();
}

// Gives nothing until the trending list it waits for has arrived, so the plain title doesn't
// appear first and then give way to a banner.
std::optional<Channel> HomeTabController::featuredEntry() const
{
    const bool loaded = m_filter == kSeries ? m_trendingSeriesLoaded : m_trendingMoviesLoaded;
    if (!loaded || !m_maps || !m_provider)
        return std::nullopt;
    // Adult titles never show outside the "+18" page, also when a catalogue lists them first.
    const auto firstOrdinary = [](const ChannelList &entries) -> std::optional<Channel> {
        for (const Channel &entry : *entries) {
            if (!AdultContent::isAdult(entry.groupTitle, entry.name))
                return entry;
        }
        return std::nullopt;
    };
    if (m_filter == kAll) {
        // Series are tried only when no ordinary film is visible.
        if (auto movie = firstOrdinary(m_provider->visibleMovies()))
            return movie;
        return firstOrdinary(m_provider->visibleSeries());
    }
    if (m_filter == kMovies)
        return firstOrdinary(m_provider->visibleMovies());
    if (m_filter == kSeries)
        return firstOrdinary(m_provider->visibleSeries());
    // Both emptiness checks are needed before first(), which requires a non-empty list. The
    // "adult" page falls through to no entry.
    if (m_filter == kKids && !m_maps->kids.isEmpty() && !m_maps->kids.first().entries->isEmpty())
        return m_maps->kids.first().entries->first();
    return std::nullopt;
}

QVariantMap HomeTabController::featured() const
{
    const std::optional<Channel> entry = featuredEntry();
    if (!entry)
        return {};
    // A missing logo or group title becomes an empty string, so QML finds all three keys with text
    // values.
    return {{QStringLiteral("name"), entry->name},
            {QStringLiteral("logoUrl"), entry->logoUrl.value_or(QString())},
            {QStringLiteral("groupTitle"), entry->groupTitle.value_or(QString())}};
}

// Works out the entry again by the same rule as featured, so the button follows the title in the
// banner.
QVariantMap HomeTabController::featuredTarget() const
{
    const std::optional<Channel> entry = featuredEntry();
    return entry ? HomeOpening::forPlayer(*entry) : QVariantMap();
}

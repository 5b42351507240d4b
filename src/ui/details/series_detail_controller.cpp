/*
 * Drives a series page from two sources: TMDB's record and the server's own seasons and episodes.
 * start() launches both lookups once; finishLoading() stores the results, picks a season and asks
 * TMDB for its episode texts, which land in a cache per season. The getters combine these pieces
 * anew at each read, so the signals are what makes the page read them again. TMDB's text wins
 * where it is not empty and the server's fills the gaps, while the lists of seasons and episodes
 * come from the server alone.
 */
#include "ui/details/series_detail_controller.h"

#include "app/app_config.h"
#include "providers/playlist_provider.h"
#include "services/tmdb_service.h"
#include "services/xtream_service.h"
#include "ui/details/lookup_outcome.h"

#include <QPointer>

namespace {

QString ratingText(double vote)
{
    return vote > 0 ? QString::number(vote, 'f', 1) : QString();
}

QString nonEmpty(const QString &preferred, const QString &fallback)
{
    return preferred.isEmpty() ? fallback : preferred;
}

// The service lives in the coroutine's frame for as long as the request runs.
QCoro::Task<std::optional<XtreamSeriesInfo>> fetchSeriesInfo(std::optional<Playlist> account,
                                                             QString seriesId)
{
    if (!account)
        co_return std::nullopt;
    const XtreamService server(std::move(*account));
    auto request = server.fetchSeriesInfo(std::move(seriesId));
    co_return co_await std::move(request);
}

struct SeriesLookups
{
    std::optional<TmdbSeries> tmdb;
    std::optional<XtreamSeriesInfo> info;
};

// The arguments are taken by value because the coroutine outlives the call in start(): a reference
// could point at something gone by the time a request resumes.
QCoro::Task<SeriesLookups> lookUpBoth(TmdbSettings settings, QString name, std::optional<Playlist> account,
                                      QString seriesId)
{
    const TmdbService tmdb(std::move(settings));
    // Both requests are under way before either is awaited, so the wait is about that of the
    // slower one. Awaiting each as it is made would run them one after the other.
    auto search = resultOrEmpty(tmdb.searchSeries(std::move(name)));
    auto info = resultOrEmpty(fetchSeriesInfo(std::move(account), std::move(seriesId)));
    SeriesLookups results;
    results.tmdb = co_await std::move(search);
    results.info = co_await std::move(info);
    co_return results;
}

QCoro::Task<QMap<int, TmdbEpisodeDetail>> fetchSeason(TmdbSettings settings, int seriesId, int season)
{
    const TmdbService tmdb(std::move(settings));
    auto request = tmdb.fetchSeasonEpisodes(seriesId, season);
    co_return co_await std::move(request);
}

} // namespace

SeriesDetailController::SeriesDetailController(QObject *parent)
    : QObject(parent)
{
}

void SeriesDetailController::setSeries(const QVariantMap &series)
{
    setSeries(Channel::fromScriptMap(series));
}

// Emits loadedChanged as well because title, poster and backdrop fall back on the entry, yet are
// announced by that signal. A lookup already started is not repeated for the new entry.
void SeriesDetailController::setSeries(Channel series)
{
    m_series = std::move(series);
    emit seriesChanged();
    emit loadedChanged();
}

void SeriesDetailController::start()
{
    if (m_started)
        return;
    m_started = true;
    // An account given through setAccount() wins over the provider's. Account, name and stream id
    // are handed to the lookup here, so they must be set before start().
    std::optional<Playlist> account = m_account;
    if (!account && m_provider)
        account = m_provider->currentPlaylist();
    auto lookups = lookUpBoth(AppConfig::current().tmdbSettings(), m_series.name, std::move(account),
                              m_series.streamId);
    // The page may be closed while the requests run; the guarded pointer is null then and the
    // results are dropped.
    QPointer<SeriesDetailController> self(this);
    lookups.then([self](SeriesLookups results) {
        if (self)
            self->finishLoading(std::move(results.tmdb), std::move(results.info));
    });
}

void SeriesDetailController::finishLoading(std::optional<TmdbSeries> tmdb,
                                           std::optional<XtreamSeriesInfo> info)
{
    m_tmdb = std::move(tmdb);
    m_info = std::move(info);
    // Opens on the first season in the server's order, whatever its number: a list starting at 2
    // selects 2. Without seasons it falls back to 1.
    m_selectedSeason = m_info && !m_info->seasons.isEmpty() ? m_info->seasons.first().seasonNumber : 1;
    m_loading = false;
    emit loadedChanged();
    emit episodesChanged();
    fetchTmdbEpisodes(m_selectedSeason);
}

// Ignored while loading, as finishLoading() sets the selection itself and would overwrite it.
// Choosing the current season again emits nothing here, and the fetch returns early if that season
// is cached or under way.
void SeriesDetailController::selectSeason(int season)
{
    // Season 0 holds the server's extras, never offered as a season.
    if (m_loading || season < 1)
        return;
    if (season != m_selectedSeason) {
        m_selectedSeason = season;
        emit episodesChanged();
    }
    fetchTmdbEpisodes(season);
}

void SeriesDetailController::fetchTmdbEpisodes(int season)
{
    // Without a TMDB record there is no id to ask with. m_seasonsInFlight covers the time until an
    // answer reaches the cache, as when the user goes from season 1 to 2 and straight back.
    if (!m_tmdb || m_episodeCache.contains(season) || m_seasonsInFlight.contains(season))
        return;
    m_seasonsInFlight.insert(season);
    // Counts the requests of all seasons, so episodesLoading() stays true until the last one ends,
    // even if the selected season's is done.
    ++m_episodeFetches;
    emit episodesChanged();
    auto request = resultOrEmpty(fetchSeason(AppConfig::current().tmdbSettings(), m_tmdb->id, season));
    QPointer<SeriesDetailController> self(this);
    request.then([self, season](QMap<int, TmdbEpisodeDetail> episodes) {
        if (!self)
            return;
        // A failed request is kept as "no TMDB data", so the season is not asked for again.
        self->m_episodeCache.insert(season, std::move(episodes));
        self->m_seasonsInFlight.remove(season);
        --self->m_episodeFetches;
        emit self->episodesChanged();
    });
}

QString SeriesDetailController::title() const
{
    return m_tmdb ? nonEmpty(m_tmdb->name, m_series.name) : m_series.name;
}

QString SeriesDetailController::posterUrl() const
{
    const QString poster = m_tmdb ? m_tmdb->posterUrl() : QString();
    return nonEmpty(poster, m_series.logoUrl.value_or(QString()));
}

QString SeriesDetailController::backdropUrl() const
{
    return nonEmpty(m_tmdb ? m_tmdb->backdropUrl() : QString(), posterUrl());
}

QVariantMap SeriesDetailController::details() const
{
    if (!m_tmdb)
        return {};
    const int seasons = m_tmdb->numberOfSeasonsOrZero();
    return QVariantMap {
        {"rating", ratingText(m_tmdb->voteAverage)},
        {"year", m_tmdb->year()},
        {"seasons", m_tmdb->numberOfSeasons ? QStringLiteral("%1 temp.").arg(seasons) : QString()},
        {"genres", m_tmdb->genres},
        {"overview", m_tmdb->overviewText()},
    };
}

QVariantList SeriesDetailController::seasons() const
{
    QVariantList list;
    if (!m_info)
        return list;
    for (const XtreamSeason &season : m_info->seasons)
        list.append(QVariantMap {{"number", season.seasonNumber}, {"name", season.name}});
    return list;
}

QList<XtreamEpisode> SeriesDetailController::selectedEpisodes() const
{
    return m_info ? m_info->episodesForSeason(m_selectedSeason) : QList<XtreamEpisode>();
}

// Null both for a season not fetched yet and for an episode TMDB does not list. The pointer leads
// into m_episodeCache, so use it before the cache changes and do not keep it.
const TmdbEpisodeDetail *SeriesDetailController::detailFor(int season, int episodeNumber) const
{
    const auto seasonIt = m_episodeCache.constFind(season);
    if (seasonIt == m_episodeCache.cend())
        return nullptr;
    const auto it = seasonIt->constFind(episodeNumber);
    return it == seasonIt->cend() ? nullptr : &*it;
}

// The episode must belong to the selected season: only its number is read from it, and the season
// comes from m_selectedSeason.
QString SeriesDetailController::episodeTitle(const XtreamEpisode &episode) const
{
    const TmdbEpisodeDetail *detail = detailFor(m_selectedSeason, episode.episodeNum);
    return nonEmpty(detail ? detail->name : QString(), episode.title);
}

QString SeriesDetailController::episodeImage(const XtreamEpisode &episode) const
{
    const TmdbEpisodeDetail *detail = detailFor(m_selectedSeason, episode.episodeNum);
    return nonEmpty(detail ? detail->stillUrl() : QString(), episode.movieImage.value_or(QString()));
}

QVariantList SeriesDetailController::episodes() const
{
    const QList<XtreamEpisode> list = selectedEpisodes();
    QVariantList tiles;
    tiles.reserve(list.size());
    for (qsizetype i = 0; i < list.size(); ++i) {
        const XtreamEpisode &episode = list.at(i);
        const TmdbEpisodeDetail *detail = detailFor(m_selectedSeason, episode.episodeNum);
        // The index is the position in the server's list, which playArguments() takes back. It is
        // not the episode number: in a season starting at episode 5, that episode has index 0.
        tiles.append(QVariantMap {
            {"index", int(i)},
            {"number", episode.episodeNum},
            {"title", episodeTitle(episode)},
            {"synopsis",
             nonEmpty(detail ? detail->overviewText() : QString(), episode.plot.value_or(QString()))},
            {"image", episodeImage(episode)},
            {"duration",
             nonEmpty(detail ? detail->runtimeFormatted() : QString(), episode.duration.value_or(QString()))},
            {"rating", ratingText(detail ? detail->voteAverage : 0)},
        });
    }
    return tiles;
}

QString SeriesDetailController::episodeCountText() const
{
    const qsizetype count = selectedEpisodes().size();
    if (count == 0)
        return {};
    return QStringLiteral("%1 episódio%2").arg(count).arg(count == 1 ? QString() : QStringLiteral("s"));
}

// Keys are numbers as text because QVariantMap is keyed by strings: episode 3 of season 1 is under
// "1", then "3". Only seasons fetched so far appear, and one whose request failed appears as an
// empty map.
QVariantMap SeriesDetailController::episodeDetails() const
{
    QVariantMap seasons;
    for (auto season = m_episodeCache.cbegin(); season != m_episodeCache.cend(); ++season) {
        QVariantMap episodes;
        for (auto it = season->cbegin(); it != season->cend(); ++it)
            episodes.insert(QString::number(it.key()),
                            QVariantMap {{"name", it->name},
                                         {"overview", it->overviewText()},
                                         {"stillUrl", it->stillUrl()},
                                         {"runtimeFormatted", it->runtimeFormatted()},
                                         {"voteAverage", it->voteAverage}});
        seasons.insert(QString::number(season.key()), episodes);
    }
    return seasons;
}

QVariantMap SeriesDetailController::playArguments(int episodeIndex) const
{
    const QList<XtreamEpisode> list = selectedEpisodes();
    // m_info is dereferenced below, so it is checked here along with the range: 8 episodes accept
    // 0 to 7.
    if (!m_info || episodeIndex < 0 || episodeIndex >= list.size())
        return {};
    const XtreamEpisode &episode = list.at(episodeIndex);
    Channel entry;
    entry.playlistId = 0;
    entry.streamId = episode.id;
    entry.name = episodeTitle(episode);
    entry.logoUrl = episodeImage(episode);
    entry.streamUrl = episode.directSource;
    entry.contentType = ContentType::series;
    return QVariantMap {
        {"channel", entry.toMap()},
        {"variants", QVariantList()},
        {"variantIndex", 0},
        {"seriesInfo", m_info->toMap()},
        {"seasonNumber", m_selectedSeason},
        {"episodeIndex", episodeIndex},
        {"episodeDetails", episodeDetails()},
    };
}

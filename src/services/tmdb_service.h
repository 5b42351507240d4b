#pragma once

#include "models/channel.h"
#include "models/tmdb_episode_detail.h"
#include "models/tmdb_movie.h"
#include "models/tmdb_series.h"
#include "models/tmdb_trending_item.h"
#include "services/tmdb_settings.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <optional>

// Film and series metadata from TMDB (API version 3, texts in Brazilian Portuguese), and the title
// rules for grouping copies of one film. Screens make an instance each; calls keep nothing between
// them and may run side by side. An instance may be destroyed while its calls are in flight: each
// call carries its own copy of the settings.
//
// Failures: the list operations never fail (any problem gives an empty list). Search, detail and
// season lookups give none or an empty map for a status other than 200, and let a transport
// failure, a body that is not JSON or a member of the wrong type reach the caller as an exception.
class TmdbService
{
public:
    explicit TmdbService(TmdbSettings settings);

    // The API key, process-wide; empty until the panel configuration gives one. It is sent even
    // when empty (TMDB then refuses every request).
    static QString apiKey();
    static void setApiKey(const QString &key);

    QCoro::Task<QList<TmdbTrendingItem>> fetchTrendingMovies() const;
    QCoro::Task<QList<TmdbTrendingItem>> fetchTrendingSeries() const;
    QCoro::Task<QList<TmdbTrendingItem>> fetchKidsMovies() const;
    QCoro::Task<QList<TmdbTrendingItem>> fetchKidsSeries() const;

    // The TMDB record for a raw catalogue title. Titles without a year are never looked up.
    QCoro::Task<std::optional<TmdbMovie>> searchMovie(QString name) const;
    QCoro::Task<std::optional<TmdbSeries>> searchSeries(QString name) const;
    // Episode number to details; a later entry with the same number replaces the earlier one.
    QCoro::Task<QMap<int, TmdbEpisodeDetail>> fetchSeasonEpisodes(int seriesId, int seasonNumber) const;

    static std::optional<int> extractYear(const QString &title);
    static QList<int> extractAllYears(const QString &title);
    static QString cleanTitle(const QString &title);
    static bool titleIsYear(const QString &title);
    static QString normalizeForGrouping(const QString &title);
    // Normalised title, "|", year (empty when none).
    static QString variantKey(const QString &title);
    static QList<QList<Channel>> groupMovieVariants(const QList<Channel> &movies);
    static Channel bestChannelForLookup(const QList<Channel> &variants);
    // The first variant whose logo URL is present and non-empty, else the first one.
    static Channel firstWithLogo(const QList<Channel> &variants);
    static QStringList buildVariantLabels(const QList<Channel> &variants);

private:
    // The film or series forms of a search: paths, parameter and member names.
    struct Kind;

    static QCoro::Task<QList<TmdbTrendingItem>> _fetchList(TmdbSettings settings, QString path,
                                                           TmdbTrendingItem::Source source);
    // Steps shared by both searches: the TMDB id of the chosen result, or none.
    static QCoro::Task<std::optional<int>> _searchId(TmdbSettings settings, const Kind &kind, QString name);
    // For titles that are a year, as '1917 (2019)': the first year is the title.
    static QCoro::Task<std::optional<int>> _searchByTitleAndYear(TmdbSettings settings, const Kind &kind,
                                                                 QString name);
    static QCoro::Task<std::optional<TmdbMovie>> _fetchDetails(TmdbSettings settings, int id);
    static QCoro::Task<std::optional<TmdbSeries>> _fetchSeriesDetails(TmdbSettings settings, int id);

    TmdbSettings m_settings;
};

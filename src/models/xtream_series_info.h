#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QVariantMap>
#include <optional>

struct XtreamSeason
{
    int seasonNumber = 0;
    QString name;

    friend bool operator==(const XtreamSeason &, const XtreamSeason &) = default;
};

struct XtreamEpisode
{
    QString id;
    int episodeNum = 0;
    QString title;
    QString directSource;
    std::optional<QString> movieImage;
    std::optional<QString> plot;
    std::optional<QString> duration;

    friend bool operator==(const XtreamEpisode &, const XtreamEpisode &) = default;
};

// Seasons ascending by number; episodes per season ascending by episode number. The two are built
// independently: a season may lack episodes and the map may hold seasons the list lacks.
struct XtreamSeriesInfo
{
    QList<XtreamSeason> seasons;
    QMap<int, QList<XtreamEpisode>> episodes;

    QList<XtreamEpisode> episodesForSeason(int season) const { return episodes.value(season); }

    // The map form screens pass around in QML:
    //   {"seasons": [{"season_number": 1, "name": "Temporada 1"}, ...],
    //    "episodes": {"1": [{"id", "episode_num", "title", "direct_source", "movie_image", "plot",
    //                        "duration"}, ...], ...}}
    // Optional episode fields are absent or null when unknown; fromMap skips what it cannot read.
    QVariantMap toMap() const;
    static XtreamSeriesInfo fromMap(const QVariantMap &map);
};

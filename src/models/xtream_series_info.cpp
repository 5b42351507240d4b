/*
 * Converts a series' seasons and episodes to nested QVariant maps and back. toMap writes both
 * parts from the typed lists; fromMap reads the same keys leniently, putting defaults in place of
 * missing values instead of reporting an error. The two parts are handled separately, so neither
 * is checked against the other.
 */
#include "models/xtream_series_info.h"

#include <QVariantList>

namespace {

QVariant optionalValue(const std::optional<QString> &value)
{
    // optionalText reads the invalid QVariant back as none, so an unknown plot is still unknown
    // after a round trip.
    return value ? QVariant(*value) : QVariant();
}

std::optional<QString> optionalText(const QVariantMap &map, const QString &key)
{
    const QVariant value = map.value(key);
    // The null test also covers a missing key. A number is kept as its text, while a nested map
    // gives none.
    if (value.isNull() || !value.canConvert<QString>())
        return std::nullopt;
    return value.toString();
}

} // namespace

QVariantMap XtreamSeriesInfo::toMap() const
{
    QVariantList seasonList;
    for (const XtreamSeason &season : seasons)
        seasonList.append(QVariantMap {{QStringLiteral("season_number"), season.seasonNumber},
                                       {QStringLiteral("name"), season.name}});
    QVariantMap episodeMap;
    for (auto it = episodes.cbegin(); it != episodes.cend(); ++it) {
        QVariantList list;
        for (const XtreamEpisode &episode : it.value())
            list.append(QVariantMap {{QStringLiteral("id"), episode.id},
                                     {QStringLiteral("episode_num"), episode.episodeNum},
                                     {QStringLiteral("title"), episode.title},
                                     {QStringLiteral("direct_source"), episode.directSource},
                                     {QStringLiteral("movie_image"), optionalValue(episode.movieImage)},
                                     {QStringLiteral("plot"), optionalValue(episode.plot)},
                                     {QStringLiteral("duration"), optionalValue(episode.duration)}});
        // QVariantMap keys are text, so season 10 is stored under "10".
        episodeMap.insert(QString::number(it.key()), list);
    }
    return {{QStringLiteral("seasons"), seasonList}, {QStringLiteral("episodes"), episodeMap}};
}

XtreamSeriesInfo XtreamSeriesInfo::fromMap(const QVariantMap &map)
{
    XtreamSeriesInfo info;
    for (const QVariant &item : map.value(QStringLiteral("seasons")).toList()) {
        const QVariantMap season = item.toMap();
        // The incoming order is kept; nothing is sorted here.
        info.seasons.append({season.value(QStringLiteral("season_number")).toInt(),
                             season.value(QStringLiteral("name")).toString()});
    }
    const QVariantMap episodeMap = map.value(QStringLiteral("episodes")).toMap();
    // Text keys sort "10" before "2"; inserting into a map keyed by int restores the numeric
    // order.
    for (auto it = episodeMap.cbegin(); it != episodeMap.cend(); ++it) {
        bool isNumber = false;
        const int seasonNumber = it.key().toInt(&isNumber);
        // A key such as "extras" is passed over together with its episodes.
        if (!isNumber)
            continue;
        QList<XtreamEpisode> list;
        for (const QVariant &item : it.value().toList()) {
            const QVariantMap episode = item.toMap();
            // An item that is not a map reads as an empty one, so it still adds an episode, with
            // empty texts and number 0.
            list.append({episode.value(QStringLiteral("id")).toString(),
                         episode.value(QStringLiteral("episode_num")).toInt(),
                         episode.value(QStringLiteral("title")).toString(),
                         episode.value(QStringLiteral("direct_source")).toString(),
                         optionalText(episode, QStringLiteral("movie_image")),
                         optionalText(episode, QStringLiteral("plot")),
                         optionalText(episode, QStringLiteral("duration"))});
        }
        // insert replaces: "01" and "1" both give season 1, and the later key, "1", wins.
        info.episodes.insert(seasonNumber, list);
    }
    return info;
}

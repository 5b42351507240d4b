/*
 * Reads one list entry into a TmdbTrendingItem, with the source choosing between the film and the
 * series member names.
 */
#include "models/tmdb_trending_item.h"

#include "models/tmdb_json.h"

TmdbTrendingItem TmdbTrendingItem::fromJson(const QJsonObject &json, Source source,
                                            const QString &imageBaseUrl)
{
    using namespace TmdbJson;
    const bool series = source == Source::TrendingSeries || source == Source::KidsSeries;
    requiredInteger(json, "id");
    TmdbTrendingItem item;
    static_cast<TmdbTitleBasics &>(item) = TmdbTitleBasics::fromJson(json, imageBaseUrl);
    item.title = text(json, series ? "name" : "title");
    // For the children's lists the member is not even looked at, so an original title in the entry
    // is ignored and cannot throw.
    if (source == Source::TrendingMovies || source == Source::TrendingSeries)
        item.originalTitle = optionalText(json, series ? "original_name" : "original_title");
    item.releaseDate = optionalText(json, series ? "first_air_date" : "release_date");
    return item;
}

#include "models/tmdb_trending_item.h"

#include "models/tmdb_json.h"

QString TmdbTrendingItem::posterUrl() const
{
    return TmdbJson::imageUrl(imageBaseUrl, "/t/p/w500", posterPath);
}

QString TmdbTrendingItem::backdropUrl() const
{
    return TmdbJson::imageUrl(imageBaseUrl, "/t/p/w1280", backdropPath);
}

TmdbTrendingItem TmdbTrendingItem::fromJson(const QJsonObject &json, Source source,
                                            const QString &imageBaseUrl)
{
    using namespace TmdbJson;
    const bool series = source == Source::TrendingSeries || source == Source::KidsSeries;
    requiredInteger(json, "id");
    TmdbTrendingItem item;
    item.title = text(json, series ? "name" : "title");
    if (source == Source::TrendingMovies || source == Source::TrendingSeries)
        item.originalTitle = optionalText(json, series ? "original_name" : "original_title");
    item.overview = optionalText(json, "overview");
    item.backdropPath = optionalText(json, "backdrop_path");
    item.posterPath = optionalText(json, "poster_path");
    item.voteAverage = real(json, "vote_average");
    item.releaseDate = optionalText(json, series ? "first_air_date" : "release_date");
    item.imageBaseUrl = imageBaseUrl;
    return item;
}

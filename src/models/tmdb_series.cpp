#include "models/tmdb_series.h"

#include "models/tmdb_json.h"

QString TmdbSeries::year() const
{
    return TmdbJson::yearOf(firstAirDate);
}

QString TmdbSeries::posterUrl() const
{
    return TmdbJson::imageUrl(imageBaseUrl, "/t/p/w500", posterPath);
}

QString TmdbSeries::backdropUrl() const
{
    return TmdbJson::imageUrl(imageBaseUrl, "/t/p/w1280", backdropPath);
}

TmdbSeries TmdbSeries::fromJson(const QJsonObject &json, const QString &imageBaseUrl)
{
    using namespace TmdbJson;
    TmdbSeries series;
    series.id = requiredInteger(json, "id");
    series.name = text(json, "name");
    series.overview = optionalText(json, "overview");
    series.backdropPath = optionalText(json, "backdrop_path");
    series.posterPath = optionalText(json, "poster_path");
    series.voteAverage = real(json, "vote_average");
    series.firstAirDate = optionalText(json, "first_air_date");
    series.numberOfSeasons = optionalInteger(json, "number_of_seasons");
    series.genres = genreNames(json);
    series.imageBaseUrl = imageBaseUrl;
    return series;
}

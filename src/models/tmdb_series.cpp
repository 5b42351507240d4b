/*
 * Fills a TmdbSeries from a detail answer, the shared title fields first and the series' own after
 * them.
 */
#include "models/tmdb_series.h"

#include "models/tmdb_json.h"

QString TmdbSeries::year() const
{
    return TmdbJson::yearOf(firstAirDate);
}

TmdbSeries TmdbSeries::fromJson(const QJsonObject &json, const QString &imageBaseUrl)
{
    using namespace TmdbJson;
    TmdbSeries series;
    static_cast<TmdbTitleBasics &>(series) = TmdbTitleBasics::fromJson(json, imageBaseUrl);
    // The only field here whose absence throws; the others fall back to none or empty.
    series.id = requiredInteger(json, "id");
    series.name = text(json, "name");
    series.firstAirDate = optionalText(json, "first_air_date");
    series.numberOfSeasons = optionalInteger(json, "number_of_seasons");
    series.genres = genreNames(json);
    return series;
}

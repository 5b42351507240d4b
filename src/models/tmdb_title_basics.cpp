/*
 * Reads the fields that film, series and list records share, and builds poster and backdrop
 * addresses from the stored base and paths.
 */
#include "models/tmdb_title_basics.h"

#include "models/tmdb_json.h"

QString TmdbTitleBasics::posterUrl() const
{
    return TmdbJson::imageUrl(imageBaseUrl, "/t/p/w500", posterPath);
}

QString TmdbTitleBasics::backdropUrl() const
{
    return TmdbJson::imageUrl(imageBaseUrl, "/t/p/w1280", backdropPath);
}

TmdbTitleBasics TmdbTitleBasics::fromJson(const QJsonObject &json, const QString &imageBaseUrl)
{
    using namespace TmdbJson;
    // Declaration order puts backdropPath before posterPath; both have the same type.
    return TmdbTitleBasics {optionalText(json, "overview"), optionalText(json, "backdrop_path"),
                            optionalText(json, "poster_path"), real(json, "vote_average"), imageBaseUrl};
}

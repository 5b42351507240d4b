/*
 * Builds a cast entry from a JSON object and derives its picture address on demand.
 */
#include "models/tmdb_cast_member.h"

#include "models/tmdb_json.h"

QString TmdbCastMember::profileUrl() const
{
    return TmdbJson::imageUrl(imageBaseUrl, "/t/p/w185", profilePath);
}

TmdbCastMember TmdbCastMember::fromJson(const QJsonObject &json, const QString &imageBaseUrl)
{
    using namespace TmdbJson;
    // Values go by declaration order; character and profilePath share a type, so swapping them
    // would still compile.
    return TmdbCastMember {text(json, "name"), optionalText(json, "character"),
                           optionalText(json, "profile_path"), imageBaseUrl};
}

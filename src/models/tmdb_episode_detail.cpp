/*
 * Turns one episode's JSON object into a TmdbEpisodeDetail and derives the still's address and the
 * runtime text from the stored raw fields whenever they are asked for.
 */
#include "models/tmdb_episode_detail.h"

#include "models/tmdb_json.h"

QString TmdbEpisodeDetail::stillUrl() const
{
    return TmdbJson::imageUrl(imageBaseUrl, "/t/p/w300", stillPath);
}

QString TmdbEpisodeDetail::runtimeFormatted() const
{
    return TmdbJson::formatRuntime(runtime);
}

TmdbEpisodeDetail TmdbEpisodeDetail::fromJson(const QJsonObject &json, const QString &imageBaseUrl)
{
    using namespace TmdbJson;
    // Values go by declaration order; overview and still_path share a type, so a swap would still
    // compile.
    return TmdbEpisodeDetail {text(json, "name"),
                              optionalText(json, "overview"),
                              optionalText(json, "still_path"),
                              optionalInteger(json, "runtime"),
                              real(json, "vote_average"),
                              imageBaseUrl};
}

#include "models/tmdb_movie.h"

#include "models/tmdb_json.h"

QString TmdbMovie::year() const
{
    return TmdbJson::yearOf(releaseDate);
}

QString TmdbMovie::runtimeFormatted() const
{
    return TmdbJson::formatRuntime(runtime);
}

QString TmdbMovie::posterUrl() const
{
    return TmdbJson::imageUrl(imageBaseUrl, "/t/p/w500", posterPath);
}

QString TmdbMovie::backdropUrl() const
{
    return TmdbJson::imageUrl(imageBaseUrl, "/t/p/w1280", backdropPath);
}

QVariantList TmdbMovie::castList() const
{
    QVariantList list;
    list.reserve(cast.size());
    for (const TmdbCastMember &member : cast)
        list.append(QVariant::fromValue(member));
    return list;
}

TmdbMovie TmdbMovie::fromJson(const QJsonObject &json, const QString &imageBaseUrl)
{
    using namespace TmdbJson;
    TmdbMovie movie;
    movie.title = text(json, "title");
    movie.overview = optionalText(json, "overview");
    movie.backdropPath = optionalText(json, "backdrop_path");
    movie.posterPath = optionalText(json, "poster_path");
    movie.voteAverage = real(json, "vote_average");
    movie.releaseDate = optionalText(json, "release_date");
    movie.runtime = optionalInteger(json, "runtime");
    movie.genres = genreNames(json);
    const QJsonObject credits = object(json, "credits");
    const QJsonArray cast = array(credits, "cast");
    for (qsizetype i = 0; i < cast.size() && i < maxCast; ++i)
        movie.cast.append(TmdbCastMember::fromJson(objectAt(cast[i]), imageBaseUrl));
    for (const QJsonValue &entry : array(credits, "crew")) {
        const QJsonObject member = objectAt(entry);
        if (optionalText(member, "job") == QLatin1String("Director")) {
            movie.director = optionalText(member, "name");
            break;
        }
    }
    movie.imageBaseUrl = imageBaseUrl;
    return movie;
}

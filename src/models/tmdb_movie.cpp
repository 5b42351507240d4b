/*
 * Fills a TmdbMovie from a detail answer: first the shared title fields, then the film's own, then
 * cast and director from the nested credits. Without credits the cast stays empty and the director
 * none.
 */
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

QVariantList TmdbMovie::castList() const
{
    QVariantList list;
    list.reserve(cast.size());
    // Each member is wrapped in a QVariant so that QML can read its properties.
    for (const TmdbCastMember &member : cast)
        list.append(QVariant::fromValue(member));
    return list;
}

TmdbMovie TmdbMovie::fromJson(const QJsonObject &json, const QString &imageBaseUrl)
{
    using namespace TmdbJson;
    TmdbMovie movie;
    // Assigning through the base reference sets only the inherited members.
    static_cast<TmdbTitleBasics &>(movie) = TmdbTitleBasics::fromJson(json, imageBaseUrl);
    movie.title = text(json, "title");
    movie.releaseDate = optionalText(json, "release_date");
    movie.runtime = optionalInteger(json, "runtime");
    movie.genres = genreNames(json);
    const QJsonObject credits = object(json, "credits");
    const QJsonArray cast = array(credits, "cast");
    // Entries beyond maxCast are not read, so a malformed one there does not throw.
    for (qsizetype i = 0; i < cast.size() && i < maxCast; ++i)
        movie.cast.append(TmdbCastMember::fromJson(objectAt(cast[i]), imageBaseUrl));
    for (const QJsonValue &entry : array(credits, "crew")) {
        const QJsonObject member = objectAt(entry);
        // The first match wins; a missing job compares unequal.
        if (optionalText(member, "job") == QLatin1String("Director")) {
            movie.director = optionalText(member, "name");
            break;
        }
    }
    return movie;
}

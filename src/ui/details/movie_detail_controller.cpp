/*
 * Supplies a movie page from the catalogue variants and one TMDB search on the name of the variant
 * chosen for it. The result lands in m_movie, and the getters fall back to catalogue data or empty
 * values while there is none. The query and match texts, with the year comparison, let a user
 * judge whether the movie found is the one in the catalogue.
 */
#include "ui/details/movie_detail_controller.h"

#include "app/app_config.h"
#include "services/tmdb_service.h"
#include "ui/details/lookup_outcome.h"

#include <QPointer>

namespace {

QString ratingText(double vote)
{
    // A vote of 0 or less gives empty text instead of "0.0"; 7.46 gives "7.5", with a point in
    // every locale.
    return vote > 0 ? QString::number(vote, 'f', 1) : QString();
}

} // namespace

MovieDetailController::MovieDetailController(QObject *parent)
    : VariantDetailController(parent)
{
}

Channel MovieDetailController::chooseLookupVariant(const QList<Channel> &variants) const
{
    return TmdbService::bestChannelForLookup(variants);
}

QStringList MovieDetailController::labelsFor(const QList<Channel> &variants) const
{
    return TmdbService::buildVariantLabels(variants);
}

void MovieDetailController::lookUp(const Channel &lookupVariant)
{
    const TmdbService service(AppConfig::current().tmdbSettings());
    auto search = service.searchMovie(lookupVariant.name);
    QPointer<MovieDetailController> self(this);
    // The page may be gone when the answer arrives, so self is checked first. A failed search
    // comes as an empty optional and still ends the loading state.
    resultOrEmpty(std::move(search)).then([self](std::optional<TmdbMovie> movie) {
        if (!self)
            return;
        self->m_movie = std::move(movie);
        self->finishLoading();
    });
}

QString MovieDetailController::title() const
{
    if (m_movie && !m_movie->title.isEmpty())
        return m_movie->title;
    return selectedName();
}

QString MovieDetailController::posterUrl() const
{
    // The catalogue logo wins over the poster found, so an image already on the page does not
    // change when the search ends; the movie's poster only fills a gap.
    const QString logo = lookupVariant().logoUrl.value_or(QString());
    if (!logo.isEmpty())
        return logo;
    return m_movie ? m_movie->posterUrl() : QString();
}

QString MovieDetailController::backdropUrl() const
{
    const QString backdrop = m_movie ? m_movie->backdropUrl() : QString();
    // Without a backdrop the poster serves, which again prefers the catalogue logo.
    return backdrop.isEmpty() ? posterUrl() : backdrop;
}

QVariantMap MovieDetailController::details() const
{
    // Without a movie the map has no keys at all, so readers have to cope with absent values, not
    // just empty ones.
    if (!m_movie)
        return {};
    QVariantList cast;
    for (const TmdbCastMember &member : m_movie->cast)
        cast.append(QVariantMap {{"name", member.name},
                                 {"character", member.characterText()},
                                 {"profileUrl", member.profileUrl()}});
    return QVariantMap {
        {"rating", ratingText(m_movie->voteAverage)},
        {"year", m_movie->year()},
        {"runtime", m_movie->runtimeFormatted()},
        {"genres", m_movie->genres},
        {"director", m_movie->directorText()},
        {"overview", m_movie->overviewText()},
        {"cast", cast},
    };
}

QString MovieDetailController::lookupQuery() const
{
    const QString name = lookupVariant().name;
    const std::optional<int> year = TmdbService::extractYear(name);
    const QString query = QLatin1Char('"') + TmdbService::cleanTitle(name) + QLatin1Char('"');
    // A name whose extracted year is 1999 ends in "(ano: 1999)", and one without a year in "(sem
    // ano)".
    return year ? query + QStringLiteral(" (ano: %1)").arg(*year) : query + QStringLiteral(" (sem ano)");
}

QString MovieDetailController::matchText() const
{
    if (!m_movie)
        return {};
    return QStringLiteral("%1 (%2)").arg(m_movie->title, m_movie->year());
}

bool MovieDetailController::matchYearDiffers() const
{
    // A year missing on either side is not a difference: only two known years can disagree, such
    // as 1999 in the catalogue name and "2001" in the match.
    if (!m_movie || m_movie->year().isEmpty())
        return false;
    const std::optional<int> catalogueYear = TmdbService::extractYear(lookupVariant().name);
    return catalogueYear && QString::number(*catalogueYear) != m_movie->year();
}

// The network side of TmdbService: lists, searches, details and seasons.

#include "services/tmdb_service.h"

#include "models/tmdb_json.h"
#include "services/net/http_client.h"
#include "services/net/uri_component.h"

#include <QLoggingCategory>
#include <algorithm>
#include <cstdlib>

Q_LOGGING_CATEGORY(lcTmdb, "tuvora.tmdb")

struct TmdbService::Kind
{
    // These fields hold what differs between a film and a series search, so _searchId and
    // _searchByTitleAndYear can serve both.
    const char *searchPath;
    const char *yearParameter;
    const char *titleKey;
    const char *originalTitleKey;
    const char *dateKey;
};

namespace {

// A function-local static: the key is built on first use and there is one for the whole process,
// not one for each instance.
QString &storedApiKey()
{
    static QString key;
    return key;
}

// "?api_key=KEY" for the start of a query. The key comes from the panel: encoded, it cannot add
// parameters of its own.
QString keyParameter()
{
    return QLatin1String("?api_key=") + Http::encodeUriComponent(TmdbService::apiKey());
}

// Sends one GET. `path` is what follows the API base up to the query, `query` the rest after the key.
// Log lines name the path only: the query carries the API key.
// (Callers pass named values only: g++ 12 destroys temporaries inside a co_await expression twice.)
QCoro::Task<Http::Response> sendGet(TmdbSettings settings, QString path, QString query)
{
    // keyParameter() has already opened the query with "?", so `query` must begin with "&".
    const QUrl url(settings.apiBaseUrl + path + keyParameter() + query);
    const Http::Headers noHeaders;
    Http::Response response = co_await Http::get(url, noHeaders, settings.timeout);
    // Another status is logged but still returned, and the callers check it themselves. Transport
    // failures and time-outs leave here as exceptions.
    if (response.status != 200)
        qCDebug(lcTmdb).noquote() << "[TmdbService] HTTP" << response.status << "for" << path;
    co_return response;
}

// The body as a JSON object, read as UTF-8 (another declared charset is decoded first).
QJsonObject jsonBody(const Http::Response &response)
{
    // Bytes that already count as UTF-8 go to the parser untouched, which spares a large answer a
    // decode and a second encode.
    if (Http::isUtf8(Http::effectiveCharset(response.contentType, response.body)))
        return TmdbJson::parseObject(response.body);
    return TmdbJson::parseObject(response.text().toUtf8());
}

// The first four characters of a date as a year, or none.
std::optional<int> yearOfDate(const QString &date)
{
    // "1999-03-31" gives 1999. An empty date fails the conversion, and "199" converts but is
    // refused by the length check.
    bool ok = false;
    const int year = date.left(4).toInt(&ok);
    return ok && date.size() >= 4 ? std::optional<int>(year) : std::nullopt;
}

} // namespace

TmdbService::TmdbService(TmdbSettings settings)
    : m_settings(std::move(settings))
{
}

QString TmdbService::apiKey()
{
    return storedApiKey();
}

void TmdbService::setApiKey(const QString &key)
{
    // Requests sent from now on use the new key, since keyParameter() reads it for each one. An
    // empty key is stored too, unlike in MetadataKeys::setTmdbApiKey.
    storedApiKey() = key;
}

QCoro::Task<QList<TmdbTrendingItem>> TmdbService::fetchTrendingMovies() const
{
    // The settings are copied into the coroutine, so the request does not depend on this instance
    // staying alive.
    return _fetchList(m_settings, QStringLiteral("/trending/movie/week"),
                      TmdbTrendingItem::Source::TrendingMovies);
}

QCoro::Task<QList<TmdbTrendingItem>> TmdbService::fetchTrendingSeries() const
{
    return _fetchList(m_settings, QStringLiteral("/trending/tv/week"),
                      TmdbTrendingItem::Source::TrendingSeries);
}

QCoro::Task<QList<TmdbTrendingItem>> TmdbService::fetchKidsMovies() const
{
    return _fetchList(m_settings, QStringLiteral("/discover/movie"), TmdbTrendingItem::Source::KidsMovies);
}

QCoro::Task<QList<TmdbTrendingItem>> TmdbService::fetchKidsSeries() const
{
    return _fetchList(m_settings, QStringLiteral("/discover/tv"), TmdbTrendingItem::Source::KidsSeries);
}

QCoro::Task<QList<TmdbTrendingItem>> TmdbService::_fetchList(TmdbSettings settings, QString path,
                                                             TmdbTrendingItem::Source source)
{
    using Source = TmdbTrendingItem::Source;
    // The trending lists need no more than the language. The children's lists come from a general
    // discover endpoint, so genres, order and page have to be spelled out; %2C is an encoded
    // comma.
    QString query = QStringLiteral("&language=pt-BR");
    // Animation and family films; children's and animated series.
    if (source == Source::KidsMovies)
        query += QLatin1String("&with_genres=16%2C10751&sort_by=popularity.desc&page=1");
    else if (source == Source::KidsSeries)
        query += QLatin1String("&with_genres=10762%2C16&sort_by=popularity.desc&page=1");
    try {
        // A refused status and a thrown failure both end as an empty list, so a caller cannot tell
        // them from a list without entries.
        const Http::Response response = co_await sendGet(settings, path, query);
        if (response.status != 200)
            co_return QList<TmdbTrendingItem> {};
        const QJsonArray results = TmdbJson::array(jsonBody(response), "results");
        QList<TmdbTrendingItem> items;
        items.reserve(results.size());
        // The items keep the order of the answer. If converting one of them throws, the whole list
        // is dropped, because the catch below returns an empty one.
        for (const QJsonValue &result : results)
            items.append(
                TmdbTrendingItem::fromJson(TmdbJson::objectAt(result), source, settings.imageBaseUrl));
        co_return items;
    } catch (const std::exception &error) {
        // The banners only decorate the home tab: any failure leaves them out.
        qCDebug(lcTmdb).noquote() << "[TmdbService] List" << path << "unavailable:" << error.what();
        co_return QList<TmdbTrendingItem> {};
    }
}

// Two requests in sequence: the search yields an id, and the id yields the details. The result is
// empty when the name has no year, nothing matches or a status is not 200; unlike in _fetchList,
// exceptions reach the caller.
QCoro::Task<std::optional<TmdbMovie>> TmdbService::searchMovie(QString name) const
{
    // Copied before the first suspension: the instance may be gone when the answers arrive.
    const TmdbSettings settings = m_settings;
    // _searchId keeps a reference to this across its own suspensions, so it has to outlive that
    // call; a static does.
    static const Kind movies {"/search/movie", "year", "title", "original_title", "release_date"};
    const std::optional<int> id = co_await _searchId(settings, movies, name);
    if (!id)
        co_return std::nullopt;
    co_return co_await _fetchDetails(settings, *id);
}

// The same two steps as searchMovie, with the series endpoint, keys and year parameter. Here too
// the settings are copied before anything suspends.
QCoro::Task<std::optional<TmdbSeries>> TmdbService::searchSeries(QString name) const
{
    const TmdbSettings settings = m_settings;
    static const Kind series {"/search/tv", "first_air_date_year", "name", "original_name", "first_air_date"};
    const std::optional<int> id = co_await _searchId(settings, series, name);
    if (!id)
        co_return std::nullopt;
    co_return co_await _fetchSeriesDetails(settings, *id);
}

QCoro::Task<std::optional<int>> TmdbService::_searchId(TmdbSettings settings, const Kind &kind, QString name)
{
    // Without a year in the name no request is sent: both the query and the choice among the
    // results depend on it.
    const std::optional<int> year = extractYear(name);
    if (!year)
        co_return std::nullopt;
    const QString title = cleanTitle(name);
    // When cleaning leaves no title, the title may itself be a number that reads as a year, so the
    // raw name gets a second chance there.
    if (title.isEmpty())
        co_return co_await _searchByTitleAndYear(settings, kind, name);

    const QString path = QLatin1String(kind.searchPath);
    const QString query = QLatin1String("&query=") + Http::encodeUriComponent(title)
        + QLatin1String("&language=pt-BR&") + QLatin1String(kind.yearParameter) + u'='
        + QString::number(*year);
    const Http::Response response = co_await sendGet(settings, path, query);
    if (response.status != 200)
        co_return std::nullopt;
    const QJsonArray results = TmdbJson::array(jsonBody(response), "results");

    // The server's search is only a first filter. Name and result titles go through the same
    // normalisation and must then be equal; either the localised or the original title may match.
    const QString wanted = normalizeForGrouping(name);
    QList<QJsonObject> matching;
    for (const QJsonValue &result : results) {
        const QJsonObject object = TmdbJson::objectAt(result);
        if (normalizeForGrouping(TmdbJson::text(object, kind.titleKey)) == wanted
            || normalizeForGrouping(TmdbJson::text(object, kind.originalTitleKey)) == wanted)
            matching.append(object);
    }
    // The catalogue's year first; failing that, a release up to two years either side (catalogues
    // often carry the year of the local release).
    const QString yearText = QString::number(*year);
    // A separate pass over all matches, so an exact year wins wherever it stands: for 2010, a 2010
    // release listed second beats a 2011 release listed first.
    for (const QJsonObject &object : std::as_const(matching)) {
        if (TmdbJson::text(object, kind.dateKey).startsWith(yearText))
            co_return TmdbJson::requiredInteger(object, "id");
    }
    // For 2010 this accepts 2008 to 2012 and skips results without a readable year. The first one
    // in range is taken, not the closest: 2008 listed ahead of 2011 wins.
    for (const QJsonObject &object : std::as_const(matching)) {
        const std::optional<int> released = yearOfDate(TmdbJson::text(object, kind.dateKey));
        if (released && std::abs(*released - *year) <= 2)
            co_return TmdbJson::requiredInteger(object, "id");
    }
    co_return std::nullopt;
}

QCoro::Task<std::optional<int>> TmdbService::_searchByTitleAndYear(TmdbSettings settings, const Kind &kind,
                                                                   QString name)
{
    // One year serves as the title and another as the release, so fewer than two cannot work. With
    // 1917 and 2019 the search is for "1917", released in 2019.
    const QList<int> years = extractAllYears(name);
    if (years.size() < 2)
        co_return std::nullopt;
    // Searched from the end for the last year that differs from the first: 2012, 2009, 2012 gives
    // 2009. If all are equal, as in 1984, 1984, there is no release year to search by.
    const auto release
        = std::find_if(years.crbegin(), years.crend(), [&](int y) { return y != years.first(); });
    if (release == years.crend())
        co_return std::nullopt;

    const QString title = QString::number(years.first());
    const QString path = QLatin1String(kind.searchPath);
    const QString query = QLatin1String("&query=") + Http::encodeUriComponent(title) + u'&'
        + QLatin1String(kind.yearParameter) + u'=' + QString::number(*release)
        + QLatin1String("&language=pt-BR");
    const Http::Response response = co_await sendGet(settings, path, query);
    if (response.status != 200)
        co_return std::nullopt;
    // A number is too short a title for a loose comparison: only the exact title counts.
    for (const QJsonValue &result : TmdbJson::array(jsonBody(response), "results")) {
        const QJsonObject object = TmdbJson::objectAt(result);
        // Only surrounding spaces are ignored. The release date is not compared again, so the year
        // narrows the results solely through the request.
        if (TmdbJson::text(object, kind.titleKey).trimmed() == title
            || TmdbJson::text(object, kind.originalTitleKey).trimmed() == title)
            co_return TmdbJson::requiredInteger(object, "id");
    }
    co_return std::nullopt;
}

QCoro::Task<std::optional<TmdbMovie>> TmdbService::_fetchDetails(TmdbSettings settings, int id)
{
    const QString path = QStringLiteral("/movie/%1").arg(id);
    // append_to_response=credits puts the credits into the same answer, which saves a second
    // request for each film.
    const QString query = QStringLiteral("&language=pt-BR&append_to_response=credits");
    const Http::Response response = co_await sendGet(settings, path, query);
    if (response.status != 200)
        co_return std::nullopt;
    co_return TmdbMovie::fromJson(jsonBody(response), settings.imageBaseUrl);
}

// The series counterpart of _fetchDetails: a status other than 200 gives no value, while
// exceptions pass through to the caller.
QCoro::Task<std::optional<TmdbSeries>> TmdbService::_fetchSeriesDetails(TmdbSettings settings, int id)
{
    const QString path = QStringLiteral("/tv/%1").arg(id);
    const QString query = QStringLiteral("&language=pt-BR&append_to_response=credits");
    const Http::Response response = co_await sendGet(settings, path, query);
    if (response.status != 200)
        co_return std::nullopt;
    co_return TmdbSeries::fromJson(jsonBody(response), settings.imageBaseUrl);
}

QCoro::Task<QMap<int, TmdbEpisodeDetail>> TmdbService::fetchSeasonEpisodes(int seriesId,
                                                                           int seasonNumber) const
{
    // Copied for the same reason as in searchMovie: the image base is still needed after the
    // answer arrives.
    const TmdbSettings settings = m_settings;
    const QString path = QStringLiteral("/tv/%1/season/%2").arg(seriesId).arg(seasonNumber);
    const QString query = QStringLiteral("&language=pt-BR");
    const Http::Response response = co_await sendGet(settings, path, query);
    QMap<int, TmdbEpisodeDetail> episodes;
    // The empty map returned here looks the same as a season without episodes; a failed connection
    // throws instead.
    if (response.status != 200)
        co_return episodes;
    for (const QJsonValue &entry : TmdbJson::array(jsonBody(response), "episodes")) {
        const QJsonObject episode = TmdbJson::objectAt(entry);
        // Keyed by episode number, so iteration runs in ascending order whatever the order of the
        // answer. If a number occurs twice, the later entry replaces the earlier one.
        episodes.insert(TmdbJson::requiredInteger(episode, "episode_number"),
                        TmdbEpisodeDetail::fromJson(episode, settings.imageBaseUrl));
    }
    co_return episodes;
}

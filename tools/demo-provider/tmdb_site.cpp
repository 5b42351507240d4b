/*
 * Answers movie and series requests in the shape of the TMDB API, and draws the pictures its
 * answers point to. One TmdbApi object, shared by the API route and the request counter, holds the
 * titles by id. Famous titles are registered when it is built; other titles are made up by a
 * search and registered then, so their details and seasons can be asked for only after that
 * search. The JSON helpers derive gaps and ratings from ids and positions, so the same title gives
 * the same answer each time. Pictures need no lookup, only the requested path.
 */
#include "tmdb_site.h"

#include "demo_routes.h"
#include "solid_png.h"

#include <QCryptographicHash>
#include <QHash>
#include <QHttpServer>
#include <QHttpServerRequest>
#include <QJsonArray>
#include <QJsonObject>
#include <QUrlQuery>
#include <algorithm>
#include <array>
#include <memory>
#include <span>

namespace {

// Selects the table, the id range and the JSON key names.
enum class Kind { Movie, Series };

// One title as the fake knows it.
struct Title
{
    Kind kind = Kind::Movie;
    // Movies and series share one lookup by id, so their id ranges must not overlap.
    int id = 0;
    QString name; // the Brazilian title
    QString originalName;
    QString date; // release or first air date
    int runtime = 0; // minutes, 0: not given
    // Generated titles fill both runtime and seasons whatever their kind; details() writes only
    // the one that fits.
    int seasons = 0;
    QString genre;
};

struct Famous
{
    // Searches match this text, but the answer shows name: "Toy Story" comes back as "Toy Story:
    // Um Mundo de Aventuras".
    const char *catalogueName; // as the demo catalogue writes it, without the year
    const char *name;
    const char *originalName;
    const char *date;
    // Minutes in the movie table, number of seasons in the series table.
    int runtimeOrSeasons;
    const char *genre;
};

// The catalogue's famous titles. Some are only found through their original title (the Brazilian
// one differs), some carry a date a year away from the catalogue's, two are unknown to TMDB.
constexpr std::array<Famous, 19> kMovies {{
    {"Matrix", "Matrix", "The Matrix", "1999-03-31", 136, "Ação"},
    {"1917", "1917", "1917", "2019-12-25", 119, "Guerra"},
    {"Cidade de Deus", "Cidade de Deus", "Cidade de Deus", "2002-08-30", 130, "Drama"},
    {"Tropa de Elite", "Tropa de Elite", "Tropa de Elite", "2008-02-15", 115, "Ação"},
    {"O Auto da Compadecida", "O Auto da Compadecida", "O Auto da Compadecida", "2000-09-10", 0, "Comédia"},
    {"Central do Brasil", "Central do Brasil", "Central do Brasil", "1998-04-03", 113, "Drama"},
    {"Bacurau", "Bacurau", "Bacurau", "2019-08-29", 131, "Faroeste"},
    {"Interestelar", "Interestelar", "Interstellar", "2014-11-05", 169, "Ficção científica"},
    {"Vingadores: Ultimato", "Vingadores: Ultimato", "Avengers: Endgame", "2019-04-24", 181, "Aventura"},
    {"O Poderoso Chefão", "O Poderoso Chefão", "The Godfather", "1972-03-14", 175, "Drama"},
    {"Toy Story", "Toy Story: Um Mundo de Aventuras", "Toy Story", "1995-11-22", 81, "Animação"},
    {"Procurando Nemo", "Procurando Nemo", "Finding Nemo", "2003-05-30", 100, "Animação"},
    {"Coringa", "Coringa", "Joker", "2019-10-01", 122, "Crime"},
    {"Parasita", "Parasita", "기생충", "2019-05-30", 132, "Suspense"},
    {"Duna", "Duna", "Dune", "2021-09-15", 155, "Ficção científica"},
    {"Oppenheimer", "Oppenheimer", "Oppenheimer", "2023-07-19", 180, "Drama"},
    {"Top Gun: Maverick", "Top Gun: Maverick", "Top Gun: Maverick", "2022-05-24", 131, "Ação"},
    {"Divertida Mente 2", "Divertida Mente 2", "Inside Out 2", "2024-06-12", 97, "Animação"},
    {"Matrix Reloaded", "Matrix Reloaded", "The Matrix Reloaded", "2003-05-15", 138, "Ação"},
}};

// A row's position is part of its id (2000 for the first, 2012 for the last) and is what the index
// lists below refer to. Add new rows at the end, or both shift.
constexpr std::array<Famous, 13> kSeries {{
    {"Breaking Bad", "Breaking Bad", "Breaking Bad", "2008-01-20", 5, "Drama"},
    {"La Casa de Papel", "La Casa de Papel", "La casa de papel", "2017-05-02", 3, "Crime"},
    {"Sintonia", "Sintonia", "Sintonia", "2019-08-09", 4, "Drama"},
    {"3%", "3%", "3%", "2016-11-25", 4, "Ficção científica"},
    {"Cidade Invisível", "Cidade Invisível", "Cidade Invisível", "2021-02-05", 2, "Fantasia"},
    {"Chaves", "Chaves", "El Chavo del Ocho", "1973-02-26", 4, "Comédia"},
    {"Game of Thrones", "A Guerra dos Tronos", "Game of Thrones", "2011-04-17", 4, "Drama"},
    {"The Last of Us", "The Last of Us", "The Last of Us", "2023-01-15", 2, "Drama"},
    {"Stranger Things", "Stranger Things", "Stranger Things", "2016-07-15", 4, "Ficção científica"},
    {"Round 6", "Round 6", "오징어 게임", "2021-09-17", 2, "Suspense"},
    {"Dark", "Dark", "Dark", "2017-12-01", 3, "Mistério"},
    {"Naruto Shippuden", "Naruto Shippuden", "ナルト 疾風伝", "2007-02-15", 4, "Animação"},
    {"One Piece", "One Piece", "ワンピース", "1999-10-20", 4, "Animação"},
}};

// Famous catalogue titles TMDB does not know.
constexpr std::array kUnknown {"Ainda Estou Aqui", "Avenida Brasil"};

// Indexes into the tables above.
constexpr std::array kTrendingMovies {16, 14, 15, 7, 8, 12, 13, 0};
constexpr std::array kTrendingSeries {7, 9, 10, 8, 1, 0};
// Divertida Mente 2, Toy Story and Procurando Nemo, in the order they are sent.
constexpr std::array kKidsMovies {17, 10, 11};
constexpr std::array kKidsSeries {12, 11, 5};

// Generated ids start at 100000, well above both famous ranges.
constexpr int kFamousMovieIds = 1000;
constexpr int kFamousSeriesIds = 2000;
constexpr int kEpisodesPerSeason = 12;

// A stable number from a text.
quint32 digest(const QString &text)
{
    // The casts to quint8 matter where char is signed: a byte of 0x80 or more would otherwise
    // widen to a negative value and set the higher bits too.
    const QByteArray hash = QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5);
    return quint32(quint8(hash[0])) << 24 | quint32(quint8(hash[1])) << 16 | quint32(quint8(hash[2])) << 8
        | quint8(hash[3]);
}

// The index must lie inside the table of that kind, as it is not checked. Movie 7 gives id 1007,
// Interestelar, 169 minutes.
Title famousTitle(Kind kind, int index)
{
    const Famous &famous = kind == Kind::Movie ? kMovies[size_t(index)] : kSeries[size_t(index)];
    Title title;
    title.kind = kind;
    title.id = (kind == Kind::Movie ? kFamousMovieIds : kFamousSeriesIds) + index;
    title.name = QString::fromUtf8(famous.name);
    title.originalName = QString::fromUtf8(famous.originalName);
    title.date = QString::fromLatin1(famous.date);
    (kind == Kind::Movie ? title.runtime : title.seasons) = famous.runtimeOrSeasons;
    title.genre = QString::fromUtf8(famous.genre);
    return title;
}

// What TMDB knows of a generated catalogue title, decided by the title alone: mostly found, some
// under another Brazilian name, some a year or two off, some too far off, some not at all. None
// when only an unrelated sequel comes back.
struct Generated
{
    Title title;
    bool matches = true;
};

// The hash covers the text alone, with its letter case, not the year. A hash of 1234567 for a
// movie searched with 2010 gives id 134567, 92 minutes and, as its last digit is 7, the date
// 2008-06-15.
Generated generatedTitle(Kind kind, const QString &query, int year)
{
    const quint32 hash = digest(query);
    Generated generated;
    Title &title = generated.title;
    title.kind = kind;
    title.id = (kind == Kind::Movie ? 100000 : 500000) + int(hash % 400000);
    title.name = query;
    title.originalName = query;
    title.runtime = hash % 7 == 0 ? 0 : 85 + int(hash % 60);
    title.seasons = 1 + int(hash % 4);
    title.genre = QStringLiteral("Drama");
    int released = year;
    // Digits 0 to 4 have no case and keep the searched name and year, so half of the possible
    // digits give an exact match.
    switch (hash % 10) {
    case 5:
        title.name = query + QStringLiteral(" - O Filme");
        break;
    case 6:
        released = year + 1;
        break;
    case 7:
        released = year - 2;
        break;
    case 8:
        released = year + 4;
        break;
    case 9:
        // Both names change here, so the original title does not match the search either, unlike
        // case 5.
        title.name = title.originalName = query + QStringLiteral(": O Retorno");
        generated.matches = false;
        break;
    }
    title.date = QStringLiteral("%1-06-15").arg(released);
    return generated;
}

QString imagePath(const char *kind, int id)
{
    return QStringLiteral("/%1-%2.png").arg(QLatin1String(kind)).arg(id);
}

// TMDB gives whole numbers without a fraction: both forms appear.
QJsonValue rating(int id)
{
    // Id 1002 divides by 3 and gives 8; id 1001 gives 6.0 + 21 / 10 = 8.1. The second form stays
    // between 6.0 and 9.4.
    return id % 3 == 0 ? QJsonValue(8) : QJsonValue(6.0 + (id % 35) / 10.0);
}

// Lists, searches and details all start from this object. Movies and series differ in three key
// names and in media_type. An id that leaves 4 when divided by 5, such as 1004, has a null
// backdrop.
QJsonObject listEntry(const Title &title)
{
    const bool movie = title.kind == Kind::Movie;
    return QJsonObject {
        {"id", title.id},
        {movie ? "title" : "name", title.name},
        {movie ? "original_title" : "original_name", title.originalName},
        {"overview", QStringLiteral("Sinopse de demonstração de %1.").arg(title.name)},
        {"poster_path", imagePath("poster", title.id)},
        {"backdrop_path", title.id % 5 == 4 ? QJsonValue() : QJsonValue(imagePath("backdrop", title.id))},
        {"vote_average", rating(title.id)},
        {movie ? "release_date" : "first_air_date", title.date},
        {"media_type", movie ? "movie" : "tv"},
        {"genre_ids", QJsonArray {18}},
    };
}

QJsonObject credits(const Title &title)
{
    QJsonArray cast;
    for (int i = 0; i < 12; ++i) {
        // Twelve people fit in the hundred numbers kept for each title, so ids do not clash
        // between titles: title 1000 has 100000 to 100011.
        const int person = title.id * 100 + i;
        cast.append(QJsonObject {
            {"id", person},
            {"name", QStringLiteral("Ator Demo %1").arg(i + 1)},
            {"character", i == 3 ? QJsonValue() : QJsonValue(QStringLiteral("Personagem %1").arg(i + 1))},
            {"profile_path", i % 4 == 2 ? QJsonValue() : QJsonValue(imagePath("profile", person))},
            {"order", i},
        });
    }
    // The producer comes before the directors and there are two directors, so a reader has to look
    // at the job rather than take the first entry.
    const QJsonArray crew {
        QJsonObject {{"name", "Produtora Demo"}, {"job", "Producer"}},
        QJsonObject {{"name", QStringLiteral("Diretora de %1").arg(title.name)}, {"job", "Director"}},
        QJsonObject {{"name", "Outro Diretor"}, {"job", "Director"}},
    };
    return QJsonObject {{"cast", cast}, {"crew", crew}};
}

QJsonObject details(const Title &title)
{
    QJsonObject object = listEntry(title);
    object.insert("genres",
                  QJsonArray {QJsonObject {{"id", 18}, {"name", title.genre}},
                              QJsonObject {{"id", 10751}, {"name", "Família"}}});
    if (title.kind == Kind::Movie) {
        // An unknown runtime is left out entirely instead of being sent as 0, as for O Auto da
        // Compadecida.
        if (title.runtime > 0)
            object.insert("runtime", title.runtime);
    } else {
        object.insert("number_of_seasons", title.seasons);
    }
    object.insert("credits", credits(title));
    return object;
}

QJsonObject season(const Title &series, int number)
{
    QJsonArray episodes;
    for (int episode = 1; episode <= kEpisodesPerSeason; ++episode) {
        // Series 2000, season 1, episode 5 becomes 2000105. Two digits are kept for the episode,
        // enough for the twelve of each season. Episode 11 lacks both picture and runtime, since
        // it meets both null conditions below.
        const int id = series.id * 1000 + number * 100 + episode;
        episodes.append(QJsonObject {
            {"id", id},
            {"episode_number", episode},
            {"season_number", number},
            {"name", QStringLiteral("Episódio %1 da temporada %2").arg(episode).arg(number)},
            {"overview", QStringLiteral("Resumo de demonstração do episódio %1.").arg(episode)},
            {"still_path", episode % 6 == 5 ? QJsonValue() : QJsonValue(imagePath("still", id))},
            {"runtime", episode % 4 == 3 ? QJsonValue() : QJsonValue(40 + episode)},
            {"vote_average", rating(id)},
        });
    }
    return QJsonObject {{"season_number", number},
                        {"name", QStringLiteral("Temporada %1").arg(number)},
                        {"episodes", episodes}};
}

Reply notFound()
{
    return Reply::json(QJsonObject {{"success", false},
                                    {"status_code", 34},
                                    {"status_message", "The resource you requested could not be found."}},
                       404);
}

Reply results(const QJsonArray &entries)
{
    return Reply::json(QJsonObject {
        {"page", 1}, {"results", entries}, {"total_pages", 1}, {"total_results", entries.size()}});
}

// The API: titles handed out so far, by id, for the detail and season requests.
class TmdbApi
{
public:
    TmdbApi()
    {
        for (int i = 0; i < int(kMovies.size()); ++i)
            remember(famousTitle(Kind::Movie, i));
        for (int i = 0; i < int(kSeries.size()); ++i)
            remember(famousTitle(Kind::Series, i));
    }

    int requests = 0;

    Reply answer(const QHttpServerRequest &request)
    {
        // Counted before the key check, so refused requests are included; pictures are not.
        ++requests;
        const QUrlQuery query(request.url());
        if (query.queryItemValue(QStringLiteral("api_key"), QUrl::FullyDecoded)
            != QLatin1String(demoTmdbApiKey))
            return Reply::json(
                QJsonObject {{"success", false},
                             {"status_code", 7},
                             {"status_message", "Invalid API key: You must be granted a valid key."}},
                401);
        // "/tmdb/3/tv/2000/season/1" becomes tv, 2000, season, 1. value() gives an empty string
        // for a part that is not there, so short paths need no check of their own.
        const QStringList path = request.url().path().mid(QStringLiteral("/tmdb/3/").size()).split(u'/');
        const QString first = path.value(0);
        const QString second = path.value(1);
        if (path.size() == 3 && first == QLatin1String("trending") && second == QLatin1String("movie"))
            return list(Kind::Movie, kTrendingMovies);
        if (path.size() == 3 && first == QLatin1String("trending") && second == QLatin1String("tv"))
            return list(Kind::Series, kTrendingSeries);
        // Query filters are not read: discovery returns the children's list whatever was asked
        // for.
        if (path.size() == 2 && first == QLatin1String("discover"))
            return second == QLatin1String("movie") ? list(Kind::Movie, kKidsMovies)
                                                    : list(Kind::Series, kKidsSeries);
        if (path.size() == 2 && first == QLatin1String("search"))
            return search(second == QLatin1String("movie") ? Kind::Movie : Kind::Series, query);
        const Kind kind = first == QLatin1String("movie") ? Kind::Movie : Kind::Series;
        // Text that is not a number becomes 0, an id no title has, and so ends in the 404 below.
        // The kind check also refuses a series id under "movie".
        const auto title = m_titles.constFind(second.toInt());
        if (title == m_titles.cend() || title->kind != kind)
            return notFound();
        if (path.size() == 2)
            return Reply::json(details(*title));
        if (path.size() == 4 && kind == Kind::Series && path[2] == QLatin1String("season")) {
            bool ok = false;
            const int number = path[3].toInt(&ok);
            // Season 0 is accepted besides the title's own seasons: Breaking Bad answers 0 to 5
            // and refuses 6.
            if (!ok || number < 0 || number > title->seasons)
                return notFound();
            return Reply::json(season(*title, number));
        }
        return notFound();
    }

private:
    // An id that is already known is replaced, so searching a generated title again with another
    // year changes its stored date.
    void remember(const Title &title) { m_titles.insert(title.id, title); }

    template<size_t N> Reply list(Kind kind, const std::array<int, N> &indexes) const
    {
        QJsonArray entries;
        for (const int index : indexes)
            entries.append(listEntry(famousTitle(kind, index)));
        return results(entries);
    }

    Reply search(Kind kind, const QUrlQuery &query)
    {
        const QString text = query.queryItemValue(QStringLiteral("query"), QUrl::FullyDecoded).trimmed();
        const char *yearKey = kind == Kind::Movie ? "year" : "first_air_date_year";
        const int year = query.queryItemValue(QLatin1String(yearKey)).toInt();
        QJsonArray entries;
        // An empty text is contained in every name and would return the whole table.
        if (text.isEmpty())
            return results(entries);
        // The two arrays differ in length and so in type; the spans give both branches one common
        // type.
        const auto &table
            = kind == Kind::Movie ? std::span<const Famous>(kMovies) : std::span<const Famous>(kSeries);
        for (int i = 0; i < int(table.size()); ++i) {
            // The catalogue name must contain the searched text, not the reverse: "Matrix" finds
            // Matrix and Matrix Reloaded, while "Matrix 1999" finds neither. The year does not
            // filter these matches.
            if (QString::fromUtf8(table[size_t(i)].catalogueName).contains(text, Qt::CaseInsensitive))
                entries.append(listEntry(famousTitle(kind, i)));
        }
        const bool unknown = std::any_of(kUnknown.begin(), kUnknown.end(), [&](const char *name) {
            return text.compare(QString::fromUtf8(name), Qt::CaseInsensitive) == 0;
        });
        // A title is made up only when the table gave nothing and a year was sent, since its date
        // is counted from that year.
        if (entries.isEmpty() && !unknown && year > 0) {
            const Generated generated = generatedTitle(kind, text, year);
            // Must be stored as well as returned, or a later request for this id would get a 404.
            remember(generated.title);
            entries.append(listEntry(generated.title));
        }
        return results(entries);
    }

    QHash<int, Title> m_titles;
};

} // namespace

void addTmdbRoutes(QHttpServer &server)
{
    // The handlers run after this function has returned; their shared pointers keep the object
    // alive and let both see the same counter.
    auto api = std::make_shared<TmdbApi>();
    addPrefixRoute(server, QStringLiteral("/tmdb/3/"),
                   [api](const QHttpServerRequest &request) { return api->answer(request); });
    server.route(QStringLiteral("/__admin/tmdb/requests"), [api] { return QString::number(api->requests); });
    addPrefixRoute(server, QStringLiteral("/tmdb-images/"), [](const QHttpServerRequest &request) {
        // /tmdb-images/t/p/w500/poster-1000.png: wide sizes give larger pictures.
        const QString size = request.url().path().section(u'/', 4, 4);
        // "w500" gives 500 / 3 = 166 pixels. "w1280" would give 426 and is held to 400; "original"
        // has no number after its first letter, counts as 0 and gets 48.
        const int pixels = std::clamp(size.mid(1).toInt() / 3, 48, 400);
        // Only the file name seeds the colour, so one picture keeps its colour at all sizes.
        return Reply {200, "image/png", solidPng(request.url().fileName(), pixels)};
    });
}

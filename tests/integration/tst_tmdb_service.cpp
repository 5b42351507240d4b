/*
 * Runs TmdbService over HTTP against the demo provider's fake of TMDB and checks how film and
 * series names become requests and what comes back from good, odd and broken answers. A test may
 * first register a one-shot fault for a request it expects, then calls the service and blocks in
 * awaitResult until the coroutine ends. A film search yields only candidates; the title compared
 * afterwards comes from the details request that follows. The key, the time scale and the faults
 * live outside the service instances, so they are set or cleared around the tests.
 */
#include "services/tmdb_service.h"
#include "support/coro_test.h"
#include "support/demo_counters.h"
#include "support/demo_provider.h"
#include "support/fault_injection.h"
#include "utils/app_error.h"
#include "utils/intervals.h"

#include <QJsonObject>
#include <QLoggingCategory>
#include <QTest>
#include <functional>

using namespace std::chrono_literals;

namespace {

// The key the demo provider's TMDB fake accepts.
const QString demoKey = QStringLiteral("demo-tmdb-key");

// Ids the fake knows: its details name the film, so a test sees which search result was taken.
constexpr int matrixId = 1000;
constexpr int reloadedId = 1018;

// Builds one entry of a search answer. The id is filled in first and the three strings then in a
// single pass, so a percent marker inside a title is not replaced by a later argument. The strings
// are not escaped: a quote or backslash would break the JSON.
QString matrixResult(int id, const char *title, const char *originalTitle, const char *date)
{
    return QStringLiteral(R"({"id":%1,"title":"%2","original_title":"%3","release_date":"%4"})")
        .arg(id)
        .arg(QString::fromUtf8(title), QString::fromUtf8(originalTitle), QLatin1String(date));
}

QString resultsBody(const QStringList &results)
{
    return QStringLiteral(R"({"page":1,"results":[%1]})").arg(results.join(u','));
}

// Log lines seen while a check runs.
QStringList g_logLines;
// Qt takes a plain function as message handler and passes it no caller context, hence the list at
// namespace scope. Nothing is forwarded, so messages are not printed while this handler is
// installed.
void collectLogLine(QtMsgType, const QMessageLogContext &, const QString &message)
{
    g_logLines.append(message);
}

} // namespace

// Qt Test runs the private slots in order of declaration, with init and cleanup around each data
// row. A slot ending in _data fills the table for the slot of the same name without that ending.
class TestTmdbService : public QObject
{
    Q_OBJECT

    DemoProvider m_provider;

    TmdbSettings settings() const
    {
        return TmdbSettings {m_provider.url("/tmdb/3"), m_provider.url("/tmdb-images")};
    }
    TmdbService service() const { return TmdbService(settings()); }
    int requests() { return demoCounter(m_provider, "/__admin/tmdb/requests"); }

    // The next request below `pathPrefix` whose query contains `queryContains` answers otherwise.
    void injectOnce(const QString &pathPrefix, const QString &queryContains, QJsonObject fault)
    {
        // The object is a by-value copy, so adding the matching rules leaves the caller's data row
        // as it was. With count 1, a second matching request gets the fake's normal answer again.
        fault.insert("pathPrefix", pathPrefix);
        fault.insert("queryContains", queryContains);
        fault.insert("count", 1);
        QVERIFY(injectFault(m_provider, fault));
    }

    // Waits for the whole lookup, search and details. An AppException from the coroutine comes out
    // of this call, which the failure tests rely on.
    std::optional<TmdbMovie> searchMovie(const QString &name)
    {
        return awaitResult(service().searchMovie(name));
    }
    std::optional<TmdbSeries> searchSeries(const QString &name)
    {
        return awaitResult(service().searchSeries(name));
    }

private slots:
    // Done once for the whole run. The time-out rows delay the answer by 3000 ms, four times the
    // scaled limit of 750 ms, so the limit is reached first with room to spare.
    void initTestCase()
    {
        QVERIFY(m_provider.started());
        // Time-outs of 15 s become 750 ms.
        Intervals::setScale(0.05);
    }

    // Repeated before each test because refusedKeyGivesNothing leaves an unusable key behind.
    void init() { TmdbService::setApiKey(demoKey); }
    // A fault that no request has used up would otherwise hit a later test.
    void cleanup() { QVERIFY(clearFaults(m_provider)); }

    void listsCarryTheirEntries()
    {
        const QList<TmdbTrendingItem> movies = awaitResult(service().fetchTrendingMovies());
        QVERIFY(movies.size() >= 5);
        const TmdbTrendingItem &first = movies.first();
        QCOMPARE(first.title, QStringLiteral("Top Gun: Maverick"));
        QCOMPARE(first.originalTitle, std::optional<QString>("Top Gun: Maverick"));
        QCOMPARE(first.releaseDate, std::optional<QString>("2022-05-24"));
        QVERIFY(first.overview && !first.overview->isEmpty());
        QVERIFY(first.voteAverage > 0);
        QCOMPARE(first.posterUrl(), m_provider.url("/tmdb-images/t/p/w500/poster-1016.png"));
        QCOMPARE(first.backdropUrl(), m_provider.url("/tmdb-images/t/p/w1280/backdrop-1016.png"));

        const QList<TmdbTrendingItem> series = awaitResult(service().fetchTrendingSeries());
        QVERIFY(!series.isEmpty());
        QCOMPARE(series.first().title, QStringLiteral("The Last of Us"));
        QCOMPARE(series.first().releaseDate, std::optional<QString>("2023-01-15"));

        // The children's lists never carry an original title.
        const QList<TmdbTrendingItem> kidsMovies = awaitResult(service().fetchKidsMovies());
        const QList<TmdbTrendingItem> kidsSeries = awaitResult(service().fetchKidsSeries());
        QVERIFY(!kidsMovies.isEmpty() && !kidsSeries.isEmpty());
        QCOMPARE(kidsMovies.first().title, QStringLiteral("Divertida Mente 2"));
        QCOMPARE(kidsSeries.first().title, QStringLiteral("One Piece"));
        QVERIFY(!kidsMovies.first().originalTitle && !kidsSeries.first().originalTitle);
    }

    void listsNeverFail_data()
    {
        QTest::addColumn<QJsonObject>("fault");
        // The first entry is valid and only the second has its id as text, yet the expected result
        // is an empty list: one bad entry costs the whole answer.
        QTest::newRow("non-integer id")
            << QJsonObject {{"body", R"({"results":[{"id":1,"title":"Um"},{"id":"2","title":"Dois"}]})"}};
        QTest::newRow("fractional id") << QJsonObject {{"body", R"({"results":[{"id":1.5,"title":"Um"}]})"}};
        QTest::newRow("entry not an object") << QJsonObject {{"body", R"({"results":[{"id":1},"dois"]})"}};
        QTest::newRow("title of another type")
            << QJsonObject {{"body", R"({"results":[{"id":1,"title":7}]})"}};
        QTest::newRow("no results") << QJsonObject {{"body", R"({"page":1})"}};
        QTest::newRow("malformed JSON") << QJsonObject {{"body", R"({"results":[{"id":1)"}};
        QTest::newRow("HTTP 500") << QJsonObject {{"status", 500}};
        QTest::newRow("connection dropped") << QJsonObject {{"dropAfterBytes", 10}};
        QTest::newRow("time-out") << QJsonObject {{"delayMs", 3000}};
    }
    void listsNeverFail()
    {
        QFETCH(QJsonObject, fault);
        // "api_key" matches because the service sends its key as a query parameter. If the fault
        // matched nothing, the fake's normal list would come back and the comparison with an empty
        // list would fail.
        injectOnce("/tmdb/3/trending/movie/week", "api_key", fault);
        QCOMPARE(awaitResult(service().fetchTrendingMovies()), QList<TmdbTrendingItem> {});
    }

    void refusedKeyGivesNothing()
    {
        TmdbService::setApiKey(QString());
        QVERIFY(awaitResult(service().fetchKidsSeries()).isEmpty());
        QVERIFY(!searchMovie("Matrix (1999)"));
        // A key from the panel is one value: it cannot add parameters to the request.
        TmdbService::setApiKey(demoKey + "&page=1");
        // Pasted in raw, this key would give the accepted key plus a harmless page parameter, and
        // the list would arrive. The empty result shows that the whole text was sent as the key.
        QVERIFY(awaitResult(service().fetchTrendingSeries()).isEmpty());
    }

    // The name is split into the title Matrix and the year 1999, with the tags left out; the
    // search picks an id and the details request fills the fields checked here.
    void movieFoundWithItsDetails()
    {
        const std::optional<TmdbMovie> movie = searchMovie("Matrix (1999) [L] 4K");
        QVERIFY(movie);
        QCOMPARE(movie->title, QStringLiteral("Matrix"));
        QCOMPARE(movie->year(), QStringLiteral("1999"));
        QCOMPARE(movie->runtimeFormatted(), QStringLiteral("2h 16min"));
        QCOMPARE(movie->genres, (QStringList {"Ação", "Família"}));
        QCOMPARE(movie->director, std::optional<QString>("Diretora de Matrix"));
        // The cast is cut to maxCast, and the indexes up to 3 below need that limit to be at least
        // 4.
        QCOMPARE(movie->cast.size(), TmdbMovie::maxCast);
        QCOMPARE(movie->cast[0].name, QStringLiteral("Ator Demo 1"));
        QCOMPARE(movie->cast[0].profileUrl(), m_provider.url("/tmdb-images/t/p/w185/profile-100000.png"));
        QCOMPARE(movie->cast[2].profileUrl(), QString());
        QCOMPARE(movie->cast[3].character, std::nullopt);
        QCOMPARE(movie->posterUrl(), m_provider.url("/tmdb-images/t/p/w500/poster-1000.png"));
    }

    // The demo catalogue's own titles, as the fake answers them.
    void catalogueTitles_data()
    {
        // These rows use the fake's own search answers, unlike the injected ones further down. Its
        // Matrix is from 1999, so 2001 in the name is 2 years off and still accepted, while 2003
        // is 4 years off and gives none.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("found"); // the TMDB title, empty for none
        QTest::newRow("through the original title") << "Toy Story (1995)"
                                                    << "Toy Story: Um Mundo de Aventuras";
        QTest::newRow("a year off") << "Tropa de Elite (2007)"
                                    << "Tropa de Elite";
        QTest::newRow("two years off") << "Matrix (2001) DUB"
                                       << "Matrix";
        QTest::newRow("four years off") << "Matrix (2003) DUB"
                                        << "";
        QTest::newRow("unknown to TMDB") << "Ainda Estou Aqui (2024)"
                                         << "";
        QTest::newRow("title that is a year") << "1917 (2019)"
                                              << "1917";
        QTest::newRow("no runtime") << "O Auto da Compadecida (2000)"
                                    << "O Auto da Compadecida";
    }
    void catalogueTitles()
    {
        QFETCH(QString, name);
        QFETCH(QString, found);
        const std::optional<TmdbMovie> movie = searchMovie(name);
        QCOMPARE(movie ? movie->title : QString(), found);
    }

    // 'Matrix (1999) [L]' asks for the query 'Matrix' with the year 1999; the answer decides.
    void searchYearRules_data()
    {
        QTest::addColumn<QStringList>("results");
        QTest::addColumn<int>("chosen"); // 0: none
        // The fake's own answer to this search leads to matrixId. Pointing the injected entry at
        // reloadedId makes the details title Matrix Reloaded, which proves that the injected
        // answer was used.
        QTest::newRow("same year") << QStringList {matrixResult(reloadedId, "Matrix", "The Matrix",
                                                                "1999-03-31")}
                                   << reloadedId;
        QTest::newRow("one year later")
            << QStringList {matrixResult(reloadedId, "Matrix", "", "2000-05-01")} << reloadedId;
        QTest::newRow("two years earlier")
            << QStringList {matrixResult(reloadedId, "Matrix", "", "1997-01-01")} << reloadedId;
        QTest::newRow("four years later")
            << QStringList {matrixResult(reloadedId, "Matrix", "", "2003-05-15")} << 0;
        QTest::newRow("date too short") << QStringList {matrixResult(reloadedId, "Matrix", "", "199")} << 0;
        // The first entry would be accepted by itself, being 1 year off, but the second has
        // distance 0 and wins despite its later place in the list.
        QTest::newRow("same year before a closer match")
            << QStringList {matrixResult(matrixId, "Matrix", "", "2000-05-01"),
                            matrixResult(reloadedId, "Matrix", "", "1999-12-31")}
            << reloadedId;
        // MATRIX! equals Matrix once case and punctuation are ignored, and one fitting title of
        // the two is enough.
        QTest::newRow("original title")
            << QStringList {matrixResult(reloadedId, "Outro", "MATRIX!", "1999-03-31")} << reloadedId;
        // Neither title equals Matrix: an extra "2" or "The" counts as a difference, and the same
        // year does not make up for it.
        QTest::newRow("other titles")
            << QStringList {matrixResult(reloadedId, "Matrix 2", "The Matrix", "1999-03-31")} << 0;
        QTest::newRow("no results") << QStringList {} << 0;
    }
    void searchYearRules()
    {
        QFETCH(QStringList, results);
        QFETCH(int, chosen);
        // The text pins the parameters and their order: the title without its tags, then language,
        // then year. The search for a title that is a year, further down, has year before
        // language.
        injectOnce("/tmdb/3/search/movie", "query=Matrix&language=pt-BR&year=1999",
                   {{"body", resultsBody(results)}});
        const std::optional<TmdbMovie> movie = searchMovie("Matrix (1999) [L]");
        // The fault answers a single request. A repeated search would reach the fake's own Matrix,
        // so the rows with 0 also show that the first answer is final.
        QCOMPARE(movie.has_value(), chosen != 0);
        if (movie)
            QCOMPARE(movie->title,
                     chosen == matrixId ? QStringLiteral("Matrix") : QStringLiteral("Matrix Reloaded"));
    }

    // '1917 (2019)' asks for the query '1917' with the year 2019 and takes only the exact title.
    void titleThatIsAYear_data()
    {
        QTest::addColumn<QStringList>("results");
        QTest::addColumn<int>("chosen");
        // The first entry contains 1917 in both titles but equals it in neither; the second equals
        // it once the outer spaces are removed.
        QTest::newRow("exact after trimming")
            << QStringList {matrixResult(matrixId, "1917: Os Bastidores", "1917 - Making of", "2019-12-25"),
                            matrixResult(reloadedId, " 1917 ", "", "2019-12-25")}
            << reloadedId;
        // The release date is empty, so on this path an exact title is enough without a year to
        // compare.
        QTest::newRow("original title")
            << QStringList {matrixResult(reloadedId, "Mil novecentos", "1917", "")} << reloadedId;
        // "1917!" would pass the looser comparison that accepts "MATRIX!" above; a title that is
        // itself a year gets no such tolerance.
        QTest::newRow("only similar titles")
            << QStringList {matrixResult(reloadedId, "1917!", "Nineteen Seventeen", "2019-12-25")} << 0;
    }
    void titleThatIsAYear()
    {
        QFETCH(QStringList, results);
        QFETCH(int, chosen);
        injectOnce("/tmdb/3/search/movie", "query=1917&year=2019&language=pt-BR",
                   {{"body", resultsBody(results)}});
        const std::optional<TmdbMovie> movie = searchMovie("1917 (2019)");
        QCOMPARE(movie.has_value(), chosen != 0);
        if (movie)
            QCOMPARE(movie->title, QStringLiteral("Matrix Reloaded"));
    }

    // The cleaned title is one query value: "&", "#" or "+" in it cannot change the request.
    void titleReachesTmdbIntact()
    {
        const QString title = QStringLiteral("Velozes & Furiosos #1 + Ação?");
        // The match text holds the title as typed, directly followed by the next parameters. Sent
        // raw, the "#" would start the URL fragment and drop language and year, so this fault
        // would not match.
        injectOnce(
            "/tmdb/3/search/movie", "query=" + title + "&language=pt-BR&year=2001",
            {{"body",
              resultsBody({matrixResult(matrixId, "Velozes & Furiosos #1 + Ação?", "", "2001-06-22")})}});
        const std::optional<TmdbMovie> movie = searchMovie(title + " (2001) [L]");
        QVERIFY(movie);
        QCOMPARE(movie->title, QStringLiteral("Matrix"));
    }

    void titlesWithoutAYearSendNothing()
    {
        const int before = requests();
        // No year, a name that is only a number, a title equal to its own year, and an empty name.
        // "1917 (1917)" differs from the accepted "1917 (2019)" only in the year.
        for (const char *name : {"Matrix [L] 4K", "1917", "1917 (1917)", ""}) {
            QVERIFY(!searchMovie(name));
            QVERIFY(!searchSeries(name));
        }
        // A missing result alone would also fit a search without hits; the unchanged counter shows
        // that nothing was sent.
        QCOMPARE(requests(), before);
    }

    void seriesWithSeasons()
    {
        const std::optional<TmdbSeries> series = searchSeries("Breaking Bad (2008)");
        QVERIFY(series);
        QCOMPARE(series->id, 2000);
        QCOMPARE(series->name, QStringLiteral("Breaking Bad"));
        QCOMPARE(series->numberOfSeasons, std::optional<int>(5));
        QCOMPARE(series->year(), QStringLiteral("2008"));

        const std::optional<TmdbSeries> byOriginal = searchSeries("Game of Thrones (2011) [L]");
        QVERIFY(byOriginal);
        QCOMPARE(byOriginal->name, QStringLiteral("A Guerra dos Tronos"));
        QVERIFY(!searchSeries("Avenida Brasil (2012)"));

        const QMap<int, TmdbEpisodeDetail> episodes
            = awaitResult(service().fetchSeasonEpisodes(series->id, 2));
        QCOMPARE(episodes.size(), 12);
        const TmdbEpisodeDetail &first = episodes.value(1);
        QCOMPARE(first.name, QStringLiteral("Episódio 1 da temporada 2"));
        QCOMPARE(first.runtimeFormatted(), QStringLiteral("41min"));
        QCOMPARE(first.stillUrl(), m_provider.url("/tmdb-images/t/p/w300/still-2000201.png"));
        QCOMPARE(episodes.value(3).runtimeFormatted(), QString());
        QCOMPARE(episodes.value(5).stillUrl(), QString());
        // A season TMDB does not have.
        QVERIFY(awaitResult(service().fetchSeasonEpisodes(series->id, 9)).isEmpty());
    }

    void seasonEntries_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<QStringList>("names"); // by episode number
        // The map is keyed by episode number: C replaces A under 1, and reading the map in key
        // order gives C, B.
        QTest::newRow("a repeated number keeps the later entry")
            << R"({"episodes":[{"episode_number":1,"name":"A"},{"episode_number":2,"name":"B"},)"
               R"({"episode_number":1,"name":"C"}]})"
            << QStringList {"C", "B"};
        QTest::newRow("no episodes") << R"({"season_number":1})" << QStringList {};
        QTest::newRow("nulls read as absent")
            << R"({"episodes":[{"episode_number":1,"name":null,"runtime":null,"vote_average":null}]})"
            << QStringList {""};
    }
    void seasonEntries()
    {
        QFETCH(QString, body);
        QFETCH(QStringList, names);
        injectOnce("/tmdb/3/tv/2000/season/1", "api_key", {{"body", body}});
        const QMap<int, TmdbEpisodeDetail> episodes = awaitResult(service().fetchSeasonEpisodes(2000, 1));
        QStringList found;
        for (const TmdbEpisodeDetail &episode : episodes)
            found.append(episode.name);
        QCOMPARE(found, names);
    }

    // Search, detail and season lookups: a status other than 200 is "none", any other failure reaches
    // the caller.
    void lookupFailures_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QJsonObject>("fault");
        QTest::addColumn<bool>("throws");
        const QStringList operations {"search", "movie details", "series details", "season"};
        // Six common rows for each of the four operations. The two status rows expect none; in the
        // other four the transfer or the parsing breaks and the exception must come through.
        for (const QString &operation : operations) {
            const QByteArray name = operation.toUtf8();
            QTest::addRow("%s: HTTP 404", name.constData())
                << operation << QJsonObject {{"status", 404}} << false;
            QTest::addRow("%s: HTTP 500", name.constData())
                << operation << QJsonObject {{"status", 500}} << false;
            QTest::addRow("%s: connection dropped", name.constData())
                << operation << QJsonObject {{"dropAfterBytes", 5}} << true;
            QTest::addRow("%s: body cut short", name.constData())
                << operation << QJsonObject {{"truncateAfter", 20}} << true;
            QTest::addRow("%s: time-out", name.constData())
                << operation << QJsonObject {{"delayMs", 3000}} << true;
            QTest::addRow("%s: not JSON", name.constData())
                << operation << QJsonObject {{"body", "<html>erro</html>"}, {"contentType", "text/html"}}
                << true;
        }
        QTest::newRow("search: non-integer id")
            << "search"
            << QJsonObject {{"body", R"({"results":[{"id":"1000","title":"Matrix","release_date":"1999"}]})"}}
            << true;
        QTest::newRow("movie details: runtime as text")
            << "movie details" << QJsonObject {{"body", R"({"title":"Matrix","runtime":"136"})"}} << true;
        QTest::newRow("movie details: cast entry not an object")
            << "movie details" << QJsonObject {{"body", R"({"credits":{"cast":["Ator"]}})"}} << true;
        QTest::newRow("series details: no id")
            << "series details" << QJsonObject {{"body", R"({"name":"Dark"})"}} << true;
        QTest::newRow("season: non-integer episode number")
            << "season" << QJsonObject {{"body", R"({"episodes":[{"episode_number":"1"}]})"}} << true;
    }
    void lookupFailures()
    {
        QFETCH(QString, operation);
        QFETCH(QJsonObject, fault);
        QFETCH(bool, throws);
        // Kept as a callable so that the fault is registered first and the call runs inside the
        // exception check below.
        std::function<bool()> lookup; // true when something was found
        if (operation == "search") {
            injectOnce("/tmdb/3/search/movie", "query=Matrix", fault);
            lookup = [this] { return searchMovie("Matrix (1999)").has_value(); };
        } else if (operation == "movie details") {
            // The search is answered normally and yields id 1000; the fault then hits the second
            // request of the same lookup.
            injectOnce("/tmdb/3/movie/1000", "append_to_response=credits", fault);
            lookup = [this] { return searchMovie("Matrix (1999)").has_value(); };
        } else if (operation == "series details") {
            injectOnce("/tmdb/3/tv/2010", "append_to_response=credits", fault);
            lookup = [this] { return searchSeries("Dark (2017)").has_value(); };
        } else {
            injectOnce("/tmdb/3/tv/2010/season/1", "api_key", fault);
            lookup = [this] { return !awaitResult(service().fetchSeasonEpisodes(2010, 1)).isEmpty(); };
        }
        if (throws)
            QVERIFY_THROWS_EXCEPTION(AppException, lookup());
        else
            QVERIFY(!lookup());
    }

    void keyNeverLogged()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("tuvora.*.debug=true"));
        g_logLines.clear();
        const QtMessageHandler previous = qInstallMessageHandler(collectLogLine);
        injectOnce("/tmdb/3/trending/movie/week", "api_key", {{"status", 500}});
        awaitResult(service().fetchTrendingMovies());
        injectOnce("/tmdb/3/search/movie", "query=Matrix", {{"dropAfterBytes", 5}});
        bool failed = false;
        // The exception is caught here so that the handler and the filter rules are put back
        // before a check can end the test. Otherwise later messages would keep going into
        // g_logLines.
        try {
            searchMovie("Matrix (1999)");
        } catch (const AppException &) {
            failed = true;
        }
        qInstallMessageHandler(previous);
        QLoggingCategory::setFilterRules(QString());
        QVERIFY(failed);
        // With no lines collected, the loop below would pass without having checked anything.
        QVERIFY(!g_logLines.isEmpty());
        for (const QString &line : std::as_const(g_logLines))
            QVERIFY2(!line.contains(demoKey), qPrintable(line));
    }

    void instanceMayGoBeforeItsCalls()
    {
        // The service is destroyed when the lambda returns, while the lookup is still under way.
        // The task must therefore own the settings and the name it needs from then on.
        QCoro::Task<std::optional<TmdbMovie>> task = [this] {
            const TmdbService shortLived(settings());
            return shortLived.searchMovie(QStringLiteral("Matrix (1999)"));
        }();
        const std::optional<TmdbMovie> movie = awaitResult(std::move(task));
        QVERIFY(movie);
        QCOMPARE(movie->title, QStringLiteral("Matrix"));
    }
};

// Runs the tests with a QCoreApplication and no GUI. The .moc include is needed because the
// Q_OBJECT class is declared in a .cpp.
QTEST_GUILESS_MAIN(TestTmdbService)
#include "tst_tmdb_service.moc"

/*
 * Runs the controllers of the film, series and adult pages against a local demo server that plays
 * the IPTV provider, TMDB and TPDB. The server starts once, and AppConfig points the services at
 * it before a page exists. A test gives a page its catalogue entry, calls start(), waits for
 * loading() to end and then reads the page's state and play arguments. Injected faults replace or
 * cut off chosen replies, both to cause failures and to fix the data a test needs. API keys and
 * faults outlive a single test, so they are set before and cleared after each one.
 */
#include "app/app_config.h"
#include "models/content_type.h"
#include "services/tmdb_service.h"
#include "services/tpdb_service.h"
#include "support/demo_counters.h"
#include "support/demo_provider.h"
#include "support/fault_injection.h"
#include "ui/details/adult_detail_controller.h"
#include "ui/details/movie_detail_controller.h"
#include "ui/details/series_detail_controller.h"
#include "utils/password_mask.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QtTest>

// The film, series and adult pages' state against the demo provider's catalogue, TMDB and TPDB:
// what each page shows, what it hands the player, and how it ends its loading state when a
// lookup finds nothing or fails.
class TestDetailPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void maskPassword_data();
    void maskPassword();
    void oneVariantHasNoChoice();
    void secondVariantPlaysWithTheList();
    void lookupRows_data();
    void lookupRows();
    void failedMovieLookupEndsLoading_data();
    void failedMovieLookupEndsLoading();
    void seriesFirstSeasonAndTmdbEpisodes();
    void revisitedSeasonIsNotFetchedAgain();
    void emptySeasonListShowsSeasonOne();
    void episodeWithoutTmdbDataShowsServerTexts();
    void episodePlayCarriesThePickerData();
    void failedSeriesLookupsEndLoading();
    void adultWithoutKeyShowsCatalogueData();
    void adultPerformers_data();
    void adultPerformers();

private:
    // The stream URL carries the same login as account(). Without a logo the entry's logoUrl is
    // left at its default instead of being set to an empty text.
    Channel movie(const QString &name, int streamId, const QString &logo = {}) const
    {
        Channel entry;
        entry.streamId = QString::number(streamId);
        entry.name = name;
        entry.streamUrl = m_demo->url(QStringLiteral("/movie/demo/demo123/%1.mp4").arg(streamId));
        entry.contentType = ContentType::movie;
        entry.groupTitle = QStringLiteral("Filmes");
        if (!logo.isEmpty())
            entry.logoUrl = logo;
        return entry;
    }
    Channel seriesEntry(const QString &name, int streamId = 500000) const
    {
        Channel entry;
        entry.streamId = QString::number(streamId);
        entry.name = name;
        entry.contentType = ContentType::series;
        return entry;
    }
    Playlist account() const
    {
        Playlist playlist;
        playlist.serverUrl = m_demo->baseUrl().toString();
        playlist.username = QStringLiteral("demo");
        playlist.password = QStringLiteral("demo123");
        return playlist;
    }
    // The entry and the account must be set before start(). Only loading() is waited for: the
    // episodes have their own state, episodesLoading(), which may still be true on return, so
    // tests that read TMDB's episode data wait for that as well.
    void startSeries(SeriesDetailController &page, const Channel &entry) const
    {
        page.setSeries(entry);
        page.setAccount(account());
        page.start();
        QTRY_VERIFY_WITH_TIMEOUT(!page.loading(), 20000);
    }
    int tmdbRequests() const;

    // Created in initTestCase() and kept for the whole run, so its request counters carry over
    // from test to test.
    std::unique_ptr<DemoProvider> m_demo;
};

namespace {

const QString tmdbKey = QStringLiteral("demo-tmdb-key");
const QString tpdbKey = QStringLiteral("tuvora-demo-tpdb-key");

// Builds the reply to get_series_info. Episodes are an object keyed by the season number as text,
// separate from the season list, so a test can leave the two out of step.
QJsonObject seriesInfoBody(const QJsonArray &seasons, const QJsonObject &episodes)
{
    return QJsonObject {
        {"seasons", seasons}, {"info", QJsonObject {{"name", "Série"}}}, {"episodes", episodes}};
}

// The id goes into the plot, image and stream address, so an expected text such as "Resumo 11"
// shows which episode it came from. The .invalid domain is reserved and never resolves.
QJsonObject serverEpisode(const QString &id, int number, const QString &title)
{
    return QJsonObject {{"id", id},
                        {"episode_num", number},
                        {"title", title},
                        {"direct_source", "http://example.invalid/" + id + ".mp4"},
                        {"info",
                         QJsonObject {{"movie_image", "http://example.invalid/" + id + ".png"},
                                      {"plot", "Resumo " + id},
                                      {"duration", "00:42:00"}}}};
}

} // namespace

void TestDetailPages::initTestCase()
{
    m_demo = std::make_unique<DemoProvider>(
        QStringList {QStringLiteral("--catalogue"), QStringLiteral("small")});
    QVERIFY(m_demo->started());
    // Starts from the defaults and replaces only the service addresses, so that lookups and images
    // go to the demo server and not to the internet.
    AppConfig config = AppConfig::defaults();
    config.tmdbApiBaseUrl = m_demo->url(QStringLiteral("/tmdb/3"));
    config.tmdbImageBaseUrl = m_demo->url(QStringLiteral("/tmdb-images"));
    config.tpdbBaseUrl = m_demo->url(QStringLiteral("/tpdb"));
    AppConfig::setCurrent(config);
}

// Runs before each test and each data row. It brings back the TPDB key that
// adultWithoutKeyShowsCatalogueData() removes.
void TestDetailPages::init()
{
    TmdbService::setApiKey(tmdbKey);
    TpdbService::setApiKey(tpdbKey);
}

// Runs after each test and data row, even a failed one, so an injected fault cannot reach the
// next.
void TestDetailPages::cleanup()
{
    QVERIFY(clearFaults(*m_demo));
}

// The count covers the server's whole life, so a single reading says little. Tests take one
// reading before a step and compare it with one after.
int TestDetailPages::tmdbRequests() const
{
    return demoCounter(*m_demo, QStringLiteral("/__admin/tmdb/requests"));
}

void TestDetailPages::maskPassword_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("masked");
    // The mask is always eight asterisks, whether the password has six characters or two, so it
    // does not give away the length.
    QTest::newRow("plain") << "http://h/movie/ana/s3cr3t/1.mp4"
                           << "s3cr3t"
                           << "http://h/movie/ana/********/1.mp4";
    QTest::newRow("every occurrence") << "http://h/x?p=ab&q=ab"
                                      << "ab"
                                      << "http://h/x?p=********&q=********";
    // The password is given decoded, while the URL may hold it escaped: %40 is @ and %2F is /. Hex
    // digits count in either case, and letters that need no escape may be escaped too, as
    // %61%62%63 for abc.
    QTest::newRow("percent-encoded") << "http://h/m/u/p%40ss%2Fw/1.ts"
                                     << "p@ss/w"
                                     << "http://h/m/u/********/1.ts";
    QTest::newRow("lower-case hex") << "http://h/m/u/p%40ss%2fw/1.ts"
                                    << "p@ss/w"
                                    << "http://h/m/u/********/1.ts";
    QTest::newRow("every character encoded") << "http://h/m/u/%61%62%63/1"
                                             << "abc"
                                             << "http://h/m/u/********/1";
    QTest::newRow("space as plus") << "http://h/get?password=a+b"
                                   << "a b"
                                   << "http://h/get?password=********";
    // One character can take several escapes: é is the two UTF-8 bytes C3 A9, so matching has to
    // work on bytes and not on characters.
    QTest::newRow("non-ASCII") << "http://h/m/u/s%C3%A9nha/1"
                               << "sénha"
                               << "http://h/m/u/********/1";
    QTest::newRow("absent") << "http://h/m/u/other/1"
                            << "secret"
                            << "http://h/m/u/other/1";
    // An empty password would match at every position, so the URL must come back unchanged.
    QTest::newRow("no password") << "http://h/m/u/x/1"
                                 << ""
                                 << "http://h/m/u/x/1";
    // The last escape lacks its second digit, so it does not stand for @ and nothing is masked.
    // The search must also not read past the end here.
    QTest::newRow("cut-off escape at the end") << "http://h/ab%4"
                                               << "ab@"
                                               << "http://h/ab%4";
}

void TestDetailPages::maskPassword()
{
    QFETCH(QString, url);
    QFETCH(QString, password);
    QFETCH(QString, masked);
    // The leading :: is required, because the test slot of the same name hides the global
    // function.
    QCOMPARE(::maskPassword(url, password), masked);
}

void TestDetailPages::oneVariantHasNoChoice()
{
    MovieDetailController page;
    page.setVariants(QList<Channel> {movie(QStringLiteral("Matrix (1999)"), 1)});
    // The page counts as loading even before start(), so it never looks finished without data.
    QVERIFY(page.loading());
    page.start();
    QTRY_VERIFY_WITH_TIMEOUT(!page.loading(), 20000);
    QVERIFY(!page.hasVariantChoice());
    // With a single copy the variant list for the player is empty, but the channel itself is still
    // handed over with index 0.
    const QVariantMap arguments = page.playArguments();
    QVERIFY(arguments.value("variants").toList().isEmpty());
    QCOMPARE(arguments.value("variantIndex").toInt(), 0);
    QCOMPARE(Channel::fromMap(arguments.value("channel").toMap()).streamId, QStringLiteral("1"));
}

void TestDetailPages::secondVariantPlaysWithTheList()
{
    MovieDetailController page;
    page.setVariants(QList<Channel> {movie(QStringLiteral("Matrix (1999) [DUB]"), 1),
                                     movie(QStringLiteral("Matrix (1999) [LEG] 4K"), 2)});
    page.start();
    QTRY_VERIFY_WITH_TIMEOUT(!page.loading(), 20000);
    // Read after loading has ended, so the page's own lookup is already counted and any later
    // increase would come from choosing a copy.
    const int requests = tmdbRequests();
    QVERIFY(page.hasVariantChoice());
    QCOMPARE(page.variantLabels().size(), 2);
    page.setSelectedIndex(1);
    const QVariantMap arguments = page.playArguments();
    QCOMPARE(arguments.value("variants").toList().size(), 2);
    QCOMPARE(arguments.value("variantIndex").toInt(), 1);
    QCOMPARE(Channel::fromMap(arguments.value("channel").toMap()).streamId, QStringLiteral("2"));
    QCOMPARE(tmdbRequests(), requests); // choosing a copy repeats no lookup
    const QVariantList blocks = page.streamBlocks();
    QVERIFY(!blocks.at(0).toMap().value("active").toBool());
    QVERIFY(blocks.at(1).toMap().value("active").toBool());
    QCOMPARE(blocks.at(1).toMap().value("group").toString(), QStringLiteral("Filmes"));
}

void TestDetailPages::lookupRows_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("query");
    QTest::addColumn<bool>("yearDiffers");
    // The query text shows the name without its year and the year apart. In the second row the
    // match is from 2021 while the entry says 2019: the film is still accepted, but the difference
    // is reported. Without a year nothing is looked up, though the query text is still built.
    QTest::newRow("same year") << "Matrix (1999)" << true << "\"Matrix\" (ano: 1999)" << false;
    QTest::newRow("2019 against 2021") << "Duna (2019)" << true << "\"Duna\" (ano: 2019)" << true;
    QTest::newRow("no year, no lookup") << "Matrix" << false << "\"Matrix\" (sem ano)" << false;
}

void TestDetailPages::lookupRows()
{
    QFETCH(QString, name);
    QFETCH(bool, found);
    QFETCH(QString, query);
    QFETCH(bool, yearDiffers);
    MovieDetailController page;
    page.setVariants(QList<Channel> {movie(name, 7)});
    page.start();
    QTRY_VERIFY_WITH_TIMEOUT(!page.loading(), 20000);
    QCOMPARE(page.found(), found);
    QCOMPARE(page.lookupQuery(), query);
    QCOMPARE(page.matchYearDiffers(), yearDiffers);
    // The match text is empty exactly when nothing was found.
    QCOMPARE(page.matchText().isEmpty(), !found);
    if (!found) {
        QCOMPARE(page.title(), name);
        QVERIFY(page.details().isEmpty());
    }
}

void TestDetailPages::failedMovieLookupEndsLoading_data()
{
    QTest::addColumn<QJsonObject>("fault");
    // Four ways to fail: text that does not parse, valid JSON with a number where a list belongs,
    // a connection closed before the first byte, and an HTTP error status. All must leave the page
    // in the same state.
    QTest::newRow("not JSON") << QJsonObject {{"body", "<html>"}};
    QTest::newRow("wrong member type") << QJsonObject {{"body", "{\"results\": 5}"}};
    QTest::newRow("dropped connection") << QJsonObject {{"dropAfterBytes", 0}};
    QTest::newRow("refused key") << QJsonObject {{"status", 401}};
}

void TestDetailPages::failedMovieLookupEndsLoading()
{
    QFETCH(QJsonObject, fault);
    // Only the search path is hit; the rows give the kind of fault and this adds where it applies.
    fault.insert("pathPrefix", "/tmdb/3/search");
    QVERIFY(injectFault(*m_demo, fault));
    MovieDetailController page;
    const QString logo = m_demo->url(QStringLiteral("/logos/1.png"));
    page.setVariants(QList<Channel> {movie(QStringLiteral("Matrix (1999)"), 1, logo)});
    page.start();
    QTRY_VERIFY_WITH_TIMEOUT(!page.loading(), 20000);
    QVERIFY(!page.found());
    QCOMPARE(page.title(), QStringLiteral("Matrix (1999)"));
    // The catalogue logo stands in for both pictures when TMDB gives none.
    QCOMPARE(page.posterUrl(), logo);
    QCOMPARE(page.backdropUrl(), logo);
}

void TestDetailPages::seriesFirstSeasonAndTmdbEpisodes()
{
    SeriesDetailController page;
    startSeries(page, seriesEntry(QStringLiteral("Breaking Bad (2008)")));
    QVERIFY(page.found());
    QCOMPARE(page.title(), QStringLiteral("Breaking Bad"));
    QVERIFY(!page.seasons().isEmpty());
    for (const QVariant &season : page.seasons())
        QVERIFY(season.toMap().value("number").toInt() > 0); // season 0 is never listed
    QCOMPARE(page.selectedSeason(), page.seasons().first().toMap().value("number").toInt());
    // The episodes finish apart from the page, and TMDB's texts are only sure to be there after
    // this.
    QTRY_VERIFY_WITH_TIMEOUT(!page.episodesLoading(), 20000);
    const QVariantList episodes = page.episodes();
    QVERIFY(!episodes.isEmpty());
    // The ending alone tells singular from plural, as "episódios" does not end with "episódio".
    QVERIFY(page.episodeCountText().endsWith(episodes.size() == 1 ? "episódio" : "episódios"));
    // TMDB's texts replace the server's ("Episódio N", "Resumo do episódio N.").
    const QVariantMap first = episodes.first().toMap();
    QVERIFY(first.value("title").toString().contains(" da temporada "));
    QVERIFY(first.value("synopsis").toString().startsWith("Resumo de demonstração"));
}

void TestDetailPages::revisitedSeasonIsNotFetchedAgain()
{
    const QJsonObject episodes {{"1", QJsonArray {serverEpisode("11", 1, "Um")}},
                                {"2", QJsonArray {serverEpisode("21", 1, "Dois")}}};
    const QJsonArray seasons {QJsonObject {{"season_number", 1}, {"name", "Temporada 1"}},
                              QJsonObject {{"season_number", 2}, {"name", "Temporada 2"}}};
    // The fault is used here to fix the reply, not to break it: two seasons with one episode each,
    // whatever the demo catalogue holds.
    QVERIFY(injectFault(
        *m_demo,
        {{"pathPrefix", "/player_api.php"},
         {"queryContains", "get_series_info"},
         {"body", QString::fromUtf8(QJsonDocument(seriesInfoBody(seasons, episodes)).toJson())}}));
    SeriesDetailController page;
    startSeries(page, seriesEntry(QStringLiteral("Breaking Bad (2008)")));
    QTRY_VERIFY_WITH_TIMEOUT(!page.episodesLoading(), 20000);
    const QString seasonOneTitle = page.episodes().first().toMap().value("title").toString();
    page.selectSeason(2);
    // The loading state must be set before selectSeason() returns, or the wait below could pass at
    // once with the old season.
    QVERIFY(page.episodesLoading());
    QTRY_VERIFY_WITH_TIMEOUT(!page.episodesLoading(), 20000);
    // Read once season 2 is done, so its request is already counted and going back to season 1
    // must add none.
    const int requests = tmdbRequests();
    page.selectSeason(1);
    QCOMPARE(page.selectedSeason(), 1);
    QVERIFY(!page.episodesLoading());
    QCOMPARE(page.episodes().first().toMap().value("title").toString(), seasonOneTitle);
    QCOMPARE(tmdbRequests(), requests);
    // The details of both seasons are kept under their numbers as text, which is what makes the
    // return to season 1 immediate.
    QCOMPARE(page.episodeDetails().keys(), QStringList({"1", "2"}));
}

void TestDetailPages::emptySeasonListShowsSeasonOne()
{
    // The season list is empty while the episodes have keys 0 and 1. The page falls back to season
    // 1 and its two episodes; the extra under season 0 is not shown.
    const QJsonObject episodes {
        {"0", QJsonArray {serverEpisode("01", 1, "Extra")}},
        {"1", QJsonArray {serverEpisode("11", 1, "Um"), serverEpisode("12", 2, "Dois")}}};
    QVERIFY(injectFault(*m_demo,
                        {{"pathPrefix", "/player_api.php"},
                         {"queryContains", "get_series_info"},
                         {"body", QString::fromUtf8(QJsonDocument(seriesInfoBody({}, episodes)).toJson())}}));
    SeriesDetailController page;
    startSeries(page, seriesEntry(QStringLiteral("Série Desconhecida (2015)")));
    QVERIFY(page.seasons().isEmpty());
    QCOMPARE(page.selectedSeason(), 1);
    QCOMPARE(page.episodes().size(), 2);
    QCOMPARE(page.episodeCountText(), QStringLiteral("2 episódios"));
    // Season 0 cannot be chosen even though it has an episode; the call leaves the selection as it
    // was.
    page.selectSeason(0);
    QCOMPARE(page.selectedSeason(), 1);
}

void TestDetailPages::episodeWithoutTmdbDataShowsServerTexts()
{
    const QJsonObject episodes {{"1", QJsonArray {serverEpisode("11", 1, "Um")}}};
    const QJsonArray seasons {QJsonObject {{"season_number", 1}, {"name", "Temporada 1"}}};
    QVERIFY(injectFault(
        *m_demo,
        {{"pathPrefix", "/player_api.php"},
         {"queryContains", "get_series_info"},
         {"body", QString::fromUtf8(QJsonDocument(seriesInfoBody(seasons, episodes)).toJson())}}));
    SeriesDetailController page;
    startSeries(page, seriesEntry(QStringLiteral("Avenida Brasil (2012)")));
    // Without a TMDB match there is nothing to fetch for the episodes, so their loading state is
    // already over when the page's is.
    QVERIFY(!page.found());
    QVERIFY(!page.episodesLoading());
    QCOMPARE(page.episodeCountText(), QStringLiteral("1 episódio"));
    const QVariantMap tile = page.episodes().first().toMap();
    QCOMPARE(tile.value("title").toString(), QStringLiteral("Um"));
    QCOMPARE(tile.value("synopsis").toString(), QStringLiteral("Resumo 11"));
    QCOMPARE(tile.value("image").toString(), QStringLiteral("http://example.invalid/11.png"));
    QCOMPARE(tile.value("duration").toString(), QStringLiteral("00:42:00"));
    // The server's episode has no rating, so the tile's rating stays empty.
    QCOMPARE(tile.value("rating").toString(), QString());
}

void TestDetailPages::episodePlayCarriesThePickerData()
{
    SeriesDetailController page;
    startSeries(page, seriesEntry(QStringLiteral("Breaking Bad (2008)")));
    QTRY_VERIFY_WITH_TIMEOUT(!page.episodesLoading(), 20000);
    // Valid indexes run from 0 to size - 1; one step outside either end gives an empty map instead
    // of some other episode.
    QVERIFY(page.playArguments(-1).isEmpty());
    QVERIFY(page.playArguments(int(page.episodes().size())).isEmpty());
    const QVariantMap arguments = page.playArguments(1);
    const Channel entry = Channel::fromMap(arguments.value("channel").toMap());
    QCOMPARE(entry.contentType, ContentType::series);
    // The episode's channel is made up for playback and has no playlist of its own, hence 0. Its
    // name is the title shown on the tile.
    QCOMPARE(entry.playlistId, 0);
    QCOMPARE(entry.name, page.episodes().at(1).toMap().value("title").toString());
    QCOMPARE(arguments.value("episodeIndex").toInt(), 1);
    QCOMPARE(arguments.value("seasonNumber").toInt(), page.selectedSeason());
    QVERIFY(arguments.value("variants").toList().isEmpty());
    QVERIFY(!arguments.value("seriesInfo").toMap().isEmpty());
    const QVariantMap season
        = arguments.value("episodeDetails").toMap().value(QString::number(page.selectedSeason())).toMap();
    // Must come before first(), which may not be called on an empty map.
    QVERIFY(!season.isEmpty());
    QVERIFY(season.first().toMap().contains("runtimeFormatted"));
}

void TestDetailPages::failedSeriesLookupsEndLoading()
{
    // Both sources fail at once: the search reply is cut-off JSON and the series request loses its
    // connection. The page must still end loading, with no seasons or episodes and the catalogue's
    // name as title, year included.
    QVERIFY(injectFault(*m_demo, {{"pathPrefix", "/tmdb/3/search"}, {"body", "{"}}));
    QVERIFY(injectFault(
        *m_demo,
        {{"pathPrefix", "/player_api.php"}, {"queryContains", "get_series_info"}, {"dropAfterBytes", 0}}));
    SeriesDetailController page;
    startSeries(page, seriesEntry(QStringLiteral("Breaking Bad (2008)")));
    QVERIFY(!page.found());
    QVERIFY(page.seasons().isEmpty());
    QVERIFY(page.episodes().isEmpty());
    QCOMPARE(page.episodeCountText(), QString());
    QVERIFY(!page.episodesLoading());
    QCOMPARE(page.title(), QStringLiteral("Breaking Bad (2008)"));

    // The search succeeds, the season request fails: the episodes' loading state ends too.
    QVERIFY(clearFaults(*m_demo));
    // The earlier faults have to be gone first, because a failed search would never lead to a
    // season request. The server's episodes must remain on screen although TMDB's texts for them
    // cannot be read.
    QVERIFY(
        injectFault(*m_demo, {{"pathPrefix", "/tmdb/3/tv/"}, {"queryContains", "api_key"}, {"body", "[1"}}));
    SeriesDetailController second;
    startSeries(second, seriesEntry(QStringLiteral("Breaking Bad (2008)")));
    QTRY_VERIFY_WITH_TIMEOUT(!second.episodesLoading(), 20000);
    QVERIFY(!second.episodes().isEmpty());
}

void TestDetailPages::adultWithoutKeyShowsCatalogueData()
{
    // The key belongs to the service and not to the page, so it has to be changed before start().
    TpdbService::setApiKey(QString());
    AdultDetailController page;
    const QString logo = m_demo->url(QStringLiteral("/logos/2.png"));
    page.setVariants(QList<Channel> {movie(QStringLiteral("[XXX] Brazzers - Cena Demo 1080p"), 3, logo)});
    page.start();
    QTRY_VERIFY_WITH_TIMEOUT(!page.loading(), 20000);
    QVERIFY(!page.found());
    QCOMPARE(page.matchText(), QString());
    QCOMPARE(page.title(), QStringLiteral("[XXX] Brazzers - Cena Demo 1080p"));
    QCOMPARE(page.posterUrl(), logo);
    QCOMPARE(page.backgroundUrl(), logo);
    QCOMPARE(page.performersLine(), QString());
    QVERIFY(page.performerChips().isEmpty());
    // The query text is built from the name even when no lookup succeeds.
    QVERIFY(page.lookupQuery().startsWith('"'));
}

void TestDetailPages::adultPerformers_data()
{
    QTest::addColumn<int>("performers");
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("chips");
    // The line names at most five performers and ends in "..." when there are more, so 7 and 12
    // give the same text. The chips have their own limit of ten: 7 gives 7 chips, 12 gives 10.
    QTest::newRow("2") << 2 << "Performers: P1, P2" << 2;
    QTest::newRow("7") << 7 << "Performers: P1, P2, P3, P4, P5..." << 7;
    QTest::newRow("12") << 12 << "Performers: P1, P2, P3, P4, P5..." << 10;
}

void TestDetailPages::adultPerformers()
{
    QFETCH(int, performers);
    QFETCH(QString, line);
    QFETCH(int, chips);
    QJsonArray names;
    for (int i = 1; i <= performers; ++i)
        names.append(QJsonObject {{"name", QStringLiteral("P%1").arg(i)}});
    // One scene with a poster but no background picture, so the last check sees the fallback.
    const QJsonObject scene {{"title", "Cena"},
                             {"date", "2020-01-02"},
                             {"site", QJsonObject {{"name", "Estúdio"}}},
                             {"posters", QJsonObject {{"large", "http://example.invalid/p.png"}}},
                             {"performers", names}};
    const QJsonObject body {{"data", QJsonArray {scene}}};
    QVERIFY(injectFault(
        *m_demo,
        {{"pathPrefix", "/tpdb/scenes"}, {"body", QString::fromUtf8(QJsonDocument(body).toJson())}}));
    AdultDetailController page;
    page.setVariants(QList<Channel> {movie(QStringLiteral("[XXX] Cena 1080p"), 3)});
    page.start();
    QTRY_VERIFY_WITH_TIMEOUT(!page.loading(), 20000);
    QVERIFY(page.found());
    QCOMPARE(page.performersLine(), line);
    QCOMPARE(page.performerChips().size(), chips);
    // The match text joins the scene's title and its site's name, and the year is taken from the
    // date 2020-01-02.
    QCOMPARE(page.matchText(), QStringLiteral("Cena (Estúdio)"));
    QCOMPARE(page.year(), QStringLiteral("2020"));
    // Without a background the poster serves for both.
    QCOMPARE(page.backgroundUrl(), QStringLiteral("http://example.invalid/p.png"));
}

QTEST_MAIN(TestDetailPages)
#include "tst_detail_pages.moc"

/*
 * Checks the football views in two layers: plain rules (grouping, texts, channel matching) run on
 * fixtures and channels built in memory, and the view states run against the demo panel and a
 * stored catalogue. initTestCase sets up the demo panel, the database and the playlist provider
 * once, and init puts the panel back to the full demo day before each test. The rule tests are
 * data-driven, a _data function supplying the rows and its partner comparing the result with the
 * expected column. The state tests press keys through handleKey and read back the focus, the
 * signals and the player. They share the football and playlist providers held by AppState, so what
 * a test loads there stays until something else replaces it.
 */
#include "media/vlc_engine.h"
#include "media/vlc_player.h"
#include "providers/football_provider.h"
#include "providers/playlist_provider.h"
#include "services/database_service.h"
#include "support/live_catalogue.h"
#include "support/panel_fixture.h"
#include "ui/app_state.h"
#include "ui/football/channel_matching.h"
#include "ui/football/fixture_grouping.h"
#include "ui/football/fixture_text.h"
#include "ui/football/football_carousel_state.h"
#include "ui/football/football_tab_state.h"
#include "ui/football/match_screen_state.h"
#include "utils/intervals.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QtTest>

using namespace PanelFixture;

namespace {

// A fixture of league `league` ("id|name") with the given status, kicking off at hh:mm local time.
FootballFixture makeFixture(int id, const QString &league, const QString &status, const QString &kickOff,
                            const QJsonObject &extra = {})
{
    // "71|Série A" is cut at the bar into id 71 and name "Série A". The date is fixed and written
    // without an offset, so it is read as local time and the kick-off texts do not depend on the
    // machine's time zone.
    QJsonObject json {
        {"fixtureId", id},
        {"date", QDateTime(QDate(2026, 3, 14), QTime::fromString(kickOff, "HH:mm")).toString(Qt::ISODate)},
        {"statusShort", status},
        {"homeTeam", QJsonObject {{"id", 1}, {"name", "Casa"}}},
        {"awayTeam", QJsonObject {{"id", 2}, {"name", "Fora"}}},
        {"league", QJsonObject {{"id", league.section('|', 0, 0).toInt()}, {"name", league.section('|', 1)}}},
    };
    // Inserted last, so a key in `extra` replaces the default of the same name.
    for (auto it = extra.begin(); it != extra.end(); ++it)
        json.insert(it.key(), it.value());
    // Built through the panel's JSON reader rather than field by field, so the tests see fixtures
    // as the provider would produce them.
    return FootballFixture::fromAdminPanelJson(json);
}

// Channels with nothing but a name, which is enough for the matching rules; the other fields keep
// their defaults.
QList<Channel> channelsNamed(const QStringList &names)
{
    QList<Channel> channels;
    for (const QString &name : names) {
        Channel channel;
        channel.name = name;
        channels.append(channel);
    }
    return channels;
}

// Keeps the order, so comparing two name lists also checks the order of the channels.
QStringList namesOf(const QList<Channel> &channels)
{
    QStringList names;
    for (const Channel &channel : channels)
        names.append(channel.name);
    return names;
}

// The browser stand-in: records what the screen asks the system to open.
class UrlRecorder : public QObject
{
    Q_OBJECT

public:
    // Addresses in the order they were opened; the size tells whether anything was opened at all.
    QList<QUrl> opened;

public slots:
    // Called by its name through QDesktopServices::setUrlHandler, so it must stay a slot named
    // "open" that takes one QUrl.
    void open(const QUrl &url) { opened.append(url); }
};

} // namespace

// The football views' rules (grouping, texts, channel matching) and their states, the states
// against the demo panel and a small stored catalogue.
class TestFootball : public QObject
{
    Q_OBJECT

    std::unique_ptr<DemoProvider> m_provider;
    QTemporaryDir m_folder;
    // Owned by this test object as its Qt parent; AppState is given the same pointer.
    PlaylistProvider *m_playlists = nullptr;

private slots:
    void initTestCase();
    void init();
    void grouping_data();
    void grouping();
    void priorityLeagues();
    void texts_data();
    void texts();
    void matching_data();
    void matching();
    void tabLoadsAndMovesLikeAGuide();
    void tabClampsTheFocusedRowAfterARefresh();
    void carouselShowsPriorityMatches();
    void matchScreenFindsChannelsAndSwitchesPlayers();
    void matchScreenWithOneChannel();
    void matchScreenKeys();
    void muteRestoresVolume_data();
    void muteRestoresVolume();
    void externalLinksOpenOnlyWebAddresses_data();
    void externalLinksOpenOnlyWebAddresses();
};

void TestFootball::initTestCase()
{
    // Redirects the standard paths to test locations, and comes first so that nothing set up below
    // touches the user's own data.
    QStandardPaths::setTestModeEnabled(true);
    DatabaseService::setDatabaseFolder(m_folder.path());
    Intervals::setScale(1.0);
    m_provider = std::make_unique<DemoProvider>(providerArguments());
    QVERIFY(m_provider->started());
    m_playlists = new PlaylistProvider(this);
    AppState::setPlaylistProvider(m_playlists);
    // The catalogue must be in the database before the session is restored, because the restore is
    // what hands it to m_playlists. If a check here fails, Qt Test runs none of the tests.
    LiveCatalogue::store(QStringLiteral("http://127.0.0.1:9/live/demo/demo123/1.ts"));
    QVERIFY(awaitResult(m_playlists->tryRestoreSession()));
}

// Qt Test calls this before every test function and again before every data row.
void TestFootball::init()
{
    useProvider(*m_provider, m_folder.path());
    // Two tests switch the panel to "fixtures/ok" and "fixtures/none"; without this line the tests
    // after them would start on those days.
    admin(*m_provider, "fixtures/day");
}

// Fixtures as "id:league id|league name:status:kick-off", in the provider's order.
void TestFootball::grouping_data()
{
    QTest::addColumn<QStringList>("fixtures");
    QTest::addColumn<QStringList>("rows"); // "league: fixture ids"

    // Leagues are joined by id 71, not by name; the row takes the spelling of the first fixture
    // met.
    QTest::newRow("one league id, two spellings: one row, the first name")
        << QStringList {"1:71|Série A:NS:16:00", "2:71|Serie A:NS:18:00"} << QStringList {"Série A: 1 2"};
    // Alfa would win by name and by kick-off, but Zebra has a match in its second half.
    QTest::newRow("a league with a live match first, whatever its name")
        << QStringList {"1:9|Zebra:2H:18:00", "2:5|Alfa:NS:12:00"} << QStringList {"Zebra: 1", "Alfa: 2"};
    // Upper case sorts before lower case and accented letters come last: Z is 90, a is 97, Á is
    // 193. A locale-aware sort would give another order.
    QTest::newRow("names by character code")
        << QStringList {"1:1|alfa:NS:10:00", "2:2|Zeta:NS:11:00", "3:3|Água:NS:12:00"}
        << QStringList {"Zeta: 2", "alfa: 1", "Água: 3"};
    // HT counts as live and PEN as finished. Fixture 3 therefore leads, 4 and 5 follow as
    // upcoming, and 1 and 2 close the row although 1 kicked off first.
    QTest::newRow("in a row: live, then upcoming, then finished")
        << QStringList {"3:7|Liga:HT:15:00", "1:7|Liga:FT:13:00", "4:7|Liga:NS:16:00", "2:7|Liga:PEN:20:00",
                        "5:7|Liga:NS:20:00"}
        << QStringList {"Liga: 3 4 5 1 2"};
    QTest::newRow("no fixtures") << QStringList {} << QStringList {};
}

void TestFootball::grouping()
{
    QFETCH(QStringList, fixtures);
    QList<FootballFixture> day;
    for (const QString &text : fixtures) {
        const QStringList parts = text.split(':');
        // The kick-off holds a colon too, so "1:71|Série A:NS:16:00" splits into five parts and
        // the last two are joined again. A league name with a colon would shift the parts.
        day.append(makeFixture(parts[0].toInt(), parts[1], parts[2], parts[3] + ':' + parts[4]));
    }
    QStringList rows;
    for (const FixtureGrouping::LeagueGroup &group : FixtureGrouping::groupFixtures(day)) {
        QStringList ids;
        for (const FootballFixture &fixture : group.fixtures)
            ids.append(QString::number(fixture.fixtureId));
        rows.append(group.league.name + ": " + ids.join(' '));
    }
    QTEST(rows, "rows");
}

// Only the league decides. Fixture 2 is live but its league 253 is left out, while fixture 3 has
// not started and stays because of league 39. The order of the day is kept.
void TestFootball::priorityLeagues()
{
    const QList<FootballFixture> day {
        makeFixture(1, "71|Série A", "2H", "18:00"), makeFixture(2, "253|MLS", "2H", "18:00"),
        makeFixture(3, "39|Premier", "NS", "19:00"), makeFixture(4, "999|Várzea", "NS", "20:00")};
    QList<qint64> shown;
    for (const FootballFixture &fixture : FixtureGrouping::priorityFixtures(day))
        shown.append(fixture.fixtureId);
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    QCOMPARE(shown, (QList<qint64> {1, 3}));
}

void TestFootball::texts_data()
{
    QTest::addColumn<QString>("status");
    QTest::addColumn<QJsonObject>("extra");
    QTest::addColumn<QString>("centre");
    QTest::addColumn<QString>("headerScore");
    QTest::addColumn<QString>("statusLine");

    // Before the start the card's centre shows the kick-off time, and the status line stays empty.
    QTest::newRow("upcoming at 21:05") << "NS" << QJsonObject {} << "21:05"
                                       << "vs"
                                       << "";
    // With no goals in the JSON the card falls back to zeros while the header keeps "vs"; with no
    // minute the status line falls back to the live label.
    QTest::newRow("live without a score yet") << "1H" << QJsonObject {} << "0  -  0"
                                              << "vs"
                                              << "AO VIVO";
    // The two scores are spelled differently: the card has a hyphen between double blanks, the
    // header an en dash between single ones.
    QTest::newRow("live at 67 minutes")
        << "2H" << QJsonObject {{"elapsed", 67}, {"homeScore", 2}, {"awayScore", 1}} << "2  -  1"
        << "2 \u2013 1"
        << "67'";
    // A home score of 0 is a real score here, so the header shows it instead of "vs".
    QTest::newRow("finished") << "FT" << QJsonObject {{"homeScore", 0}, {"awayScore", 3}} << "0  -  3"
                              << "0 \u2013 3"
                              << "Encerrado";
}

void TestFootball::texts()
{
    QFETCH(QString, status);
    QFETCH(QJsonObject, extra);
    // Each row gets the 21:05 kick-off, but only the upcoming one is expected to show it.
    const FootballFixture fixture = makeFixture(1, "71|Série A", status, "21:05", extra);
    QTEST(FixtureText::cardCentre(fixture), "centre");
    QTEST(FixtureText::headerScore(fixture), "headerScore");
    QTEST(FixtureText::statusLine(fixture), "statusLine");
}

void TestFootball::matching_data()
{
    QTest::addColumn<QStringList>("channels");
    QTest::addColumn<QStringList>("broadcasters");
    QTest::addColumn<QStringList>("found");

    const QStringList catalogue {"ESPN PLUS HD", "SPORTV",   "Premiere Clubes",
                                 "CazéTV",       "Globo SP", "ESPN Brasil"};
    // "ESPN+" is read as "ESPN PLUS", and a match holds when either name contains the other. "ESPN
    // PLUS HD" contains it and "ESPN" is contained in it; "ESPN 2" is neither.
    QTest::newRow("ESPN+ finds ESPN PLUS HD (and ESPN inside ESPN PLUS)")
        << QStringList {"ESPN PLUS HD", "ESPN", "ESPN 2"} << QStringList {"ESPN+"}
        << QStringList {"ESPN PLUS HD", "ESPN"};
    // The broadcaster contains the channel's name here, with upper and lower case treated alike.
    QTest::newRow("SporTV 2 finds SPORTV") << catalogue << QStringList {"SporTV 2"} << QStringList {"SPORTV"};
    // The catalogue does have a channel "CazéTV", which "YouTube CazéTV" contains; it stays out
    // only because the YouTube name is dropped before comparing.
    QTest::newRow("YouTube names dropped, Premiere found")
        << catalogue << QStringList {"YouTube CazéTV", "Premiere"} << QStringList {"Premiere Clubes"};
    // Leading blanks and lower case do not hide a YouTube name.
    QTest::newRow("only YouTube names: nothing")
        << catalogue << QStringList {"  youtube CazéTV"} << QStringList {};
    QTest::newRow("no broadcasters") << catalogue << QStringList {} << QStringList {};
    // The result follows the channel list, not the broadcasters. Both channels fit all three names
    // but are listed once.
    QTest::newRow("catalogue order, each channel once")
        << QStringList {"SporTV 2 HD", "ESPN", "SporTV"} << QStringList {"SPORTV", "SporTV 2", "sportv"}
        << QStringList {"SporTV 2 HD", "SporTV"};
    QTest::newRow("runs of white space are one blank")
        << QStringList {"BAND SPORTS HD", "Band"} << QStringList {"Band \t  Sports"}
        << QStringList {"BAND SPORTS HD", "Band"};
    // An empty text is contained in every other, so without this rule one blank broadcaster would
    // match the whole catalogue.
    QTest::newRow("nameless channels and blank broadcasters match nothing")
        << QStringList {"", "   ", "Globo"} << QStringList {" ", "Globo SP"} << QStringList {"Globo"};
    // "espn  + " becomes "ESPN PLUS" with a single blank, which "ESPNPLUS" does not contain.
    QTest::newRow("a plus sign between blanks reads one PLUS")
        << QStringList {"ESPN PLUS HD", "ESPNPLUS"} << QStringList {"espn  + "}
        << QStringList {"ESPN PLUS HD"};
    QTest::newRow("no channel carries it") << catalogue << QStringList {"Apple TV"} << QStringList {};
}

void TestFootball::matching()
{
    QFETCH(QStringList, channels);
    QFETCH(QStringList, broadcasters);
    QTEST(namesOf(findMatchingChannels(channelsNamed(channels), broadcasters)), "found");

    // A matcher kept for many matches answers the same the second time.
    const QList<Channel> list = channelsNamed(channels);
    const ChannelMatching::Matcher matcher(list);
    matcher.matchingIndexes(broadcasters);
    QList<Channel> again;
    // The indexes are positions in `list`, so they are only meaningful for the very list the
    // matcher was built on.
    for (const qsizetype index : matcher.matchingIndexes(broadcasters))
        again.append(list[index]);
    QTEST(namesOf(again), "found");
}

// The demo day: leagues with live matches first, then by name.
void TestFootball::tabLoadsAndMovesLikeAGuide()
{
    FootballTabTvState tab;
    // The spies are attached before start so that no early signal is missed.
    QSignalSpy rowScroll(&tab, &FootballTabTvState::rowScrollRequested);
    QSignalSpy cardScroll(&tab, &FootballTabTvState::cardScrollRequested);
    QSignalSpy opened(&tab, &FootballTabTvState::matchRequested);
    QVERIFY(!tab.handleKey(Qt::Key_Down, false)); // nothing loaded yet: no rows, no keys

    tab.start();
    // The rows are read straight after this wait, so the test relies on the day being loaded by
    // the time isRefreshing turns true.
    QTRY_VERIFY(AppState::footballProvider().isRefreshing());
    QStringList leagues;
    for (int row = 0; row < tab.rows()->count(); ++row)
        leagues.append(tab.rows()->index(row).data(LeagueRowModel::LeagueNameRole).toString());
    // Four leagues with live matches in name order, then the names start over at the fifth for
    // those without.
    QCOMPARE(leagues,
             (QStringList {"Brasileirão Série A", "Copa Libertadores", "Major League Soccer",
                           "Premier League", "Brasileirão Série B", "La Liga", "Paulista A2"}));

    // handleKey returns true when the tab used the key, even if nothing moved, and false when the
    // caller may act on it. The second argument marks an auto-repeat.
    QVERIFY(tab.handleKey(Qt::Key_Up, false)); // first row: used, nothing moves
    QVERIFY(!tab.handleKey(Qt::Key_Left, false)); // first card: left to the main screen
    QVERIFY(tab.handleKey(Qt::Key_Right, true));
    QCOMPARE(tab.focusedMatch(), 1);
    // takeFirst removes the signal it reads, so a later check sees only newer ones. The arguments
    // are the row and its scroll offset.
    QCOMPARE(cardScroll.takeFirst(), (QVariantList {0, qreal(272)}));
    // Moving to another league puts the focus back on its first card, from card 1 to card 0.
    QVERIFY(tab.handleKey(Qt::Key_Down, false));
    QCOMPARE(tab.focusedLeague(), 1);
    QCOMPARE(tab.focusedMatch(), 0);
    QCOMPARE(rowScroll.takeFirst(), (QVariantList {qreal(220)}));
    // Ten presses from row 1 run past the end of seven rows; each is still used and the focus
    // stops at index 6.
    for (int i = 0; i < 10; ++i)
        QVERIFY(tab.handleKey(Qt::Key_Down, true));
    QCOMPARE(tab.focusedLeague(), 6); // the last row keeps the focus

    QVERIFY(tab.handleKey(Qt::Key_Return, true)); // an auto-repeat opens nothing
    QCOMPARE(opened.count(), 0);
    QVERIFY(tab.handleKey(Qt::Key_Return, false));
    QCOMPARE(opened.count(), 1);
    QCOMPARE(opened.first().first().value<FootballFixture>().fixtureId, 2011);
    QVERIFY(!tab.handleKey(Qt::Key_A, false));
}

void TestFootball::tabClampsTheFocusedRowAfterARefresh()
{
    FootballTabTvState tab;
    tab.start();
    // Waits for the end of the load as well as for the rows, so that the load below does not start
    // on top of this one.
    QTRY_VERIFY(tab.rows()->count() == 7 && !AppState::footballProvider().isLoading());
    for (int i = 0; i < 5; ++i)
        tab.handleKey(Qt::Key_Down, false);
    QCOMPARE(tab.focusedLeague(), 5);

    admin(*m_provider, "fixtures/ok"); // two leagues
    awaitResult(AppState::footballProvider().loadTodayFixtures());
    // No further wait: the tab has followed the provider by the time the load is awaited. Row 5 no
    // longer exists, so the focus falls to the last row, index 1.
    QCOMPARE(tab.rows()->count(), 2);
    QCOMPARE(tab.focusedLeague(), 1);
}

// Three live matches in the priority leagues, a fourth in the MLS.
void TestFootball::carouselShowsPriorityMatches()
{
    // Loaded before the carousel is built, because its counts are checked at once.
    awaitResult(AppState::footballProvider().loadTodayFixtures());
    FootballCarouselState carousel;
    QCOMPARE(carousel.liveCount(), 3);
    QCOMPARE(carousel.fixtures()->count(), 10);
    // Left on the first card is not handled. Unlike the tab, the carousel does not move on an
    // auto-repeat either.
    QCOMPARE(carousel.handleKey(Qt::Key_Left, false), FootballCarouselState::NotHandled);
    QCOMPARE(carousel.handleKey(Qt::Key_Right, true), FootballCarouselState::NotHandled);
    // Twelve presses over ten cards: each is handled, and the focus stops at index 9.
    for (int i = 0; i < 12; ++i)
        QCOMPARE(carousel.handleKey(Qt::Key_Right, false), FootballCarouselState::Handled);
    QCOMPARE(carousel.focusedIndex(), 9);
    // Up and Down do not move the focus here; the result tells the caller which way to leave.
    QCOMPARE(carousel.handleKey(Qt::Key_Up, false), FootballCarouselState::MoveUp);
    QCOMPARE(carousel.handleKey(Qt::Key_Down, false), FootballCarouselState::MoveDown);
    QCOMPARE(carousel.scrollTarget(3), qreal(632));

    admin(*m_provider, "fixtures/none");
    awaitResult(AppState::footballProvider().loadTodayFixtures());
    QCOMPARE(carousel.fixtures()->count(), 0);
    QCOMPARE(carousel.liveCount(), 0);
}

void TestFootball::matchScreenFindsChannelsAndSwitchesPlayers()
{
    // Held by pointer so that the test can destroy the screen midway and check what it leaves
    // behind.
    auto screen = std::make_unique<MatchScreenState>();
    screen->setFixture(QVariant::fromValue(makeFixture(
        1, "71|Série A", "2H", "18:00",
        {{"broadcasters", QJsonArray {"SporTV 2", "YouTube CazéTV", "Premiere", "Combate"}},
         {"externalBroadcasters",
          QJsonArray {
              QJsonObject {{"name", "CazéTV"}, {"url", "https://example.org/a"}},
              QJsonObject {{"name", "Liga"}, {"url", "https://example.org/b"}, {"fallbackOnly", true}}}}})));
    // Until start has run the screen counts as still matching, and it shows no external links
    // because it cannot know yet whether the fallback is needed.
    QVERIFY(screen->matching());
    QVERIFY(screen->externals().isEmpty());
    screen->start();
    QTRY_VERIFY(!screen->matching());
    QCOMPARE(namesOf(*screen->channels()->list()), (QStringList {"SporTV", "Premiere", "Combate"}));
    QCOMPARE(screen->externals().size(), 1); // the fallback link only when no channel matched
    // The first channel plays without a key press, and its name is reported to the playlist
    // provider.
    QVERIFY(screen->playback()->player());
    const int firstId = screen->playback()->player()->id();
    QCOMPARE(screen->playback()->player()->options(), VlcEngine::shortOptions());
    QCOMPARE(m_playlists->nowWatchingName(), "SporTV");

    QVERIFY(screen->handleKey(Qt::Key_Right, false));
    QCOMPARE(screen->activeIndex(), 1);
    QVERIFY(!screen->playback()->player()); // the old one is gone before the new one opens
    QVERIFY(!VlcEngine::player(firstId));
    QTRY_VERIFY(screen->playback()->player());
    // Player ids go up by one, so firstId + 1 shows that the switch created exactly one player.
    QCOMPARE(screen->playback()->player()->id(), firstId + 1);
    screen->switchChannel(2);
    QTRY_VERIFY(screen->playback()->player());
    // The key is used but opens nothing, which the id check below confirms: two switches, firstId
    // + 2.
    QVERIFY(screen->handleKey(Qt::Key_Right, false)); // the last channel stays
    QCOMPARE(screen->activeIndex(), 2);
    const int lastId = screen->playback()->player()->id();
    QCOMPARE(lastId, firstId + 2);

    // Destroying the screen must release its player and clear the name being watched.
    screen.reset();
    QVERIFY(!VlcEngine::player(lastId));
    QCOMPARE(m_playlists->nowWatchingName(), QString());
}

void TestFootball::matchScreenWithOneChannel()
{
    MatchScreenState screen;
    screen.setFixture(QVariant::fromValue(
        makeFixture(1, "71|Série A", "1H", "18:00",
                    {{"broadcasters", QJsonArray {"Premiere"}},
                     {"externalBroadcasters",
                      QJsonArray {QJsonObject {
                          {"name", "Liga"}, {"url", "https://example.org/b"}, {"fallbackOnly", true}}}}})));
    screen.start();
    QTRY_VERIFY(screen.playback()->player());
    QCOMPARE(screen.channels()->count(), 1);
    QVERIFY(screen.externals().isEmpty());
    // With a single channel the arrows are not used at all, whereas the last of several channels
    // still takes Right.
    QVERIFY(!screen.handleKey(Qt::Key_Left, false));
    QVERIFY(!screen.handleKey(Qt::Key_Right, false));

    MatchScreenState none;
    none.setFixture(QVariant::fromValue(
        makeFixture(2, "71|Série A", "1H", "18:00",
                    {{"broadcasters", QJsonArray {"YouTube CazéTV"}},
                     {"externalBroadcasters",
                      QJsonArray {QJsonObject {
                          {"name", "Liga"}, {"url", "https://example.org/b"}, {"fallbackOnly", true}}}}})));
    none.start();
    QTRY_VERIFY(!none.matching());
    // The YouTube name is dropped, no channel matches, and so the fallback link appears.
    QCOMPARE(none.externals().size(), 1);
    QVERIFY(!none.playback()->player());
    QVERIFY(!none.handleKey(Qt::Key_Return, false)); // no player: no bar
    QVERIFY(none.handleKey(Qt::Key_Down, false));
}

void TestFootball::matchScreenKeys()
{
    MatchScreenState screen;
    QSignalSpy leave(&screen, &MatchScreenState::leaveRequested);
    screen.setFixture(QVariant::fromValue(
        makeFixture(1, "71|Série A", "1H", "18:00", {{"broadcasters", QJsonArray {"Premiere", "SporTV"}}})));
    screen.start();
    QTRY_VERIFY(screen.playback()->player());

    QVERIFY(!screen.handleKey(Qt::Key_Up, true)); // auto-repeat does not open the bar
    QVERIFY(screen.handleKey(Qt::Key_Up, false));
    QVERIFY(screen.controlsOpen());
    // The bar opens on control 0 and has four, so five presses stop at index 3.
    for (int i = 0; i < 5; ++i)
        QVERIFY(screen.handleKey(Qt::Key_Right, false));
    QCOMPARE(screen.selectedControl(), 3);
    QVERIFY(screen.handleKey(Qt::Key_Down, false));
    QCOMPARE(screen.activeIndex(), 0); // the bar keeps the arrows
    // Escape closes one layer at a time: the bar here, full screen further down, and only then a
    // request to leave.
    QVERIFY(screen.handleKey(Qt::Key_Escape, false));
    QVERIFY(!screen.controlsOpen());
    QCOMPARE(leave.count(), 0);

    // Opens the bar again, back on its first control, so two presses of Right reach index 2, full
    // screen.
    QVERIFY(screen.handleKey(Qt::Key_Return, false));
    screen.handleKey(Qt::Key_Right, false);
    screen.handleKey(Qt::Key_Right, false);
    QVERIFY(screen.handleKey(Qt::Key_Return, false)); // full screen, bar closed
    QVERIFY(screen.fullscreen());
    QVERIFY(!screen.controlsOpen());
    QVERIFY(screen.handleKey(Qt::Key_Escape, false));
    QVERIFY(!screen.fullscreen());
    QCOMPARE(leave.count(), 0);
    QVERIFY(screen.handleKey(Qt::Key_Escape, false));
    QCOMPARE(leave.count(), 1);

    screen.handleKey(Qt::Key_Return, false);
    for (int i = 0; i < 3; ++i)
        screen.handleKey(Qt::Key_Right, false);
    screen.handleKey(Qt::Key_Return, false); // "Voltar"
    // The second request counts on top of Escape's. The screen only asks to leave and keeps
    // working after the first one.
    QCOMPARE(leave.count(), 2);
}

void TestFootball::muteRestoresVolume_data()
{
    QTest::addColumn<QList<qreal>>("steps"); // a volume set on the slider, or -1 for the bar's mute toggle
    QTest::addColumn<qreal>("volume");

    QTest::newRow("mute and unmute give the slider's volume back")
        << QList<qreal> {0.4, -1, -1} << qreal(0.4);
    QTest::newRow("slider to 0, unmute: 0.7 without an earlier mute") << QList<qreal> {0, -1} << qreal(0.7);
    // The first -1 saves 0.5 and the second restores it. Dragging to 0.3 and then 0 saves nothing,
    // so the last toggle, finding 0, gives back 0.5 and not 0.3.
    QTest::newRow("slider to 0, unmute: the volume saved at the last mute")
        << QList<qreal> {0.5, -1, -1, 0.3, 0, -1} << qreal(0.5);
}

void TestFootball::muteRestoresVolume()
{
    QFETCH(QList<qreal>, steps);
    MatchScreenState screen;
    for (qreal step : steps) {
        // Only negative steps toggle; 0 is a slider position. The screen is never started, so the
        // volume is kept without a player.
        if (step < 0)
            screen.activateControl(MatchScreenState::Volume);
        else
            screen.playback()->setVolume(step);
    }
    QTEST(screen.playback()->volume(), "volume");
}

void TestFootball::externalLinksOpenOnlyWebAddresses_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("opened");

    QTest::newRow("https") << "https://www.example.org/ao-vivo?id=1" << true;
    // The scheme is compared without regard to case.
    QTest::newRow("http") << "HTTP://example.org/jogo" << true;
    QTest::newRow("a local file") << "file:///etc/passwd" << false;
    QTest::newRow("a script") << "javascript:alert(1)" << false;
    // The scheme alone is not enough: this address has a path but an empty host.
    QTest::newRow("no host") << "http:///jogo" << false;
    QTest::newRow("another program's scheme") << "ms-settings:privacy" << false;
    QTest::newRow("no scheme") << "example.org/jogo" << false;
}

void TestFootball::externalLinksOpenOnlyWebAddresses()
{
    QFETCH(QString, url);
    QFETCH(bool, opened);
    UrlRecorder browser;
    // Stands in for the system browser, so an accepted link is recorded and opens no window.
    QDesktopServices::setUrlHandler("http", &browser, "open");
    QDesktopServices::setUrlHandler("https", &browser, "open");
    QCOMPARE(MatchScreenState::openExternal(url), opened);
    // The return value and the recorded calls must agree: true with one opened address, false with
    // none.
    QCOMPARE(browser.opened.size(), opened ? 1 : 0);
    // The handlers hold for the whole process, so they are taken off before `browser` goes out of
    // scope.
    QDesktopServices::unsetUrlHandler("http");
    QDesktopServices::unsetUrlHandler("https");
}

// The .moc include that follows is needed because the Q_OBJECT classes are defined in a .cpp file.
QTEST_MAIN(TestFootball)
#include "tst_football.moc"

// What a server can do wrong during a sign-in and a sync, one table each: nothing the user kept (the
// stored catalogue, favourites, hidden categories, the PIN) may be lost, and the failure is said.

#include "app/app_config.h"
#include "providers/playlist_provider.h"
#include "services/database_service.h"
#include "support/catalogue_fixture.h"
#include "support/coro_test.h"
#include "support/demo_provider.h"
#include "support/fault_injection.h"
#include "utils/app_error.h"
#include "utils/intervals.h"

#include <QJsonObject>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace CatalogueFixture;

namespace {

const QString kPin = QStringLiteral("2468");

// Narrows a fault to one list request. For example, {"status": 404} with get_series fails the
// series list only, while the sign-in and the other lists are answered as usual.
QJsonObject listFault(const char *action, QJsonObject fault)
{
    fault.insert("pathPrefix", "/player_api.php");
    fault.insert("queryContains", action);
    return fault;
}

// The sign-in request itself (the only one whose query ends with the password).
QJsonObject signInFault(QJsonObject fault)
{
    fault.insert("pathPrefix", "/player_api.php");
    fault.insert("queryEndsWith", "password=" + password);
    return fault;
}

} // namespace

// The tests share one demo server and follow one pattern: sign in while the server is healthy,
// take a StoredState snapshot, inject a fault, repeat the operation, then compare both the
// provider's lists and the database with what was there before. The last two tests start without a
// stored account instead.
class TestCatalogueFaults : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void syncFaultsKeepEverything_data();
    void syncFaultsKeepEverything();
    void signInFaultsKeepTheStoredAccount_data();
    void signInFaultsKeepTheStoredAccount();
    void signInCutShortResumesAtNextStart_data();
    void signInCutShortResumesAtNextStart();
    void firstSignInTakesListsAsSent();

private:
    // Signs in and gives the account favourites, hidden categories and a PIN.
    void prepareAccount(PlaylistProvider &provider);
    QString demoUrl() const { return m_setup.url(); }

    DemoSetup m_setup;
};

// The small catalogue has 40 channels, 60 films and 12 series, the numbers the later tests count
// on.
void TestCatalogueFaults::initTestCase()
{
    QVERIFY(m_setup.start(QStringLiteral("small")));
}

// The server and the database outlive each test, so accounts and faults left by the previous row
// have to go first.
void TestCatalogueFaults::init()
{
    // Time-outs of a twentieth: sign-in 0.25 s, live list 1.5 s.
    Intervals::setScale(0.05);
    forgetEveryAccount();
    QVERIFY(clearFaults(*m_setup.demo));
}

// Faults must be injected after this call, since it needs a complete catalogue to pick entries and
// categories from. A failed check in here ends only this helper, not the test that called it.
void TestCatalogueFaults::prepareAccount(PlaylistProvider &provider)
{
    awaitResult(provider.login(serverList({demoUrl()}), user, password));
    QVERIFY2(!provider.error(), qPrintable(provider.errorText()));
    awaitResult(provider.toggleFavorite(provider.channels()->at(0)));
    awaitResult(provider.toggleFavorite(provider.movies()->at(1)));
    awaitResult(provider.toggleHiddenCategory(provider.groups().first(), ContentType::live));
    awaitResult(
        provider.toggleHiddenCategory(provider.movies()->at(0).groupTitle.value(), ContentType::movie));
    awaitResult(provider.setAdultPin(kPin));
}

void TestCatalogueFaults::syncFaultsKeepEverything_data()
{
    QTest::addColumn<QJsonObject>("fault"); // empty: the server is down
    QTest::addColumn<QString>("said"); // part of the failure's text

    QTest::newRow("server down") << QJsonObject {} << "Falha de conexão";
    // The delay of 2.5 s has to exceed the scaled live list time-out of 1.5 s; change one and the
    // other must follow.
    QTest::newRow("time-out") << listFault("get_live_streams", {{"delayMs", 2500}}) << "demorou demais";
    QTest::newRow("404") << listFault("get_series", {{"status", 404}}) << "404";
    QTest::newRow("500") << listFault("get_vod_streams", {{"status", 500}}) << "500";
    // Any text contains the empty string, so this row asks only that the failure has some text.
    QTest::newRow("malformed JSON") << listFault("get_live_streams", {{"body", R"([{"stream_id": 1,)"}})
                                    << "";
    QTest::newRow("wrongly typed JSON")
        << listFault("get_live_streams", {{"body", R"([{"stream_id": 1, "name": {"pt": "A"}}])"}}) << "name";
    QTest::newRow("truncated body") << listFault("get_vod_streams", {{"truncateAfter", 300}})
                                    << "Falha de conexão";
    QTest::newRow("connection reset")
        << listFault("get_series", {{"dropAfterBytes", 100}}) << "Falha de conexão";
    QTest::newRow("an object for a list")
        << listFault("get_vod_streams", {{"body", R"({"user_info": {"auth": 0}})"}}) << "um objeto JSON";
    // A sync needs its category names as well: losing one category list fails it as a whole, even
    // if the entries could be had.
    QTest::newRow("category map fails")
        << listFault("get_series_categories", {{"status", 503}}) << "categorias de séries";
    // Valid JSON, yet a failure during a sync, because accepting it would replace the stored
    // channels with nothing.
    QTest::newRow("empty list") << listFault("get_live_streams", {{"body", "[]"}}) << "vazia";
}

void TestCatalogueFaults::syncFaultsKeepEverything()
{
    QFETCH(QJsonObject, fault);
    QFETCH(QString, said);
    PlaylistProvider provider;
    prepareAccount(provider);
    const StoredState before = StoredState::read();
    const ChannelList channels = provider.channels();
    const ChannelList movies = provider.movies();

    // A copy, so that the unreachable address is given to this sync alone and the provider's own
    // playlist keeps its working one.
    Playlist account = *provider.currentPlaylist();
    if (fault.isEmpty())
        account.serverUrl = refusedUrl();
    else
        QVERIFY(injectFault(*m_setup.demo, fault));
    // syncPlaylist reports failure by throwing, unlike login, which leaves its text in the
    // provider. An empty text after the call means that nothing was thrown, and the next check
    // rejects that.
    QString failure;
    try {
        awaitResult(provider.syncPlaylist(account));
    } catch (const AppException &error) {
        failure = error.message();
    }
    QVERIFY(!failure.isEmpty());
    QVERIFY2(failure.contains(said), qPrintable(failure));
    // The password is part of each request's query, so a message that quoted the URL would show
    // it.
    QVERIFY(!failure.contains(password));
    QVERIFY(!provider.isLoading());
    QCOMPARE(provider.channels(), channels);
    QCOMPARE(provider.movies(), movies);
    QVERIFY(StoredState::read() == before);
}

// Two messages cover all rows. Any HTTP error status, even 500, and a readable answer without a
// proper user_info count as refused credentials; an answer that never comes, is cut off or is not
// JSON counts as no server.
void TestCatalogueFaults::signInFaultsKeepTheStoredAccount_data()
{
    QTest::addColumn<QJsonObject>("fault"); // empty: the server is down
    QTest::addColumn<QString>("error");

    const QString noAnswer = QStringLiteral("Nenhum servidor respondeu. Verifique sua conexão.");
    const QString refused = QStringLiteral("Usuário ou senha inválidos.");
    QTest::newRow("server down") << QJsonObject {} << noAnswer;
    // One second is well past the scaled sign-in time-out of 0.25 s.
    QTest::newRow("time-out") << signInFault({{"delayMs", 1000}}) << noAnswer;
    QTest::newRow("401") << signInFault({{"status", 401}}) << refused;
    QTest::newRow("500") << signInFault({{"status", 500}}) << refused;
    QTest::newRow("malformed JSON") << signInFault({{"body", R"({"user_info": )"}}) << noAnswer;
    QTest::newRow("wrongly typed JSON") << signInFault({{"body", R"({"user_info": "sim"})"}}) << refused;
    QTest::newRow("truncated body") << signInFault({{"truncateAfter", 5}}) << noAnswer;
}

// Signs in again on a provider that already holds an account. The failed attempt must leave the
// lists in memory alone as well as the database, so the user can go on with the catalogue already
// open.
void TestCatalogueFaults::signInFaultsKeepTheStoredAccount()
{
    QFETCH(QJsonObject, fault);
    QFETCH(QString, error);
    PlaylistProvider provider;
    prepareAccount(provider);
    const StoredState before = StoredState::read();
    const ChannelList channels = provider.channels();

    if (!fault.isEmpty())
        QVERIFY(injectFault(*m_setup.demo, fault));
    const QString server = fault.isEmpty() ? refusedUrl() : demoUrl();
    awaitResult(provider.login(serverList({server}), user, password));
    QCOMPARE(provider.errorText(), error);
    QVERIFY(!provider.isLoading());
    QCOMPARE(provider.channels(), channels);
    QVERIFY(StoredState::read() == before);
}

// These faults hit the list requests, so the sign-in itself is accepted and the account is stored
// before the download fails.
void TestCatalogueFaults::signInCutShortResumesAtNextStart_data()
{
    QTest::addColumn<QJsonObject>("fault");
    QTest::newRow("500") << listFault("get_vod_streams", {{"status", 500}});
    QTest::newRow("malformed JSON") << listFault("get_series", {{"body", "[{"}});
    QTest::newRow("truncated body") << listFault("get_live_streams", {{"truncateAfter", 300}});
    QTest::newRow("time-out") << listFault("get_live_streams", {{"delayMs", 2500}});
}

// A sign-in whose download fails leaves its account stored without a catalogue (and the PIN as it
// was); the next start downloads it instead of opening an empty account.
void TestCatalogueFaults::signInCutShortResumesAtNextStart()
{
    QFETCH(QJsonObject, fault);
    // Written straight to the database, before there is an account, to show that a sign-in leaves
    // an existing PIN alone.
    awaitResult(DatabaseService::setSetting(QStringLiteral("adult_pin"), kPin));
    {
        // The inner block destroys this provider before the restart, so the second one can build
        // only on what the database holds.
        PlaylistProvider provider;
        QVERIFY(injectFault(*m_setup.demo, fault));
        awaitResult(provider.login(serverList({demoUrl()}), user, password));
        QVERIFY(provider.error());
        const StoredState stored = StoredState::read();
        QCOMPARE(stored.accounts.size(), 1);
        // An unset lastSync beside an empty catalogue is the state in which the next start has to
        // download.
        QVERIFY(!stored.accounts.first().lastSync);
        QVERIFY(stored.entries.isEmpty());
        QCOMPARE(stored.pin, kPin);
    }
    QVERIFY(clearFaults(*m_setup.demo));
    PlaylistProvider restarted;
    QStringList steps;
    // Connected before the restore begins, or the first step could be missed.
    connect(&restarted, &PlaylistProvider::progressTextChanged, this,
            [&] { steps.append(restarted.progressText()); });
    // The task is kept rather than awaited at once, because a QCoro task runs up to its first
    // suspension when called. The loading state must already show at that point; the task is then
    // moved into the wait.
    QCoro::Task<bool> restoring = restarted.tryRestoreSession();
    QVERIFY(restarted.isLoading());
    QVERIFY(awaitResult(std::move(restoring)));
    // The start-up screen says what the resumed download is doing.
    QCOMPARE(steps,
             (QStringList {"Baixando canais…", "Baixando filmes…", "Baixando séries…", "Salvando…",
                           "Carregando catálogo…", ""}));
    QCOMPARE(restarted.channels()->size(), 40);
    QCOMPARE(restarted.movies()->size(), 60);
    QCOMPARE(restarted.series()->size(), 12);
    QVERIFY(restarted.currentPlaylist()->lastSync);
    QVERIFY(StoredState::read().accounts.first().lastSync);
    QCOMPARE(restarted.adultPin(), kPin);
}

// A first sign-in keeps the lenient rules: a list answer that is not a list is an empty list.
void TestCatalogueFaults::firstSignInTakesListsAsSent()
{
    // The same body makes a sync fail in the table above. Here there is no earlier catalogue to
    // lose, so the sign-in succeeds with its 40 channels and no films.
    QVERIFY(injectFault(*m_setup.demo,
                        listFault("get_vod_streams", {{"body", R"({"user_info": {"auth": 0}})"}})));
    PlaylistProvider provider;
    awaitResult(provider.login(serverList({demoUrl()}), user, password));
    QVERIFY(!provider.error());
    QCOMPARE(provider.channels()->size(), 40);
    QVERIFY(provider.movies()->isEmpty());
}

QTEST_GUILESS_MAIN(TestCatalogueFaults)
#include "tst_catalogue_faults.moc"

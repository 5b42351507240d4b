// Operations of the catalogue state that overlap: each case starts a second operation while the
// first waits on the demo provider (slowed down by fault injection) and checks that memory, the
// database and its file end as if the operations had run in their turns.

#include "app/app_config.h"
#include "providers/playlist_provider.h"
#include "services/database_service.h"
#include "services/xtream_service.h"
#include "support/catalogue_fixture.h"
#include "support/coro_test.h"
#include "support/demo_provider.h"
#include "support/fault_injection.h"
#include "utils/app_error.h"
#include "utils/intervals.h"
#include "utils/worker_pool.h"

#include <QJsonObject>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace CatalogueFixture;

namespace {

// A list request of the demo provider held back for delayMs, once.
QJsonObject slowList(const char *action, int delayMs)
{
    return {{"pathPrefix", "/player_api.php"}, {"queryContains", action}, {"delayMs", delayMs}, {"count", 1}};
}

// Runs the task to its end; true when it ended cancelled.
template<typename T> bool endsCancelled(QCoro::Task<T> &&task)
{
    try {
        awaitResult(std::move(task));
    } catch (const OperationCancelled &) {
        return true;
    }
    return false;
}

const Channel *findByStreamId(const ChannelList &list, const QString &streamId)
{
    const auto found = std::find_if(list->cbegin(), list->cend(),
                                    [&](const Channel &entry) { return entry.streamId == streamId; });
    return found == list->cend() ? nullptr : &*found;
}

} // namespace

class TestCatalogueOverlap : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void logoutDuringSyncStoresNothing();
    void logoutDuringSignInEndsSignedOut();
    void logoutDuringResumedRestoreEndsSignedOut();
    void favouritesSurviveASync();
    void categoryHiddenDuringSyncStaysHidden();
    void twoQuickTogglesFlipTwice();
    void twoSignInsLeaveOneAccount();
    void groupPickedDuringReloadStays();
    void overlappingSyncsKeepLoadingToTheEnd();
    void listWaitsForItsCategoryMap();
    void waitingDownloadsLeaveTheWorkersFree();

private:
    void signIn(PlaylistProvider &provider);
    QList<DnsEntry> demoServer() const { return serverList({m_setup.url()}); }

    DemoSetup m_setup;
};

void TestCatalogueOverlap::initTestCase()
{
    QVERIFY(m_setup.start(QStringLiteral("small")));
}

void TestCatalogueOverlap::init()
{
    // Time-outs of a tenth: a list may take 3 s, a category map 1.5 s.
    Intervals::setScale(0.1);
    forgetEveryAccount();
    QVERIFY(clearFaults(*m_setup.demo));
}

void TestCatalogueOverlap::signIn(PlaylistProvider &provider)
{
    awaitResult(provider.login(demoServer(), user, password));
    QVERIFY2(!provider.error(), qPrintable(provider.errorText()));
    QVERIFY(provider.currentPlaylist());
}

// The sync's download ends after the logout: nothing of it reaches the store (where its rows would
// carry the password in clear, for an account nobody removes) or the screen.
void TestCatalogueOverlap::logoutDuringSyncStoresNothing()
{
    PlaylistProvider provider;
    signIn(provider);
    const qint64 id = *provider.currentPlaylist()->id;
    QVERIFY(injectFault(*m_setup.demo, slowList("get_vod_streams", 1000)));
    QCoro::Task<> sync = provider.syncPlaylist(*provider.currentPlaylist());
    QTest::qWait(300);
    awaitResult(provider.logout());
    const bool cancelled = endsCancelled(std::move(sync));

    QVERIFY(!databaseFileContains(password.toUtf8()));
    QVERIFY(awaitResult(DatabaseService::getPlaylists()).isEmpty());
    for (const QString &type : {ContentType::live, ContentType::movie, ContentType::series})
        QVERIFY(awaitResult(DatabaseService::getChannels(id, type)).isEmpty());
    QVERIFY(!provider.currentPlaylist());
    QVERIFY(provider.channels()->isEmpty());
    QVERIFY(provider.movies()->isEmpty());
    QVERIFY(!provider.isLoading());
    QVERIFY(cancelled);
}

void TestCatalogueOverlap::logoutDuringSignInEndsSignedOut()
{
    PlaylistProvider provider;
    QVERIFY(injectFault(*m_setup.demo, slowList("get_live_streams", 1000)));
    QCoro::Task<> login = provider.login(demoServer(), user, password);
    QTest::qWait(300);
    awaitResult(provider.logout());
    awaitResult(std::move(login));

    QVERIFY(!provider.currentPlaylist());
    QVERIFY(!provider.error());
    QVERIFY(provider.channels()->isEmpty());
    QVERIFY(!provider.isLoading());
    QVERIFY(StoredState::read().accounts.isEmpty());
    QVERIFY(!databaseFileContains(password.toUtf8()));
}

// An account whose first download never finished resumes it at start; a logout meanwhile wins.
void TestCatalogueOverlap::logoutDuringResumedRestoreEndsSignedOut()
{
    awaitResult(DatabaseService::insertPlaylist(
        {std::nullopt, QStringLiteral("default"), m_setup.url(), user, password, std::nullopt}));
    QVERIFY(injectFault(*m_setup.demo, slowList("get_live_streams", 1000)));
    PlaylistProvider provider;
    QCoro::Task<bool> restoring = provider.tryRestoreSession();
    QTest::qWait(300);
    QVERIFY(provider.isLoading());
    awaitResult(provider.logout());
    QVERIFY(endsCancelled(std::move(restoring)));

    QVERIFY(!provider.currentPlaylist());
    QVERIFY(provider.channels()->isEmpty());
    QVERIFY(StoredState::read().accounts.isEmpty());
}

// One favourite toggled while a sync downloads, another from an entry read before the sync replaced
// every row: both marks hold, in memory and stored.
void TestCatalogueOverlap::favouritesSurviveASync()
{
    PlaylistProvider provider;
    signIn(provider);
    const Channel during = provider.channels()->at(1);
    const Channel stale = provider.movies()->at(2);
    QVERIFY(injectFault(*m_setup.demo, slowList("get_series", 800)));
    QCoro::Task<> sync = provider.syncPlaylist(*provider.currentPlaylist());
    QTest::qWait(200);
    awaitResult(provider.toggleFavorite(during));
    awaitResult(std::move(sync));
    QVERIFY(findByStreamId(provider.movies(), stale.streamId)->id != stale.id);
    awaitResult(provider.toggleFavorite(stale));

    QVERIFY(findByStreamId(provider.channels(), during.streamId)->isFavorite);
    QVERIFY(findByStreamId(provider.favoriteChannels(), during.streamId));
    QVERIFY(findByStreamId(provider.movies(), stale.streamId)->isFavorite);
    QCOMPARE(awaitResult(DatabaseService::getFavoriteStreamIds(*provider.currentPlaylist()->id)),
             (EntryKeys {{ContentType::live, during.streamId}, {ContentType::movie, stale.streamId}}));
}

// A movie category hidden while a sync downloads is hidden in what the sync leaves: its entries are
// out of the visible movies, in memory and after a read of the store.
void TestCatalogueOverlap::categoryHiddenDuringSyncStaysHidden()
{
    PlaylistProvider provider;
    signIn(provider);
    const QString group = *provider.movies()->first().groupTitle;
    QVERIFY(injectFault(*m_setup.demo, slowList("get_series", 800)));
    QCoro::Task<> sync = provider.syncPlaylist(*provider.currentPlaylist());
    QTest::qWait(200);
    awaitResult(provider.toggleHiddenCategory(group, ContentType::movie));
    awaitResult(std::move(sync));

    QVERIFY(provider.isHiddenCategory(group, ContentType::movie));
    const auto inGroup = [&group](const Channel &entry) { return entry.groupTitle == group; };
    QVERIFY(std::none_of(provider.visibleMovies()->cbegin(), provider.visibleMovies()->cend(), inGroup));
    PlaylistProvider restored;
    QVERIFY(awaitResult(restored.tryRestoreSession()));
    QVERIFY(restored.isHiddenCategory(group, ContentType::movie));
}

void TestCatalogueOverlap::twoQuickTogglesFlipTwice()
{
    PlaylistProvider provider;
    signIn(provider);
    const Channel entry = provider.channels()->at(4);
    QCoro::Task<> first = provider.toggleFavorite(entry);
    QCoro::Task<> second = provider.toggleFavorite(entry);
    awaitResult(std::move(first));
    awaitResult(std::move(second));
    QVERIFY(!findByStreamId(provider.channels(), entry.streamId)->isFavorite);
    QVERIFY(provider.favoriteChannels()->isEmpty());
    QVERIFY(awaitResult(DatabaseService::getFavoriteStreamIds(*provider.currentPlaylist()->id)).isEmpty());

    QCoro::Task<> third = provider.toggleFavorite(entry);
    QCoro::Task<> fourth = provider.toggleFavorite(entry);
    QCoro::Task<> fifth = provider.toggleFavorite(entry);
    awaitResult(std::move(third));
    awaitResult(std::move(fourth));
    awaitResult(std::move(fifth));
    QVERIFY(findByStreamId(provider.channels(), entry.streamId)->isFavorite);
    QCOMPARE(awaitResult(DatabaseService::getFavoriteStreamIds(*provider.currentPlaylist()->id)),
             (EntryKeys {{ContentType::live, entry.streamId}}));
}

// Enter pressed twice on the login form: the second sign-in replaces the first, and one account
// with its whole catalogue is stored and shown.
void TestCatalogueOverlap::twoSignInsLeaveOneAccount()
{
    PlaylistProvider provider;
    // The first sign-in's credentials are answered late, while the second one downloads slowly.
    QVERIFY(injectFault(*m_setup.demo,
                        {{"pathPrefix", "/player_api.php"},
                         {"queryEndsWith", "password=" + password},
                         {"delayMs", 300},
                         {"count", 1}}));
    QVERIFY(injectFault(*m_setup.demo, slowList("get_live_streams", 700)));
    QCoro::Task<> first = provider.login(demoServer(), user, password);
    QCoro::Task<> second = provider.login(demoServer(), user, password);
    awaitResult(std::move(first));
    awaitResult(std::move(second));

    QVERIFY(!provider.error());
    QVERIFY(!provider.isLoading());
    const QList<Playlist> stored = awaitResult(DatabaseService::getPlaylists());
    QCOMPARE(stored.size(), 1);
    QCOMPARE(stored.first().id, provider.currentPlaylist()->id);
    QVERIFY(stored.first().lastSync);
    QCOMPARE(provider.channels()->size(), 40);
    QCOMPARE(awaitResult(DatabaseService::getChannels(*stored.first().id, ContentType::live)).size(), 40);
    QVERIFY(!databaseFileContains(password.toUtf8()));
}

void TestCatalogueOverlap::groupPickedDuringReloadStays()
{
    PlaylistProvider provider;
    signIn(provider);
    const QString first = provider.groups().at(0);
    const QString second = provider.groups().at(1);
    provider.selectGroup(first);
    QCoro::Task<> reload = provider.loadChannels(*provider.currentPlaylist());
    QCOMPARE(provider.selectedGroup(), first); // the group bar keeps its group while the reload runs
    provider.selectGroup(second);
    awaitResult(std::move(reload));
    QCOMPARE(provider.selectedGroup(), second);
    QCOMPARE(provider.filteredChannels(), provider.channelsByGroup().value(second));
}

void TestCatalogueOverlap::overlappingSyncsKeepLoadingToTheEnd()
{
    PlaylistProvider provider;
    signIn(provider);
    QList<bool> loading;
    connect(&provider, &PlaylistProvider::changed, this, [&] {
        if (loading.isEmpty() || loading.last() != provider.isLoading())
            loading.append(provider.isLoading());
    });
    QVERIFY(injectFault(*m_setup.demo, slowList("get_live_streams", 600)));
    QCoro::Task<> first = provider.syncPlaylist(*provider.currentPlaylist());
    QCoro::Task<> second = provider.syncPlaylist(*provider.currentPlaylist());
    awaitResult(std::move(first));
    QVERIFY(provider.isLoading());
    awaitResult(std::move(second));
    QCOMPARE(loading, (QList<bool> {true, false}));
    QCOMPARE(provider.channels()->size(), 40);
}

// A category map that fails fails its list before the list is asked for: the list's fault (one
// answer of one channel) is still waiting for the next sync.
void TestCatalogueOverlap::listWaitsForItsCategoryMap()
{
    PlaylistProvider provider;
    signIn(provider);
    QVERIFY(injectFault(*m_setup.demo,
                        {{"pathPrefix", "/player_api.php"},
                         {"queryContains", "get_live_categories"},
                         {"status", 500},
                         {"count", 1}}));
    QVERIFY(injectFault(*m_setup.demo,
                        {{"pathPrefix", "/player_api.php"},
                         {"queryContains", "get_live_streams"},
                         {"body", R"([{"stream_id": 999, "name": "Sonda", "category_id": "1"}])"},
                         {"count", 1}}));
    QVERIFY_THROWS_EXCEPTION(AppException, awaitResult(provider.syncPlaylist(*provider.currentPlaylist())));
    QCOMPARE(provider.channels()->size(), 40);

    awaitResult(provider.syncPlaylist(*provider.currentPlaylist()));
    QCOMPARE(provider.channels()->size(), 1);
    QCOMPARE(provider.channels()->first().name, QStringLiteral("Sonda"));
}

// Two list downloads waiting on a slow server hold no worker thread: parsing and indexing go on.
void TestCatalogueOverlap::waitingDownloadsLeaveTheWorkersFree()
{
    Intervals::setScale(1.0);
    QVERIFY(injectFault(*m_setup.demo,
                        {{"pathPrefix", "/player_api.php"},
                         {"queryContains", "get_live_streams"},
                         {"delayMs", 1500},
                         {"count", 2}}));
    const XtreamService server(
        Playlist {1, QStringLiteral("default"), m_setup.url(), user, password, std::nullopt});
    int finished = 0;
    const auto counted = [&finished](QCoro::Task<QList<Channel>> task) -> QCoro::Task<> {
        co_await std::move(task);
        ++finished;
    };
    QCoro::Task<> first = counted(server.fetchLiveChannels());
    QCoro::Task<> second = counted(server.fetchLiveChannels());
    QTest::qWait(500);
    QCOMPARE(WorkerPool::pool().activeThreadCount(), 0);
    auto job = WorkerPool::run([] { return 42; });
    QCOMPARE(awaitResult(std::move(job)), 42);
    QCOMPARE(finished, 0);
    awaitResult(std::move(first));
    awaitResult(std::move(second));
    QCOMPARE(finished, 2);
}

QTEST_GUILESS_MAIN(TestCatalogueOverlap)
#include "tst_catalogue_overlap.moc"

// The catalogue state against the real demo provider and a real SQLite database in a temporary
// folder: sign-in over a server list, download, favourites and hidden categories across
// re-downloads, and restoring the session into a new state object.

#include "app/app_config.h"
#include "providers/playlist_provider.h"
#include "services/admin_panel_service.h"
#include "services/database_service.h"
#include "support/catalogue_fixture.h"
#include "support/coro_test.h"
#include "support/demo_provider.h"
#include "support/fault_injection.h"
#include "utils/intervals.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

namespace {

using namespace CatalogueFixture;

const QString kUser = CatalogueFixture::user;
const QString kPassword = CatalogueFixture::password;

// The returned pointer refers into the list, so it is valid only as long as that list is. An id
// that is not in the list gives nullptr.
const Channel *findByStreamId(const ChannelList &list, const QString &streamId)
{
    for (const Channel &entry : *list) {
        if (entry.streamId == streamId)
            return &entry;
    }
    return nullptr;
}

// Collects the ids of marked entries as a set, so list order does not matter. It tests isFavorite
// itself even when given the favourites list, so an entry listed there without its mark would be
// missing from the result.
QSet<QString> favouriteStreamIds(const ChannelList &list)
{
    QSet<QString> ids;
    for (const Channel &entry : *list) {
        if (entry.isFavorite)
            ids.insert(entry.streamId);
    }
    return ids;
}

} // namespace

// Every test builds its own PlaylistProvider on the stack, and a second provider in the same test
// plays the restarted program: what it knows can only have come from storage. The demo server, the
// database and the interval scale are shared by all tests, so init clears accounts and faults
// before each one.
class TestPlaylistProvider : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void adultPinDefaultsUntilStored();
    void loginErrors_data();
    void loginErrors();
    void expiredAccountStopsTheSearch();
    void loginLoadsTheCatalogue();
    void favouritesFollowStreamIdsAcrossSync();
    void favouritesKeepTheirContentTypeAcrossSync();
    void failedSyncKeepsEverything();
    void newSignInStartsClean();
    void hidingTheSelectedGroupClearsIt();
    void loadChannelsKeepsAnExistingGroup();
    void restoreIntoANewStateObject_data();
    void restoreIntoANewStateObject();
    void aReadAheadOfAnotherAccountIsDropped();
    void logoutForgetsTheAccount();
    void qmlEntryPoints();

private:
    // Signs in with the demo account and checks that it worked.
    void signIn(PlaylistProvider &provider);

    // Started once for all tests; its url() goes into the server lists and its demo object
    // receives the faults.
    DemoSetup m_setup;
};

void TestPlaylistProvider::initTestCase()
{
    QVERIFY(m_setup.start(QStringLiteral("small")));
    // At this scale a wait of 10 s lasts 500 ms, so the tests with a server that stays silent
    // reach their time-out quickly.
    Intervals::setScale(0.05);
}

void TestPlaylistProvider::init()
{
    // Tests count the stored accounts and expect a first restore to find nothing, so no account
    // may be left over from the test before.
    forgetEveryAccount();
    // A fault injected without a count stays set after its test and would change the catalogue
    // that the next one downloads.
    QVERIFY(clearFaults(*m_setup.demo));
}

void TestPlaylistProvider::signIn(PlaylistProvider &provider)
{
    // In the failures tested here login does not throw but leaves its outcome in the provider, so
    // the checks read the error, the playlist and the loading flag.
    awaitResult(provider.login(serverList({m_setup.url()}), kUser, kPassword));
    QVERIFY2(!provider.error(), qPrintable(provider.errorText()));
    QVERIFY(provider.currentPlaylist());
    QVERIFY(!provider.isLoading());
}

void TestPlaylistProvider::adultPinDefaultsUntilStored()
{
    {
        // The inner scope destroys the first provider before the second is built, so the PIN 1234
        // can reach the second one only through storage.
        PlaylistProvider provider;
        awaitResult(provider.loadAdultPin());
        QCOMPARE(provider.adultPin(), QStringLiteral("5827"));
        awaitResult(provider.setAdultPin(QStringLiteral("1234")));
        QCOMPARE(provider.adultPin(), QStringLiteral("1234"));
    }
    PlaylistProvider restarted;
    // Building a provider does not read the stored PIN: it reports the default until loadAdultPin
    // has run.
    QCOMPARE(restarted.adultPin(), QStringLiteral("5827"));
    awaitResult(restarted.loadAdultPin());
    QCOMPARE(restarted.adultPin(), QStringLiteral("1234"));
    // The stored PIN outlives the provider, so the default is put back for whichever test reads it
    // next.
    awaitResult(restarted.setAdultPin(QStringLiteral("5827")));
}

void TestPlaylistProvider::loginErrors_data()
{
    // The rows hold words instead of addresses because the silent server, and so its address,
    // exists only once the test function runs.
    QTest::addColumn<QStringList>("servers"); // "silent", "refused", "demo"
    QTest::addColumn<QString>("username");
    QTest::addColumn<QString>("error");

    // The refusal of the credentials comes between two network failures, yet its message is the
    // one that must be shown: it tells the user more than a server that could not be reached.
    QTest::newRow("time-out, refused credentials, network error")
        << QStringList {"silent", "demo", "refused"} << QStringLiteral("bloqueado")
        << QStringLiteral("Usuário ou senha inválidos.");
    QTest::newRow("every server fails")
        << QStringList {"silent", "refused"} << kUser
        << QStringLiteral("Nenhum servidor respondeu. Verifique sua conexão.");
    QTest::newRow("no servers") << QStringList {} << kUser
                                << QStringLiteral("Nenhum servidor configurado. Contate o suporte.");
}

void TestPlaylistProvider::loginErrors()
{
    QFETCH(QStringList, servers);
    QFETCH(QString, username);
    QFETCH(QString, error);

    // A new server for each row starts its connection count at zero. It is declared before the
    // provider, so it is still there when the provider is destroyed.
    SilentServer silent;
    QStringList urls;
    // Keeps the order of the row, which is the order of the server list given to login. A word
    // other than the two tested for stands for the demo server.
    for (const QString &kind : servers)
        urls << (kind == "silent" ? silent.url() : kind == "refused" ? refusedUrl() : m_setup.url());

    PlaylistProvider provider;
    QSignalSpy changes(&provider, &PlaylistProvider::changed);
    awaitResult(provider.login(serverList(urls), username, kPassword));
    QCOMPARE(provider.errorText(), error);
    QVERIFY(!provider.isLoading());
    QVERIFY(!provider.currentPlaylist());
    // One connection means that a server which timed out is not tried a second time; rows without
    // a silent server must leave the count at 0.
    QCOMPARE(silent.connections(), servers.contains("silent") ? 1 : 0);
    QVERIFY(changes.size() >= 2); // loading on, loading off
    // A failed sign-in must not leave an account behind in the database, where a later restore
    // could pick it up.
    QVERIFY(awaitResult(DatabaseService::getPlaylists()).isEmpty());

    provider.clearError();
    QVERIFY(!provider.error());
}

// The user sees why (the expiry, or the panel's renewal message, which need not name it) and no
// further server is tried.
void TestPlaylistProvider::expiredAccountStopsTheSearch()
{
    const QString renewal = QStringLiteral("Sua assinatura venceu. Renove pelo WhatsApp.");
    // Two messages and two expired accounts give four runs. The empty message selects the built-in
    // text, and the other one replaces it entirely.
    for (const QString &message : {QString(), renewal}) {
        // The message is set on the service class and not on a provider, so it holds for the whole
        // process until it is set again; the last line of the test empties it.
        AdminPanelService::setRenewalMessage(message);
        for (const QString &user : {QStringLiteral("vencido"), QStringLiteral("atrasado")}) {
            SilentServer next;
            PlaylistProvider provider;
            awaitResult(provider.login(serverList({m_setup.url(), next.url()}), user, kPassword));
            QCOMPARE(provider.errorText(),
                     message.isEmpty()
                         ? QStringLiteral("Assinatura vencida. Entre em contato com seu provedor.")
                         : message);
            QVERIFY(!provider.isLoading());
            // The expired account is on the first server and this one is second in the list, so a
            // single connection here would mean that the search had gone on.
            QCOMPARE(next.connections(), 0);
        }
    }
    AdminPanelService::setRenewalMessage(QString());
}

void TestPlaylistProvider::loginLoadsTheCatalogue()
{
    PlaylistProvider provider;
    QStringList steps;
    // Connected before the sign-in starts, so that the first step is recorded too. The comparison
    // below covers order and repeats: a step reported twice would fail it.
    connect(&provider, &PlaylistProvider::progressTextChanged, this,
            [&] { steps.append(provider.progressText()); });
    signIn(provider);
    // The screens waiting on the sign-in can say what it is doing, and say nothing once it is done.
    QCOMPARE(steps,
             (QStringList {"Baixando canais…", "Baixando filmes…", "Baixando séries…", "Salvando…",
                           "Carregando catálogo…", ""}));
    const Playlist account = *provider.currentPlaylist();
    QCOMPARE(account.name, QStringLiteral("default"));
    QCOMPARE(account.username, kUser);
    QVERIFY(account.lastSync);

    QCOMPARE(provider.channels()->size(), 40);
    QCOMPARE(provider.movies()->size(), 60);
    QCOMPARE(provider.series()->size(), 12);
    QVERIFY(!provider.groups().isEmpty());
    QCOMPARE(provider.visibleGroups(), provider.groups());
    // The default group may be missing, but where it exists it closes the list.
    QVERIFY(!provider.groups().contains(kDefaultGroup) || provider.groups().last() == kDefaultGroup);
    QCOMPARE(provider.visibleMovies(), provider.movies()); // nothing hidden: the very same list
    QVERIFY(provider.favoriteChannels()->isEmpty());

    const QList<Playlist> stored = awaitResult(DatabaseService::getPlaylists());
    QCOMPARE(stored.size(), 1);
    // The account held in memory must carry the id of its database row, because favourites and
    // hidden categories are looked up by that id.
    QCOMPARE(stored.first().id, account.id);

    // The group sizes must add up to the 40 channels. A channel left out of the groups would lower
    // the sum, and one placed in two groups would raise it.
    qsizetype grouped = 0;
    for (const ChannelList &group : provider.channelsByGroup())
        grouped += group->size();
    QCOMPARE(grouped, provider.channels()->size());

    // Every copy of a film is found from any of them, and an unknown title stands alone.
    qsizetype variants = 0;
    // The same check for films: the copies under all keys add up to the 60 films, so no film is
    // lost or counted under two keys. Asking for the variants of any copy must give the whole
    // list, that copy included.
    for (const QString &key : provider.movieVariants().keys()) {
        const QList<Channel> copies = provider.movieVariants().find(key).value();
        variants += copies.size();
        for (const Channel &copy : copies)
            QCOMPARE(provider.allVariantsFor(copy), copies);
    }
    QCOMPARE(variants, provider.movies()->size());
    Channel unknown;
    unknown.name = QStringLiteral("Título que não existe (1901)");
    QCOMPARE(provider.allVariantsFor(unknown), QList<Channel> {unknown});

    // With no group selected the live list is every visible channel; a group gives its own list.
    QCOMPARE(*provider.filteredChannels(), *provider.channels());
    const QString group = provider.groups().first();
    provider.selectGroup(group);
    QCOMPARE(provider.filteredChannels(), provider.channelsByGroup().value(group));
    // A reserved value in place of a group title: it switches the live list to the favourites,
    // which are empty right after a sign-in.
    provider.selectGroup(QStringLiteral("__favorites__"));
    QVERIFY(provider.filteredChannels()->isEmpty());

    QCOMPARE(provider.channelsModel()->count(), 40);
    QCOMPARE(provider.visibleMoviesModel()->count(), 60);
}

void TestPlaylistProvider::favouritesFollowStreamIdsAcrossSync()
{
    PlaylistProvider provider;
    signIn(provider);
    // Copies, not references, because toggling and syncing can replace the provider's lists while
    // the test still needs these ids.
    const Channel first = provider.channels()->at(0);
    const Channel second = provider.channels()->at(1);
    const Channel movie = provider.movies()->at(0);
    for (const Channel &entry : {first, second, movie}) {
        // A new spy for each pass counts one toggle alone: a single toggle must notify once,
        // however many lists it touches.
        QSignalSpy changes(&provider, &PlaylistProvider::changed);
        awaitResult(provider.toggleFavorite(entry));
        QCOMPARE(changes.size(), 1);
    }
    QCOMPARE(favouriteStreamIds(provider.favoriteChannels()),
             (QSet<QString> {first.streamId, second.streamId}));
    QVERIFY(findByStreamId(provider.movies(), movie.streamId)->isFavorite);
    // The mark has to show in the group's list as well as in the full one, or a screen showing
    // that group would be out of date.
    const ChannelList byGroup = provider.channelsByGroup().value(first.groupTitle.value());
    QVERIFY(findByStreamId(byGroup, first.streamId)->isFavorite);

    // The download brings entries that know nothing of favourites, so the marks have to be put
    // back by matching stream ids.
    awaitResult(provider.syncPlaylist(*provider.currentPlaylist()));
    QCOMPARE(favouriteStreamIds(provider.favoriteChannels()),
             (QSet<QString> {first.streamId, second.streamId}));
    QVERIFY(findByStreamId(provider.movies(), movie.streamId)->isFavorite);

    // The server drops the first channel: its mark goes with it, the second one stays.
    QJsonArray live;
    // The reply lists the second and third channels, leaving out the first. The query filter
    // limits the fault to the live list, so films and series still come from the usual catalogue.
    for (const Channel &kept : {second, provider.channels()->at(2)})
        live.append(QJsonObject {{"stream_id", kept.streamId}, {"name", kept.name}, {"category_id", "1"}});
    QVERIFY(injectFault(*m_setup.demo,
                        QJsonObject {{"pathPrefix", "/player_api.php"},
                                     {"queryContains", "get_live_streams"},
                                     {"body", QString::fromUtf8(QJsonDocument(live).toJson())},
                                     {"count", 1}}));
    awaitResult(provider.syncPlaylist(*provider.currentPlaylist()));
    QCOMPARE(provider.channels()->size(), 2);
    QCOMPARE(favouriteStreamIds(provider.favoriteChannels()), (QSet<QString> {second.streamId}));
    // The stored marks must agree with the lists: the dropped channel is gone from them, while the
    // film's mark is untouched by the shorter live list.
    QCOMPARE(awaitResult(DatabaseService::getFavoriteStreamIds(*provider.currentPlaylist()->id)),
             (EntryKeys {{ContentType::live, second.streamId}, {ContentType::movie, movie.streamId}}));
}

// A server numbers live channels, films and series each on their own: after a sync a mark stays with
// its own type and never passes to the entry of another type with the same stream id.
void TestPlaylistProvider::favouritesKeepTheirContentTypeAcrossSync()
{
    PlaylistProvider provider;
    signIn(provider);
    const Channel first = provider.channels()->at(0);
    const Channel second = provider.channels()->at(1);
    awaitResult(provider.toggleFavorite(first));
    awaitResult(provider.toggleFavorite(second));

    // From now on the server lists a series numbered like the first channel and a film numbered
    // like the second.
    const auto serveList = [this](const char *action, const char *idKey, const QString &id) {
        const QJsonArray list {QJsonObject {{idKey, id}, {"name", "Mesmo número"}, {"category_id", "1"}}};
        return injectFault(*m_setup.demo,
                           {{"pathPrefix", "/player_api.php"},
                            {"queryEndsWith", QStringLiteral("action=") + action},
                            {"body", QString::fromUtf8(QJsonDocument(list).toJson())}});
    };
    QVERIFY(serveList("get_series", "series_id", first.streamId));
    QVERIFY(serveList("get_vod_streams", "stream_id", second.streamId));
    // The marks of the first channel, the second, the series and the film.
    const auto marks = [&provider] {
        return QList<bool> {provider.channels()->at(0).isFavorite, provider.channels()->at(1).isFavorite,
                            provider.series()->at(0).isFavorite, provider.movies()->at(0).isFavorite};
    };
    // After this sync the first channel shares its id with the series and the second shares its id
    // with the film. Matching by id alone would mark all four entries.
    awaitResult(provider.syncPlaylist(*provider.currentPlaylist()));
    QCOMPARE(provider.series()->at(0).streamId, first.streamId);
    QCOMPARE(provider.movies()->at(0).streamId, second.streamId);
    QCOMPARE(marks(), (QList<bool> {true, true, false, false}));

    // The other way round: the series' mark leaves the channel of its number alone.
    awaitResult(provider.toggleFavorite(first));
    awaitResult(provider.toggleFavorite(provider.series()->at(0)));
    awaitResult(provider.syncPlaylist(*provider.currentPlaylist()));
    QCOMPARE(marks(), (QList<bool> {false, true, true, false}));
    QCOMPARE(awaitResult(DatabaseService::getFavoriteStreamIds(*provider.currentPlaylist()->id)),
             (EntryKeys {{ContentType::live, second.streamId}, {ContentType::series, first.streamId}}));
}

void TestPlaylistProvider::failedSyncKeepsEverything()
{
    PlaylistProvider provider;
    signIn(provider);
    // A mark set before the snapshots makes them cover favourites as well as the downloaded
    // entries.
    awaitResult(provider.toggleFavorite(provider.channels()->at(3)));
    const qint64 id = *provider.currentPlaylist()->id;
    const auto storedLive = awaitResult(DatabaseService::getChannels(id, ContentType::live));
    const auto storedMovies = awaitResult(DatabaseService::getChannels(id, ContentType::movie));
    const auto storedSeries = awaitResult(DatabaseService::getChannels(id, ContentType::series));
    const auto lastSync = awaitResult(DatabaseService::getPlaylists()).first().lastSync;
    // Holding the lists themselves lets the checks below show that a failed sync did not even
    // replace them with equal ones.
    const ChannelList channels = provider.channels();
    const ChannelList movies = provider.movies();

    struct Case
    {
        const char *name;
        QJsonObject fault;
    };
    // Channels and films are downloaded before series, so in the first case two lists have already
    // arrived when the sync fails, and neither may be kept. The second case fails in the middle of
    // a body.
    const QList<Case> cases {
        {"series list answers 500",
         {{"pathPrefix", "/player_api.php"}, {"queryContains", "get_series"}, {"status", 500}}},
        {"movie list cut mid-body",
         {{"pathPrefix", "/player_api.php"}, {"queryContains", "get_vod_streams"}, {"truncateAfter", 200}}},
    };
    for (const Case &c : cases) {
        QVERIFY(injectFault(*m_setup.demo, c.fault));
        bool failed = false;
        // Unlike login, syncPlaylist passes the failure on as an exception. It is caught here so
        // that the state left behind can be checked.
        try {
            awaitResult(provider.syncPlaylist(*provider.currentPlaylist()));
        } catch (const std::exception &) {
            failed = true;
        }
        QVERIFY2(failed, c.name);
        QVERIFY(!provider.isLoading());
        QCOMPARE(provider.channels(), channels);
        QCOMPARE(provider.movies(), movies);
        QCOMPARE(awaitResult(DatabaseService::getChannels(id, ContentType::live)), storedLive);
        QCOMPARE(awaitResult(DatabaseService::getChannels(id, ContentType::movie)), storedMovies);
        QCOMPARE(awaitResult(DatabaseService::getChannels(id, ContentType::series)), storedSeries);
        QCOMPARE(awaitResult(DatabaseService::getPlaylists()).first().lastSync, lastSync);
        // Cleared inside the loop, so that the next case fails by its own fault and not by the one
        // before it.
        QVERIFY(clearFaults(*m_setup.demo));
    }
}

void TestPlaylistProvider::newSignInStartsClean()
{
    PlaylistProvider provider;
    signIn(provider);
    const qint64 firstId = *provider.currentPlaylist()->id;
    awaitResult(provider.toggleFavorite(provider.channels()->at(0)));
    awaitResult(provider.toggleHiddenCategory(provider.groups().first(), ContentType::live));
    awaitResult(
        provider.toggleHiddenCategory(provider.movies()->at(0).groupTitle.value(), ContentType::movie));
    // Shows that hiding had an effect; without this, the equal lists after the second sign-in
    // would prove nothing.
    QVERIFY(provider.visibleMovies()->size() < provider.movies()->size());

    signIn(provider); // the same account again
    // Signing in again replaces the stored account instead of reusing it: the id is new, one row
    // remains, and the choices made under the old id are gone.
    QVERIFY(*provider.currentPlaylist()->id != firstId);
    QVERIFY(provider.favoriteChannels()->isEmpty());
    QVERIFY(provider.hiddenCategories().isEmpty());
    QCOMPARE(provider.visibleGroups(), provider.groups());
    QCOMPARE(provider.visibleMovies(), provider.movies());
    QCOMPARE(awaitResult(DatabaseService::getPlaylists()).size(), 1);
    QVERIFY(awaitResult(DatabaseService::getHiddenCategories(firstId)).isEmpty());
}

void TestPlaylistProvider::hidingTheSelectedGroupClearsIt()
{
    PlaylistProvider provider;
    signIn(provider);
    const QString group = provider.groups().first();
    QSignalSpy selection(&provider, &PlaylistProvider::selectedGroupChanged);
    provider.selectGroup(group);
    QCOMPARE(selection.size(), 1);
    provider.selectGroup(group);
    QCOMPARE(selection.size(), 1); // the same value notifies nobody

    // Hiding the selected group has to drop the selection too, or the live list would go on
    // showing a hidden group. That is the second notification.
    awaitResult(provider.toggleHiddenCategory(group, ContentType::live));
    QVERIFY(provider.isHiddenCategory(group, ContentType::live));
    // Categories are hidden per content type, so a film category with the same title stays
    // visible.
    QVERIFY(!provider.isHiddenCategory(group, ContentType::movie));
    QVERIFY(!provider.selectedGroup());
    QCOMPARE(selection.size(), 2);
    QVERIFY(!provider.visibleGroups().contains(group));
    const ChannelList filtered = provider.filteredChannels();
    // A channel without a group passes this check, because an empty optional differs from any
    // title.
    for (const Channel &entry : *filtered)
        QVERIFY(entry.groupTitle != group);
    QCOMPARE(filtered->size(), provider.channels()->size() - provider.channelsByGroup().value(group)->size());

    awaitResult(provider.toggleHiddenCategory(group, ContentType::live));
    QCOMPARE(provider.visibleGroups(), provider.groups());
}

void TestPlaylistProvider::loadChannelsKeepsAnExistingGroup()
{
    PlaylistProvider provider;
    signIn(provider);
    const QString group = provider.groups().first();
    provider.selectGroup(group);
    awaitResult(provider.loadChannels(*provider.currentPlaylist()));
    QCOMPARE(provider.selectedGroup(), group);

    // The favourites value is not a group of the catalogue, so a reload clears it, while the real
    // group above survived the same call.
    provider.selectGroup(QStringLiteral("__favorites__"));
    awaitResult(provider.loadChannels(*provider.currentPlaylist()));
    QVERIFY(!provider.selectedGroup());
}

void TestPlaylistProvider::restoreIntoANewStateObject_data()
{
    QTest::addColumn<bool>("readAhead");
    QTest::newRow("catalogue read by the restore") << false;
    QTest::newRow("catalogue read ahead of the restore") << true;
}

void TestPlaylistProvider::restoreIntoANewStateObject()
{
    QFETCH(bool, readAhead);
    QSet<QString> favourites;
    QStringList groups;
    {
        // With nothing stored, a restore reports false and leaves no playlist. The provider's
        // scope ends before the second one is built, so the two share no memory.
        PlaylistProvider provider;
        QVERIFY(!awaitResult(provider.tryRestoreSession()));
        QVERIFY(!provider.currentPlaylist());
        signIn(provider);
        awaitResult(provider.toggleFavorite(provider.channels()->at(5)));
        awaitResult(provider.toggleHiddenCategory(provider.groups().first(), ContentType::live));
        favourites = favouriteStreamIds(provider.favoriteChannels());
        // Taken after one group was hidden, so the restored provider must bring back the hidden
        // categories to match it.
        groups = provider.visibleGroups();
    }
    PlaylistProvider restarted;
    // The read ahead is started and not waited for, so the restore has to cope with one still
    // running and give the same result as without it.
    if (readAhead)
        restarted.prefetchRestorableCatalogue();
    QVERIFY(awaitResult(restarted.tryRestoreSession()));
    QCOMPARE(restarted.currentPlaylist()->username, kUser);
    QCOMPARE(restarted.currentPlaylist()->password, kPassword);
    QCOMPARE(restarted.channels()->size(), 40);
    QCOMPARE(restarted.movies()->size(), 60);
    QCOMPARE(restarted.series()->size(), 12);
    QCOMPARE(favouriteStreamIds(restarted.favoriteChannels()), favourites);
    QCOMPARE(restarted.visibleGroups(), groups);
}

// The account read ahead was replaced before the restore: the restore reads the account it opens.
void TestPlaylistProvider::aReadAheadOfAnotherAccountIsDropped()
{
    // Declared outside the scope so that it holds its read ahead while another provider replaces
    // the account.
    PlaylistProvider restarted;
    {
        PlaylistProvider provider;
        signIn(provider);
        // Both accounts have the same 40 channels. This mark is what tells them apart: if it
        // appeared after the restore, the old catalogue would have been used.
        awaitResult(provider.toggleFavorite(provider.channels()->at(5)));
        restarted.prefetchRestorableCatalogue();
        // Signing out and in again stores the same user under a new id, so the user name cannot
        // show that the read ahead is out of date.
        awaitResult(provider.logout());
        signIn(provider);
    }
    QVERIFY(awaitResult(restarted.tryRestoreSession()));
    QCOMPARE(restarted.channels()->size(), 40);
    QVERIFY(restarted.favoriteChannels()->isEmpty());
}

void TestPlaylistProvider::logoutForgetsTheAccount()
{
    PlaylistProvider provider;
    signIn(provider);
    provider.selectGroup(provider.groups().first());
    // Created after the group was selected, so it counts the notifications of the sign-out alone:
    // one for the whole change.
    QSignalSpy changes(&provider, &PlaylistProvider::changed);
    awaitResult(provider.logout());
    QCOMPARE(changes.size(), 1);
    QVERIFY(!provider.currentPlaylist());
    QVERIFY(provider.channels()->isEmpty());
    QVERIFY(provider.movies()->isEmpty());
    QVERIFY(provider.groups().isEmpty());
    QVERIFY(!provider.selectedGroup());
    QVERIFY(awaitResult(DatabaseService::getPlaylists()).isEmpty());
    // The saved profile must stop asking for automatic sign-in, and the restore below must find
    // nothing to open.
    QVERIFY(!AppConfig::current().profile.autoLogin);
    QVERIFY(!awaitResult(provider.tryRestoreSession()));
}

// What the screens call: operations started without waiting, ending in a signal.
void TestPlaylistProvider::qmlEntryPoints()
{
    PlaylistProvider provider;
    // The spy exists before the operation starts, so the signal cannot be missed. The 10 s given
    // to wait are an upper limit: it returns as soon as the signal arrives.
    QSignalSpy loggedIn(&provider, &PlaylistProvider::loginFinished);
    const QVariantMap server {{"id", 7}, {"name", "Principal"}, {"url", m_setup.url()}};
    provider.startLogin({server}, kUser, kPassword);
    QVERIFY(loggedIn.wait(10000));
    QVERIFY(provider.hasPlaylist());
    QCOMPARE(provider.currentPlaylistMap().value(QStringLiteral("username")).toString(), kUser);
    // The map is what the screens read, so the password is kept out of it.
    QVERIFY(!provider.currentPlaylistMap().contains(QStringLiteral("password")));
    QCOMPARE(provider.channelsModel()->count(), 40);
    QCOMPARE(provider.visibleSeriesModel()->count(), 12);

    QSignalSpy changes(&provider, &PlaylistProvider::changed);
    provider.startToggleFavorite(provider.channels()->at(0));
    QVERIFY(changes.wait(5000));
    QCOMPARE(provider.favoriteChannelsModel()->count(), 1);
    const QModelIndex first = provider.channelsModel()->index(0);
    QVERIFY(first.data(ChannelListModel::IsFavoriteRole).toBool());

    // Sets the group by property name, the way a QML binding does. A name unknown to the class
    // would only add a dynamic property, and the list below would not change.
    provider.setProperty("selectedGroup", provider.groups().first());
    QCOMPARE(provider.filteredChannelsModel()->list(),
             provider.channelsByGroup().value(provider.groups().first()));

    PlaylistProvider restarted;
    QSignalSpy restored(&restarted, &PlaylistProvider::restoreFinished);
    restarted.startRestoreSession();
    QVERIFY(restored.wait(10000));
    // The signal's first argument tells whether a session was restored, since the signal alone
    // says only that the attempt has ended.
    QCOMPARE(restored.first().at(0).toBool(), true);
    QCOMPARE(restarted.favoriteChannelsModel()->count(), 1);
}

QTEST_GUILESS_MAIN(TestPlaylistProvider)
#include "tst_playlist_provider.moc"

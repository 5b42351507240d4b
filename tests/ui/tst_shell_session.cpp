/*
 * Runs the start-up sequence against a local demo server and checks which screen it asks for,
 * which status lines it shows and what it leaves in the database, configuration and logo cache. A
 * test first sets the configuration, the stored account or the panel's answers, then start() runs
 * the controller and returns what it signalled. Further tests cover the heartbeat, the update
 * offer and the image cache. Much of the state is process-wide, so init() puts the panel,
 * database, logo and time scale back before each test.
 */
#include "platform/secret_protection.h"
#include "providers/playlist_provider.h"
#include "services/database_service.h"
#include "services/heartbeat_service.h"
#include "services/tmdb_service.h"
#include "services/tpdb_service.h"
#include "services/version_service.h"
#include "support/panel_fixture.h"
#include "ui/app_state.h"
#include "ui/image_cache.h"
#include "ui/shell/branding.h"
#include "ui/shell/database_recovery.h"
#include "ui/shell/startup_controller.h"
#include "ui/shell/update_prompt.h"
#include "utils/app_error.h"
#include "utils/intervals.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace PanelFixture;

// The start-up sequence's branches and the heartbeat, against the demo provider's Xtream server
// and panel, with the real catalogue state and a real database in a temporary folder.
class TestShellSession : public QObject
{
    Q_OBJECT

    std::unique_ptr<DemoProvider> m_demo;
    // Holds the databases, the key file and the configuration file, kept apart from the folder of
    // the cached logos.
    QTemporaryDir m_data;
    QTemporaryDir m_documents;
    QString m_keyPath;

    // What one start-up signalled. The two screens are counted and not just flagged, so a second
    // request for a screen would show up as well.
    struct Outcome
    {
        QStringList statuses;
        int main = 0;
        int login = 0;
        // The server list that came with the request for the login form; it stays empty when the
        // main screen was asked for.
        QVariantList servers;
    };

    // Changes three fields in a copy of the current configuration, so the panel address and the
    // rest that init() set up stay in force.
    void setProfile(bool autoLogin, const QString &user, const QString &password)
    {
        AppConfig config = AppConfig::current();
        config.profile.autoLogin = autoLogin;
        config.profile.xtreamUsername = user;
        config.profile.xtreamPassword = password;
        AppConfig::setCurrent(config);
    }

    // Plays one program start with the caller's provider, which can be examined afterwards. The
    // controller and the outcome live in this function and are captured by reference, so the run
    // has to be finished before it returns.
    Outcome start(PlaylistProvider &provider)
    {
        StartupController controller;
        Outcome outcome;
        connect(&controller, &StartupController::statusChanged, this,
                [&] { outcome.statuses.append(controller.status()); });
        connect(&controller, &StartupController::goToMain, this, [&] { ++outcome.main; });
        connect(&controller, &StartupController::goToLogin, this, [&](const QVariantList &servers) {
            ++outcome.login;
            outcome.servers = servers;
        });
        awaitResult(StartupController::run(&controller, &provider));
        return outcome;
    }

    // The configuration file as the program reads it, the preset account's password written plainly
    // (the first read protects it in place).
    QString writeConfig(bool preset)
    {
        // Without a preset, the user and password are written as empty strings and the automatic
        // sign-in is off. The token is present in both cases, so the panel can be reached.
        const QJsonObject profile {
            {"appToken", panelToken},
            {"autoLogin", preset},
            {"xtreamUsername", preset ? "demo" : ""},
            {"xtreamPassword", preset ? "demo123" : ""},
        };
        const QJsonObject root {{"profile", profile}, {"panelBaseUrl", m_demo->baseUrl().toString()}};
        const QString path = m_data.filePath("config.json");
        QFile file(path);
        // The same file is used for each data row, and Truncate makes sure nothing of a longer
        // earlier file is left at its end.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            qFatal("cannot write %s", qPrintable(path));
        file.write(QJsonDocument(root).toJson());
        return path;
    }

    // Gives the raw bytes, so a comparison notices a rewrite of the file even if the settings in
    // it mean the same. A file that cannot be opened gives an empty array.
    static QByteArray readBytes(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The key file is deleted (a cleaned profile folder): the next use makes a new key.
    void loseKey()
    {
        QVERIFY(QFile::remove(m_keyPath));
        SecretProtection::setKeyFilePath(m_keyPath);
    }

    // Every page after the first overwritten while the program has the file open, and the change
    // counter moved on, so the connection cannot answer from the pages it keeps in memory.
    static void damagePages(const QString &path)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        const qint64 size = file.size();
        // A database of one page would have nothing to overwrite, and the test would go on with an
        // undamaged file.
        QVERIFY(size > 4096);
        QVERIFY(file.seek(4096));
        // The size stays as it was: a file of 40960 bytes gets 36864 bytes of filler behind its
        // first 4096.
        QVERIFY(file.write(QByteArray(size - 4096, char(0xa5))) == size - 4096);
        // The counter lies in the first page's header. The rest of that page is left alone, so the
        // file still looks like a database and the damage shows when later pages are read.
        QVERIFY(file.seek(24));
        QVERIFY(file.write(QByteArray(4, char(0x7f))) == 4);
    }

    // The content is no real image. The tests look at the name and presence of the file, not at
    // its picture.
    void writeLogo(const QString &extension)
    {
        QFile file(m_documents.filePath("provider_logo." + extension));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("old");
    }

    void signIn(PlaylistProvider &provider)
    {
        awaitResult(provider.login({DnsEntry {1, "Demo", m_demo->url("")}}, "demo", "demo123"));
        QVERIFY2(!provider.error(), qPrintable(provider.errorText()));
    }

    // The 300-second period becomes 3 s; requests (the beats and the panel switches) keep their real
    // time-outs, which shortened a hundredfold would expire on a busy machine.
    static void startWithShortPeriod(QObject &mainScreen)
    {
        // The service has to take its period while the small scale is set, so the scale goes back
        // to 1 after start() and not before.
        Intervals::setScale(0.01);
        HeartbeatService::instance().start(&mainScreen);
        Intervals::setScale(1.0);
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        // The database folder and the key path are set before the first provider exists, because
        // signing in stores an account with a protected password.
        DatabaseService::setDatabaseFolder(m_data.filePath("databases"));
        m_keyPath = m_data.filePath("keys/secret.key");
        SecretProtection::setKeyFilePath(m_keyPath);
        m_demo = std::make_unique<DemoProvider>(providerArguments());
        QVERIFY(m_demo->started());
    }

    void init()
    {
        // Points the configuration at the demo provider and its panel, undoing what a test before
        // changed in the current configuration.
        useProvider(*m_demo, m_documents.path());
        // Sent without fields, this takes back the keys or logo address a test has given the
        // panel.
        admin(*m_demo, "config");
        admin(*m_demo, "heartbeat/ok");
        // Without this, the account of an earlier test would be restored, and the start-up would
        // open the main screen before it came to a preset account or the login form.
        awaitResult(DatabaseService::deleteAllPlaylists());
        // The logo is held in two places, by the panel service and by the branding object, and
        // both have to forget it.
        AdminPanelService::clearCachedLogo();
        Branding::instance().setCachedLogoFile(std::nullopt);
        Intervals::setScale(1);
    }

    // The first provider signs in and thereby stores the account; the second one knows nothing but
    // the database, as after a restart of the program.
    void storedSessionOpensTheMainScreen()
    {
        PlaylistProvider first;
        signIn(first);
        PlaylistProvider restarted;
        const Outcome outcome = start(restarted);
        QCOMPARE(outcome.main, 1);
        QCOMPARE(outcome.login, 0);
        // The exact list shows that the start went from local data to the main screen without the
        // automatic sign-in step.
        QCOMPARE(outcome.statuses,
                 QStringList({"Verificando configurações...", "Carregando dados locais..."}));
        QVERIFY(restarted.currentPlaylist());
    }

    void presetAccountSignsIn()
    {
        // init() removed the stored accounts, so the start-up finds no session and turns to the
        // preset account.
        setProfile(true, "demo", "demo123");
        PlaylistProvider provider;
        const Outcome outcome = start(provider);
        QCOMPARE(outcome.main, 1);
        QCOMPARE(outcome.statuses.last(), "Entrando automaticamente...");
    }

    // The login form says why the automatic sign-in did not get through.
    void failedPresetAccountSaysWhyOnTheLoginForm()
    {
        // The server turns this password down. The start-up then asks for the login form once, and
        // the reason is kept in the provider for the form to show.
        setProfile(true, "demo", "wrong");
        PlaylistProvider provider;
        const Outcome outcome = start(provider);
        QCOMPARE(outcome.main, 0);
        QCOMPARE(outcome.login, 1);
        QCOMPARE(provider.errorText(), "Usuário ou senha inválidos.");
    }

    // With the key lost, neither the stored account's password nor the preset's is used as a password
    // or protected again: the login form asks for a new sign-in and says why, and the stored account
    // and catalogue stay as they are.
    void lostKeyAsksToSignInAgain_data()
    {
        QTest::addColumn<bool>("storedSession");
        QTest::addColumn<bool>("preset");
        QTest::newRow("stored account") << true << false;
        QTest::newRow("preset account") << false << true;
        QTest::newRow("both") << true << true;
    }
    void lostKeyAsksToSignInAgain()
    {
        QFETCH(bool, storedSession);
        QFETCH(bool, preset);
        const QString configPath = writeConfig(preset);
        // The key still exists at this point, so this load replaces the plain password in the file
        // with a protected one. Losing the key first would leave nothing that depends on it.
        AppConfig::setCurrent(AppConfig::load(configPath));
        std::optional<qint64> stored;
        QHash<QString, qint64> entries;
        if (storedSession) {
            PlaylistProvider first;
            signIn(first);
            stored = first.currentPlaylist()->id;
            // The counts per kind are taken before the key is lost and show later whether the
            // catalogue was kept. The check that they are not empty keeps that comparison from
            // passing on an empty catalogue.
            entries = awaitResult(DatabaseService::countEntries(*stored));
            QVERIFY(!entries.isEmpty());
        }
        loseKey();
        // Read after the first load has rewritten the file and before the second one, so a
        // password protected again with a new key would make the comparison fail.
        const QByteArray configFile = readBytes(configPath);
        AppConfig::setCurrent(AppConfig::load(configPath));

        PlaylistProvider restarted;
        const Outcome outcome = start(restarted);
        QCOMPARE(outcome.main, 0);
        QCOMPARE(outcome.login, 1);
        // The status is set when a sign-in is tried, so its absence shows that the unreadable
        // password was not sent to the server.
        QVERIFY(!outcome.statuses.contains("Entrando automaticamente..."));
        QCOMPARE(restarted.errorText(), UnreadableSecretError().message());
        QVERIFY(!restarted.currentPlaylist());
        QCOMPARE(readBytes(configPath), configFile);
        if (stored)
            QCOMPARE(awaitResult(DatabaseService::countEntries(*stored)), entries);
    }

    // Damage met long after the start (a sync reads a bad page): starting afresh forgets the account
    // in memory, keeps the damaged file under a dated name and leaves an empty store.
    void damageFoundBySyncIsRecoveredToAFreshStore()
    {
        PlaylistProvider provider;
        // Recovery is a single object that is not handed a provider, so the one in use is
        // registered here before the damage is met.
        AppState::setPlaylistProvider(&provider);
        signIn(provider);
        DatabaseRecovery &recovery = DatabaseRecovery::instance();
        // The damage is done after the sign-in, when the connection has already been opened on a
        // sound file.
        damagePages(DatabaseService::databasePath());

        // The sync passes the error on to its caller, and the recovery object learns of it
        // separately, which may take a moment longer.
        QVERIFY_THROWS_EXCEPTION(DatabaseDamagedError,
                                 awaitResult(provider.syncPlaylist(*provider.currentPlaylist())));
        QTRY_VERIFY(recovery.damaged());
        QSignalSpy recovered(&recovery, &DatabaseRecovery::recovered);
        recovery.startAfresh();
        QVERIFY(recovered.wait(5000));
        QVERIFY(!recovery.damaged());
        QVERIFY(!provider.currentPlaylist());
        // The signal carries the path under which the damaged file was kept.
        const QString keptAs = recovered.first().first().toString();
        QVERIFY(QFileInfo(keptAs).fileName().startsWith("tuvora-danificado-"));
        QVERIFY(awaitResult(DatabaseService::getPlaylists()).isEmpty());
        // The kept copy is not among the things init() clears, so the test removes it itself.
        QFile::remove(keptAs);
    }

    void presetWithoutUserNeverTriesToSignIn()
    {
        setProfile(true, "", "demo123");
        // The demo server keeps its record of requests from earlier tests, so the test compares
        // the count before and after instead of expecting zero.
        const int reported = received(*m_demo, "/api/login-event").size();
        PlaylistProvider provider;
        const Outcome outcome = start(provider);
        // A password without a user name is not enough for the automatic sign-in, even though it
        // is switched on.
        QCOMPARE(outcome.login, 1);
        QCOMPARE(outcome.main, 0);
        QVERIFY(!outcome.statuses.contains("Entrando automaticamente..."));
        QCOMPARE(received(*m_demo, "/api/login-event").size(), reported);
        // The panel's server list, not the profile's empty one.
        QCOMPARE(outcome.servers.size(), 1);
        QCOMPARE(outcome.servers[0].toMap()["name"].toString(), "Demo");
    }

    // A non-empty key from the panel reaches the TPDB and TMDB clients; an empty one leaves the key
    // they have.
    void panelHandsTheMetadataClientsTheirKeys()
    {
        // The keys are static and outlast a provider, so they are emptied first; otherwise a value
        // from before could pass for the panel's.
        TpdbService::setApiKey(QString());
        TmdbService::setApiKey(QString());
        admin(*m_demo, "config", {{"tpdbApiKey", "chave-do-painel"}, {"tmdbApiKey", "chave-tmdb"}});
        PlaylistProvider provider;
        start(provider);
        QCOMPARE(TpdbService::apiKey(), "chave-do-painel");
        QCOMPARE(TmdbService::apiKey(), "chave-tmdb");

        // The panel now sends empty keys. A second start with a new provider must leave the two
        // keys from the first one in place.
        admin(*m_demo, "config", {{"tpdbApiKey", ""}, {"tmdbApiKey", ""}});
        PlaylistProvider restarted;
        start(restarted);
        QCOMPARE(TpdbService::apiKey(), "chave-do-painel");
        QCOMPARE(TmdbService::apiKey(), "chave-tmdb");
    }

    void panelDownKeepsTheOldLogo()
    {
        writeLogo("webp");
        AppConfig config = AppConfig::current();
        // Panel and server both point at a local port that is not the demo provider's, so the
        // start-up has to manage with what is on the disk and in the profile.
        config.panelBaseUrl = "http://127.0.0.1:1";
        config.profile.dnsEntries = {DnsEntry {5, "Perfil", "http://127.0.0.1:1"}};
        AppConfig::setCurrent(config);
        PlaylistProvider provider;
        const Outcome outcome = start(provider);
        // The logo is found by its file name in the documents folder, whatever its extension among
        // the known ones.
        QCOMPARE(Branding::instance().cachedLogoFile(),
                 std::optional<QString>(m_documents.filePath("provider_logo.webp")));
        QCOMPARE(outcome.servers.size(), 1);
        // Without an answer from the panel, the profile's own list is what the login form gets.
        QCOMPARE(outcome.servers[0].toMap()["name"].toString(), "Perfil");
    }

    void emptyLogoUrlDeletesEveryCachedLogo()
    {
        // One file is written per known extension, because the old logo may have been stored under
        // a different type than the current one.
        for (const QString &extension : AdminPanelService::knownLogoExtensions())
            writeLogo(extension);
        // An empty address is an answer from the panel, unlike no answer at all, which leaves the
        // old logo where it is.
        admin(*m_demo, "config", {{"logoUrl", ""}});
        PlaylistProvider provider;
        start(provider);
        QVERIFY(!Branding::instance().cachedLogoFile());
        QVERIFY(!AdminPanelService::getCachedLogo());
        QVERIFY(Branding::instance().logoSource().isEmpty());
    }

    void panelLogoIsDownloaded()
    {
        PlaylistProvider provider;
        start(provider);
        // The logo is stored under a fixed name with the extension of its type, so the path tells
        // both that it was downloaded and how it was recognised.
        QCOMPARE(Branding::instance().cachedLogoFile(),
                 std::optional<QString>(m_documents.filePath("provider_logo.png")));
    }

    void heartbeat_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("ends");
        QTest::newRow("valid") << "ok" << false;
        // A server fault says nothing about the session, so the account stays signed in, while a
        // refusal ends it.
        QTest::newRow("server fault") << "503" << false;
        QTest::newRow("forbidden") << "403" << true;
        // The answer has to have the right form too: an "ok" that comes as text ends the session
        // like a refusal.
        QTest::newRow("ok as text") << "text" << true;
    }
    void heartbeat()
    {
        QFETCH(QString, mode);
        QFETCH(bool, ends);
        PlaylistProvider provider;
        AppState::setPlaylistProvider(&provider);
        signIn(provider);
        admin(*m_demo, "heartbeat/" + mode);
        // Counted before the start, since the server's record also holds the beats of earlier
        // rows.
        const int beatsBefore = received(*m_demo, "/api/heartbeat").size();

        QObject mainScreen;
        QSignalSpy revoked(&HeartbeatService::instance(), &HeartbeatService::sessionRevoked);
        startWithShortPeriod(mainScreen);
        if (ends) {
            // The period is 3 seconds here, so 8 seconds leave room for the first beat and the
            // handling of its answer.
            QVERIFY(revoked.wait(8000));
            // The signal names the screen the heartbeat was started for, so a receiver can tell
            // which one has to close.
            QCOMPARE(revoked.first().first().value<QObject *>(), &mainScreen);
            QVERIFY(!provider.currentPlaylist());
            QVERIFY(!HeartbeatService::instance().isRunning());
            QVERIFY(!received(*m_demo, "/api/device-logout").isEmpty());
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(received(*m_demo, "/api/heartbeat").size() > beatsBefore, 8000);
            // The server has recorded the beat before the program has dealt with the answer. The
            // short wait lets a wrong sign-out happen before the checks below.
            QTest::qWait(200);
            QCOMPARE(revoked.count(), 0);
            QVERIFY(provider.currentPlaylist());
            QVERIFY(HeartbeatService::instance().isRunning());
        }
        // The service outlives this test while mainScreen does not, so it is stopped before the
        // screen goes out of scope.
        HeartbeatService::instance().stop();
        QCOMPARE(HeartbeatService::revokedMessage(), "Sessão encerrada pelo provedor.");
    }

    void updatePromptOnlyForANewerUnsnoozedVersion()
    {
        // The snooze is kept in the settings and could still be there from an earlier run, which
        // would hold the offer back.
        QSettings().remove(VersionService::snoozeKey);
        admin(*m_demo, "version",
              {{"version", "1.10.0"},
               {"release_notes", "Novidades"},
               {"download_url", "https://example.org/t.exe"}});
        QObject mainScreen;
        QSignalSpy offered(&UpdatePrompt::instance(), &UpdatePrompt::updateAvailable);
        awaitResult(UpdatePrompt::instance().check(&mainScreen));
        QCOMPARE(offered.count(), 1);
        // The first argument is left out of the comparison; the others are the current version,
        // the new one, the notes and the address.
        QCOMPARE(offered.first().mid(1),
                 QVariantList({VersionService::getCurrentVersion(), "1.10.0", "Novidades",
                               "https://example.org/t.exe"}));

        UpdatePrompt::instance().snooze();
        awaitResult(UpdatePrompt::instance().check(&mainScreen));
        QCOMPARE(offered.count(), 1);
        // With the snooze gone, the two checks that follow can stay silent just because of what
        // the panel says: first the version already installed, then no version at all.
        QSettings().remove(VersionService::snoozeKey);

        admin(*m_demo, "version", {{"version", VersionService::getCurrentVersion()}});
        awaitResult(UpdatePrompt::instance().check(&mainScreen));
        admin(*m_demo, "version", {});
        awaitResult(UpdatePrompt::instance().check(&mainScreen));
        QCOMPARE(offered.count(), 1);
    }

    void onlyWebAddressesAreOpened_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("opened");
        QTest::newRow("https") << "https://example.org/tuvora.exe" << true;
        QTest::newRow("http") << "http://example.org/tuvora.exe" << true;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        // In a Windows path, the drive letter is read as the scheme of the address, so the path is
        // turned down like other schemes that are not http or https.
        QTest::newRow("program") << "C:/Windows/system32/cmd.exe" << false;
        QTest::newRow("javascript") << "javascript:alert(1)" << false;
        QTest::newRow("empty") << "" << false;
    }
    void onlyWebAddressesAreOpened()
    {
        QFETCH(QString, url);
        QFETCH(bool, opened);
        QCOMPARE(UpdatePrompt::isDownloadUrl(QUrl(url)), opened);
    }

    void imageCacheKeepsTheMostRecent()
    {
        ImageCache &cache = ImageCache::instance();
        // With room for two, the order from oldest to newest goes a, then a b, then b a after the
        // second load of a. Loading c therefore pushes out b, although b was fetched later than a.
        cache.setMaximumCount(2);
        const QUrl a(m_demo->url("/panel/logo/a.png")), b(m_demo->url("/panel/logo/b.png")),
            c(m_demo->url("/panel/logo/c.png"));
        QVERIFY(!awaitResult(cache.load(a)).isNull());
        QVERIFY(!awaitResult(cache.load(b)).isNull());
        QVERIFY(!awaitResult(cache.load(a)).isNull()); // a is now the most recent
        QVERIFY(!awaitResult(cache.load(c)).isNull());
        QVERIFY(cache.contains(a) && cache.contains(c) && !cache.contains(b));
        QCOMPARE(cache.count(), 2);
        // A picture that is not found and an address that is not on the web both give a null image
        // and no exception.
        QVERIFY(awaitResult(cache.load(QUrl(m_demo->url("/missing.png")))).isNull());
        QVERIFY(awaitResult(cache.load(QUrl("file:///etc/hostname"))).isNull());
        cache.preload(b.toString());
        // preload() gives nothing to wait for, so the test looks again until the image is in the
        // cache.
        QTRY_VERIFY(cache.contains(b));
        QCOMPARE(cache.source(a.toString()).left(12), "image://net/");
        // The cache is shared by the whole process, so the small limit must not stay in force.
        cache.setMaximumCount(2000);
    }

    void heartbeatWaitsOnePeriodAndStopsWithItsScreen()
    {
        PlaylistProvider provider;
        AppState::setPlaylistProvider(&provider);
        signIn(provider);
        const int beatsBefore = received(*m_demo, "/api/heartbeat").size();
        QObject mainScreen;
        startWithShortPeriod(mainScreen);
        // This is a tenth of the 3-second period, long enough for a beat sent right at the start
        // to reach the server.
        QTest::qWait(300);
        QCOMPARE(received(*m_demo, "/api/heartbeat").size(), beatsBefore); // no check at once
        HeartbeatService::instance().start(&mainScreen); // a second start replaces the first
        HeartbeatService::instance().stop();
        // A single stop is enough after two starts, because the second start took the place of the
        // first and left no other timer running.
        QVERIFY(!HeartbeatService::instance().isRunning());
    }
};

QTEST_MAIN(TestShellSession)
#include "tst_shell_session.moc"

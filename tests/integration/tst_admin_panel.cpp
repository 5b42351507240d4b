/*
 * Runs the admin panel and version services against a local demo provider: configuration, logo
 * cache, heartbeat, logout, fixtures, update check and snooze. One provider process and one
 * documents folder serve the whole class, and the admin calls switch what the provider answers
 * next. The services also keep state of their own between calls, such as the last server list, so
 * init puts the modes back and clears the logo before each test. Tests that need no server call
 * the parsers and comparisons directly.
 */
#include "services/version_service.h"
#include "support/fault_injection.h"
#include "support/panel_fixture.h"
#include "utils/app_error.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

using namespace PanelFixture;

class TestAdminPanel : public QObject
{
    Q_OBJECT

    std::unique_ptr<DemoProvider> m_provider;
    // Shared by the whole class, so a logo written by one test is still there for the next until
    // init clears the cache.
    QTemporaryDir m_documents;

    // The same name the service gives its cached logo; the tests compare this path with what the
    // service returns.
    QString logoFile(const QString &extension) const
    {
        return m_documents.filePath("provider_logo." + extension);
    }
    // A failed QVERIFY in here leaves only this helper: the test is marked as failed, but its
    // caller goes on. The three bytes written let a test tell this file from a downloaded picture.
    void writeLogo(const QString &extension) const
    {
        QFile file(logoFile(extension));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("old");
    }

private slots:
    // Test mode comes first, so that standard paths looked up from here on lead to test folders
    // and not to the user's own.
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        m_provider = std::make_unique<DemoProvider>(providerArguments());
        QVERIFY(m_provider->started());
    }

    // Qt Test calls this before each test and each data row. Without it a mode such as
    // heartbeat/403 or fixtures/500 would carry over into the tests that follow.
    void init()
    {
        useProvider(*m_provider, m_documents.path());
        admin(*m_provider, "config");
        admin(*m_provider, "heartbeat/ok");
        admin(*m_provider, "fixtures/ok");
        AdminPanelService::clearCachedLogo();
    }

    // fetchConfig does more than return the configuration: it leaves the servers and the renewal
    // text in AdminPanelService, where callers can read them without holding the result.
    void configGivesServersKeysAndRenewalMessage()
    {
        const auto config = awaitResult(AdminPanelService::fetchConfig());
        QVERIFY(config);
        QCOMPARE(config->dnsEntries.size(), 1);
        QCOMPARE(config->dnsEntries[0].id, std::optional<qint64>(1));
        QCOMPARE(config->tmdbApiKey, QStringLiteral("demo-tmdb-key"));
        QVERIFY(config->logoUrl && config->logoUrl->endsWith("/panel/logo/provider.png"));
        QCOMPARE(AdminPanelService::lastDnsEntries(), config->dnsEntries);
        QVERIFY(AdminPanelService::renewalMessage().startsWith("Sua assinatura venceu"));
    }

    // A refused token gives an empty result rather than an exception. The server list must be
    // empty afterwards, although the test before this one filled it.
    void wrongTokenGivesNoConfig()
    {
        AdminPanelService::setToken("intruder");
        QVERIFY(!awaitResult(AdminPanelService::fetchConfig()));
        QVERIFY(AdminPanelService::lastDnsEntries().isEmpty());
    }

    // The first fetch supplies the list to fall back on. The second one reports its empty list
    // faithfully in the returned configuration, while effectiveDnsEntries goes on giving the
    // earlier servers. An empty renewal text from the panel likewise does not leave the user with
    // an empty message.
    void emptyServerListKeepsThePreviousOne()
    {
        QVERIFY(awaitResult(AdminPanelService::fetchConfig()));
        const auto previous = AdminPanelService::lastDnsEntries();
        admin(*m_provider, "config",
              {{"dnsEntries", QJsonArray()}, {"renewalMessage", ""}, {"tmdbApiKey", "other"}});
        const auto config = awaitResult(AdminPanelService::fetchConfig());
        QVERIFY(config && config->dnsEntries.isEmpty());
        QCOMPARE(AdminPanelService::effectiveDnsEntries(), previous);
        QVERIFY(!AdminPanelService::renewalMessage().isEmpty());
    }

    // No configuration is fetched here, so effectiveDnsEntries has nothing from the panel and
    // takes the servers of the profile, in this case the single entry with id 7.
    void profileServersWhenThePanelNeverGaveAny()
    {
        AppConfig config = AppConfig::current();
        config.profile.dnsEntries = {DnsEntry {7, "Perfil", "http://perfil.example"}};
        AppConfig::setCurrent(config);
        QCOMPARE(AdminPanelService::effectiveDnsEntries(), config.profile.dnsEntries);
    }

    // One wrongly typed field refuses the whole configuration, even when it sits inside one server
    // of the list. A missing success flag is refused too, as is the text "true" in place of the
    // boolean.
    void configWithAWrongTypeCountsAsUnavailable_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("success as text") << QByteArray(R"({"success":"true"})");
        QTest::newRow("success missing") << QByteArray(R"({"dnsEntries":[]})");
        QTest::newRow("servers not a list") << QByteArray(R"({"success":true,"dnsEntries":"x"})");
        QTest::newRow("server not an object") << QByteArray(R"({"success":true,"dnsEntries":[1]})");
        QTest::newRow("server id as text") << QByteArray(R"({"success":true,"dnsEntries":[{"id":"1"}]})");
        QTest::newRow("key as number") << QByteArray(R"({"success":true,"tmdbApiKey":5})");
        QTest::newRow("logo as number") << QByteArray(R"({"success":true,"logoUrl":5})");
        QTest::newRow("client name as list") << QByteArray(R"({"success":true,"clientName":[]})");
    }
    void configWithAWrongTypeCountsAsUnavailable()
    {
        QFETCH(QByteArray, json);
        QVERIFY(!AdminPanelConfig::fromJson(QJsonDocument::fromJson(json).object()));
    }

    // Null is not a wrong type: each of these fields may be null and then counts as not given,
    // whereas a number in tmdbApiKey or logoUrl refuses the configuration. clientName is left out
    // altogether, which is accepted as well.
    void minimalConfigTakesDefaults()
    {
        const auto config = AdminPanelConfig::fromJson(
            QJsonDocument::fromJson(
                R"({"success":true,"logoUrl":null,"dnsEntries":null,"tmdbApiKey":null,"renewalMessage":null})")
                .object());
        QVERIFY(config);
        QVERIFY(config->dnsEntries.isEmpty() && config->tmdbApiKey.isEmpty() && !config->logoUrl);
    }

    // The extension comes from the last part of the URL's path, in lower case, and png stands in
    // when there is no usable one. Hence v1.2/logo gives png, since its dot belongs to a folder,
    // and ?v=2#top does not count.
    void logoExtension_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("extension");
        QTest::newRow("upper-case JPG") << "http://h/img/Logo.JPG"
                                        << "jpg";
        QTest::newRow("query and fragment") << "http://h/logo.webp?v=2#top"
                                            << "webp";
        QTest::newRow("no dot") << "http://h/logo"
                                << "png";
        QTest::newRow("dot in a folder") << "http://h/v1.2/logo"
                                         << "png";
        QTest::newRow("unknown but plain") << "http://h/logo.gif"
                                           << "gif";
        // The extension becomes part of a file name, so an encoded slash must not get through: it
        // could lead the write out of the documents folder.
        QTest::newRow("encoded slash") << "http://h/logo.p%2F..%2F..%2Fevil"
                                       << "png";
        // Six letters are too many and give png, while the four of webp pass.
        QTest::newRow("too long") << "http://h/logo.abcdef"
                                  << "png";
        QTest::newRow("empty") << "http://h/logo."
                               << "png";
    }
    void logoExtension()
    {
        QFETCH(QString, url);
        QFETCH(QString, extension);
        QCOMPARE(AdminPanelService::logoExtension(QUrl(url)), extension);
    }

    // The cache holds one logo whatever its format. Storing a.JPG as jpg must also delete the
    // older png, or two candidates would be left for getCachedLogo.
    void logoReplacesTheOlderFormat()
    {
        writeLogo("png");
        const auto file
            = awaitResult(AdminPanelService::downloadAndCacheLogo(m_provider->url("/panel/logo/a.JPG")));
        QCOMPARE(file, std::optional<QString>(logoFile("jpg")));
        QVERIFY(!QFile::exists(logoFile("png")));
        QCOMPARE(AdminPanelService::getCachedLogo(), file);
        // The file made by writeLogo has 3 bytes, so more than 100 shows that the downloaded
        // picture was stored.
        QVERIFY(QFile(*file).size() > 100);
    }

    // The cached file is a webp while the failing URLs all ask for png. The last check therefore
    // fails if the old logo is deleted before the new one has proved good.
    void failedLogoDownloadKeepsTheCachedFile()
    {
        writeLogo("webp");
        QVERIFY(!awaitResult(AdminPanelService::downloadAndCacheLogo(m_provider->url("/missing/logo.png"))));
        QVERIFY(!awaitResult(AdminPanelService::downloadAndCacheLogo("http://127.0.0.1:1/logo.png")));
        // An answer that is no picture, or a picture past its ceiling, is not written.
        QVERIFY(
            injectFault(*m_provider, {{"pathPrefix", "/panel/logo/page"}, {"body", "<html>oops</html>"}}));
        QVERIFY(
            !awaitResult(AdminPanelService::downloadAndCacheLogo(m_provider->url("/panel/logo/page.png"))));
        // This body has no end, so the download has to stop by itself for the wait to finish.
        QVERIFY(injectFault(*m_provider, {{"pathPrefix", "/panel/logo/huge"}, {"endless", true}}));
        QVERIFY(
            !awaitResult(AdminPanelService::downloadAndCacheLogo(m_provider->url("/panel/logo/huge.png"))));
        QCOMPARE(AdminPanelService::getCachedLogo(), std::optional<QString>(logoFile("webp")));
    }

    // The loop follows the service's own list of extensions, so a format added there is covered
    // here without a change.
    void clearRemovesEveryKnownLogo()
    {
        for (const QString &extension : AdminPanelService::knownLogoExtensions())
            writeLogo(extension);
        AdminPanelService::clearCachedLogo();
        QVERIFY(!AdminPanelService::getCachedLogo());
        QVERIFY(QDir(m_documents.path()).entryList(QDir::Files).isEmpty());
    }

    // Only an explicit refusal makes the device invalid. A 503 says nothing about the device and
    // counts as valid, while a 403, a revocation or an ok sent as text instead of a boolean does
    // not.
    void heartbeatAnswers_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("valid");
        QTest::newRow("ok") << "ok" << true;
        QTest::newRow("revoked") << "revoke" << false;
        QTest::newRow("ok as text") << "text" << false;
        QTest::newRow("403") << "403" << false;
        QTest::newRow("503") << "503" << true;
    }
    void heartbeatAnswers()
    {
        QFETCH(QString, mode);
        QFETCH(bool, valid);
        admin(*m_provider, "heartbeat/" + mode);
        QCOMPARE(awaitResult(AdminPanelService::checkHeartbeat("dev-1", "Globo & Cia", "live")), valid);
    }

    // The ampersand in the title must arrive as part of the value and not split the query. With an
    // empty title and type, both parameters are left out rather than sent empty.
    void heartbeatSendsOnlyWhatIsWatched()
    {
        awaitResult(AdminPanelService::checkHeartbeat("dev 1", "Globo & Cia", "live"));
        awaitResult(AdminPanelService::checkHeartbeat("dev-2", "", ""));
        // The beats are counted from the end, so any that earlier tests sent do not disturb the
        // comparison.
        const auto beats = received(*m_provider, "/api/heartbeat");
        QVERIFY(beats.size() >= 2);
        QCOMPARE(beats[beats.size() - 2]["query"].toString(),
                 "deviceId=dev 1&watching=Globo & Cia&watchingType=live");
        QCOMPARE(beats.last()["query"].toString(), "deviceId=dev-2");
    }

    // The two halves differ in whether a server answered. A refused connection on port 1 gives no
    // answer at all and leaves the device valid.
    void unreachableOrUnauthorisedHeartbeat()
    {
        AdminPanelService::setToken("intruder");
        QVERIFY(!awaitResult(AdminPanelService::checkHeartbeat("dev", "", ""))); // 401 is an explicit answer
        AppConfig config = AppConfig::current();
        config.panelBaseUrl = "http://127.0.0.1:1";
        AppConfig::setCurrent(config);
        QVERIFY(awaitResult(AdminPanelService::checkHeartbeat("dev", "", "")));
    }

    // The device id travels in the JSON body here, unlike the heartbeat, which puts it in the
    // query.
    void logoutIsReported()
    {
        awaitResult(AdminPanelService::notifyLogout("dev-9"));
        const auto logouts = received(*m_provider, "/api/device-logout");
        QVERIFY(!logouts.isEmpty());
        QCOMPARE(logouts.last()["body"].toObject()["deviceId"].toString(), "dev-9");
    }

    // The day goes into the query as given, with no shift to UTC that could turn it into a
    // neighbouring date. The kick-off is compared in UTC so that the result does not depend on the
    // time zone of the machine.
    void fixturesDateIsLocalDay()
    {
        QVERIFY(AdminPanelService::fixturesUrl(QDate(2026, 1, 31))
                    .toString()
                    .endsWith("/api/football/fixtures?date=2026-01-31"));
        const auto fixtures = awaitResult(AdminPanelService::fetchFixtures(QDate(2026, 1, 31)));
        QCOMPARE(fixtures.size(), 3);
        QCOMPARE(fixtures[1].statusShort, "2H");
        QVERIFY(fixtures[1].isLive() && fixtures[2].isFinished());
        QCOMPARE(fixtures[0].league, fixtures[1].league);
        QCOMPARE(fixtures[1].date.toUTC(), QDateTime(QDate(2026, 1, 31), QTime(21, 0), QTimeZone::utc()));
    }

    // When the panel sends a text of its own, that text reaches the user unchanged; a bare server
    // fault gets a sentence built from its status code.
    void fixtureFailuresCarryThePanelText_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("message");
        QTest::newRow("panel error") << "error"
                                     << "Sem jogos hoje";
        QTest::newRow("server fault") << "500"
                                      << "Admin-panel error: 500";
    }
    void fixtureFailuresCarryThePanelText()
    {
        QFETCH(QString, mode);
        QFETCH(QString, message);
        admin(*m_provider, "fixtures/" + mode);
        try {
            awaitResult(AdminPanelService::fetchTodayFixtures());
            // Reached only when the fetch threw nothing; without it a fetch that succeeds would
            // pass the test.
            QFAIL("no failure");
        } catch (const AppException &error) {
            QCOMPARE(error.message(), message);
        }
    }

    // The same object is read twice, so the text score is the only difference between success and
    // failure. Without scores or a status it is a valid fixture that has not started, with NS as
    // its status.
    void fixtureWithScoreAsTextFails()
    {
        QJsonObject team {{"id", 1}, {"name", "A"}};
        QJsonObject json {{"fixtureId", 1},
                          {"date", "2026-03-05T16:00:00"},
                          {"homeTeam", team},
                          {"awayTeam", team},
                          {"league", QJsonObject {{"id", 2}, {"name", "L"}}}};
        const FootballFixture fixture = FootballFixture::fromAdminPanelJson(json);
        QCOMPARE(fixture.statusShort, "NS");
        QVERIFY(!fixture.isLive() && !fixture.isFinished());
        json["homeScore"] = "2";
        QVERIFY_THROWS_EXCEPTION(AppException, FootballFixture::fromAdminPanelJson(json));
    }

    // The first fetch shows that the version is there to be had, so the empty second result can
    // only come from the wrong token.
    void versionNeedsItsToken()
    {
        admin(*m_provider, "version", {{"version", "9.9.9"}});
        const auto latest = awaitResult(VersionService::fetchLatestVersion());
        QVERIFY(latest);
        QCOMPARE(latest->value("version").toString(), "9.9.9");
        AppConfig config = AppConfig::current();
        config.versionToken = "wrong";
        AppConfig::setCurrent(config);
        QVERIFY(!awaitResult(VersionService::fetchLatestVersion()));
    }

    void versionComparison_data()
    {
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("latest");
        QTest::addColumn<bool>("available");
        // Parts are compared as numbers from left to right: 2 is less than 10 in the second part,
        // so 1.10.0 is newer. As text, 1.2.10 would sort after it.
        QTest::newRow("numbers, not text") << "1.2.10"
                                           << "1.10.0" << true;
        QTest::newRow("older major") << "2.0.0"
                                     << "1.9.9" << false;
        // A missing part counts as 0, which makes 1.0 equal to 1.0.0.
        QTest::newRow("missing part") << "1.0"
                                      << "1.0.0" << false;
        QTest::newRow("no version") << "1.0.0"
                                    << "" << false;
        // Blanks around the version do not count.
        QTest::newRow("patch") << "1.0.0"
                               << " 1.0.1 " << true;
        // The last part, 3-beta, is not a number and counts as 0. The comparison is then 1.0.1
        // against 1.0.0, which is no update.
        QTest::newRow("suffix counts as 0") << "1.0.1"
                                            << "1.0.3-beta" << false;
        QTest::newRow("plus counts as 0") << "1.0.0"
                                          << "1.0.3+4" << false;
        QTest::newRow("equal") << "3.4.5"
                               << "3.4.5" << false;
    }
    void versionComparison()
    {
        QFETCH(QString, current);
        QFETCH(QString, latest);
        QFETCH(bool, available);
        QCOMPARE(VersionService::isUpdateAvailable(current, latest), available);
    }

    // The time is passed in, so no waiting is needed: after 23 h 59 min the snooze still holds,
    // after 24 h 1 min it is over. A stored value that is no date counts as no snooze, so a
    // damaged setting cannot silence the notice. The key is removed at both ends because settings
    // outlive the run.
    void snoozeLastsOneDay()
    {
        QSettings().remove(VersionService::snoozeKey);
        const QDateTime tenOClock(QDate(2026, 3, 5), QTime(10, 0));
        QVERIFY(!VersionService::isSnoozed(tenOClock));
        VersionService::snooze(tenOClock);
        QVERIFY(VersionService::isSnoozed(QDateTime(QDate(2026, 3, 6), QTime(9, 59))));
        QVERIFY(!VersionService::isSnoozed(QDateTime(QDate(2026, 3, 6), QTime(10, 1))));
        QSettings().setValue(VersionService::snoozeKey, "not a date");
        QVERIFY(!VersionService::isSnoozed(tenOClock));
        QSettings().remove(VersionService::snoozeKey);
    }
};

// Builds a main with a QCoreApplication and no GUI, which gives the network calls their event
// loop. The moc include below it is needed because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestAdminPanel)
#include "tst_admin_panel.moc"

// The settings tab, the account sheet and the hidden-categories screen: their wording rules, and
// their state objects with the real catalogue state, a real database and the demo provider.

#include "app/app_config.h"
#include "providers/playlist_provider.h"
#include "services/database_service.h"
#include "support/coro_test.h"
#include "support/demo_provider.h"
#include "support/fault_injection.h"
#include "support/live_catalogue.h"
#include "ui/settings/hidden_category_model.h"
#include "ui/settings/profile_controller.h"
#include "ui/settings/settings_controller.h"
#include "ui/settings/settings_texts.h"
#include "utils/intervals.h"

#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace SettingsTexts;

// The tests share one demo provider and one database folder, so what a test stores or breaks there
// is still present for the next one unless it is cleared.
class TestSettings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test calls this before each test function and before each row of a data-driven one.
    void init();
    void daysRemainingTexts_data();
    void daysRemainingTexts();
    void accountTexts();
    void groupNames_data();
    void groupNames();
    void hiddenCategoriesFollowTheCatalogue();
    void failedSyncKeepsTheCatalogue();
    void profileLoadsFailsAndRetries();

private:
    void signIn(PlaylistProvider &provider);
    QTemporaryDir m_folder;
    // Made in initTestCase() and used by the tests that sign in; its address is also the panel
    // address in the configuration.
    std::unique_ptr<DemoProvider> m_demo;
};

void TestSettings::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    DatabaseService::setDatabaseFolder(m_folder.path());
    // Shortens the program's intervals to a twentieth, so 20 seconds become one. The scale is
    // process-wide and stays in force for the whole run.
    Intervals::setScale(0.05);
    m_demo = std::make_unique<DemoProvider>(
        QStringList {QStringLiteral("--catalogue"), QStringLiteral("small")});
    QVERIFY(m_demo->started());
    AppConfig config = AppConfig::defaults();
    config.panelBaseUrl = m_demo->baseUrl().toString();
    AppConfig::setCurrent(config);
}

// A failed check leaves its test at once and may skip the clean-up there, so a fault still set in
// the demo provider is removed before the next test starts.
void TestSettings::init()
{
    QVERIFY(clearFaults(*m_demo));
}

// Signs in with the demo account and leaves the provider with its catalogue loaded. A failed login
// is read from the provider's error after the wait, so the caller sees the reason in the output.
void TestSettings::signIn(PlaylistProvider &provider)
{
    awaitResult(provider.login({DnsEntry {1, QStringLiteral("demo"), m_demo->url(QString())}},
                               QStringLiteral("demo"), QStringLiteral("demo123")));
    QVERIFY2(!provider.error(), qPrintable(provider.errorText()));
}

// The rows fix the counting rule: whole days, cut towards zero. Twenty hours ahead and twenty
// hours past are both day 0 and read as today, while 25 hours past is one day.
void TestSettings::daysRemainingTexts_data()
{
    QTest::addColumn<qint64>("seconds");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("tone");
    constexpr qint64 hour = 3600;
    constexpr qint64 day = 24 * hour;
    QTest::newRow("20 hours ahead") << 20 * hour << "Expira hoje"
                                    << "orange";
    QTest::newRow("20 hours past") << -20 * hour << "Expira hoje"
                                   << "orange";
    QTest::newRow("1 day and hours") << day + 5 * hour << "Expira em 1 dia"
                                     << "orange";
    // Seven days is still orange and eight is yellow, so these two rows pin the limit. The extra
    // hour keeps each row clear of the exact change of day.
    QTest::newRow("7 days") << 7 * day + hour << "Expira em 7 dias"
                            << "orange";
    QTest::newRow("8 days") << 8 * day + hour << "Expira em 8 dias"
                            << "yellow";
    QTest::newRow("30 days") << 30 * day + hour << "Expira em 30 dias"
                             << "yellow";
    // From the far range on, the wording changes together with the tone. The rows leave open where
    // between 30 and 45 days this happens.
    QTest::newRow("45 days") << 45 * day + hour << "45 dias restantes"
                             << "green";
    QTest::newRow("1 day past") << -(day + hour) << "Expirado há 1 dia"
                                << "red";
    QTest::newRow("2 days past") << -(2 * day + hour) << "Expirado há 2 dias"
                                 << "red";
}

void TestSettings::daysRemainingTexts()
{
    QFETCH(qint64, seconds);
    QFETCH(QString, text);
    QFETCH(QString, tone);
    // The current time is passed in as a fixed value, so the result does not depend on when the
    // test runs.
    const QDateTime now(QDate(2026, 3, 5), QTime(9, 7, 3));
    const DaysRemaining remaining = daysRemaining(now.addSecs(seconds), now);
    QCOMPARE(remaining.text, text);
    QCOMPARE(remaining.tone, tone);
}

void TestSettings::accountTexts()
{
    // An account without an expiry date has its own text instead of an empty one.
    QCOMPARE(formatExpDate(std::nullopt), QStringLiteral("Sem vencimento"));
    QCOMPARE(formatExpDate(QDateTime(QDate(2026, 3, 5), QTime(23, 59))), QStringLiteral("05/03/2026"));
    // The date with time has two blanks in the middle and drops the seconds: 9:07:03 is shown as
    // 09:07.
    QCOMPARE(formatDate(QDateTime(QDate(2026, 3, 5), QTime(9, 7, 3))), QStringLiteral("05/03/2026  09:07"));
    QVERIFY(isActiveStatus(QStringLiteral("Active")));
    // The status is compared without regard to case, and a status other than active, even an
    // unknown one, counts as not active.
    QVERIFY(isActiveStatus(QStringLiteral("active")));
    QVERIFY(!isActiveStatus(QStringLiteral("Banned")));
    QVERIFY(!isActiveStatus(QStringLiteral("unknown")));
    // Zero, one and several each have their own wording, so the number cannot simply be put in
    // front of a fixed text.
    QCOMPARE(hiddenSummary(0), QStringLiteral("Nenhuma categoria oculta"));
    QCOMPARE(hiddenSummary(1), QStringLiteral("1 categoria oculta"));
    QCOMPARE(hiddenSummary(3), QStringLiteral("3 categorias ocultas"));
    QCOMPARE(hiddenCountText(2), QStringLiteral("2 categorias ocultas"));
}

void TestSettings::groupNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shown");
    QTest::newRow("bar") << "CANAIS | Esportes"
                         << "Esportes";
    QTest::newRow("capital I") << "FILMES I Ação"
                               << "Ação";
    QTest::newRow("small l") << "SERIES l Drama  "
                             << "Drama";
    // The cut is at the first separator, so a later one stays in the shown name.
    QTest::newRow("shortest prefix") << "A | B | C"
                                     << "B | C";
    QTest::newRow("no blank before") << "I Love"
                                     << "I Love";
    // When nothing but blanks follows the separator, the name is returned as it was, trailing
    // blanks included, so a category is not shown without a name.
    QTest::newRow("nothing left") << "Filmes |  "
                                  << "Filmes |  ";
    QTest::newRow("no separator") << "Esportes"
                                  << "Esportes";
}

void TestSettings::groupNames()
{
    QFETCH(QString, name);
    QFETCH(QString, shown);
    QCOMPARE(cleanGroup(name), shown);
}

// Two models and the settings tab watch one provider. A toggle in one model has to reach the
// provider, the tab's counts and the list of visible groups.
void TestSettings::hiddenCategoriesFollowTheCatalogue()
{
    const Playlist account = LiveCatalogue::storeDemoAccount();
    QList<Channel> entries;
    // The stream id is the position in the list plus one, so the entries get 1, 2 and 3. The
    // content type keeps its default, which the checks below show to count as live.
    const auto add = [&](const char *name, const char *group) {
        Channel channel;
        channel.playlistId = *account.id;
        channel.streamId = QString::number(entries.size() + 1);
        channel.name = QString::fromUtf8(name);
        channel.groupTitle = QString::fromUtf8(group);
        channel.streamUrl = QStringLiteral("http://127.0.0.1:9/") + channel.streamId;
        entries.append(channel);
    };
    add("ESPN", "CANAIS | Esportes");
    add("Amor Eterno", "I Love");
    add("Globo", "Abertos");
    awaitResult(DatabaseService::insertChannels(entries));

    PlaylistProvider provider;
    QVERIFY(awaitResult(provider.tryRestoreSession()));
    SettingsController settings;
    settings.setProvider(&provider);
    HiddenCategoryModel live;
    live.setContentType(ContentType::live);
    live.setProvider(&provider);
    HiddenCategoryModel movies;
    movies.setContentType(ContentType::movie);
    movies.setProvider(&provider);

    // The stored account finished its download (one that did not resumes it at start): its time shows.
    QVERIFY(!settings.lastSyncText().isEmpty());
    QCOMPARE(settings.hiddenSummary(), QStringLiteral("Nenhuma categoria oculta"));
    // The film model has no rows although it shares the provider, because it lists groups of its
    // own content type.
    QCOMPARE(movies.rowCount(), 0);
    QCOMPARE(live.rowCount(), 3);
    const auto shown
        = [&live](int row) { return live.data(live.index(row), HiddenCategoryModel::DisplayNameRole); };
    // The rows are in alphabetical order and not in the order of storing, and they carry the
    // cleaned names.
    QCOMPARE(shown(0).toString(), QStringLiteral("Abertos"));
    QCOMPARE(shown(1).toString(), QStringLiteral("Esportes"));
    QCOMPARE(shown(2).toString(), QStringLiteral("I Love"));
    // The band stays empty while nothing is hidden, whereas the settings tab has a sentence for
    // that case.
    QVERIFY(live.bandText().isEmpty());

    QSignalSpy hidden(&live, &HiddenCategoryModel::hiddenChanged);
    live.toggle(1);
    // The change arrives after toggle() has returned, so the test waits for the signal before it
    // looks at the counts.
    QTRY_COMPARE(hidden.size(), 1);
    // The provider knows the category by its full title, not by the cleaned name on the screen.
    // Looking it up as "Esportes" would ask for another group.
    QVERIFY(provider.isHiddenCategory(QStringLiteral("CANAIS | Esportes"), ContentType::live));
    QVERIFY(live.data(live.index(1), HiddenCategoryModel::HiddenRole).toBool());
    QCOMPARE(live.bandText(), QStringLiteral("1 categoria oculta"));
    QCOMPARE(settings.hiddenCount(), 1);
    QCOMPARE(settings.hiddenSummary(), QStringLiteral("1 categoria oculta"));
    // The live tab's groups lose it at once.
    QVERIFY(!provider.visibleGroups().contains(QStringLiteral("CANAIS | Esportes")));

    // Hidden categories stay in the list, so row 2 is still the same category as before the first
    // toggle.
    live.toggle(2);
    QTRY_COMPARE(live.hiddenCount(), 2);
    QCOMPARE(live.bandText(), QStringLiteral("2 categorias ocultas"));
    QCOMPARE(settings.hiddenSummary(), QStringLiteral("2 categorias ocultas"));
}

void TestSettings::failedSyncKeepsTheCatalogue()
{
    PlaylistProvider provider;
    signIn(provider);
    SettingsController settings;
    settings.setProvider(&provider);
    QVERIFY(!settings.lastSyncText().isEmpty());
    awaitResult(provider.toggleFavorite(provider.channels()->at(2)));
    const QString group = provider.groups().first();
    awaitResult(provider.toggleHiddenCategory(group, ContentType::live));
    // The lists are kept as shared handles, so the comparisons after the failed sync ask whether
    // the provider still holds the same lists.
    const ChannelList channels = provider.channels();
    const ChannelList movies = provider.movies();
    const ChannelList series = provider.series();
    const QString lastSync = settings.lastSyncText();

    // The fault hits just the series request, so the rest of the download can succeed. The sync
    // must still leave channels and films untouched and not mix new lists with old ones.
    QVERIFY(injectFault(
        *m_demo,
        QJsonObject {{"pathPrefix", "/player_api.php"}, {"queryContains", "get_series"}, {"status", 500}}));
    QSignalSpy errors(&settings, &SettingsController::syncErrorChanged);
    settings.sync();
    // The sync marks itself as running before it returns, so a view can show it at once.
    QVERIFY(settings.syncing());
    QTRY_COMPARE_WITH_TIMEOUT(errors.size(), 1, 15000);
    QVERIFY(!settings.syncError().isEmpty());
    QVERIFY(!settings.syncing());
    QCOMPARE(provider.channels(), channels);
    QCOMPARE(provider.movies(), movies);
    QCOMPARE(provider.series(), series);
    QCOMPARE(provider.favoriteChannels()->size(), 1);
    QVERIFY(provider.isHiddenCategory(group, ContentType::live));
    QCOMPARE(settings.hiddenCount(), 1);
    QCOMPARE(settings.lastSyncText(), lastSync);

    // The next sync that succeeds clears the message.
    QVERIFY(clearFaults(*m_demo));
    settings.sync();
    // The second signal is the message being cleared, counted on from the one the failure raised.
    QTRY_COMPARE_WITH_TIMEOUT(errors.size(), 2, 15000);
    QVERIFY(settings.syncError().isEmpty());
    QVERIFY(provider.isHiddenCategory(group, ContentType::live));
}

void TestSettings::profileLoadsFailsAndRetries()
{
    PlaylistProvider provider;
    signIn(provider);
    // Set after the sign-in, which needs the same path to work. With no query given, the fault
    // applies to whatever is requested there, including the profile.
    QVERIFY(injectFault(*m_demo, QJsonObject {{"pathPrefix", "/player_api.php"}, {"status", 500}}));
    ProfileController profile;
    profile.setProvider(&provider);
    profile.load();
    QVERIFY(profile.loading());
    QTRY_VERIFY_WITH_TIMEOUT(!profile.loading(), 15000);
    QVERIFY(profile.failed());

    QVERIFY(clearFaults(*m_demo));
    // The same object is used for the second attempt, so the failure flag has to be reset by the
    // load itself.
    profile.load();
    QTRY_VERIFY_WITH_TIMEOUT(!profile.loading(), 15000);
    QVERIFY(!profile.failed());
    QCOMPARE(profile.username(), QStringLiteral("demo"));
    QCOMPARE(profile.statusText(), QStringLiteral("Ativo"));
    QVERIFY(profile.hasExpiry());
    QCOMPARE(profile.daysTone(), QStringLiteral("green"));
    // The number of days depends on the day of the run, so just the ending is compared; it is the
    // wording that goes with the green tone.
    QVERIFY(profile.daysText().endsWith(QStringLiteral(" dias restantes")));
    QCOMPARE(profile.maxConnections(), 2);
    QCOMPARE(profile.serverUrl(), provider.currentPlaylist()->serverUrl);
}

QTEST_MAIN(TestSettings)
#include "tst_settings.moc"

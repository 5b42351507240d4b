// Qt Quick tests of the screens, offscreen, with the Tuvora module exactly as the application loads
// it and the real catalogue state loaded from a real database in a temporary folder.

#include "app/app_config.h"
#include "providers/playlist_provider.h"
#include "services/admin_panel_service.h"
#include "services/database_service.h"
#include "services/net/http_client.h"
#include "support/coro_test.h"
#include "support/demo_provider.h"
#include "support/fault_injection.h"
#include "support/home_catalogue.h"
#include "support/live_catalogue.h"
#include "support/offline_config.h"
#include "ui/app_state.h"
#include "ui/qml_application.h"
#include "utils/intervals.h"

#include <QDir>
#include <QKeyEvent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtQuickTest>
#include <memory>

// What the QML tests reach of their surroundings, as the context object "testEnvironment".
class TestEnvironment : public QObject
{
    Q_OBJECT

public:
    // The demo provider's base URL, starting it on first use; empty when it cannot start.
    Q_INVOKABLE QString demoProviderUrl()
    {
        if (!m_provider)
            m_provider = std::make_unique<DemoProvider>();
        return m_provider->started() ? m_provider->baseUrl().toString() : QString();
    }

    // Sends a key press the way a held key does, which TestCase cannot: with the auto-repeat flag.
    Q_INVOKABLE void pressKey(QQuickWindow *window, int key, bool autoRepeat)
    {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, QString(), autoRepeat);
        QCoreApplication::sendEvent(window, &event);
    }

    // Stores the small live catalogue again and restores it into the catalogue state, whatever
    // an earlier test file did to the session (a logout deletes it).
    Q_INVOKABLE bool restoreLiveCatalogue()
    {
        // Streams point at a closed loopback port: the player is real but never plays.
        LiveCatalogue::store(QStringLiteral("http://127.0.0.1:9/live/demo/demo123/1.ts"));
        return awaitResult(AppState::playlistProvider().tryRestoreSession());
    }

    // The small live catalogue again, its account on the demo provider, whose next catalogue answer
    // waits delayMs and then fails: a sync started next stays under way that long and changes
    // nothing. False when the provider cannot start or refuses the fault.
    Q_INVOKABLE bool restoreLiveCatalogueOnSlowServer(int delayMs)
    {
        if (demoProviderUrl().isEmpty())
            return false;
        LiveCatalogue::store(QStringLiteral("http://127.0.0.1:9/live/demo/demo123/1.ts"),
                             m_provider->baseUrl().toString());
        const QJsonObject fault {
            {"pathPrefix", "/player_api.php"}, {"delayMs", delayMs}, {"status", 503}, {"count", 1}};
        return injectFault(*m_provider, fault)
            && awaitResult(AppState::playlistProvider().tryRestoreSession());
    }

    // Points the panel client at the demo provider with its fixtures switch set ("day", "ok",
    // "none", "500" ...); false when the provider cannot start. useOfflinePanel() undoes it.
    Q_INVOKABLE bool useDemoPanel(const QString &fixturesMode)
    {
        if (demoProviderUrl().isEmpty())
            return false;
        AppConfig config = AppConfig::current();
        config.panelBaseUrl = m_provider->baseUrl().toString();
        AppConfig::setCurrent(config);
        AdminPanelService::reset();
        AdminPanelService::setToken(QStringLiteral("demo-token"));
        const auto switched = awaitResult(
            Http::post(QUrl(m_provider->url(QStringLiteral("/__admin/panel/fixtures/") + fixturesMode)), {},
                       {}, std::chrono::seconds(5)));
        return switched.status == 200;
    }
    Q_INVOKABLE void useOfflinePanel()
    {
        AppConfig::setCurrent(offlineConfig());
        AdminPanelService::reset();
    }

    // Timers run at 1 % of their length in these tests; a test that walks controls with keys needs
    // them closer to real time, and sets the scale back afterwards.
    Q_INVOKABLE void setIntervalScale(double scale) { Intervals::setScale(scale); }

    // Stores the small catalogue of films, series and channels the home pages' tests use, and
    // restores it into the catalogue state.
    Q_INVOKABLE void restoreHomeCatalogue() { HomeCatalogueFixture::restore(AppState::playlistProvider()); }

    // Where a test keeps a picture for people to look at: the build folder's "screenshots".
    Q_INVOKABLE QString screenshotPath(const QString &name) const
    {
        const QDir folder(qEnvironmentVariable("TUVORA_BUILD_DIR", QDir::tempPath()));
        folder.mkpath(QStringLiteral("screenshots"));
        return folder.filePath(QStringLiteral("screenshots/") + name);
    }

private:
    std::unique_ptr<DemoProvider> m_provider;
};

class Setup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        QStandardPaths::setTestModeEnabled(true);
        DatabaseService::setDatabaseFolder(m_folder.path());
        AppConfig::setCurrent(offlineConfig());
        Intervals::setScale(0.01);
        m_provider = new PlaylistProvider(this);
        AppState::setPlaylistProvider(m_provider);
    }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        QmlApplication::prepare(*engine);
        engine->rootContext()->setContextProperty(QStringLiteral("testEnvironment"), &m_environment);
    }

private:
    QTemporaryDir m_folder;
    PlaylistProvider *m_provider = nullptr;
    TestEnvironment m_environment;
};

QUICK_TEST_MAIN_WITH_SETUP(tuvora, Setup)

#include "main.moc"

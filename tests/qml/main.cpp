// Qt Quick tests of the screens, offscreen, against the real catalogue state loaded from a real
// database in a temporary folder.

#include "app/app_config.h"
#include "providers/playlist_provider.h"
#include "services/database_service.h"
#include "support/coro_test.h"
#include "support/live_catalogue.h"
#include "ui/app_state.h"
#include "ui/qml_application.h"
#include "utils/intervals.h"

#include <QKeyEvent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtQuickTest>

// Sends key events the way a held key does, which TestCase cannot: with the auto-repeat flag.
class KeySender : public QObject
{
    Q_OBJECT

public:
    Q_INVOKABLE void press(QQuickWindow *window, int key, bool autoRepeat)
    {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, QString(), autoRepeat);
        QCoreApplication::sendEvent(window, &event);
    }
};

class Setup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        QStandardPaths::setTestModeEnabled(true);
        DatabaseService::setDatabaseFolder(m_folder.path());
        // Nothing leaves the machine: the guide and its logos point at a closed loopback port.
        AppConfig config = AppConfig::defaults();
        config.guideSiteBaseUrl = QStringLiteral("http://127.0.0.1:9");
        config.guideLogoBaseUrl = QStringLiteral("http://127.0.0.1:9");
        AppConfig::setCurrent(config);
        Intervals::setScale(0.01);
        // Streams point at a closed loopback port: the player is real but never plays.
        LiveCatalogue::store(QStringLiteral("http://127.0.0.1:9/live/demo/demo123/1.ts"));
        m_provider = new PlaylistProvider(this);
        AppState::setPlaylistProvider(m_provider);
        if (!awaitResult(m_provider->tryRestoreSession()))
            qFatal("the test catalogue was not restored");
    }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        QmlApplication::prepare(*engine);
        engine->rootContext()->setContextProperty(QStringLiteral("keys"), &m_keys);
    }

private:
    QTemporaryDir m_folder;
    PlaylistProvider *m_provider = nullptr;
    KeySender m_keys;
};

QUICK_TEST_MAIN_WITH_SETUP(tuvora_qml, Setup)

#include "main.moc"

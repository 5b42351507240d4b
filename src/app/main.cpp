#include "app/app_config.h"
#include "media/vlc_engine.h"
#include "platform/heap_pages.h"
#include "providers/football_provider.h"
#include "providers/playlist_provider.h"
#include "ui/app_state.h"
#include "ui/image_cache.h"
#include "ui/qml_application.h"
#include "utils/log_redaction.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>

int main(int argc, char *argv[])
{
    relaunchWithLargeHeapPages(argv);
    LogRedaction::installMessageHandler();
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Tuvora"));
    QGuiApplication::setOrganizationName(QStringLiteral("Tuvora"));
    QGuiApplication::setApplicationVersion(QStringLiteral(TUVORA_VERSION));
    QQuickStyle::setStyle(QStringLiteral("Basic"));

    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption configOption(QStringLiteral("config"),
                                          QStringLiteral("Read the configuration from FILE."),
                                          QStringLiteral("FILE"));
    parser.addOption(configOption);
    parser.process(app);
    AppConfig::setCurrent(AppConfig::load(parser.isSet(configOption) ? parser.value(configOption)
                                                                     : AppConfig::defaultFilePath()));

    ImageCache::instance().setMaximumCount(2000);

    VlcEngine::initialize();
    stopLingeringVlcPlayers();

    // One catalogue state and one football state for the whole run; QML reaches them as the
    // PlaylistProvider and FootballProvider singletons.
    PlaylistProvider playlistProvider;
    AppState::setPlaylistProvider(&playlistProvider);
    FootballProvider footballProvider;
    AppState::setFootballProvider(&footballProvider);

    // The root window sizes itself (1280 x 800, at least 860 x 800, neither full screen nor
    // maximised nor minimised) as it is shown.
    QQmlApplicationEngine engine;
    QmlApplication::prepare(engine);
    QObject::connect(
        &engine, &QQmlApplicationEngine::objectCreationFailed, &app, [] { QCoreApplication::exit(1); },
        Qt::QueuedConnection);
    engine.load(QmlApplication::rootUrl);
    return app.exec();
}

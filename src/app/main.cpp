#include "media/vlc_engine.h"
#include "ui/qml_application.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Tuvora"));
    QGuiApplication::setOrganizationName(QStringLiteral("Tuvora"));
    QGuiApplication::setApplicationVersion(QStringLiteral(TUVORA_VERSION));
    QQuickStyle::setStyle(QStringLiteral("Basic"));

    // Before any player component exists: the engine starts and players left on their numbers stop.
    VlcEngine::initialize();
    stopLingeringVlcPlayers();

    QQmlApplicationEngine engine;
    QmlApplication::prepare(engine);
    QObject::connect(
        &engine, &QQmlApplicationEngine::objectCreationFailed, &app, [] { QCoreApplication::exit(1); },
        Qt::QueuedConnection);
    engine.load(QmlApplication::rootUrl);
    return app.exec();
}

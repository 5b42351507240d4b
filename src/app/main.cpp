#include "app/app_config.h"
#include "ui/qml_application.h"

#include <QCommandLineParser>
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

    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption configOption(QStringLiteral("config"),
                                          QStringLiteral("Read the configuration from FILE."),
                                          QStringLiteral("FILE"));
    parser.addOption(configOption);
    parser.process(app);
    AppConfig::setCurrent(AppConfig::load(parser.isSet(configOption) ? parser.value(configOption)
                                                                     : AppConfig::defaultFilePath()));

    QQmlApplicationEngine engine;
    QmlApplication::prepare(engine);
    QObject::connect(
        &engine, &QQmlApplicationEngine::objectCreationFailed, &app, [] { QCoreApplication::exit(1); },
        Qt::QueuedConnection);
    engine.load(QmlApplication::rootUrl);
    return app.exec();
}

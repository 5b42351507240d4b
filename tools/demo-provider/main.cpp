#include "panel_site.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QHttpServer>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption portOption(QStringLiteral("port"), QStringLiteral("Port (0: any free port)."),
                                        QStringLiteral("N"), QStringLiteral("0"));
    parser.addOption(portOption);
    PanelSite::addOptions(parser);
    parser.process(app);

    QHttpServer server;
    server.route(QStringLiteral("/health"), [] { return QStringLiteral("ok"); });
    PanelSite panelSite(server, parser);
    const quint16 port = server.listen(QHostAddress::LocalHost, parser.value(portOption).toUShort());
    if (port == 0) {
        QTextStream(stderr) << "demo-provider: cannot listen\n";
        return 1;
    }
    // Tests and scripts read this line to learn the bound port.
    QTextStream(stdout) << "listening on http://127.0.0.1:" << port << Qt::endl;
    return app.exec();
}

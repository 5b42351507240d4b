/*
 * Starts a local HTTP server that plays the provider, the guide, the metadata sites and the panel,
 * configured from the command line. Options are parsed first, then the catalogue is built and the
 * routes are registered, and only then does the server listen. The bound port feeds the
 * catalogue's base URL and the line printed for scripts.
 */
#include "catalogue.h"
#include "demo_routes.h"
#include "guide_site.h"
#include "media_routes.h"
#include "panel_site.h"
#include "tmdb_site.h"
#include "tpdb_site.h"
#include "xtream_routes.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QHttpServer>
#include <QTextStream>

// A local stand-in for the reseller's world, for tests, benchmarks and the demo script.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Tuvora demo provider (Xtream API, streams, fault injection)"));
    parser.addHelpOption();
    const QCommandLineOption portOption(QStringLiteral("port"), QStringLiteral("Port (0: any free port)."),
                                        QStringLiteral("N"), QStringLiteral("0"));
    const QCommandLineOption catalogueOption(QStringLiteral("catalogue"),
                                             QStringLiteral("small, medium, large or a live channel count."),
                                             QStringLiteral("SIZE"), QStringLiteral("small"));
    const QCommandLineOption seedOption(QStringLiteral("seed"), QStringLiteral("Catalogue seed."),
                                        QStringLiteral("S"), QStringLiteral("1"));
    const QCommandLineOption mediaOption(QStringLiteral("media"),
                                         QStringLiteral("Folder of the generated media."),
                                         QStringLiteral("DIR"), QStringLiteral(TUVORA_DEMO_MEDIA_DIR));
    const QCommandLineOption liveSpeedOption(
        QStringLiteral("live-speed"), QStringLiteral("Live stream pace, 1 = real time (tests use more)."),
        QStringLiteral("X"), QStringLiteral("1"));
    parser.addOptions({portOption, catalogueOption, seedOption, mediaOption, liveSpeedOption});
    // Must come before process(), which ends the program on an option it does not know.
    PanelSite::addOptions(parser);
    parser.process(app);

    const std::optional<CatalogueSize> size = CatalogueSize::fromName(parser.value(catalogueOption));
    if (!size) {
        QTextStream(stderr) << "demo-provider: unknown catalogue size\n";
        // Exit code 2 means a bad argument, 1 a failure to listen.
        return 2;
    }
    Catalogue catalogue(*size, parser.value(seedOption).toULongLong());

    QHttpServer server;
    server.route(QStringLiteral("/health"), [] { return QStringLiteral("ok"); });
    addAdminRoutes(server);
    addXtreamRoutes(server, catalogue);
    // The floor keeps the pace above zero: "0" and text that is not a number both become 0.1.
    const double liveSpeed = std::max(0.1, parser.value(liveSpeedOption).toDouble());
    addMediaRoutes(server, QDir(parser.value(mediaOption)).absolutePath(), liveSpeed);
    addGuideSiteRoutes(server);
    addTpdbRoutes(server);
    addTmdbRoutes(server);
    // Lives until the event loop ends, because its route handlers hold its address.
    PanelSite panelSite(server, parser);

    // Port 0 asks the system for a free port; a returned 0 means that listening failed.
    const quint16 port = server.listen(QHostAddress::LocalHost, parser.value(portOption).toUShort());
    if (port == 0) {
        QTextStream(stderr) << "demo-provider: cannot listen\n";
        return 1;
    }
    // With port 0 the real port is known only now. Requests are handled in the event loop, so none
    // is answered before this is set.
    catalogue.setBaseUrl(QStringLiteral("http://127.0.0.1:%1").arg(port));
    // Tests and scripts read this line to learn the bound port.
    QTextStream(stdout) << "listening on http://127.0.0.1:" << port << Qt::endl;
    return app.exec();
}

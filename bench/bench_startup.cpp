// Start-up as the user waits for it: the real program against the demo provider's large catalogue
// on a virtual display, timed from process start to the live tab showing channels (reached with
// the keys a user presses: Down four times, Enter), once signing in afresh with the preset account
// and once restoring that session, with the program's resident memory at that point. The floors of
// the same run: download, parse and bare insert of the same lists (sign-in), bare read of every
// row (restore).

#include "support/bench_support.h"
#include "support/catalogue_floor.h"
#include "support/coro_test.h"
#include "support/demo_provider.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <optional>

namespace {

const QString kWindowTitle = QStringLiteral("Tuvora Bench");

// An X server of our own, so the program has a real display and xdotool real keys to send.
class VirtualDisplay
{
public:
    bool start()
    {
        m_server.start(QStringLiteral("Xvfb"),
                       {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                        QStringLiteral("0"), QStringLiteral("1600x900x24"), QStringLiteral("-nolisten"),
                        QStringLiteral("tcp")});
        if (!m_server.waitForReadyRead(10000))
            return false;
        m_name = QLatin1Char(':') + QString::fromLatin1(m_server.readAllStandardOutput().trimmed());
        return m_name.size() > 1;
    }
    ~VirtualDisplay()
    {
        m_server.terminate();
        m_server.waitForFinished(3000);
    }
    QString name() const { return m_name; }

private:
    QProcess m_server;
    QString m_name;
};

struct Launch
{
    double mainMs = 0;
    double liveMs = 0;
    double rssMb = 0;
};

void openLiveTab(const QProcessEnvironment &environment)
{
    QProcess keys;
    keys.setProcessEnvironment(environment);
    keys.start(QStringLiteral("xdotool"),
               {QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--name"), kWindowTitle,
                QStringLiteral("windowfocus"), QStringLiteral("--sync"), QStringLiteral("key"),
                QStringLiteral("--delay"), QStringLiteral("20"), QStringLiteral("Down"),
                QStringLiteral("Down"), QStringLiteral("Down"), QStringLiteral("Down"),
                QStringLiteral("Return")});
    keys.waitForFinished(20000);
}

// Runs the program until its live tab shows channels; none when it does not within two minutes.
std::optional<Launch> launch(const QProcessEnvironment &environment, const QString &config)
{
    QProcess app;
    app.setProcessEnvironment(environment);
    app.setProcessChannelMode(QProcess::MergedChannels);
    QElapsedTimer clock;
    clock.start();
    // The program keeps its database in its working folder: the run's own, so the first launch
    // signs in afresh whatever runs came before.
    app.setWorkingDirectory(QFileInfo(config).absolutePath());
    app.start(QStringLiteral(TUVORA_APP_PATH), {QStringLiteral("--config"), config});
    Launch figures;
    QByteArray pending;
    while (clock.elapsed() < 120000 && app.state() != QProcess::NotRunning) {
        app.waitForReadyRead(50);
        pending += app.readAll();
        if (figures.mainMs == 0 && pending.contains("[MainScreen] Shown")) {
            figures.mainMs = double(clock.nsecsElapsed()) / 1e6;
            openLiveTab(environment);
        }
        if (pending.contains("[ChannelsTab] Channels shown")) {
            figures.liveMs = double(clock.nsecsElapsed()) / 1e6;
            figures.rssMb = Bench::residentMb(QString::number(app.processId()));
            break;
        }
    }
    app.terminate();
    if (!app.waitForFinished(10000))
        app.kill();
    if (figures.liveMs == 0) {
        std::fprintf(stderr, "the live tab showed no channels; the program said:\n%s\n", pending.constData());
        return std::nullopt;
    }
    return figures;
}

void writeConfig(const QString &path, const QString &base)
{
    const QJsonObject profile {
        {"appToken", "demo-token"},
        {"appDisplayName", kWindowTitle},
        {"appAlias", ""},
        {"dnsEntries", QJsonArray {QJsonObject {{"id", 1}, {"name", "Servidor demo"}, {"url", base}}}},
        {"autoLogin", true},
        {"xtreamUsername", CatalogueFloor::user},
        {"xtreamPassword", CatalogueFloor::password},
    };
    const QJsonObject config {
        {"profile", profile},
        {"panelBaseUrl", base},
        {"versionServiceUrl", base + "/api/v1/version"},
        {"versionToken", "demo-version-token"},
        {"tmdbApiBaseUrl", base + "/tmdb/3"},
        {"tmdbImageBaseUrl", base + "/tmdb-images"},
        {"tpdbBaseUrl", base + "/tpdb"},
        {"guideSiteBaseUrl", base + "/guia"},
        {"guideLogoBaseUrl", base + "/guia/assets"},
        {"defaultAdultPin", "5827"},
    };
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(QJsonDocument(config).toJson());
}

void printLaunch(const char *name, const Launch &figures, double floorMs)
{
    const QByteArray prefix(name);
    Bench::print((prefix + ": process start to main screen").constData(), figures.mainMs, "ms");
    Bench::print((prefix + ": process start to live tab showing channels").constData(), figures.liveMs, "ms");
    Bench::print((prefix + ": resident memory, live tab open").constData(), figures.rssMb, "MB");
    Bench::print((prefix + " / floor").constData(), figures.liveMs / floorMs, "x");
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    DemoProvider demo({QStringLiteral("--catalogue"), QStringLiteral("large")});
    VirtualDisplay display;
    if (!demo.started() || !display.start()) {
        std::fprintf(stderr, "the demo provider or the virtual display did not start\n");
        return 1;
    }
    const QString base = demo.url(QString());
    awaitResult(CatalogueFloor::warmUp(base));

    QTemporaryDir home;
    const QString config = home.filePath(QStringLiteral("config.json"));
    writeConfig(config, base);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.filePath(QStringLiteral("runtime")));
    environment.insert(QStringLiteral("DISPLAY"), display.name());
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.remove(QStringLiteral("XDG_CONFIG_HOME"));
    environment.remove(QStringLiteral("XDG_DATA_HOME"));
    environment.remove(QStringLiteral("XDG_CACHE_HOME"));
    QDir(home.path()).mkpath(QStringLiteral("runtime"));
    QFile::setPermissions(home.filePath(QStringLiteral("runtime")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    std::printf("Start-up of the program with the large demo catalogue\n");
    const std::optional<Launch> fresh = launch(environment, config);
    const std::optional<Launch> restore = fresh ? launch(environment, config) : std::nullopt;
    if (!fresh || !restore)
        return 1;

    const QString floorPath = home.filePath(QStringLiteral("floor.db"));
    QList<Channel> entries;
    const double downloadMs = Bench::timeMs([&] {
        entries = awaitResult(CatalogueFloor::downloadAll(Playlist {
            1, QStringLiteral("default"), base, CatalogueFloor::user, CatalogueFloor::password, {}}));
    });
    const double insertMs = Bench::timeMs([&] { CatalogueFloor::insertBare(floorPath, entries); });
    entries.clear();
    const double readMs = Bench::timeMs([&] { CatalogueFloor::readBare(floorPath); });
    Bench::print("floor: download, parse and bare insert", downloadMs + insertMs, "ms");
    Bench::print("floor: bare read of every row", readMs, "ms");
    printLaunch("fresh sign-in", *fresh, downloadMs + insertMs);
    printLaunch("restored session", *restore, readMs);
    std::printf("goals: fresh sign-in < 4000 ms and <= 1.5x its floor, restore < 1500 ms, memory < 400 MB\n");
    return 0;
}

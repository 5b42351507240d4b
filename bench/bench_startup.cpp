// Start-up as the user waits for it: the real program against the demo provider's large catalogue
// on a virtual display, timed from process start to the live tab showing channels (reached with
// the keys a user presses: Down four times, Enter), once signing in afresh with the preset account
// and once restoring that session, with the program's resident memory at that point. The floors of
// the same rounds: download, parse and bare insert of the same lists (sign-in), bare read of every
// row (restore). Each figure is the median of several rounds, each round a fresh sign-in, a
// restore and the floors, so a burst of load on the machine moves one round, not the result.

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
#include <algorithm>
#include <optional>
#include <vector>

namespace {

const QString kWindowTitle = QStringLiteral("Tuvora Bench");
constexpr int kRounds = 5;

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

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// One figure over the rounds: its median, with the smallest and largest beside it.
class Figure
{
public:
    explicit Figure(QByteArray label, const char *unit)
        : m_label(std::move(label))
        , m_unit(unit)
    {
    }
    void add(double value) { m_values.push_back(value); }
    void print() const
    {
        const auto [low, high] = std::minmax_element(m_values.begin(), m_values.end());
        Bench::print(m_label.constData(), median(m_values), m_unit);
        std::printf("%-48s %12s (%.2f–%.2f over %zu rounds)\n", "", "", *low, *high, m_values.size());
    }

private:
    QByteArray m_label;
    const char *m_unit;
    std::vector<double> m_values;
};

struct LaunchFigures
{
    explicit LaunchFigures(const QByteArray &name)
        : main(name + ": process start to main screen", "ms")
        , live(name + ": process start to live tab showing channels", "ms")
        , memory(name + ": resident memory, live tab open", "MB")
        , ratio(name + " / floor", "x")
    {
    }
    void add(const Launch &launch, double floorMs)
    {
        main.add(launch.mainMs);
        live.add(launch.liveMs);
        memory.add(launch.rssMb);
        ratio.add(launch.liveMs / floorMs);
    }
    void print() const
    {
        for (const Figure *figure : {&main, &live, &memory, &ratio})
            figure->print();
    }
    Figure main, live, memory, ratio;
};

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

    std::printf("Start-up of the program with the large demo catalogue, medians of %d rounds\n", kRounds);
    Figure download("floor: download and parse of the three lists", "ms");
    Figure insert("floor: bare insert of every entry", "ms");
    Figure read("floor: bare read of every row", "ms");
    LaunchFigures fresh("fresh sign-in"), restored("restored session");
    const QString floorPath = home.filePath(QStringLiteral("floor.db"));
    for (int round = 0; round < kRounds; ++round) {
        // A fresh sign-in finds neither a stored account nor a configuration the program rewrote.
        QDir(home.filePath(QStringLiteral("databases"))).removeRecursively();
        writeConfig(config, base);
        const std::optional<Launch> signIn = launch(environment, config);
        const std::optional<Launch> restore = signIn ? launch(environment, config) : std::nullopt;
        if (!signIn || !restore)
            return 1;

        QFile::remove(floorPath);
        QList<Channel> entries;
        const double downloadMs = Bench::timeMs([&] {
            entries = awaitResult(CatalogueFloor::downloadAll(Playlist {
                1, QStringLiteral("default"), base, CatalogueFloor::user, CatalogueFloor::password, {}}));
        });
        const double insertMs = Bench::timeMs([&] { CatalogueFloor::insertBare(floorPath, entries); });
        entries.clear();
        const double readMs = Bench::timeMs([&] { CatalogueFloor::readBare(floorPath); });
        download.add(downloadMs);
        insert.add(insertMs);
        read.add(readMs);
        fresh.add(*signIn, downloadMs + insertMs);
        restored.add(*restore, readMs);
    }
    download.print();
    insert.print();
    read.print();
    fresh.print();
    restored.print();
    std::printf("floors: a fresh sign-in is compared with the download and parse of the three lists plus\n"
                "their bare insert in one transaction (the same round); a restore with a bare read of\n"
                "every row. Neither floor holds process start, the panel's configuration, sign-in,\n"
                "indexing or the screens, which the program's figures include.\n");
    std::printf("goals: fresh sign-in < 4000 ms and <= 1.5x its floor, restore < 1500 ms, memory < 400 MB\n");
    return 0;
}

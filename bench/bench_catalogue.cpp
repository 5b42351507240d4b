// Sign-in, restore and the everyday catalogue operations with the demo provider's large catalogue
// (10k live channels, 150k movies, 30k series), against the floor of the same run: download and
// parse the same lists and insert them bare into SQLite.

#include "app/app_config.h"
#include "providers/playlist_provider.h"
#include "services/database_service.h"
#include "services/xtream_service.h"
#include "support/bench_support.h"
#include "support/coro_test.h"
#include "support/demo_provider.h"
#include "utils/worker_pool.h"

#include <QCoreApplication>
#include <QCoro/QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <SQLiteCpp/SQLiteCpp.h>

namespace {

const QString kUser = QStringLiteral("demo");
const QString kPassword = QStringLiteral("demo123");

double currentRssMb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return 0;
}

// The demo provider builds each list on its first request; ask once so no measured phase pays it.
QCoro::Task<> warmUp(QString base)
{
    QNetworkAccessManager network;
    for (const char *action : {"get_live_streams", "get_vod_streams", "get_series"}) {
        const QUrl url(base + "/player_api.php?username=" + kUser + "&password=" + kPassword
                       + "&action=" + action);
        std::unique_ptr<QNetworkReply> reply(co_await network.get(QNetworkRequest(url)));
    }
}

QCoro::Task<QList<Channel>> downloadAll(Playlist playlist)
{
    const XtreamService server(playlist);
    QList<Channel> entries = co_await server.fetchLiveChannels();
    entries.append(co_await server.fetchMovies());
    entries.append(co_await server.fetchSeriesList());
    co_return entries;
}

// The least any sign-in must do with the lists: one prepared insert per entry in one transaction.
void insertBare(const QString &path, const QList<Channel> &entries)
{
    SQLite::Database db(path.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    db.exec("CREATE TABLE channels (id INTEGER PRIMARY KEY AUTOINCREMENT, playlist_id INTEGER NOT NULL, "
            "stream_id TEXT NOT NULL, name TEXT NOT NULL, logo_url TEXT, group_title TEXT, stream_url TEXT "
            "NOT NULL, is_favorite INTEGER DEFAULT 0, content_type TEXT DEFAULT 'live', added_year INTEGER)");
    SQLite::Transaction transaction(db);
    SQLite::Statement insert(db,
                             "INSERT INTO channels (playlist_id, stream_id, name, logo_url, group_title, "
                             "stream_url, is_favorite, content_type, added_year) VALUES (?,?,?,?,?,?,?,?,?)");
    const auto text = [](const QString &value) { return value.toStdString(); };
    for (const Channel &entry : entries) {
        insert.bind(1, static_cast<int64_t>(entry.playlistId));
        insert.bind(2, text(entry.streamId));
        insert.bind(3, text(entry.name));
        entry.logoUrl ? insert.bind(4, text(*entry.logoUrl)) : insert.bind(4);
        entry.groupTitle ? insert.bind(5, text(*entry.groupTitle)) : insert.bind(5);
        insert.bind(6, text(entry.streamUrl));
        insert.bind(7, 0);
        insert.bind(8, text(entry.contentType));
        entry.addedYear ? insert.bind(9, *entry.addedYear) : insert.bind(9);
        insert.exec();
        insert.reset();
    }
    transaction.commit();
}

// The least any restore must do: read every row back into entries.
qsizetype readBare(const QString &path)
{
    SQLite::Database db(path.toStdString(), SQLite::OPEN_READONLY);
    SQLite::Statement select(db,
                             "SELECT id, playlist_id, stream_id, name, logo_url, group_title, stream_url, "
                             "is_favorite, content_type, added_year FROM channels");
    const auto text = [&select](int column) { return QString::fromUtf8(select.getColumn(column).getText()); };
    QList<Channel> entries;
    while (select.executeStep()) {
        Channel entry;
        entry.id = select.getColumn(0).getInt64();
        entry.playlistId = select.getColumn(1).getInt64();
        entry.streamId = text(2);
        entry.name = text(3);
        if (!select.getColumn(4).isNull())
            entry.logoUrl = text(4);
        if (!select.getColumn(5).isNull())
            entry.groupTitle = text(5);
        entry.streamUrl = text(6);
        entry.isFavorite = select.getColumn(7).getInt() == 1;
        entry.contentType = text(8);
        if (!select.getColumn(9).isNull())
            entry.addedYear = select.getColumn(9).getInt();
        entries.append(std::move(entry));
    }
    return entries.size();
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir folder;
    DatabaseService::setDatabaseFolder(folder.path());

    DemoProvider demo({QStringLiteral("--catalogue"), QStringLiteral("large")});
    if (!demo.started()) {
        std::fprintf(stderr, "demo provider did not start\n");
        return 1;
    }
    const QString base = demo.url(QString());
    // Sign-in reports go to the demo panel, never to a host outside this machine.
    AppConfig config = AppConfig::defaults();
    config.panelBaseUrl = base;
    AppConfig::setCurrent(config);
    awaitResult(warmUp(base));
    const double baselineRss = currentRssMb();
    std::printf("Catalogue state with the large demo catalogue\n");

    double signInMs = 0;
    double restoreMs = 0;
    {
        PlaylistProvider provider;
        Bench::StallMeter stall;
        signInMs = Bench::timeMs([&] {
            awaitResult(provider.login({DnsEntry {1, QStringLiteral("demo"), base}}, kUser, kPassword));
        });
        if (provider.error()) {
            std::fprintf(stderr, "sign-in failed: %s\n", qPrintable(*provider.error()));
            return 1;
        }
        Bench::print("sign-in: login to lists ready", signInMs, "ms");
        Bench::print("sign-in: longest UI stall", stall.longestMs(), "ms");
        std::printf("  entries: %lld live, %lld movies, %lld series, %lld variant keys\n",
                    qint64(provider.channels()->size()), qint64(provider.movies()->size()),
                    qint64(provider.series()->size()), qint64(provider.movieVariants().size()));
        Bench::print("sign-in: resident memory, catalogue loaded", currentRssMb(), "MB");
        Bench::print("sign-in: peak resident memory", Bench::peakRssMb(), "MB");
    }

    // Restore runs at start-up with nothing else going on: let the signed-in catalogue be freed first.
    WorkerPool::pool().waitForDone();
    {
        PlaylistProvider provider;
        Bench::StallMeter stall;
        bool restored = false;
        restoreMs = Bench::timeMs([&] { restored = awaitResult(provider.tryRestoreSession()); });
        if (!restored) {
            std::fprintf(stderr, "restore found no account\n");
            return 1;
        }
        Bench::print("restore: tryRestoreSession to lists ready", restoreMs, "ms");
        Bench::print("restore: longest UI stall", stall.longestMs(), "ms");
        Bench::print("restore: resident memory, catalogue loaded", currentRssMb(), "MB");

        constexpr int rounds = 20;
        const QString group = provider.visibleGroups().value(provider.visibleGroups().size() / 2);
        provider.selectGroup(std::nullopt);
        const double allMs = Bench::timeMs([&] {
            for (int i = 0; i < rounds; ++i)
                provider.filteredChannels();
        });
        Bench::print("filteredChannels, no group (10k entries)", allMs / rounds, "ms");
        provider.selectGroup(group);
        const double groupMs = Bench::timeMs([&] {
            for (int i = 0; i < rounds; ++i)
                provider.filteredChannels();
        });
        Bench::print("filteredChannels, one group", groupMs / rounds, "ms");

        Bench::StallMeter toggleStall;
        const double liveMs = Bench::timeMs([&] {
            for (int i = 0; i < rounds; ++i)
                awaitResult(provider.toggleFavorite(provider.channels()->at(5000)));
        });
        Bench::print("toggleFavorite, live channel", liveMs / rounds, "ms");
        const double movieMs = Bench::timeMs([&] {
            for (int i = 0; i < rounds; ++i)
                awaitResult(provider.toggleFavorite(provider.movies()->at(75000)));
        });
        Bench::print("toggleFavorite, movie", movieMs / rounds, "ms");
        Bench::print("toggleFavorite: longest UI stall", toggleStall.longestMs(), "ms");
    }
    Bench::print("peak resident memory (sign-in and restore)", Bench::peakRssMb(), "MB");
    Bench::print("resident memory before sign-in", baselineRss, "MB");

    // The floor: the same download and parse, then a bare insert into an empty table.
    const QString floorPath = folder.filePath(QStringLiteral("floor.db"));
    QList<Channel> entries;
    const double downloadMs = Bench::timeMs([&] {
        entries
            = awaitResult(downloadAll(Playlist {1, QStringLiteral("default"), base, kUser, kPassword, {}}));
    });
    const double insertMs = Bench::timeMs([&] { insertBare(floorPath, entries); });
    const double floorMs = downloadMs + insertMs;
    Bench::print("floor: download and parse", downloadMs, "ms");
    Bench::print("floor: bare insert", insertMs, "ms");
    Bench::print("floor: total", floorMs, "ms");
    Bench::print("sign-in / floor", signInMs / floorMs, "x");
    const double readMs = Bench::timeMs([&] { readBare(floorPath); });
    Bench::print("floor: bare read of every row (restore floor)", readMs, "ms");
    Bench::print("restore / floor", restoreMs / readMs, "x");
    std::printf("goals: sign-in < 4000 ms, restore < 1000 ms, stall < 50 ms, memory < 300 MB\n");
    return 0;
}

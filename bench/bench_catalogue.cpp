// Sign-in, restore and the everyday catalogue operations with the demo provider's large catalogue
// (10k live channels, 150k movies, 30k series), against the floor of the same run: download and
// parse the same lists and insert them bare into SQLite.

#include "app/app_config.h"
#include "providers/playlist_provider.h"
#include "services/database_service.h"
#include "support/bench_support.h"
#include "support/catalogue_floor.h"
#include "support/coro_test.h"
#include "support/demo_provider.h"
#include "utils/worker_pool.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

// Taken from CatalogueFloor so that sign-in and the floor's download ask for the lists with the
// same account.
const QString kUser = CatalogueFloor::user;
const QString kPassword = CatalogueFloor::password;

} // namespace

// Sign-in and restore each run in a scope of their own, in this order, because restore needs the
// account that sign-in left in the temporary database folder. Their times are kept outside the
// scopes, since the ratios to the floor are worked out only at the end.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir folder;
    // Has to come before the first provider is made, so that sign-in and restore both work on the
    // temporary folder, which is deleted when main returns.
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
    // Done before the baseline reading and outside every timer, so its time is not charged to
    // sign-in and the memory it leaves in use already belongs to the baseline.
    awaitResult(CatalogueFloor::warmUp(base));
    const double baselineRss = Bench::residentMb();
    std::printf("Catalogue state with the large demo catalogue\n");

    double signInMs = 0;
    double restoreMs = 0;
    {
        PlaylistProvider provider;
        Bench::StallMeter stall;
        signInMs = Bench::timeMs([&] {
            awaitResult(provider.login({DnsEntry {1, QStringLiteral("demo"), base}}, kUser, kPassword));
        });
        // The outcome of login is read from the provider, as the timed lambda passes nothing back.
        // A failed sign-in ends the run before its time can be printed as a result.
        if (provider.error()) {
            std::fprintf(stderr, "sign-in failed: %s\n", qPrintable(*provider.error()));
            return 1;
        }
        Bench::print("sign-in: login to lists ready", signInMs, "ms");
        Bench::print("sign-in: longest UI stall", stall.longestMs(), "ms");
        std::printf("  entries: %lld live, %lld movies, %lld series, %lld variant keys\n",
                    qint64(provider.channels()->size()), qint64(provider.movies()->size()),
                    qint64(provider.series()->size()), qint64(provider.movieVariants().size()));
        // Read while the provider is still in scope, so the figure includes the lists it holds.
        Bench::print("sign-in: resident memory, catalogue loaded", Bench::residentMb(), "MB");
        Bench::print("sign-in: peak resident memory", Bench::peakRssMb(), "MB");
    }

    // Restore runs at start-up with nothing else going on: let the signed-in catalogue be freed first.
    WorkerPool::pool().waitForDone();
    {
        PlaylistProvider provider;
        Bench::StallMeter stall;
        bool restored = false;
        // timeMs returns only the duration, so the restore's own answer leaves the lambda through
        // the captured flag.
        restoreMs = Bench::timeMs([&] { restored = awaitResult(provider.tryRestoreSession()); });
        if (!restored) {
            std::fprintf(stderr, "restore found no account\n");
            return 1;
        }
        Bench::print("restore: tryRestoreSession to lists ready", restoreMs, "ms");
        Bench::print("restore: longest UI stall", stall.longestMs(), "ms");
        Bench::print("restore: resident memory, catalogue loaded", Bench::residentMb(), "MB");

        constexpr int rounds = 20;
        // Picks the middle group, for example index 20 of 40. On an empty list value() gives an
        // empty name where at() would assert.
        const QString group = provider.visibleGroups().value(provider.visibleGroups().size() / 2);
        provider.selectGroup(std::nullopt);
        // One duration covers all 20 calls and is divided afterwards: 100 ms in total prints as 5
        // ms a call.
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

        // A second meter, started after the restore and filter timings, so that its longest stall
        // comes from the toggles alone.
        Bench::StallMeter toggleStall;
        // The entry is fetched from the provider anew in each round, so every toggle gets it as
        // the provider holds it at that moment. Index 5000 needs more than 5,000 live channels,
        // and at() does not tolerate less.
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
        entries = awaitResult(
            CatalogueFloor::downloadAll(Playlist {1, QStringLiteral("default"), base, kUser, kPassword, {}}));
    });
    const double insertMs = Bench::timeMs([&] { CatalogueFloor::insertBare(floorPath, entries); });
    // Download and insert run one after the other here, so their sum is the floor for sign-in: a
    // sign-in of 3000 ms over 1000 + 500 ms prints 2x.
    const double floorMs = downloadMs + insertMs;
    Bench::print("floor: download and parse", downloadMs, "ms");
    Bench::print("floor: bare insert", insertMs, "ms");
    Bench::print("floor: total", floorMs, "ms");
    Bench::print("sign-in / floor", signInMs / floorMs, "x");
    // Reads the file that insertBare has just filled, so it must stay after the insert. Restore is
    // compared with this read alone, without the download.
    const double readMs = Bench::timeMs([&] { CatalogueFloor::readBare(floorPath); });
    Bench::print("floor: bare read of every row (restore floor)", readMs, "ms");
    Bench::print("restore / floor", restoreMs / readMs, "x");
    // The goals are only printed for the reader; missing one does not change the exit code.
    std::printf("goals: sign-in < 4000 ms, restore < 1000 ms, stall < 50 ms, memory < 300 MB\n");
    return 0;
}

// Downloading and building the large catalogue from the demo provider on loopback, against the
// floor of moving the same bytes and parsing them bare with simdjson, in the same run.
#include "services/net/http_client.h"
#include "services/xtream_service.h"
#include "services/xtream_urls.h"
#include "support/bench_support.h"
#include "support/coro_test.h"
#include "support/demo_provider.h"

#include <QCoreApplication>
#include <simdjson.h>

using namespace std::chrono_literals;

namespace {

constexpr int kRounds = 5;

struct ListCase
{
    const char *label;
    const char *categoriesAction;
    const char *listAction;
    QCoro::Task<QList<Channel>> (XtreamService::*fetch)(XtreamService::Lists) const;
};

Http::Response download(const QString &url)
{
    return awaitResult(Http::get(QUrl(url), {}, 300s));
}

// Transfer of the category and list bytes plus a bare parse of the list: the least any client can do.
double floorMs(const XtreamUrls &urls, const ListCase &list)
{
    return Bench::timeMs([&] {
        download(urls.action(QLatin1String(list.categoriesAction)));
        const Http::Response response = download(urls.action(QLatin1String(list.listAction)));
        simdjson::dom::parser parser;
        const simdjson::padded_string json(response.body.constData(), size_t(response.body.size()));
        if (parser.parse(json).error())
            qFatal("the demo provider sent malformed JSON");
    });
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QString size = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("large");
    DemoProvider provider({QStringLiteral("--catalogue"), size});
    if (!provider.started())
        qFatal("the demo provider did not start");

    const Playlist playlist {1,
                             QStringLiteral("default"),
                             provider.baseUrl().toString(),
                             QStringLiteral("demo"),
                             QStringLiteral("demo123"),
                             {}};
    const XtreamService service(playlist);
    const XtreamUrls urls(playlist);
    const ListCase lists[] = {
        {"live", "get_live_categories", "get_live_streams", &XtreamService::fetchLiveChannels},
        {"movies", "get_vod_categories", "get_vod_streams", &XtreamService::fetchMovies},
        {"series", "get_series_categories", "get_series", &XtreamService::fetchSeriesList},
    };

    std::printf("catalogue %s, best of %d rounds\n", qPrintable(size), kRounds);
    double longestStall = 0;
    for (const ListCase &list : lists) {
        // Warm-up: the provider builds its lists on first use, worker threads make their network managers.
        const qsizetype bytes = download(urls.action(QLatin1String(list.listAction))).body.size();
        awaitResult((service.*list.fetch)(XtreamService::Lists::AsSent));
        awaitResult((service.*list.fetch)(XtreamService::Lists::AsSent));
        double best = 1e12;
        double bestFloor = 1e12;
        qsizetype entries = 0;
        for (int round = 0; round < kRounds; ++round) {
            bestFloor = std::min(bestFloor, floorMs(urls, list));
            // The list outlives the stall meter: what the caller later does with it is not the fetch's cost.
            QList<Channel> built;
            Bench::StallMeter stalls;
            best = std::min(best, Bench::timeMs([&] {
                                built = awaitResult((service.*list.fetch)(XtreamService::Lists::AsSent));
                            }));
            entries = built.size();
            longestStall = std::max(longestStall, stalls.longestMs());
            if (qEnvironmentVariableIsSet("BENCH_VERBOSE"))
                std::printf("    round %d: stall %.1f ms\n", round, stalls.longestMs());
        }
        std::printf("%s: %lld entries, %.1f MB\n", list.label, qint64(entries), double(bytes) / 1e6);
        Bench::print(qPrintable(QStringLiteral("  %1 fetch and build").arg(list.label)), best, "ms");
        Bench::print(qPrintable(QStringLiteral("  %1 floor (transfer + bare parse)").arg(list.label)),
                     bestFloor, "ms");
        Bench::print(qPrintable(QStringLiteral("  %1 ratio (goal <= 1.5)").arg(list.label)), best / bestFloor,
                     "x");
    }
    Bench::print("longest UI-thread stall while fetching (goal < 50)", longestStall, "ms");
    Bench::print("peak RSS", Bench::peakRssMb(), "MB");
    return 0;
}

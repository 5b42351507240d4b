// A TMDB film lookup (search, then details with credits) on the demo provider's loopback TMDB,
// against the floor of transferring the same two bodies bare, in the same run; and how many of the
// demo catalogue's titles the demo TMDB finds.
#include "services/net/http_client.h"
#include "services/tmdb_service.h"
#include "services/xtream_service.h"
#include "support/bench_support.h"
#include "support/coro_test.h"
#include "support/demo_provider.h"

#include <QCoreApplication>
#include <algorithm>

using namespace std::chrono_literals;

namespace {

constexpr int kRounds = 300;
const QString kKey = QStringLiteral("demo-tmdb-key");

// The share of the catalogue's film groups and series that the demo TMDB finds, in percent.
void printCatalogueShares(const DemoProvider &provider, const TmdbService &service)
{
    const XtreamService xtream(Playlist {1,
                                         QStringLiteral("default"),
                                         provider.baseUrl().toString(),
                                         QStringLiteral("demo"),
                                         QStringLiteral("demo123"),
                                         {}});
    const QList<QList<Channel>> groups = TmdbService::groupMovieVariants(awaitResult(xtream.fetchMovies()));
    int movies = 0;
    for (const QList<Channel> &group : groups)
        movies += awaitResult(service.searchMovie(TmdbService::bestChannelForLookup(group).name)) ? 1 : 0;
    const QList<Channel> seriesList = awaitResult(xtream.fetchSeriesList());
    int series = 0;
    for (const Channel &entry : seriesList)
        series += awaitResult(service.searchSeries(entry.name)) ? 1 : 0;
    Bench::print("demo film groups found", 100.0 * movies / groups.size(), "%");
    Bench::print("demo series found", 100.0 * series / seriesList.size(), "%");
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    DemoProvider provider;
    if (!provider.started())
        qFatal("the demo provider did not start");
    TmdbService::setApiKey(kKey);
    const TmdbService service(TmdbSettings {provider.url("/tmdb/3"), provider.url("/tmdb-images")});
    const QString name = QStringLiteral("Matrix (1999) [L] 4K");

    // The two requests the lookup sends, for the floor.
    const QUrl searchUrl(
        provider.url("/tmdb/3/search/movie?api_key=" + kKey + "&query=Matrix&language=pt-BR&year=1999"));
    const QUrl detailsUrl(
        provider.url("/tmdb/3/movie/1000?api_key=" + kKey + "&language=pt-BR&append_to_response=credits"));
    const auto transfer = [&] {
        const Http::Response search = awaitResult(Http::get(searchUrl, {}, 15s));
        const Http::Response details = awaitResult(Http::get(detailsUrl, {}, 15s));
        return search.body.size() + details.body.size();
    };
    const auto lookup = [&] {
        if (!awaitResult(service.searchMovie(name)))
            qFatal("the demo TMDB did not find the film");
    };

    // Warm-up: connections, the network manager and the provider's first answers.
    const qsizetype bytes = transfer();
    for (int i = 0; i < 20; ++i) {
        transfer();
        lookup();
    }

    // Interleaved, so load on the shared machine falls on both alike.
    QList<double> floor;
    QList<double> client;
    for (int round = 0; round < kRounds; ++round) {
        floor.append(Bench::timeMs(transfer));
        client.append(Bench::timeMs(lookup));
    }
    std::printf("searchMovie + _fetchDetails, %d rounds, %lld body bytes\n", kRounds, qint64(bytes));
    Bench::print("floor (bare transfer of both bodies) median", median(floor), "ms");
    Bench::print("searchMovie + _fetchDetails median", median(client), "ms");
    Bench::print("ratio median", median(client) / median(floor), "x");
    Bench::print("floor best", *std::min_element(floor.begin(), floor.end()), "ms");
    Bench::print("searchMovie + _fetchDetails best", *std::min_element(client.begin(), client.end()), "ms");
    Bench::print(
        "ratio best",
        *std::min_element(client.begin(), client.end()) / *std::min_element(floor.begin(), floor.end()), "x");
    printCatalogueShares(provider, service);
    return 0;
}

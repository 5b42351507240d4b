// Title rules over the demo provider's large movie list: the variant keys the catalogue index
// computes at every start, regrouping a list for a screen, the adult test of every entry, and guide
// ids for live channel names. The floor is a plain lower-casing pass over the same titles.

#include "services/guide_channel_map.h"
#include "services/net/http_client.h"
#include "services/tmdb_service.h"
#include "support/bench_support.h"
#include "support/coro_test.h"
#include "support/demo_movies.h"
#include "support/demo_provider.h"
#include "utils/adult_content.h"

#include <QCoreApplication>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <algorithm>
#include <ctime>
#include <vector>

namespace {

// Loads the movie list and builds the channel names once, outside the timings, then times one pass
// after another over them. The title passes, the floor among them, go through median, which runs a
// pass several times on the main thread and keeps wall and processor time apart. Results flow into
// one shared sum that decides the exit code, so the timed work has a visible effect. The floor's
// processor time divides that of the other title passes, and the first guide pass has to run
// before the repeated one.
constexpr int channelNameCount = 10000;
constexpr int runs = 5;

QStringList syntheticChannelNames()
{
    static const QStringList bases {
        "Globo",    "Globo News", "SBT",       "Record",  "Band",       "SporTV", "ESPN",        "Premiere",
        "Telecine", "HBO",        "Discovery", "Cartoon", "Canal",      "TV",     "Rede",        "Esporte",
        "Notícias", "Filmes",     "Kids",      "Música",  "AMC Series", "E!",     "Canal Rural", "Rural Boi"};
    static const QStringList suffixes {"HD", "FHD", "4K", "SD", "H265", "[Alt]", "SP", "RJ", "MG", "²"};
    // The fixed seed gives the same names on every run, so guide figures from two runs can be
    // compared.
    QRandomGenerator random(10000);
    QStringList names;
    names.reserve(channelNameCount);
    // The running number makes every name distinct even when base and suffix repeat, as in "Globo
    // HD 3" and "Globo HD 41".
    for (int i = 0; i < channelNameCount; ++i)
        names.append(QStringLiteral("%1 %2 %3")
                         .arg(bases[random.bounded(bases.size())], suffixes[random.bounded(suffixes.size())])
                         .arg(i));
    return names;
}

// Processor time of this thread in milliseconds: other work sharing the machine's two cores
// stretches wall time but not this.
double threadCpuMs()
{
    timespec now {};
    // Work that a timed function hands to another thread is not counted by this clock.
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

struct Timing
{
    double wallMs = 0;
    double cpuMs = 0;
};

// The median wall and processor times of `runs` runs of fn.
template<typename Fn> Timing median(Fn &&fn)
{
    std::vector<double> walls;
    std::vector<double> cpus;
    // fn runs several times in a row, so it must build its own state afresh or tolerate adding to
    // what earlier runs left.
    for (int i = 0; i < runs; ++i) {
        const double cpuStart = threadCpuMs();
        walls.push_back(Bench::timeMs(fn));
        cpus.push_back(threadCpuMs() - cpuStart);
    }
    // Each list is sorted on its own, so the two medians may come from different runs.
    std::sort(walls.begin(), walls.end());
    std::sort(cpus.begin(), cpus.end());
    // With 5 runs this is index 2, the third smallest; an even count would give the upper of the
    // two middle values.
    return {walls[walls.size() / 2], cpus[cpus.size() / 2]};
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QList<Channel> movies = Bench::demoMovies();
    const int movieCount = int(movies.size());
    // An empty list must stop here: the indexing pass reads the last element of groupOf, and the
    // per-title figures divide by the count.
    if (movieCount == 0)
        qFatal("the demo provider gave no movies");
    const QStringList channelNames = syntheticChannelNames();
    std::printf("%d demo movie titles (large catalogue), %d channel names, median of %d runs\n", movieCount,
                channelNameCount, runs);

    qsizetype sink = 0;
    const Timing floor = median([&] {
        for (const Channel &movie : movies)
            sink += movie.name.toLower().size();
    });
    const Timing keys = median([&] {
        for (const Channel &movie : movies)
            sink += TmdbService::variantKey(movie.name).size();
    });
    // What the catalogue index does at start: every movie's key and the variant group it falls in.
    const Timing index = median([&] {
        // Created inside the timed function, so every run pays for filling an empty table.
        QHash<QString, qsizetype> groupOfKey;
        groupOfKey.reserve(movies.size());
        std::vector<qsizetype> groupOf(movies.size());
        for (qsizetype i = 0; i < movies.size(); ++i) {
            QString key = TmdbService::variantKey(movies[i].name);
            auto found = groupOfKey.find(key);
            // A new key takes the table's size before insertion as its group number: keys A, B, A
            // give groups 0, 1, 0.
            if (found == groupOfKey.end())
                found = groupOfKey.insert(std::move(key), groupOfKey.size());
            groupOf[i] = found.value();
        }
        sink += groupOfKey.size() + groupOf.back();
    });
    const Timing adult = median([&] {
        for (const Channel &movie : movies)
            sink += AdultContent::isAdult(movie.groupTitle, movie.name);
    });
    qsizetype groupCount = 0;
    const Timing group = median([&] { groupCount = TmdbService::groupMovieVariants(movies).size(); });

    // Timed once only, since after this pass no name is new any more.
    const double guideColdMs = Bench::timeMs([&] {
        for (const QString &name : channelNames)
            sink += guideChannelId(name).has_value();
    });
    const Timing guideWarm = median([&] {
        for (const QString &name : channelNames)
            sink += guideChannelId(name).has_value();
    });

    // For example, 150 ms over 150,000 titles is 1,000 ns each.
    const auto perTitleNs = [](double ms, int count) { return ms * 1e6 / count; };
    const auto report = [&](const char *name, const Timing &timing) {
        const QByteArray label(name);
        Bench::print(label + ", total (wall)", timing.wallMs, "ms");
        Bench::print(label + ", total (processor)", timing.cpuMs, "ms");
        Bench::print(label + ", per title (processor)", perTitleNs(timing.cpuMs, movieCount), "ns");
        // Compares addresses, not values, so only the floor itself goes without a ratio.
        if (&timing != &floor)
            Bench::print(label + " / floor (processor)", timing.cpuMs / floor.cpuMs, "x");
    };
    report("floor: toLower", floor);
    report("variantKey", keys);
    report("indexing", index);
    report("groupMovieVariants", group);
    report("AdultContent::isAdult", adult);
    Bench::print("variant groups", double(groupCount), "");
    Bench::print("guideChannelId, 10,000 new names (wall)", guideColdMs, "ms");
    Bench::print("guideChannelId, new name (wall)", perTitleNs(guideColdMs, channelNameCount), "ns");
    Bench::print("guideChannelId, known name (processor)", perTitleNs(guideWarm.cpuMs, channelNameCount),
                 "ns");
    // The verdict rests on processor time; wall time is only shown beside it.
    std::printf("goal: indexing 150,000 titles < 300 ms: %s (%.1f ms processor, %.1f ms wall)\n",
                index.cpuMs < 300 ? "met" : "NOT met", index.cpuMs, index.wallMs);
    // The peak covers the whole process, including loading the movie list.
    Bench::print("peak memory", Bench::peakRssMb(), "MB");
    return sink == 0 ? 1 : 0;
}

// Title rules over a catalogue-sized movie list: the variant keys the catalogue index computes at
// every start, regrouping a list for a screen, and guide ids for live channel names. The floor is a
// plain lower-casing pass over the same titles.

#include "services/guide_channel_map.h"
#include "services/tmdb_service.h"
#include "support/bench_support.h"

#include <QCoreApplication>
#include <QHash>
#include <QRandomGenerator>
#include <algorithm>
#include <ctime>
#include <vector>

namespace {

constexpr int movieCount = 150000;
constexpr int channelNameCount = 10000;
constexpr int runs = 5;

// Titles shaped like a Brazilian provider's movie list: one film in several copies, each named
// with its own mix of year, brackets, bars and quality or language tags.
QList<Channel> syntheticMovies()
{
    static const QStringList words {
        "O",       "A",         "Os",      "As",         "Poderoso",   "Chefão",   "Cidade", "de",
        "Deus",    "Tropa",     "Elite",   "Central",    "do",         "Brasil",   "Auto",   "Compadecida",
        "Matrix",  "Duna",      "Parte",   "Dois",       "Vingadores", "Ultimato", "Homem",  "Aranha",
        "Velozes", "Furiosos",  "Missão",  "Impossível", "Rei",        "Leão",     "Noite",  "Sombras",
        "Último",  "Guerreiro", "Lenda",   "Estrelas",   "Ação",       "Coração",  "Mar",    "Sertão",
        "Vida",    "Segredo",   "Caminho", "Fuga",       "Amor"};
    static const QStringList tags {"",        "4K",   "FHD",   "HD",     "[L]",      "DUB",    "LEGENDADO",
                                   "DUBLADO", "[4K]", "|FHD|", "(DUAL)", "NACIONAL", "[L] 4K", "HDR"};
    QRandomGenerator random(150000);
    QList<Channel> movies;
    movies.reserve(movieCount);
    while (movies.size() < movieCount) {
        QString title;
        const int length = random.bounded(1, 5);
        for (int w = 0; w < length; ++w)
            title += (w ? " " : "") + words[random.bounded(words.size())];
        const QString year = QString::number(random.bounded(1950, 2026));
        const int copies = random.bounded(1, 5);
        for (int c = 0; c < copies && movies.size() < movieCount; ++c) {
            Channel movie;
            movie.streamId = QString::number(movies.size());
            movie.contentType = ContentType::movie;
            movie.groupTitle = QStringLiteral("Filmes | Ação");
            const QString tag = tags[random.bounded(tags.size())];
            switch (random.bounded(4)) {
            case 0:
                movie.name = title + " (" + year + ") " + tag;
                break;
            case 1:
                movie.name = title + " " + year + " " + tag;
                break;
            case 2:
                movie.name = tag + " " + title + " - " + year;
                break;
            default:
                movie.name = title + " " + tag;
                break;
            }
            movies.append(movie);
        }
    }
    return movies;
}

QStringList syntheticChannelNames()
{
    static const QStringList bases {
        "Globo",    "Globo News", "SBT",       "Record",  "Band",       "SporTV", "ESPN",        "Premiere",
        "Telecine", "HBO",        "Discovery", "Cartoon", "Canal",      "TV",     "Rede",        "Esporte",
        "Notícias", "Filmes",     "Kids",      "Música",  "AMC Series", "E!",     "Canal Rural", "Rural Boi"};
    static const QStringList suffixes {"HD", "FHD", "4K", "SD", "H265", "[Alt]", "SP", "RJ", "MG", "²"};
    QRandomGenerator random(10000);
    QStringList names;
    names.reserve(channelNameCount);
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
    for (int i = 0; i < runs; ++i) {
        const double cpuStart = threadCpuMs();
        walls.push_back(Bench::timeMs(fn));
        cpus.push_back(threadCpuMs() - cpuStart);
    }
    std::sort(walls.begin(), walls.end());
    std::sort(cpus.begin(), cpus.end());
    return {walls[walls.size() / 2], cpus[cpus.size() / 2]};
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QList<Channel> movies = syntheticMovies();
    const QStringList channelNames = syntheticChannelNames();
    std::printf("%d synthetic movie titles, %d channel names, median of %d runs\n", movieCount,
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
        QHash<QString, qsizetype> groupOfKey;
        groupOfKey.reserve(movies.size());
        std::vector<qsizetype> groupOf(movies.size());
        for (qsizetype i = 0; i < movies.size(); ++i) {
            QString key = TmdbService::variantKey(movies[i].name);
            auto found = groupOfKey.find(key);
            if (found == groupOfKey.end())
                found = groupOfKey.insert(std::move(key), groupOfKey.size());
            groupOf[i] = found.value();
        }
        sink += groupOfKey.size() + groupOf.back();
    });
    qsizetype groupCount = 0;
    const Timing group = median([&] { groupCount = TmdbService::groupMovieVariants(movies).size(); });

    const double guideColdMs = Bench::timeMs([&] {
        for (const QString &name : channelNames)
            sink += guideChannelId(name).has_value();
    });
    const Timing guideWarm = median([&] {
        for (const QString &name : channelNames)
            sink += guideChannelId(name).has_value();
    });

    const auto perTitleNs = [](double ms, int count) { return ms * 1e6 / count; };
    const auto report = [&](const char *name, const Timing &timing) {
        const QByteArray label(name);
        Bench::print(label + ", total (wall)", timing.wallMs, "ms");
        Bench::print(label + ", total (processor)", timing.cpuMs, "ms");
        Bench::print(label + ", per title (processor)", perTitleNs(timing.cpuMs, movieCount), "ns");
        if (&timing != &floor)
            Bench::print(label + " / floor (processor)", timing.cpuMs / floor.cpuMs, "x");
    };
    report("floor: toLower", floor);
    report("variantKey", keys);
    report("indexing", index);
    report("groupMovieVariants", group);
    Bench::print("variant groups", double(groupCount), "");
    Bench::print("guideChannelId, 10,000 new names (wall)", guideColdMs, "ms");
    Bench::print("guideChannelId, new name (wall)", perTitleNs(guideColdMs, channelNameCount), "ns");
    Bench::print("guideChannelId, known name (processor)", perTitleNs(guideWarm.cpuMs, channelNameCount),
                 "ns");
    std::printf("goal: indexing 150,000 titles < 300 ms: %s (%.1f ms processor, %.1f ms wall)\n",
                index.cpuMs < 300 ? "met" : "NOT met", index.cpuMs, index.wallMs);
    Bench::print("peak memory", Bench::peakRssMb(), "MB");
    return sink == 0 ? 1 : 0;
}

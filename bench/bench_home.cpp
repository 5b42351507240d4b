// The home pages on a `large` catalogue (150,000 films in 12 categories, 30,000 series, 10,000 live
// channels): the time to build the home maps after a catalogue change, on a worker, with the
// longest stall of the UI loop meanwhile; then the longest frame while moving through a category
// row, the selector (which opens a category's grid) and the grid by key presses (offscreen,
// software rendering), in wall time and in the UI thread's processor time, against a plain repaint
// of the same window.

#include "providers/playlist_provider.h"
#include "services/database_service.h"
#include "support/bench_support.h"
#include "support/coro_test.h"
#include "support/frame_meter.h"
#include "support/live_catalogue.h"
#include "support/restored_session.h"
#include "ui/home/home_catalogue.h"
#include "ui/home/home_categories.h"
#include "ui/qml_application.h"
#include "utils/worker_pool.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QStandardPaths>

namespace {

constexpr const char *kMovieGroups[]
    = {"🎬 FILMES | Ação",      "🎬 FILMES | Comédia", "🎬 FILMES | Drama", "🎬 FILMES | Terror",
       "FILMES | Lançamentos", "Filmes 4K",          "Filmes Nacionais", "Infantil | Animação",
       "Documentários",        "Coletânea: Matrix",  "Adultos +18",      "FILMES | Netflix"};
constexpr const char *kSeriesGroups[]
    = {"SÉRIES | Netflix", "SÉRIES | HBO Max", "SÉRIES | Amazon Prime", "Novelas",    "Animes",
       "Doramas",          "Séries Infantis",  "Séries Nacionais",      "Adultos +18"};
constexpr const char *kCopies[] = {"", " [L]", " [L] 4K", " DUB", " LEG"};

void storeCatalogue()
{
    const Playlist playlist = LiveCatalogue::storeDemoAccount();
    QList<Channel> entries;
    entries.reserve(190000);
    const auto add = [&](const QString &type, const QString &name, const char *group, int number) {
        Channel channel;
        channel.playlistId = *playlist.id;
        channel.streamId = QString::number(number);
        channel.name = name;
        channel.groupTitle = QString::fromUtf8(group);
        channel.contentType = type;
        channel.logoUrl = QStringLiteral("http://127.0.0.1:9/posters/%1.jpg").arg(number);
        channel.streamUrl = QStringLiteral("http://127.0.0.1:9/%1/demo/demo123/%2.mp4").arg(type).arg(number);
        entries.append(channel);
    };
    int number = 0;
    for (int i = 0; i < 150000; ++i, ++number) {
        const QString title
            = QStringLiteral("Filme %1 (%2)%3").arg(i / 5).arg(1970 + i % 50).arg(kCopies[i % 5]);
        add(ContentType::movie, title, kMovieGroups[(i / 5) % std::size(kMovieGroups)], number);
    }
    for (int i = 0; i < 30000; ++i, ++number)
        add(ContentType::series, QStringLiteral("Série %1 (%2)").arg(i).arg(1990 + i % 30),
            kSeriesGroups[i % std::size(kSeriesGroups)], number);
    for (int i = 0; i < 10000; ++i, ++number)
        add(ContentType::live, QStringLiteral("Canal %1 HD").arg(i), i % 10 == 0 ? "XXX Adultos" : "Abertos",
            number);
    awaitResult(DatabaseService::insertChannels(entries));
}

} // namespace

int main(int argc, char *argv[])
{
    Bench::prepareScreenBench();
    QGuiApplication app(argc, argv);
    Bench::RestoredSession session(storeCatalogue);
    PlaylistProvider &provider = session.provider();
    std::printf("catalogue: %lld films, %lld series, %lld live channels\n",
                qlonglong(provider.visibleMovies()->size()), qlonglong(provider.visibleSeries()->size()),
                qlonglong(provider.channels()->size()));

    // Floor: one pass filing every entry under its group title, the least any grouping does.
    Bench::Figures floor;
    for (int round = 0; round < 3; ++round) {
        floor.add(Bench::timeMs([&] {
            QHash<QString, QList<Channel>> byGroup;
            for (const ChannelList &list :
                 {provider.visibleMovies(), provider.visibleSeries(), provider.channels()})
                for (const Channel &entry : *list)
                    byGroup[entry.groupTitle.value_or(QString())].append(entry);
        }));
    }

    // The maps as the home pages get them: built on a worker while the UI loop runs.
    Bench::Figures build;
    double longestStall = 0;
    for (int round = 0; round < 3; ++round) {
        Bench::StallMeter stall;
        QElapsedTimer clock;
        clock.start();
        auto task = WorkerPool::run([movies = provider.visibleMovies(), series = provider.visibleSeries(),
                                     channels = provider.channels()] {
            return HomeCategories::buildHomeMaps(*movies, *series, *channels).movies.size();
        });
        // The UI loop sleeps between events, as the application's does, rather than spinning.
        QEventLoop loop;
        task.then([&](qsizetype) { loop.quit(); });
        loop.exec();
        build.add(double(clock.nsecsElapsed()) / 1e6);
        longestStall = std::max(longestStall, stall.longestMs());
    }

    QQmlEngine engine;
    QmlApplication::prepare(engine);
    QQuickWindow window;
    window.resize(1280, 800);
    QQuickItem *tab = Bench::showInWindow(engine, window, "HomeTab { filter: \"movies\" }");
    if (!tab)
        return 1;
    window.requestActivate();
    QObject *controller = tab->property("controller").value<QObject *>();
    Bench::waitUntil([controller] { return !controller->property("loading").toBool(); }, 20000);
    QMetaObject::invokeMethod(tab, "resetFocus");
    QCoreApplication::processEvents();

    // Each action's longest frame, in wall time and in this thread's processor time.
    Bench::FrameMeter meter(window);
    struct Frames
    {
        Bench::Figures wall;
        Bench::Figures cpu;
    };
    const auto measure = [&meter](Frames &frames, const std::function<void()> &action, int periodMs = 400) {
        frames.wall.add(meter.longestFrameMs(action, periodMs));
        frames.cpu.add(meter.lastCpuMs());
    };
    meter.settle();
    Frames repaint;
    meter.repaintFloor(tab, repaint.wall, &repaint.cpu);

    // The focus is on the featured title's button (no trending list offline): Down reaches the
    // selector, the first row's title, then its posters.
    for (int i = 0; i < 3; ++i)
        Bench::pressKey(window, Qt::Key_Down);
    meter.longestFrameMs([] {}, 300);
    Frames rowMove;
    for (int i = 0; i < 10; ++i)
        measure(rowMove, [&] { Bench::pressKey(window, i < 5 ? Qt::Key_Right : Qt::Key_Left); });
    Frames pageMove;
    for (int i = 0; i < 6; ++i)
        measure(pageMove, [&] { Bench::pressKey(window, i < 3 ? Qt::Key_Down : Qt::Key_Up); });

    // Back to the selector; each Right opens the next category's grid (12,500 films each).
    QMetaObject::invokeMethod(tab, "resetFocus");
    Bench::pressKey(window, Qt::Key_Down);
    meter.longestFrameMs([] {}, 300);
    Frames selector;
    for (int i = 0; i < 6; ++i)
        measure(
            selector, [&] { Bench::pressKey(window, Qt::Key_Right); }, 500);
    Bench::pressKey(window, Qt::Key_Down);
    meter.longestFrameMs([] {}, 300);
    Frames grid;
    for (int i = 0; i < 12; ++i)
        measure(grid, [&] { Bench::pressKey(window, i % 3 == 2 ? Qt::Key_Down : Qt::Key_Right); });

    Bench::print("floor: filing every entry by group (median)", floor.median(), "ms");
    Bench::print("home maps on a worker (worst)", build.worst(), "ms");
    Bench::print("home maps on a worker (median)", build.median(), "ms");
    Bench::print("home maps / floor", build.median() / floor.median(), "x");
    Bench::print("longest UI stall while the maps build", longestStall, "ms");
    const auto printFrames = [](const char *what, const Frames &frames, const Frames &floor) {
        Bench::print(QByteArray(what).append(", longest frame (worst)").constData(), frames.wall.worst(),
                     "ms");
        Bench::print(QByteArray(what).append(", longest frame CPU (worst)").constData(), frames.cpu.worst(),
                     "ms");
        Bench::print(QByteArray(what).append(" CPU / repaint floor CPU").constData(),
                     frames.cpu.worst() / floor.cpu.median(), "x");
    };
    Bench::print("floor: plain repaint, longest frame (median)", repaint.wall.median(), "ms");
    Bench::print("floor: plain repaint, longest frame CPU (median)", repaint.cpu.median(), "ms");
    printFrames("row move", rowMove, repaint);
    printFrames("row to row", pageMove, repaint);
    printFrames("selector step opening a grid", selector, repaint);
    Bench::print("selector step opening a grid, longest frame (median)", selector.wall.median(), "ms");
    printFrames("grid move", grid, repaint);
    Bench::print(
        "worst frame / repaint floor",
        std::max({rowMove.wall.worst(), pageMove.wall.worst(), selector.wall.worst(), grid.wall.worst()})
            / repaint.wall.median(),
        "x");
    return 0;
}

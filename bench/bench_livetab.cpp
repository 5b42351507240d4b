// The live TV tab on a 10,000-channel catalogue (groups of up to 2,000): the longest frame while
// switching groups, typing a search character and moving the carousel (offscreen, software
// rendering). The floor is a plain repaint of the same window, measured the same way.

#include "providers/playlist_provider.h"
#include "services/database_service.h"
#include "support/bench_support.h"
#include "support/coro_test.h"
#include "support/frame_meter.h"
#include "support/live_catalogue.h"
#include "support/restored_session.h"
#include "ui/qml_application.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTimer>
#include <algorithm>
#include <functional>

namespace {

// Sums to 10,000 channels. The index is also the number in the group's name, so the first four
// entries, the largest groups, are the ones the switching loop in main visits.
constexpr int kGroupSizes[] = {2000, 2000, 1500, 1500, 1000, 1000, 500, 500};

// Handed to the restored session in main as the step that fills the database. Channels are
// gathered in one list and inserted with a single call instead of 10,000.
void storeCatalogue()
{
    const Playlist playlist = LiveCatalogue::storeDemoAccount();
    QList<Channel> channels;
    int number = 0;
    for (std::size_t group = 0; group < std::size(kGroupSizes); ++group) {
        // The number runs on across groups, so stream ids and names stay unique in the whole
        // catalogue: group 0 holds 0 to 1999, group 1 starts at 2000.
        for (int i = 0; i < kGroupSizes[group]; ++i, ++number) {
            Channel channel;
            channel.playlistId = *playlist.id;
            channel.streamId = QString::number(number);
            channel.name = QStringLiteral("Canal %1 HD").arg(number);
            channel.groupTitle = QStringLiteral("Grupo %1").arg(group);
            channel.streamUrl = QStringLiteral("http://127.0.0.1:9/live/demo/demo123/%1.ts").arg(number);
            // Marks 0, 50, 100 and so on, 200 favourites in all, spread over every group.
            channel.isFavorite = number % 50 == 0;
            channels.append(channel);
        }
    }
    awaitResult(DatabaseService::insertChannels(channels));
}

} // namespace

int main(int argc, char *argv[])
{
    // Has to come before the QGuiApplication, whose constructor picks the platform plugin.
    Bench::prepareScreenBench();
    QGuiApplication app(argc, argv);
    // Declared before the engine and the window, so it is destroyed after them and the provider
    // outlives the QML that uses it.
    Bench::RestoredSession session(storeCatalogue);
    PlaylistProvider &provider = session.provider();
    std::printf("catalogue: %lld live channels in %d groups (largest 2000)\n",
                qlonglong(provider.channels()->size()), int(std::size(kGroupSizes)));

    QQmlEngine engine;
    QmlApplication::prepare(engine);
    QQuickWindow window;
    window.resize(1280, 800);
    QQuickItem *tab = Bench::showInWindow(engine, window, "ChannelsTab {}");
    if (!tab)
        return 1;
    QObject *controller = tab->property("controller").value<QObject *>();
    // Waits for a selected group and a finished load, so that start-up work does not land in the
    // first measured frames.
    Bench::waitUntil(
        [&] { return !controller->property("selectedKey").toString().isEmpty() && !provider.isLoading(); },
        10000);

    Bench::FrameMeter meter(window);
    const auto layoutItem = [tab] { return tab->property("layoutItem").value<QObject *>(); };

    Bench::Figures floor;
    meter.repaintFloor(tab, floor);

    Bench::Figures groupSwitch;
    // The keys run 0, 1, 2, 3, 0 and so on, so no step asks for the group chosen by the step
    // before it.
    for (int i = 0; i < 10; ++i) {
        const QString key = QStringLiteral("Grupo %1").arg(i % 4);
        groupSwitch.add(meter.longestFrameMs([controller, key] {
            QMetaObject::invokeMethod(controller, "selectGroup", Q_ARG(QString, key));
        }));
    }

    Bench::Figures carouselMove;
    QObject *carousel = layoutItem()->property("carousel").value<QObject *>();
    // Stays null when the layout has no carousel; the loop then never runs and the carousel
    // figures are left out of the report.
    QObject *carouselState = carousel ? carousel->property("state").value<QObject *>() : nullptr;
    for (int i = 0; carouselState && i < 10; ++i)
        carouselMove.add(meter.longestFrameMs(
            [carouselState] { QMetaObject::invokeMethod(carouselState, "advance", Q_ARG(int, 1)); }, 250));

    // Types "canal 1" one character at a time, giving seven figures per call. Case aside, every
    // name starts with the first six prefixes, while 1,111 names start with the full text, so long
    // result lists are covered as well as a narrowed one.
    const auto searchTimings = [&](Bench::Figures &figures) {
        controller->setProperty("searchMode", true);
        // Handles the events of entering search mode now, so they are not charged to the first
        // keystroke.
        QCoreApplication::processEvents();
        const QString typed = QStringLiteral("canal 1");
        for (qsizetype length = 1; length <= typed.size(); ++length) {
            const QString text = typed.left(length);
            figures.add(
                meter.longestFrameMs([controller, text] { controller->setProperty("searchText", text); }));
        }
        controller->setProperty("searchMode", false);
        QCoreApplication::processEvents();
    };
    Bench::Figures searchWide;
    searchTimings(searchWide);
    window.resize(560, 800);
    tab->setSize(window.size());
    // An empty action whose result is dropped: it lets the frames caused by the resize pass before
    // the narrow keystrokes are timed.
    meter.longestFrameMs([] {}, 300);
    Bench::Figures searchNarrow;
    searchTimings(searchNarrow);

    Bench::print("floor: plain repaint, longest frame (median)", floor.median(), "ms");
    Bench::print("group switch, longest frame (worst)", groupSwitch.worst(), "ms");
    Bench::print("group switch, longest frame (median)", groupSwitch.median(), "ms");
    // Worst case over the typical repaint: 12 ms against a 4 ms floor prints 3.
    Bench::print("group switch / floor", groupSwitch.worst() / floor.median(), "x");
    if (!carouselMove.values.isEmpty()) {
        Bench::print("carousel move, longest frame (worst)", carouselMove.worst(), "ms");
        Bench::print("carousel move, longest frame (median)", carouselMove.median(), "ms");
        Bench::print("carousel move / floor", carouselMove.worst() / floor.median(), "x");
    }
    Bench::print("search keystroke (wide), longest frame (worst)", searchWide.worst(), "ms");
    Bench::print("search keystroke (narrow list), longest frame (worst)", searchNarrow.worst(), "ms");
    Bench::print("search keystroke / floor",
                 std::max(searchWide.worst(), searchNarrow.worst()) / floor.median(), "x");
    const auto list = [](const char *label, const Bench::Figures &figures) {
        std::printf("%s:", label);
        for (double value : figures.values)
            std::printf(" %.1f", value);
        std::printf("\n");
    };
    list("group switches (ms)", groupSwitch);
    list("search keystrokes, wide (ms)", searchWide);
    list("search keystrokes, narrow (ms)", searchNarrow);
    // The goals are only printed for the reader; missing them does not change the exit code.
    std::printf("goals: group switch and carousel move <= 16 ms, search keystroke < 33 ms\n");
    return 0;
}

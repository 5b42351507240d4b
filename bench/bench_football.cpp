// The football views on a crowded day (300 matches over 40 leagues, from the demo panel) against
// the 10,000 live channels of the demo's large catalogue: grouping the day and matching every
// match's broadcasters against the channels on a worker, against a floor that only upper-cases the
// channel names once; then the longest frame while moving through the Futebol tab with the keys,
// against a plain repaint of the same window once its pictures are in (offscreen, software
// rendering), in wall time and in CPU time of the UI thread.

#include "providers/football_provider.h"
#include "services/admin_panel_service.h"
#include "services/net/http_client.h"
#include "services/xtream_service.h"
#include "support/bench_support.h"
#include "support/coro_test.h"
#include "support/demo_provider.h"
#include "support/frame_meter.h"
#include "support/offline_config.h"
#include "ui/app_state.h"
#include "ui/football/channel_matching.h"
#include "ui/football/fixture_grouping.h"
#include "ui/qml_application.h"
#include "utils/worker_pool.h"

#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>

namespace {

constexpr int runs = 5;

// What one pass on the worker brings back: four durations in milliseconds and a count. The count
// adds up the matches' results, so a channel that suits three matches counts three times.
struct DayTimes
{
    double grouping = 0;
    double matcherBuild = 0;
    double matching = 0;
    double floor = 0;
    qsizetype matchedChannels = 0;
};

// On a worker, as the views do it.
DayTimes timeDay(const QList<FootballFixture> &day, const QList<Channel> &channels)
{
    // The lambda holds references to the caller's lists. They stay valid because timeDay waits for
    // the result before it returns.
    auto work = WorkerPool::run([&day, &channels] {
        DayTimes times;
        // Adding up the lengths and testing the sum keeps the compiler from dropping the loop, and
        // it also stops the run when there are no channels to measure with.
        times.floor = Bench::timeMs([&] {
            qsizetype letters = 0;
            for (const Channel &channel : channels)
                letters += channel.name.toUpper().size();
            if (letters == 0)
                std::abort();
        });
        times.grouping = Bench::timeMs([&] {
            // Ties the bench to the crowded day of the demo panel: any number of leagues other
            // than 40 aborts the program, so the two have to change together.
            if (FixtureGrouping::groupFixtures(day).size() != 40)
                std::abort();
        });
        // An optional lets the matcher be built inside one timed lambda and still exist for the
        // next, so that the set-up and the matching get separate figures.
        std::optional<ChannelMatching::Matcher> matcher;
        times.matcherBuild = Bench::timeMs([&] { matcher.emplace(channels); });
        times.matching = Bench::timeMs([&] {
            for (const FootballFixture &fixture : day)
                times.matchedChannels += matcher->matchingIndexes(fixture.broadcasters).size();
        });
        return times;
    });
    return awaitResult(std::move(work));
}

} // namespace

int main(int argc, char *argv[])
{
    Bench::prepareScreenBench();
    QGuiApplication app(argc, argv);

    DemoProvider provider({QStringLiteral("--catalogue"), QStringLiteral("large")});
    if (!provider.started())
        qFatal("the demo provider did not start");
    // Starts from the offline configuration and changes only the panel address, which then points
    // at the demo provider. It must be current before the panel requests below.
    AppConfig config = offlineConfig();
    config.panelBaseUrl = provider.baseUrl().toString();
    AppConfig::setCurrent(config);
    AdminPanelService::setToken(QStringLiteral("demo-token"));
    // Switches the demo panel to its crowded day, so it has to finish before the fixtures are
    // fetched; the check for 40 leagues in timeDay relies on it.
    awaitResult(Http::post(QUrl(provider.url(QStringLiteral("/__admin/panel/fixtures/crowded"))), {}, {},
                           std::chrono::seconds(5)));

    const XtreamService xtream(Playlist {1,
                                         QStringLiteral("default"),
                                         provider.baseUrl().toString(),
                                         QStringLiteral("demo"),
                                         QStringLiteral("demo123"),
                                         {}});
    // The channels and the day are fetched once, ahead of all timing, so every run works on the
    // same data and no network time enters the figures.
    const QList<Channel> channels = awaitResult(xtream.fetchLiveChannels());
    const QList<FootballFixture> day = awaitResult(AdminPanelService::fetchTodayFixtures());
    std::printf("day: %lld matches; catalogue: %lld live channels\n", qlonglong(day.size()),
                qlonglong(channels.size()));

    Bench::Figures floor, grouping, build, matching, total;
    qsizetype matched = 0;
    for (int run = 0; run < runs; ++run) {
        const DayTimes times = timeDay(day, channels);
        floor.add(times.floor);
        grouping.add(times.grouping);
        build.add(times.matcherBuild);
        matching.add(times.matching);
        // Summed per run, so the median below is that of whole runs. It can differ from the sum of
        // the medians: steps of 1, 2, 9 and 9, 2, 1 ms have medians adding up to 4, while the
        // totals 10, 4, 10 have a median of 10.
        total.add(times.grouping + times.matcherBuild + times.matching);
        // Only the last run's count is kept, as each run matches the same day against the same
        // channels.
        matched = times.matchedChannels;
    }
    std::printf("matching channels found over the day: %lld\n", qlonglong(matched));
    Bench::print("floor: upper-case every channel name (median)", floor.median(), "ms");
    Bench::print("grouping 300 matches into 40 leagues (median)", grouping.median(), "ms");
    Bench::print("channel names normalised for matching (median)", build.median(), "ms");
    Bench::print("matching every match's broadcasters (median)", matching.median(), "ms");
    Bench::print("grouping + matching (median)", total.median(), "ms");
    Bench::print("grouping + matching (worst)", total.worst(), "ms");
    Bench::print("grouping + matching / floor", total.median() / floor.median(), "x");

    // The tab itself, fed by the football state from the same panel.
    FootballProvider football;
    // Set before the tab is created, so the tab finds it from the start. The provider is declared
    // ahead of the engine and the window and is therefore destroyed after them.
    AppState::setFootballProvider(&football);
    QQmlEngine engine;
    QmlApplication::prepare(engine);
    QQuickWindow window;
    window.resize(1280, 800);
    QQuickItem *tab = Bench::showInWindow(engine, window, "FootballTabTv {}");
    if (!tab)
        return 1;
    tab->forceActiveFocus();
    // Waits for both conditions, because not loading is also true of a state that has yet to
    // begin; the fixtures show that a load has delivered. The wait is limited to 20 seconds.
    Bench::waitUntil([&] { return !football.fixtures().isEmpty() && !football.isLoading(); }, 20000);

    Bench::FrameMeter meter(window);
    // Lets the window come to rest first, so that late work from opening the tab is not counted in
    // the repaint floor.
    meter.settle();
    Bench::Figures repaint, repaintCpu;
    meter.repaintFloor(tab, repaint, &repaintCpu);

    // Records one key press twice, as wall time and as CPU time. lastCpuMs() belongs to the latest
    // measurement, so it must be read before the next one starts.
    const auto move = [&](int key, Bench::Figures &wall, Bench::Figures &cpu) {
        wall.add(meter.longestFrameMs([&] { Bench::pressKey(window, key); }, 300));
        cpu.add(meter.lastCpuMs());
    };
    Bench::Figures down, downCpu, right, rightCpu;
    // 24 steps down stay within the 40 leagues, so the moves do not run into the end of the list.
    // The steps to the right then start from the league reached here.
    for (int i = 0; i < 24; ++i)
        move(Qt::Key_Down, down, downCpu);
    for (int i = 0; i < 6; ++i)
        move(Qt::Key_Right, right, rightCpu);

    Bench::print("floor: plain repaint, longest frame (median)", repaint.median(), "ms");
    Bench::print("next league (Down), longest frame (worst)", down.worst(), "ms");
    Bench::print("next league (Down), longest frame (median)", down.median(), "ms");
    Bench::print("next card (Right), longest frame (worst)", right.worst(), "ms");
    Bench::print("next card (Right), longest frame (median)", right.median(), "ms");
    // Takes the slower of the two directions at its worst, over the median repaint: 12 ms down and
    // 9 ms right over a floor of 6 ms print 2x.
    Bench::print("keyboard move / floor", std::max(down.worst(), right.worst()) / repaint.median(), "x");
    Bench::print("floor: plain repaint, UI thread CPU (median)", repaintCpu.median(), "ms");
    Bench::print("next league (Down), UI thread CPU (worst)", downCpu.worst(), "ms");
    Bench::print("next league (Down), UI thread CPU (median)", downCpu.median(), "ms");
    Bench::print("next card (Right), UI thread CPU (worst)", rightCpu.worst(), "ms");
    // The same ratio in CPU time, which leaves out the time the UI thread spends waiting and so
    // helps tell costly work from a busy machine.
    Bench::print("keyboard move / floor, UI thread CPU",
                 std::max(downCpu.worst(), rightCpu.worst()) / repaintCpu.median(), "x");
    std::printf("goals: grouping + matching < 50 ms, no frame > 16 ms\n");
    return 0;
}

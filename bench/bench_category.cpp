// The category screen on 20,000 titles of the demo provider's large movie list (its adult entries
// first): building the title groups with their filter tags and the filter options on a worker, the
// longest stall of the UI loop meanwhile, and the longest frame while moving through the grid and
// applying a filter. The floors are a plain pass over the same names and a plain repaint of the
// same window, measured the same way.

#include "services/tmdb_service.h"
#include "support/bench_support.h"
#include "support/demo_movies.h"
#include "support/frame_meter.h"
#include "ui/details/category_controller.h"
#include "ui/details/title_groups.h"
#include "ui/qml_application.h"
#include "utils/adult_content.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>

namespace {

constexpr qsizetype categorySize = 20000;
// An odd number, so that the median is a run that really took place.
constexpr int runs = 5;

// Splits the movies into adult and other entries, keeping their order within each part, then fills
// the category with adult ones first. With 3,000 adult entries, 17,000 others follow; with 20,000
// or more, no others are taken. A movie list that is too short gives a smaller category, as mid()
// stops at the end of the list.
QList<Channel> categoryEntries()
{
    const QList<Channel> movies = Bench::demoMovies();
    QList<Channel> adult;
    QList<Channel> others;
    for (const Channel &movie : movies)
        (AdultContent::isAdult(movie.groupTitle, movie.name) ? adult : others).append(movie);
    QList<Channel> entries = adult.mid(0, categorySize);
    entries += others.mid(0, categorySize - entries.size());
    std::printf("category: %lld entries (%lld adult) out of %lld demo movies\n", qlonglong(entries.size()),
                qlonglong(std::min(adult.size(), categorySize)), qlonglong(movies.size()));
    return entries;
}

// Takes its own copy because it sorts the values. Five values give the one at index 2; an even
// count gives the upper of the two middle ones. The list must not be empty.
double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

} // namespace

int main(int argc, char *argv[])
{
    // Qt settles its platform when the application object is built, so set-up for the screen has
    // to come before that.
    Bench::prepareScreenBench();
    QGuiApplication app(argc, argv);
    const QList<Channel> entries = categoryEntries();

    // Collects a number from the timed work and decides the exit code at the end, which keeps the
    // compiler from dropping loops whose results nobody reads.
    qsizetype sink = 0;
    QList<double> floorRuns, variantRuns, groupRuns, optionRuns;
    QList<TitleGroup> groups;
    // Each round times all four steps in turn, so a slow spell of the machine falls on the floor
    // as well as on the work compared with it.
    for (int i = 0; i < runs; ++i) {
        floorRuns.append(Bench::timeMs([&] {
            for (const Channel &entry : entries)
                sink += entry.name.toLower().size();
        }));
        variantRuns.append(Bench::timeMs([&] { sink += TmdbService::groupMovieVariants(entries).size(); }));
        // Keeps the groups of the latest round: the options timed next are built from them, and so
        // are the counts and filters further down.
        groupRuns.append(Bench::timeMs([&] { groups = TitleGroups::build(entries, true); }));
        optionRuns.append(Bench::timeMs([&] { sink += TitleGroups::options(groups, {}).categories.size(); }));
    }
    const FilterOptions options = TitleGroups::options(groups, {});
    std::printf("%lld title groups; %lld qualities, %lld categories, %lld studios on offer\n",
                qlonglong(groups.size()), qlonglong(options.qualities.size()),
                qlonglong(options.categories.size()), qlonglong(options.studios.size()));
    const double groupMs = median(groupRuns);
    const double optionMs = median(optionRuns);
    Bench::print("floor: toLower over the names (median)", median(floorRuns), "ms");
    Bench::print("title groups with filter tags (median)", groupMs, "ms");
    Bench::print("of which groupMovieVariants (median)", median(variantRuns), "ms");
    // A difference between medians of separate timings, not a measurement of its own. With 80 ms
    // for the groups and 50 ms for the variants it prints 30 ms, and noise in either moves it.
    Bench::print("filter tags alone (median)", groupMs - median(variantRuns), "ms");
    Bench::print("filter options, nothing chosen (median)", optionMs, "ms");
    Bench::print("groups + options / floor", (groupMs + optionMs) / median(floorRuns), "x");

    QQmlEngine engine;
    QmlApplication::prepare(engine);
    QQuickWindow window;
    window.resize(1280, 800);
    QQuickItem *screen = Bench::showInWindow(
        engine, window, "CategoryScreen { categoryName: \"XXX Adultos\"; contentType: \"movie\" }");
    if (!screen)
        return 1;
    auto *controller = screen->property("controller").value<CategoryController *>();

    // Grouping on the worker while the UI loop keeps ticking.
    double stallMs = 0;
    {
        Bench::StallMeter stalls;
        controller->start(entries);
        // Runs the UI loop by hand until the controller reports that it is done, giving each pass
        // at most about 5 ms for pending events. The stall meter is read only after that, so it
        // spans the whole grouping.
        while (controller->loading())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        stallMs = stalls.longestMs();
    }
    Bench::print("UI loop, longest stall while grouping", stallMs, "ms");
    // The key presses below go to the window, which passes them to the focused item, so the grid
    // must have the focus first.
    screen->property("grid").value<QQuickItem *>()->forceActiveFocus();

    Bench::FrameMeter meter(window);
    Bench::Figures floor;
    // Taken once the grouping is over and before any key press, so that the floor repaints the
    // filled screen.
    meter.repaintFloor(screen, floor);

    Bench::Figures moves;
    for (int i = 0; i < 30; ++i) {
        // Nine steps down, then one to the right: among the 30 moves, numbers 9, 19 and 29 counted
        // from 0 are Right.
        const int key = i % 10 == 9 ? Qt::Key_Right : Qt::Key_Down;
        moves.add(meter.longestFrameMs([&] { Bench::pressKey(window, key); }, 350));
    }

    Bench::Figures filters;
    for (int i = 0; i < 6; ++i) {
        // Even rounds choose one quality and odd rounds apply an empty selection, so both setting
        // and clearing a filter are timed. Rounds 0, 2 and 4 take qualities 0, 1 and 2, wrapping
        // round when fewer are on offer; with none on offer, each selection stays empty.
        FilterSelection selection;
        if (i % 2 == 0 && !options.qualities.isEmpty())
            selection.qualities.insert(options.qualities.at((i / 2) % options.qualities.size()));
        filters.add(meter.longestFrameMs([&] { controller->applySelection(selection); }, 300));
    }

    Bench::print("floor: plain repaint, longest frame (median)", floor.median(), "ms");
    Bench::print("grid move, longest frame (worst)", moves.worst(), "ms");
    Bench::print("grid move, longest frame (median)", moves.median(), "ms");
    // Sets the worst move against the median repaint, so a single slow frame is enough to raise
    // the ratio.
    Bench::print("grid move / floor", moves.worst() / floor.median(), "x");
    Bench::print("apply a filter, longest frame (worst)", filters.worst(), "ms");
    Bench::print("apply a filter / floor", filters.worst() / floor.median(), "x");
    // Judged on medians, while the frame goal below is judged on the worst frame. Both verdicts
    // are text only and leave the exit code alone.
    std::printf("goal: groups and options < 100 ms off the UI thread: %s (%.1f ms)\n",
                groupMs + optionMs < 100 ? "met" : "NOT met", groupMs + optionMs);
    std::printf("goal: no frame > 16 ms: %s\n",
                std::max(moves.worst(), filters.worst()) <= 16 ? "met" : "NOT met");
    Bench::print("peak memory", Bench::peakRssMb(), "MB");
    return sink == 0 ? 1 : 0;
}

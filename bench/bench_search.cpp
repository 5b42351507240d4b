// Global search over the demo provider's large catalogue (10k live, 150k films, 30k series):
// the time from a keystroke to updated results while one to five characters are typed and erased,
// against a bare scan of every lower-cased name; and the longest frame of the search page while
// typing and while its results scroll, against a plain repaint of the same window (offscreen).

#include "app/app_config.h"
#include "providers/playlist_provider.h"
#include "services/database_service.h"
#include "support/bench_support.h"
#include "support/coro_test.h"
#include "support/demo_provider.h"
#include "support/frame_meter.h"
#include "ui/app_state.h"
#include "ui/qml_application.h"
#include "ui/search/search_catalogue.h"
#include "ui/search/search_controller.h"

#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

// Words typed one round each, so that no round finds the previous round's results kept.
const QStringList kWords {QStringLiteral("matri"), QStringLiteral("globo"), QStringLiteral("drama")};

QStringList typedPrefixes(const QString &word)
{
    QStringList steps;
    for (qsizetype length = 1; length <= word.size(); ++length)
        steps.append(word.left(length));
    return steps;
}

QStringList erasedPrefixes(const QString &word)
{
    QStringList steps;
    for (qsizetype length = word.size() - 1; length >= 1; --length)
        steps.append(word.left(length));
    return steps;
}

void waitUntilSettled(SearchController &controller)
{
    while (controller.searching())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
}

} // namespace

int main(int argc, char *argv[])
{
    Bench::prepareScreenBench();
    QGuiApplication app(argc, argv);
    QTemporaryDir folder;
    DatabaseService::setDatabaseFolder(folder.path());
    DemoProvider demo({QStringLiteral("--catalogue"), QStringLiteral("large")});
    if (!demo.started())
        return 1;
    AppConfig config = AppConfig::defaults();
    config.panelBaseUrl = demo.baseUrl().toString();
    AppConfig::setCurrent(config);

    PlaylistProvider provider;
    AppState::setPlaylistProvider(&provider);
    awaitResult(provider.login({DnsEntry {1, QStringLiteral("demo"), demo.url(QString())}},
                               QStringLiteral("demo"), QStringLiteral("demo123")));
    if (provider.error()) {
        std::fprintf(stderr, "%s\n", qPrintable(provider.errorText()));
        return 1;
    }
    std::printf("catalogue: %lld live, %lld films, %lld series\n", qlonglong(provider.channels()->size()),
                qlonglong(provider.visibleMovies()->size()), qlonglong(provider.visibleSeries()->size()));

    // The index is built on a worker once per catalogue, ahead of the page; a page opened later
    // answers its first keystroke from it.
    SearchCatalogue *catalogue = SearchCatalogue::of(&provider);
    const double indexMs
        = Bench::timeMs([&] { Bench::waitUntil([&] { return catalogue->isReady(); }, 60000); });
    SearchController controller;
    const double openMs = Bench::timeMs([&] {
        controller.setProvider(&provider);
        controller.setQuery(QStringLiteral("a"));
        waitUntilSettled(controller);
    });
    controller.setQuery(QString());
    waitUntilSettled(controller);
    // The first character scans everything; the next ones narrow its hits down; erasing finds the
    // earlier results kept.
    Bench::Figures firstKey;
    Bench::Figures typing;
    Bench::Figures erasing;
    const auto keystroke = [&](const QString &text) {
        return Bench::timeMs([&] {
            controller.setQuery(text);
            waitUntilSettled(controller);
        });
    };
    for (const QString &word : kWords) {
        for (const QString &text : typedPrefixes(word))
            (text.size() == 1 ? firstKey : typing).add(keystroke(text));
        for (const QString &text : erasedPrefixes(word))
            erasing.add(keystroke(text));
    }
    // The floor: one bare pass over every name, already lower-cased, with no result kept.
    QStringList lowerNames;
    for (const ChannelList &list :
         {provider.channels(), provider.visibleMovies(), provider.visibleSeries()}) {
        for (const Channel &entry : *list)
            lowerNames.append(entry.name.toLower());
    }
    Bench::Figures scan;
    for (const QString &word : kWords) {
        for (const QString &text : typedPrefixes(word)) {
            qsizetype found = 0;
            scan.add(Bench::timeMs([&] {
                for (const QString &name : lowerNames)
                    found += name.contains(text);
            }));
            if (found < 0)
                return 1;
        }
    }

    // Frames of the search page.
    QQmlEngine engine;
    QmlApplication::prepare(engine);
    QQuickWindow window;
    window.resize(1280, 800);
    QQuickItem *page = Bench::showInWindow(engine, window, "SearchPage {}");
    if (!page)
        return 1;
    auto *pageController = page->property("controller").value<SearchController *>();
    QObject *field = page->property("field").value<QObject *>();
    QObject *results = page->property("results").value<QObject *>();
    waitUntilSettled(*pageController);

    Bench::FrameMeter meter(window);
    Bench::Figures floor;
    meter.repaintFloor(page, floor);

    Bench::Figures typingFrames;
    for (const QString &word : {QStringLiteral("tropa"), QStringLiteral("cinema")}) {
        for (const QString &text : typedPrefixes(word) + erasedPrefixes(word))
            typingFrames.add(meter.longestFrameMs([field, text] { field->setProperty("text", text); }, 250));
    }

    // Scrolling: an empty query shows everything; the focus walks down the grids row by row.
    field->setProperty("text", QStringLiteral(" "));
    waitUntilSettled(*pageController);
    QMetaObject::invokeMethod(results, "focusGrid");
    meter.longestFrameMs([] {}, 300);
    Bench::Figures scrolling, scrollingCpu;
    for (int i = 0; i < 40; ++i) {
        scrolling.add(meter.longestFrameMs(
            [results] {
                QMetaObject::invokeMethod(results, "_step", Q_ARG(QVariant, 1), Q_ARG(QVariant, 0));
            },
            120));
        scrollingCpu.add(meter.lastCpuMs());
    }

    Bench::print("search index built on a worker (per catalogue)", indexMs, "ms");
    Bench::print("page opened, first key to results", openMs, "ms");
    Bench::print("floor: bare scan of every name (median)", scan.median(), "ms");
    Bench::print("first key to results (worst)", firstKey.worst(), "ms");
    Bench::print("first key / floor (worst)", firstKey.worst() / scan.median(), "x");
    Bench::print("next keys to results (median)", typing.median(), "ms");
    Bench::print("next keys to results (worst)", typing.worst(), "ms");
    Bench::print("erasing to results (worst)", erasing.worst(), "ms");
    Bench::print("floor: plain repaint, longest frame (median)", floor.median(), "ms");
    Bench::print("typing, longest frame (worst)", typingFrames.worst(), "ms");
    Bench::print("typing, longest frame (median)", typingFrames.median(), "ms");
    Bench::print("scrolling, longest frame (worst)", scrolling.worst(), "ms");
    Bench::print("scrolling, longest frame (median)", scrolling.median(), "ms");
    Bench::print("scrolling / floor (worst)", scrolling.worst() / floor.median(), "x");
    Bench::print("scrolling, longest frame UI thread CPU (worst)", scrollingCpu.worst(), "ms");
    Bench::print("peak memory", Bench::peakRssMb(), "MB");
    std::printf("goals: keystroke < 33 ms, no frame > 16 ms while scrolling\n");
    return 0;
}

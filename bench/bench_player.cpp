// The full-window player against VLC's own command-line player (cvlc) on the same demo movie, with the
// same options, in the same run: from opening the screen to the first moving picture, and the CPU
// share while a 1080p movie plays.
//
// Like for like: our clock starts when the screen is made, with libVLC already loaded by the app;
// cvlc's starts at its process start, so its own start-up (to the creation of its input, read from
// its verbose log in the same round) is taken off. Both pictures are timed as they are handed over:
// ours when the UI thread receives them, cvlc's as its raw-video output writes them into a pipe.
#include "media/vlc_engine.h"
#include "media/vlc_player.h"
#include "support/bench_support.h"
#include "support/cvlc_support.h"
#include "support/demo_provider.h"
#include "ui/player/player_screen_controller.h"
#include "ui/qml_application.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>
#include <memory>
#include <vector>

using namespace CvlcBench;

namespace {

constexpr int rounds = 9;
constexpr qint64 i420Frame360p = 640 * 360 * 3 / 2;

QVariantMap movieEntry(const QString &url)
{
    Channel entry;
    entry.streamId = QStringLiteral("1");
    entry.name = QStringLiteral("Filme de teste");
    entry.streamUrl = url;
    entry.contentType = ContentType::movie;
    return entry.toMap();
}

// The PlayerScreen itself, made from its QML component inside a shown window: from the start of its
// creation to buffering 100 % and to the first and second pictures of its player.
StartTimes screenStart(QQuickView &view, const QString &url, double &createdMs)
{
    StartTimes times;
    QQmlComponent component(view.engine());
    component.setData("import Tuvora\nPlayerScreen { anchors.fill: parent }", QUrl());
    QElapsedTimer clock;
    clock.start();
    std::unique_ptr<QObject> screen(
        component.createWithInitialProperties({{QStringLiteral("channel"), movieEntry(url)}}));
    auto *item = qobject_cast<QQuickItem *>(screen.get());
    if (!item) {
        std::printf("PlayerScreen failed: %s\n", qPrintable(component.errorString()));
        return times;
    }
    item->setParentItem(view.contentItem());
    createdMs = elapsedMs(clock);
    auto *controller = screen->property("playback").value<PlayerScreenController *>();
    recordStart(controller->controls()->player(), clock, times);
    runLoopUntil([&] { return times.complete(); }, giveUpMs);
    return times;
}

double controllerCpuShare(const QString &url)
{
    PlayerScreenController controller;
    controller.setChannel(movieEntry(url));
    controller.start();
    int pictures = 0;
    QObject::connect(controller.controls()->player(), &VlcPlayer::frameChanged, [&] { ++pictures; });
    return ourCpuShare(
        [&] { return controller.hasStarted() && !controller.controls()->isBuffering() && pictures > 0; });
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (!VlcEngine::initialize())
        return 1;
    DemoProvider provider;
    if (!provider.started())
        return 1;
    QTemporaryDir dir;
    openToEveryone(dir);
    QQuickView view;
    QmlApplication::prepare(*view.engine());
    view.resize(1280, 720);
    view.show();

    // Title 1 is the 60-second 640x360 movie; title 343 the 30-second 1920x1080 one.
    const QString movie = provider.url(QStringLiteral("/movie/demo/demo123/1.mp4"));
    const QString fullHd = provider.url(QStringLiteral("/movie/demo/demo123/343.mp4"));

    std::printf("libVLC %s, demo movies on loopback, standard options, %d rounds after a warm-up "
                "(median and worst)\n",
                qPrintable(VlcEngine::version()), rounds);
    std::vector<double> created, ourBuffered, cvlcBuffered, ourPicture, ourMoving, cvlcStartup, cvlcPicture,
        cvlcMoving, ratios;
    for (int round = -1; round < rounds; ++round) {
        double createdMs = 0;
        const StartTimes ours = screenStart(view, movie, createdMs);
        const StartTimes theirs = cvlcStart(movie, dir, i420Frame360p);
        if (ours.movingMs < 0 || theirs.movingMs < 0 || theirs.inputMs < 0) {
            std::printf("round %d incomplete (ours %.0f ms, cvlc %.0f ms)\n", round, ours.movingMs,
                        theirs.movingMs);
            continue;
        }
        if (round < 0)
            continue; // the first screen also compiles the player's QML
        const double theirMoving = theirs.movingMs - theirs.inputMs;
        created.push_back(createdMs);
        ourBuffered.push_back(ours.bufferedMs);
        cvlcBuffered.push_back(theirs.bufferedMs - theirs.inputMs);
        ourPicture.push_back(ours.pictureMs);
        ourMoving.push_back(ours.movingMs);
        cvlcStartup.push_back(theirs.inputMs);
        cvlcPicture.push_back(theirs.pictureMs - theirs.inputMs);
        cvlcMoving.push_back(theirMoving);
        ratios.push_back(ours.movingMs / std::max(1.0, theirMoving));
    }
    const auto printSpread = [](const QString &label, const std::vector<double> &values, const char *unit) {
        Bench::print(qPrintable(label + QStringLiteral(", median")), median(values), unit);
        Bench::print(qPrintable(label + QStringLiteral(", worst")), worst(values), unit);
    };
    printSpread(QStringLiteral("open PlayerScreen -> screen made (player opened)"), created, "ms");
    printSpread(QStringLiteral("cvlc process start -> its input created (taken off)"), cvlcStartup, "ms");
    printSpread(QStringLiteral("open PlayerScreen -> buffering 100 %"), ourBuffered, "ms");
    printSpread(QStringLiteral("cvlc input created -> buffering done"), cvlcBuffered, "ms");
    printSpread(QStringLiteral("open PlayerScreen -> first picture"), ourPicture, "ms");
    printSpread(QStringLiteral("cvlc input created -> first picture"), cvlcPicture, "ms");
    printSpread(QStringLiteral("open PlayerScreen -> first moving picture"), ourMoving, "ms");
    printSpread(QStringLiteral("cvlc input created -> first moving picture"), cvlcMoving, "ms");
    printSpread(QStringLiteral("moving picture ratio PlayerScreen / cvlc per round (goal <= 1.1)"), ratios,
                "x");

    const double ourShare = controllerCpuShare(fullHd);
    const double rgbShare = cvlcCpuShare(fullHd, rgbPictureOutput(), dir);
    const double dummyShare = cvlcCpuShare(fullHd, {QStringLiteral("--vout=dummy")}, dir);
    Bench::print("CPU playing 1080p, player screen (RGB pictures)", ourShare * 100, "% of a core");
    Bench::print("CPU playing 1080p, cvlc RGB pictures to /dev/null", rgbShare * 100, "% of a core");
    Bench::print("CPU ratio player / cvlc RGB pictures (goal <= 1.2)", ourShare / std::max(1e-6, rgbShare),
                 "x");
    Bench::print("CPU playing 1080p, cvlc --vout=dummy", dummyShare * 100, "% of a core");
    Bench::print("CPU ratio player / cvlc --vout=dummy", ourShare / std::max(1e-6, dummyShare), "x");
    return 0;
}

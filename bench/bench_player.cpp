// The full-window player against VLC's own command-line player (cvlc) on the same demo movie, with the
// same options, in the same run: from opening the screen to the first moving picture, and the CPU
// share while a 1080p movie plays.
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

constexpr int rounds = 5;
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
    const auto *controller = screen->property("playback").value<PlayerScreenController *>();
    recordStart(controller->player(), clock, times);
    runLoopUntil([&] { return times.complete(); }, giveUpMs);
    return times;
}

double controllerCpuShare(const QString &url)
{
    PlayerScreenController controller;
    controller.setChannel(movieEntry(url));
    controller.start();
    int pictures = 0;
    QObject::connect(controller.player(), &VlcPlayer::frameChanged, [&] { ++pictures; });
    return ourCpuShare([&] { return controller.hasStarted() && !controller.isBuffering() && pictures > 0; });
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

    std::printf("libVLC %s, demo movies on loopback, standard options, median of %d rounds\n",
                qPrintable(VlcEngine::version()), rounds);
    std::vector<double> created, ourPicture, ourMoving, cvlcPicture, cvlcMoving;
    for (int round = 0; round < rounds; ++round) {
        double createdMs = 0;
        const StartTimes ours = screenStart(view, movie, createdMs);
        const StartTimes theirs = cvlcStart(movie, dir, i420Frame360p);
        if (ours.movingMs < 0 || theirs.movingMs < 0) {
            std::printf("round %d incomplete (ours %.0f ms, cvlc %.0f ms)\n", round, ours.movingMs,
                        theirs.movingMs);
            continue;
        }
        created.push_back(createdMs);
        ourPicture.push_back(ours.pictureMs);
        ourMoving.push_back(ours.movingMs);
        cvlcPicture.push_back(theirs.pictureMs);
        cvlcMoving.push_back(theirs.movingMs);
    }
    Bench::print("open PlayerScreen -> screen made (player opened)", median(created), "ms");
    Bench::print("open PlayerScreen -> first picture", median(ourPicture), "ms");
    Bench::print("cvlc start -> first picture", median(cvlcPicture), "ms");
    Bench::print("open PlayerScreen -> first moving picture", median(ourMoving), "ms");
    Bench::print("cvlc start -> first moving picture", median(cvlcMoving), "ms");
    Bench::print("moving picture ratio PlayerScreen / cvlc (goal <= 1.1)",
                 median(ourMoving) / std::max(1.0, median(cvlcMoving)), "x");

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

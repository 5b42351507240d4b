// Start-up time and CPU share of our libVLC player against VLC's own command-line player (cvlc) on the
// same live stream from the demo provider, with the same options, in the same run.
#include "media/vlc_engine.h"
#include "media/vlc_player.h"
#include "support/bench_support.h"
#include "support/cvlc_support.h"
#include "support/demo_provider.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <vector>

using namespace CvlcBench;

namespace {

constexpr int rounds = 5;
constexpr qint64 i420FrameBytes = 1280 * 720 * 3 / 2;

// Our player: from open() to the buffering report of 100 % and to the first picture on the UI thread.
StartTimes ourStart(const QString &url)
{
    StartTimes times;
    QElapsedTimer clock;
    clock.start();
    VlcPlayer player(VlcEngine::nextPlayerScreenId(), VlcEngine::standardOptions());
    recordStart(&player, clock, times);
    player.open(url);
    runLoopUntil([&] { return times.complete(); }, giveUpMs);
    player.stop();
    player.dispose();
    return times;
}

// Share of one core used while playing, after buffering and a settling time.
double playerCpuShare(const QString &url)
{
    VlcPlayer player(VlcEngine::nextPlayerScreenId(), VlcEngine::standardOptions());
    int pictures = 0;
    QObject::connect(&player, &VlcPlayer::frameChanged, [&] { ++pictures; });
    player.open(url);
    const double share = ourCpuShare([&] { return !player.isBuffering() && pictures > 0; });
    player.stop();
    player.dispose();
    return share;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (!VlcEngine::initialize())
        return 1;
    DemoProvider provider;
    if (!provider.started())
        return 1;
    QTemporaryDir dir;
    openToEveryone(dir);
    // Channel 10 is the provider's 720p picture (1.5 s burst, then real-time pace).
    const QString url = provider.url(QStringLiteral("/live/demo/demo123/10.ts"));

    std::printf("libVLC %s, live 720p stream on loopback, standard options, median of %d rounds\n",
                qPrintable(VlcEngine::version()), rounds);
    std::vector<double> ourBuffered, ourPicture, ourMoving, cvlcBuffered, cvlcPicture, cvlcMoving;
    for (int round = 0; round < rounds; ++round) {
        const StartTimes ours = ourStart(url);
        const StartTimes theirs = cvlcStart(url, dir, i420FrameBytes);
        if (!ours.complete() || !theirs.complete()) {
            std::printf("round %d incomplete (ours %.0f/%.0f/%.0f ms, cvlc %.0f/%.0f/%.0f ms)\n", round,
                        ours.bufferedMs, ours.pictureMs, ours.movingMs, theirs.bufferedMs, theirs.pictureMs,
                        theirs.movingMs);
            continue;
        }
        ourBuffered.push_back(ours.bufferedMs);
        ourPicture.push_back(ours.pictureMs);
        ourMoving.push_back(ours.movingMs);
        cvlcBuffered.push_back(theirs.bufferedMs);
        cvlcPicture.push_back(theirs.pictureMs);
        cvlcMoving.push_back(theirs.movingMs);
    }
    Bench::print("open -> buffering 100 %, VlcPlayer", median(ourBuffered), "ms");
    Bench::print("open -> buffering 100 %, cvlc", median(cvlcBuffered), "ms");
    Bench::print("buffering ratio VlcPlayer / cvlc (goal <= 1.1)",
                 median(ourBuffered) / std::max(1.0, median(cvlcBuffered)), "x");
    Bench::print("open -> first picture, VlcPlayer", median(ourPicture), "ms");
    Bench::print("open -> first picture, cvlc", median(cvlcPicture), "ms");
    Bench::print("first picture ratio VlcPlayer / cvlc",
                 median(ourPicture) / std::max(1.0, median(cvlcPicture)), "x");
    Bench::print("open -> first moving picture, VlcPlayer", median(ourMoving), "ms");
    Bench::print("open -> first moving picture, cvlc", median(cvlcMoving), "ms");
    Bench::print("moving picture ratio VlcPlayer / cvlc (goal <= 1.1)",
                 median(ourMoving) / std::max(1.0, median(cvlcMoving)), "x");

    const double ourShare = playerCpuShare(url);
    const double dummyShare = cvlcCpuShare(url, {QStringLiteral("--vout=dummy")}, dir);
    // The same work as ours: every picture converted to RGB in memory, written to /dev/null.
    const double rgbShare = cvlcCpuShare(url, rgbPictureOutput(), dir);
    Bench::print("CPU while playing 720p, VlcPlayer (RGB pictures)", ourShare * 100, "% of a core");
    Bench::print("CPU while playing 720p, cvlc --vout=dummy", dummyShare * 100, "% of a core");
    Bench::print("CPU ratio VlcPlayer / cvlc --vout=dummy", ourShare / std::max(1e-6, dummyShare), "x");
    Bench::print("CPU while playing 720p, cvlc RGB pictures to /dev/null", rgbShare * 100, "% of a core");
    Bench::print("CPU ratio VlcPlayer / cvlc RGB pictures", ourShare / std::max(1e-6, rgbShare), "x");
    return 0;
}

// Start-up time and CPU share of our libVLC player against VLC's own command-line player (cvlc) on the
// same live stream from the demo provider, with the same options, in the same run.
#include "media/vlc_engine.h"
#include "media/vlc_player.h"
#include "support/bench_support.h"
#include "support/demo_provider.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int rounds = 5;
constexpr int giveUpMs = 30000;
constexpr int settleMs = 2000;
constexpr int cpuWindowMs = 10000;
constexpr qint64 i420FrameBytes = 1280 * 720 * 3 / 2;

struct StartTimes
{
    double bufferedMs = -1; // open → buffering 100 %
    double pictureMs = -1; // open → first picture handed over (libVLC shows one still picture early)
    double movingMs = -1; // open → the second picture: the picture moves
    bool complete() const { return bufferedMs >= 0 && pictureMs >= 0 && movingMs >= 0; }
};

double elapsedMs(const QElapsedTimer &clock)
{
    return double(clock.nsecsElapsed()) / 1e6;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// Runs the event loop (idle, so it costs no CPU of its own) until done() or the time-out. Times are
// taken in the signal handlers, not here.
void runLoopUntil(const std::function<bool()> &done, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    QEventLoop loop;
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, [&] {
        if (done() || clock.elapsed() >= timeoutMs)
            loop.quit();
    });
    check.start(10);
    loop.exec();
}

// cvlc refuses to run as root; the benchmark then runs it as nobody.
QProcess *startCvlc(const QStringList &arguments, const QString &home)
{
    auto *process = new QProcess;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home);
    process->setProcessEnvironment(environment);
    process->setStandardOutputFile(QProcess::nullDevice());
    if (geteuid() == 0)
        process->start(QStringLiteral("setpriv"),
                       QStringList {QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                                    QStringLiteral("--clear-groups"), QStringLiteral("cvlc")}
                           + arguments);
    else
        process->start(QStringLiteral("cvlc"), arguments);
    return process;
}

void finish(QProcess *process)
{
    process->kill();
    process->waitForFinished(5000);
    delete process;
}

// Our player: from open() to the buffering report of 100 % and to the first picture on the UI thread.
StartTimes ourStart(const QString &url)
{
    StartTimes times;
    QElapsedTimer clock;
    clock.start();
    VlcPlayer player(VlcEngine::nextPlayerScreenId(), VlcEngine::standardOptions());
    QObject::connect(&player, &VlcPlayer::bufferingChanged, [&](double percent) {
        if (percent >= 100 && times.bufferedMs < 0)
            times.bufferedMs = elapsedMs(clock);
    });
    quint64 firstSerial = 0;
    QObject::connect(&player, &VlcPlayer::frameChanged, [&] {
        const quint64 serial = player.currentFrame().serial;
        if (times.pictureMs < 0) {
            times.pictureMs = elapsedMs(clock);
            firstSerial = serial;
        } else if (times.movingMs < 0 && serial > firstSerial) {
            times.movingMs = elapsedMs(clock);
        }
    });
    player.open(url);
    runLoopUntil([&] { return times.complete(); }, giveUpMs);
    player.stop();
    player.dispose();
    return times;
}

// cvlc: from process start to its "Stream buffering done" line (the same moment libVLC reports 100 %)
// and to the first and second pictures its raw-video output writes to a file.
StartTimes cvlcStart(const QString &url, const QTemporaryDir &dir)
{
    const QString pictures = dir.filePath(QStringLiteral("pictures.yuv"));
    QFile::remove(pictures);
    StartTimes times;
    QElapsedTimer clock;
    clock.start();
    QProcess *process = startCvlc(VlcEngine::standardOptions()
                                      + QStringList {QStringLiteral("-vv"), QStringLiteral("--vout=yuv"),
                                                     QStringLiteral("--yuv-chroma=I420"),
                                                     QStringLiteral("--yuv-file=") + pictures, url},
                                  dir.path());
    QByteArray log;
    QObject::connect(process, &QProcess::readyReadStandardError, [&] {
        log += process->readAllStandardError();
        if (times.bufferedMs < 0 && log.contains("Stream buffering done"))
            times.bufferedMs = elapsedMs(clock);
        log = log.right(200);
    });
    QTimer poll;
    poll.setTimerType(Qt::PreciseTimer);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        const qint64 written = QFileInfo(pictures).size();
        if (times.pictureMs < 0 && written > 0)
            times.pictureMs = elapsedMs(clock);
        if (times.movingMs < 0 && written > i420FrameBytes)
            times.movingMs = elapsedMs(clock);
    });
    poll.start(1);
    runLoopUntil([&] { return times.complete(); }, giveUpMs);
    finish(process);
    return times;
}

double processCpuSeconds()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

double childCpuSeconds(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray text = stat.readAll();
    // Fields after the parenthesised command name; utime and stime are the 14th and 15th fields.
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    return (fields.value(11).toDouble() + fields.value(12).toDouble()) / double(sysconf(_SC_CLK_TCK));
}

// Share of one core used while playing, after buffering and a settling time.
double ourCpuShare(const QString &url)
{
    VlcPlayer player(VlcEngine::nextPlayerScreenId(), VlcEngine::standardOptions());
    int pictures = 0;
    QObject::connect(&player, &VlcPlayer::frameChanged, [&] { ++pictures; });
    player.open(url);
    runLoopUntil([&] { return !player.isBuffering() && pictures > 0; }, giveUpMs);
    runLoopUntil([] { return false; }, settleMs);
    const double cpuBefore = processCpuSeconds();
    QElapsedTimer clock;
    clock.start();
    runLoopUntil([] { return false; }, cpuWindowMs);
    const double share = (processCpuSeconds() - cpuBefore) / (double(clock.nsecsElapsed()) / 1e9);
    player.stop();
    player.dispose();
    return share;
}

double cvlcCpuShare(const QString &url, const QStringList &output, const QTemporaryDir &dir)
{
    QProcess *process = startCvlc(VlcEngine::standardOptions() + QStringList {QStringLiteral("-vv")} + output
                                      + QStringList {url},
                                  dir.path());
    QByteArray log;
    bool buffered = false;
    QObject::connect(process, &QProcess::readyReadStandardError, [&] {
        log += process->readAllStandardError();
        buffered = buffered || log.contains("Stream buffering done");
        log = log.right(200);
    });
    runLoopUntil([&] { return buffered; }, giveUpMs);
    runLoopUntil([] { return false; }, settleMs);
    const double cpuBefore = childCpuSeconds(process->processId());
    QElapsedTimer clock;
    clock.start();
    runLoopUntil([] { return false; }, cpuWindowMs);
    const double share
        = (childCpuSeconds(process->processId()) - cpuBefore) / (double(clock.nsecsElapsed()) / 1e9);
    finish(process);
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
    QFile::setPermissions(dir.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                              | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther);
    // Channel 10 is the provider's 720p picture (1.5 s burst, then real-time pace).
    const QString url = provider.url(QStringLiteral("/live/demo/demo123/10.ts"));

    std::printf("libVLC %s, live 720p stream on loopback, standard options, median of %d rounds\n",
                qPrintable(VlcEngine::version()), rounds);
    std::vector<double> ourBuffered, ourPicture, ourMoving, cvlcBuffered, cvlcPicture, cvlcMoving;
    for (int round = 0; round < rounds; ++round) {
        const StartTimes ours = ourStart(url);
        const StartTimes theirs = cvlcStart(url, dir);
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

    const double ourShare = ourCpuShare(url);
    const double dummyShare = cvlcCpuShare(url, {QStringLiteral("--vout=dummy")}, dir);
    // The same work as ours: every picture converted to RGB in memory, written to /dev/null.
    const double rgbShare = cvlcCpuShare(url,
                                         {QStringLiteral("--vout=yuv"), QStringLiteral("--yuv-chroma=RV32"),
                                          QStringLiteral("--yuv-file=/dev/null")},
                                         dir);
    Bench::print("CPU while playing 720p, VlcPlayer (RGB pictures)", ourShare * 100, "% of a core");
    Bench::print("CPU while playing 720p, cvlc --vout=dummy", dummyShare * 100, "% of a core");
    Bench::print("CPU ratio VlcPlayer / cvlc --vout=dummy", ourShare / std::max(1e-6, dummyShare), "x");
    Bench::print("CPU while playing 720p, cvlc RGB pictures to /dev/null", rgbShare * 100, "% of a core");
    Bench::print("CPU ratio VlcPlayer / cvlc RGB pictures", ourShare / std::max(1e-6, rgbShare), "x");
    return 0;
}

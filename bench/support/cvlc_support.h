#pragma once

#include "media/vlc_engine.h"
#include "media/vlc_player.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

// What the media benchmarks share: timing our player against VLC's own command-line player (cvlc) on
// the same URL and options in the same run, for start-up and CPU share.
namespace CvlcBench {

constexpr int giveUpMs = 30000;
constexpr int settleMs = 2000;
constexpr int cpuWindowMs = 10000;

struct StartTimes
{
    double inputMs = -1; // cvlc only: process start → its input begins (the process's own start-up)
    double bufferedMs = -1; // open → buffering 100 %
    double pictureMs = -1; // open → first picture handed over (libVLC shows one still picture early)
    double movingMs = -1; // open → the second picture: the picture moves
    bool complete() const { return bufferedMs >= 0 && pictureMs >= 0 && movingMs >= 0; }
};

inline double elapsedMs(const QElapsedTimer &clock)
{
    return double(clock.nsecsElapsed()) / 1e6;
}

inline double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

inline double worst(const std::vector<double> &values)
{
    return values.empty() ? 0 : *std::max_element(values.begin(), values.end());
}

// Records on times when player reports buffering 100 % and hands over its first and second pictures,
// measured on clock.
inline void recordStart(VlcPlayer *player, const QElapsedTimer &clock, StartTimes &times)
{
    QObject::connect(player, &VlcPlayer::bufferingChanged, [&times, &clock](double percent) {
        if (percent >= 100 && times.bufferedMs < 0)
            times.bufferedMs = elapsedMs(clock);
    });
    auto firstSerial = std::make_shared<quint64>(0);
    QObject::connect(player, &VlcPlayer::frameChanged, [player, firstSerial, &times, &clock] {
        const quint64 serial = player->currentFrame().serial;
        if (times.pictureMs < 0) {
            times.pictureMs = elapsedMs(clock);
            *firstSerial = serial;
        } else if (times.movingMs < 0 && serial > *firstSerial) {
            times.movingMs = elapsedMs(clock);
        }
    });
}

// Runs the event loop (idle, so it costs no CPU of its own) until done() or the time-out. Times are
// taken in the signal handlers, not here.
inline void runLoopUntil(const std::function<bool()> &done, int timeoutMs)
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

// A folder cvlc may write to when it runs as nobody.
inline void openToEveryone(const QTemporaryDir &dir)
{
    QFile::setPermissions(dir.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                              | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther);
}

// cvlc refuses to run as root; the benchmark then runs it as nobody.
inline QProcess *startCvlc(const QStringList &arguments, const QString &home)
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

inline void finish(QProcess *process)
{
    process->kill();
    process->waitForFinished(5000);
    delete process;
}

// cvlc's options: ours, and no file name drawn over the picture, as our players never draw it.
inline QStringList cvlcOptions()
{
    return VlcEngine::standardOptions() + QStringList {QStringLiteral("--no-video-title-show")};
}

// The raw pictures cvlc writes to a file, watched from a thread of its own that looks at the file's
// size every 0.2 ms: the moment the first and the second picture begin to arrive is taken as cvlc
// writes them, not when the event loop comes round (two pictures could land within one of its polls).
// VLC's raw-video output starts the file with a header line ("I420 W640 H360 F25:1 ...") and puts a
// "FRAME" line before each picture, so the second picture begins past the header, one such line and
// one picture.
class PictureWatch
{
public:
    PictureWatch(const QString &path, const QElapsedTimer &clock, qint64 frameBytes)
        : m_path(QFile::encodeName(path))
    {
        QFile::remove(path);
        m_watcher = std::thread([this, &clock, frameBytes] { watch(clock, frameBytes); });
    }
    ~PictureWatch()
    {
        m_stop = true;
        m_watcher.join();
    }
    double firstMs() const { return m_firstMs; }
    double secondMs() const { return m_secondMs; }

private:
    static constexpr qint64 frameLineBytes = 6; // "FRAME\n"

    // The header line's length once it is in the file, else -1.
    qint64 headerBytes() const
    {
        QFile file(QFile::decodeName(m_path));
        if (!file.open(QIODevice::ReadOnly))
            return -1;
        const QByteArray start = file.read(256);
        const qsizetype end = start.indexOf('\n');
        return end < 0 ? -1 : end + 1;
    }

    void watch(const QElapsedTimer &clock, qint64 frameBytes)
    {
        qint64 header = -1;
        while (!m_stop && m_secondMs < 0) {
            struct stat file
            {
            };
            if (::stat(m_path.constData(), &file) == 0 && file.st_size > 0) {
                if (m_firstMs < 0)
                    m_firstMs = elapsedMs(clock);
                if (header < 0)
                    header = headerBytes();
                if (header >= 0 && file.st_size > header + frameLineBytes + frameBytes)
                    m_secondMs = elapsedMs(clock);
            }
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    }

    QByteArray m_path;
    std::atomic<bool> m_stop = false;
    std::atomic<double> m_firstMs = -1;
    std::atomic<double> m_secondMs = -1;
    std::thread m_watcher;
};

// cvlc: from process start to its input's creation (the end of its own start-up: libVLC, audio
// output, interfaces), to its "Stream buffering done" line (the same moment libVLC reports 100 %) and
// to the first and second pictures its raw-video output writes. frameBytes: the size of one I420
// picture of the stream. Subtract inputMs to compare with a player that is already running.
inline StartTimes cvlcStart(const QString &url, const QTemporaryDir &dir, qint64 frameBytes)
{
    const QString pictures = dir.filePath(QStringLiteral("pictures.yuv"));
    StartTimes times;
    QElapsedTimer clock;
    clock.start();
    PictureWatch watch(pictures, clock, frameBytes);
    QProcess *process = startCvlc(cvlcOptions()
                                      + QStringList {QStringLiteral("-vv"), QStringLiteral("--vout=yuv"),
                                                     QStringLiteral("--yuv-chroma=I420"),
                                                     QStringLiteral("--yuv-file=") + pictures, url},
                                  dir.path());
    QByteArray log;
    QObject::connect(process, &QProcess::readyReadStandardError, [&] {
        log += process->readAllStandardError();
        if (times.inputMs < 0 && log.contains("main input debug: Creating an input for"))
            times.inputMs = elapsedMs(clock);
        if (times.bufferedMs < 0 && log.contains("Stream buffering done"))
            times.bufferedMs = elapsedMs(clock);
        log = log.right(200);
    });
    runLoopUntil(
        [&] {
            times.pictureMs = watch.firstMs();
            times.movingMs = watch.secondMs();
            return times.complete() && times.inputMs >= 0;
        },
        giveUpMs);
    finish(process);
    return times;
}

inline double processCpuSeconds()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

inline double childCpuSeconds(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray text = stat.readAll();
    // Fields after the parenthesised command name; utime and stime are the 14th and 15th fields.
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    return (fields.value(11).toDouble() + fields.value(12).toDouble()) / double(sysconf(_SC_CLK_TCK));
}

// This process's share of one core over the measuring window, once started() holds and after a
// settling time.
inline double ourCpuShare(const std::function<bool()> &started)
{
    runLoopUntil(started, giveUpMs);
    runLoopUntil([] { return false; }, settleMs);
    const double cpuBefore = processCpuSeconds();
    QElapsedTimer clock;
    clock.start();
    runLoopUntil([] { return false; }, cpuWindowMs);
    return (processCpuSeconds() - cpuBefore) / (double(clock.nsecsElapsed()) / 1e9);
}

inline double cvlcCpuShare(const QString &url, const QStringList &output, const QTemporaryDir &dir)
{
    QProcess *process = startCvlc(
        cvlcOptions() + QStringList {QStringLiteral("-vv")} + output + QStringList {url}, dir.path());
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

// cvlc's output options that do the same work as our player: every picture converted to RGB in
// memory (written to /dev/null).
inline QStringList rgbPictureOutput()
{
    return {QStringLiteral("--vout=yuv"), QStringLiteral("--yuv-chroma=RV32"),
            QStringLiteral("--yuv-file=/dev/null")};
}

} // namespace CvlcBench

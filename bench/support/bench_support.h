#pragma once

#include <QElapsedTimer>
#include <QFile>
#include <QTextStream>
#include <QTimer>
#include <cstdio>

// Small shared pieces for the benchmark executables: wall time, peak memory and UI-loop stalls.
namespace Bench {

// Milliseconds taken by fn().
template<typename Fn> double timeMs(Fn &&fn)
{
    QElapsedTimer timer;
    timer.start();
    fn();
    return double(timer.nsecsElapsed()) / 1e6;
}

// A memory figure of /proc/<process>/status in megabytes ("VmRSS:", "VmHWM:" ...).
inline double statusMb(const char *field, const QString &process = QStringLiteral("self"))
{
    QFile status(QStringLiteral("/proc/%1/status").arg(process));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const qsizetype length = qsizetype(qstrlen(field));
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(length).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return 0;
}

// Peak resident set size of this process in megabytes (VmHWM).
inline double peakRssMb()
{
    return statusMb("VmHWM:");
}

// Resident set size now, of this process or of another one, in megabytes (VmRSS).
inline double residentMb(const QString &process = QStringLiteral("self"))
{
    return statusMb("VmRSS:", process);
}

// Ticks every 5 ms on the current thread's event loop and records the largest gap between ticks:
// the longest time the loop was blocked.
class StallMeter
{
public:
    StallMeter()
    {
        m_timer.setInterval(5);
        m_timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            m_longest = std::max(m_longest, double(m_clock.nsecsElapsed()) / 1e6);
            m_clock.restart();
        });
        m_clock.start();
        m_timer.start();
    }
    double longestMs() const { return m_longest; }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    double m_longest = 0;
};

inline void print(const char *label, double value, const char *unit)
{
    std::printf("%-48s %12.2f %s\n", label, value, unit);
    std::fflush(stdout);
}

} // namespace Bench

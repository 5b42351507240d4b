#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QList>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <time.h>

namespace Bench {

// Before the application object of a screen benchmark: the offscreen platform unless one is chosen,
// and settings and caches in test locations.
inline void prepareScreenBench()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
}

// Builds the QML item `source` (the Tuvora module imported), fills the window with it and shows
// the window; null, with the error printed, when it does not build. The window owns the item.
inline QQuickItem *showInWindow(QQmlEngine &engine, QQuickWindow &window, const QByteArray &source)
{
    QQmlComponent component(&engine);
    component.setData("import Tuvora\n" + source, QUrl());
    auto *item = qobject_cast<QQuickItem *>(component.create());
    if (!item) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return nullptr;
    }
    item->setParent(&window);
    item->setParentItem(window.contentItem());
    item->setSize(window.size());
    window.show();
    return item;
}

// Runs the event loop until done() holds or timeoutMs have passed.
inline void waitUntil(const std::function<bool()> &done, int timeoutMs)
{
    QElapsedTimer waiting;
    waiting.start();
    while (!done() && waiting.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// The longest frame after an action: the time from the action to the first frame it shows, or a
// longer block of the event loop while its animations run (a 1 ms timer measures the gaps). A
// window with nothing to redraw renders no frame, so idle time between frames is not counted.
class FrameMeter
{
public:
    explicit FrameMeter(QQuickWindow &window)
    {
        QObject::connect(
            &window, &QQuickWindow::frameSwapped, &window,
            [this] {
                if (m_firstFrame < 0)
                    m_firstFrame = m_clock.nsecsElapsed();
                const qint64 cpu = threadCpuNs();
                m_longestFrameCpu = std::max(m_longestFrameCpu, cpu - m_lastFrameCpu);
                m_lastFrameCpu = cpu;
            },
            Qt::DirectConnection);
        m_ticker.setInterval(1);
        m_ticker.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_ticker, &QTimer::timeout, [this] {
            const qint64 now = m_clock.nsecsElapsed();
            m_longestStall = std::max(m_longestStall, now - m_lastTick);
            m_lastTick = now;
        });
    }

    // -1 when the action showed nothing new.
    double longestFrameMs(const std::function<void()> &action, int periodMs = 400)
    {
        m_firstFrame = -1;
        m_longestStall = 0;
        m_longestFrameCpu = 0;
        m_clock.start();
        m_lastFrameCpu = threadCpuNs();
        action();
        m_lastTick = m_clock.nsecsElapsed();
        m_ticker.start();
        // Sleeps between events, as the application's loop does: a spinning loop would take a
        // processor from the workers and the renderer and count as frame time.
        while (m_clock.elapsed() < periodMs)
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        m_ticker.stop();
        if (m_firstFrame < 0)
            return -1;
        return double(std::max(m_firstFrame, m_longestStall)) / 1e6;
    }

    // Of the last longestFrameMs: the most processor time this thread spent on one frame (the action
    // and the first frame count as one). Unlike the wall time it hardly grows while other processes
    // share the processors; software rendering paints on this thread, so painting counts too.
    double longestFrameCpuMs() const { return double(m_longestFrameCpu) / 1e6; }

private:
    static qint64 threadCpuNs()
    {
        timespec now {};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
    }

    QElapsedTimer m_clock;
    QTimer m_ticker;
    qint64 m_firstFrame = -1;
    qint64 m_longestStall = 0;
    qint64 m_lastTick = 0;
    qint64 m_lastFrameCpu = 0;
    qint64 m_longestFrameCpu = 0;
};

// Frame times of one kind of action.
struct Figures
{
    QList<double> values;
    void add(double value) { values.append(value); }
    double worst() const { return *std::max_element(values.cbegin(), values.cend()); }
    double median() const
    {
        QList<double> sorted = values;
        std::sort(sorted.begin(), sorted.end());
        return sorted.at(sorted.size() / 2);
    }
};

} // namespace Bench

#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QList>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>

namespace Bench {

// Before the application object of a screen benchmark: the offscreen platform unless one is chosen,
// and settings and caches in test locations. A platform without vsync delivers each update request
// after an idle wait of up to 5 ms (QWindow::requestUpdate) that no screen's work fills; a frame is
// timed without it, as a display's vsync would pace it instead.
inline void prepareScreenBench()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_QPA_UPDATE_IDLE_TIME"))
        qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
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

// A key pressed and released on the window, as a keyboard or remote sends it.
inline void pressKey(QQuickWindow &window, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &release);
}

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

// The longest frame after an action: the time from the action to the first frame it shows, or a
// longer block of the event loop while its animations run (a 1 ms timer measures the gaps). A
// window with nothing to redraw renders no frame, so idle time between frames is not counted.
// Each measure is taken twice: in wall time, and in CPU time of the UI thread, which leaves out
// the time other processes of a busy machine took the core.
class FrameMeter
{
public:
    explicit FrameMeter(QQuickWindow &window)
    {
        QObject::connect(
            &window, &QQuickWindow::frameSwapped, &window,
            [this] {
                if (m_firstFrame < 0) {
                    m_firstFrame = m_clock.nsecsElapsed();
                    m_firstFrameCpu = threadCpuNs() - m_startCpu;
                }
            },
            Qt::DirectConnection);
        m_ticker.setInterval(1);
        m_ticker.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_ticker, &QTimer::timeout, [this] {
            const qint64 now = m_clock.nsecsElapsed();
            const qint64 nowCpu = threadCpuNs();
            m_longestStall = std::max(m_longestStall, now - m_lastTick);
            m_longestStallCpu = std::max(m_longestStallCpu, nowCpu - m_lastTickCpu);
            m_lastTick = now;
            m_lastTickCpu = nowCpu;
        });
    }

    // -1 when the action showed nothing new.
    double longestFrameMs(const std::function<void()> &action, int periodMs = 400)
    {
        m_firstFrame = -1;
        m_longestStall = 0;
        m_longestStallCpu = 0;
        m_clock.start();
        m_startCpu = threadCpuNs();
        action();
        m_lastTick = m_clock.nsecsElapsed();
        m_lastTickCpu = threadCpuNs();
        m_ticker.start();
        // The loop sleeps between events, as the application's does: spinning would take a core
        // from the image decoders and the rest of the process.
        QEventLoop loop;
        QTimer::singleShot(periodMs, Qt::PreciseTimer, &loop, &QEventLoop::quit);
        loop.exec();
        m_ticker.stop();
        if (m_firstFrame < 0) {
            m_lastCpuMs = -1;
            return -1;
        }
        m_lastCpuMs = double(std::max(m_firstFrameCpu, m_longestStallCpu)) / 1e6;
        return double(std::max(m_firstFrame, m_longestStall)) / 1e6;
    }

    // The last longestFrameMs in CPU time of the UI thread.
    double lastCpuMs() const { return m_lastCpuMs; }

    // Waits until the window has drawn nothing for a while (pictures loaded, animations ended), so
    // that what follows does not pay for the start.
    void settle(int timeoutMs = 10000)
    {
        QElapsedTimer waiting;
        waiting.start();
        while (longestFrameMs([] {}, 250) >= 0 && waiting.elapsed() < timeoutMs) { }
    }

    // The floor of a screen's frames: the longest frame of a full repaint of the same scene, every
    // pixel drawn again as a scroll draws them, with nothing created and nothing made translucent
    // (a translucent item is dearer to paint than the scene itself). The item moves by one pixel
    // and back; the frames land in wall, and in CPU time in cpu when given.
    void repaintFloor(QQuickItem *item, Figures &wall, Figures *cpu = nullptr, int samples = 10)
    {
        const qreal x = item->x();
        for (int i = 0; i < samples; ++i) {
            wall.add(longestFrameMs([item, x, i] { item->setX(i % 2 ? x : x + 1); }, 150));
            if (cpu)
                cpu->add(lastCpuMs());
        }
        item->setX(x);
        longestFrameMs([] {}, 150);
    }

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
    qint64 m_firstFrameCpu = 0;
    qint64 m_startCpu = 0;
    qint64 m_longestStall = 0;
    qint64 m_longestStallCpu = 0;
    qint64 m_lastTick = 0;
    qint64 m_lastTickCpu = 0;
    double m_lastCpuMs = -1;
};

} // namespace Bench

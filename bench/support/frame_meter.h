#pragma once

#include "ui/qml_application.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QList>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

namespace Bench {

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
        m_clock.start();
        action();
        m_lastTick = m_clock.nsecsElapsed();
        m_ticker.start();
        while (m_clock.elapsed() < periodMs)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        m_ticker.stop();
        if (m_firstFrame < 0)
            return -1;
        return double(std::max(m_firstFrame, m_longestStall)) / 1e6;
    }

private:
    QElapsedTimer m_clock;
    QTimer m_ticker;
    qint64 m_firstFrame = -1;
    qint64 m_longestStall = 0;
    qint64 m_lastTick = 0;
};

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

// One screen of the Tuvora module alone in a shown 1280 × 800 window, as the application loads it.
class ScreenWindow
{
public:
    // qml: the screen's source, such as "import Tuvora\nSearchPage {}".
    explicit ScreenWindow(const QByteArray &qml)
    {
        QmlApplication::prepare(m_engine);
        m_window.resize(1280, 800);
        QQmlComponent component(&m_engine);
        component.setData(qml, QUrl());
        m_item.reset(qobject_cast<QQuickItem *>(component.create()));
        if (!m_item) {
            std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
            return;
        }
        m_item->setParentItem(m_window.contentItem());
        m_item->setSize(m_window.size());
        m_window.show();
    }

    // The screen, or null when it could not be made.
    QQuickItem *item() const { return m_item.get(); }

    QQuickWindow &window() { return m_window; }

private:
    QQmlEngine m_engine;
    QQuickWindow m_window;
    std::unique_ptr<QQuickItem> m_item;
};

} // namespace Bench

/*
 * Turns a repeating timer into requests for the next page; tick never moves the page itself, it
 * only computes from the value last written to currentIndex.
 */
#include "ui/home/banner_rotation.h"

#include "utils/intervals.h"

using namespace std::chrono_literals;

BannerRotation::BannerRotation(QObject *parent)
    : QObject(parent)
{
    m_timer.setInterval(Intervals::scaled(5000ms));
    connect(&m_timer, &QTimer::timeout, this, &BannerRotation::tick);
}

void BannerRotation::setCount(int count)
{
    if (count == m_count)
        return;
    m_count = count;
    emit countChanged();
    // start() returns early below two pages and would leave a running timer going, so the stop has
    // to come first.
    stop();
    start();
}

void BannerRotation::setFocused(bool focused)
{
    if (focused == m_focused)
        return;
    m_focused = focused;
    emit focusedChanged();
    if (focused)
        stop();
    else
        start();
}

void BannerRotation::start()
{
    if (m_count < 2)
        return;
    m_timer.start();
    emit runningChanged();
}

void BannerRotation::stop()
{
    if (!m_timer.isActive())
        return;
    m_timer.stop();
    emit runningChanged();
}

void BannerRotation::tick()
{
    // With three pages, index 2 gives (2 + 1) % 3 = 0. Off screen the timer keeps running and its
    // ticks are dropped.
    if (m_onScreen && m_count > 0)
        emit advanceRequested((m_currentIndex + 1) % m_count);
}

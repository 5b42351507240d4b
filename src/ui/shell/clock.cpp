/*
 * A repeating timer emits tick, the notify signal of the time and date texts, which are formatted
 * from the fixed time when a valid one is set and from the system clock otherwise.
 */
#include "ui/shell/clock.h"

#include "utils/intervals.h"

using namespace std::chrono_literals;

Clock::Clock(QObject *parent)
    : QObject(parent)
{
    connect(&m_timer, &QTimer::timeout, this, &Clock::tick);
    m_timer.start(Intervals::scaled(1s));
}

QString Clock::formatTime(const QDateTime &now)
{
    return now.toString(QStringLiteral("HH:mm:ss"));
}

QString Clock::formatDate(const QDateTime &now)
{
    static const char *const weekdays[] = {"Seg", "Ter", "Qua", "Qui", "Sex", "Sáb", "Dom"};
    // dayOfWeek() runs from 1 for Monday to 7 for Sunday, so Thursday is 4 and picks index 3,
    // "Qui".
    return QString::fromUtf8(weekdays[now.date().dayOfWeek() - 1]) + QStringLiteral(", ")
        + now.toString(QStringLiteral("dd/MM/yyyy"));
}

void Clock::setFixedNow(const QDateTime &now)
{
    m_fixedNow = now;
    emit tick();
}

QDateTime Clock::now() const
{
    return m_fixedNow.isValid() ? m_fixedNow : QDateTime::currentDateTime();
}

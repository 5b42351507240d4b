#pragma once

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QString>
#include <functional>
#include <optional>

// The programme on air for live channels, read from the TV guide site. Results are kept per guide
// id (30 minutes for a title, 60 for none); concurrent callers for one id share one request. Never
// fails: anything that goes wrong gives none, and a failed request is not remembered.
class EpgService
{
public:
    static QCoro::Task<std::optional<QString>> getCurrentProgram(QString name);

    // Forgets every kept result and every request in progress (a request that completes later
    // still keeps its result).
    static void clearCache();

    // The current time in UTC; tests set a fixed one. An empty function restores the system clock.
    using Clock = std::function<QDateTime()>;
    static void setClock(Clock utcNow);
};

/*
 * Holds today's fixtures, loaded on request or by a repeating timer. A load takes a number before
 * it suspends and compares it with the newest one on return, which decides whether its answer is
 * kept. Members are touched again only after the check that the provider still exists.
 */
#include "providers/football_provider.h"

#include "providers/user_error.h"
#include "services/admin_panel_service.h"
#include "utils/intervals.h"

#include <QPointer>
#include <algorithm>

using namespace std::chrono_literals;

FootballProvider::FootballProvider(QObject *parent)
    : QObject(parent)
{
    connect(&m_refreshTimer, &QTimer::timeout, this, [this] { loadTodayFixtures(); });
}

FootballProvider::~FootballProvider() = default;

QCoro::Task<> FootballProvider::loadTodayFixtures()
{
    // If loads 1 and 2 overlap, load 1 finds m_latestLoad at 2 and drops its answer, yet still
    // lowers the in-flight count.
    const quint64 load = ++m_latestLoad;
    ++m_loadsInFlight;
    m_error.reset();
    emit changed();
    // The request outlives a provider destroyed while it runs.
    QPointer<FootballProvider> self(this);
    std::optional<QList<FootballFixture>> fixtures;
    std::exception_ptr failure;
    try {
        auto request = AdminPanelService::fetchTodayFixtures();
        fixtures = co_await std::move(request);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self)
        co_return;
    --m_loadsInFlight;
    if (load == m_latestLoad) {
        if (fixtures) {
            sortFixtures(*fixtures);
            m_fixtures = std::move(*fixtures);
        } else {
            m_error = failureText(failure);
        }
    }
    emit changed();
}

void FootballProvider::startLiveRefresh()
{
    m_refreshTimer.start(Intervals::scaled(300s));
}

void FootballProvider::stopLiveRefresh()
{
    m_refreshTimer.stop();
}

void FootballProvider::sortFixtures(QList<FootballFixture> &fixtures)
{
    // Stable, so matches equal in both live state and date keep the order they arrived in.
    std::stable_sort(fixtures.begin(), fixtures.end(),
                     [](const FootballFixture &a, const FootballFixture &b) {
                         if (a.isLive() != b.isLive())
                             return a.isLive();
                         return a.date < b.date;
                     });
}

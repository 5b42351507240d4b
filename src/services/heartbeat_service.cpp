/*
 * Runs a periodic session check: start() arms a repeating timer whose ticks run check(), which
 * asks the panel about this device and passes a refusal on to handleRevoked(). That one stops the
 * timer, awaits the logout and only then signals the interface. setSession() has to supply the
 * callbacks first; without signedIn a tick does nothing.
 */
#include "services/heartbeat_service.h"

#include "services/admin_panel_service.h"
#include "services/device_service.h"
#include "utils/intervals.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcHeartbeat, "tuvora.heartbeat")

using namespace std::chrono_literals;

HeartbeatService &HeartbeatService::instance()
{
    static HeartbeatService service;
    return service;
}

void HeartbeatService::setSession(HeartbeatSession session)
{
    m_session = std::move(session);
}

void HeartbeatService::start(QObject *context)
{
    stop();
    m_timer = std::make_unique<QTimer>();
    // Turns null when the object is destroyed, so a coroutine that resumes later can tell that the
    // screen is gone.
    QPointer<QObject> watched(context);
    connect(m_timer.get(), &QTimer::timeout, this, [this, watched] { check(watched); });
    m_timer->start(Intervals::scaled(300s));
}

void HeartbeatService::stop()
{
    m_timer.reset();
}

QCoro::Task<> HeartbeatService::check(QPointer<QObject> context)
{
    try {
        if (!m_session.signedIn || !m_session.signedIn())
            co_return;
        const QString deviceId = co_await DeviceService::getDeviceId();
        const bool valid = co_await AdminPanelService::checkHeartbeat(deviceId, m_session.watchingName(),
                                                                      m_session.watchingType());
        if (!valid && context)
            co_await handleRevoked(context);
    } catch (const std::exception &error) {
        qCDebug(lcHeartbeat).noquote() << "[HeartbeatService] Check failed:" << error.what();
    }
}

QCoro::Task<> HeartbeatService::handleRevoked(QPointer<QObject> context)
{
    qCDebug(lcHeartbeat).noquote() << "[HeartbeatService] The panel ended this device's session";
    // Stopped before the logout is awaited, so no new tick starts another check while it is
    // suspended.
    stop();
    co_await m_session.logout();
    if (context)
        emit sessionRevoked(context);
}

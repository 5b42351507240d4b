/*
 * Holds off the desktop's screensaver by asking its session bus service for an inhibition, and
 * ends it by handing back the cookie received. preventSleep() and allowSleep() act on one shared
 * inhibitor, whose wanted flag, pending flag and cookie decide what a late reply leads to. No lock
 * guards that state, so both calls belong on the thread whose event loop delivers the reply.
 */
#include <QtGlobal>

#ifndef Q_OS_WIN

#include "utils/power.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QLoggingCategory>
#include <optional>

Q_LOGGING_CATEGORY(lcPower, "tuvora.power")

namespace {

const QString service = QStringLiteral("org.freedesktop.ScreenSaver");
const QString path = QStringLiteral("/org/freedesktop/ScreenSaver");

// The desktop's screensaver inhibition. Calls are asynchronous so the interface never waits on the
// session bus; a request withdrawn before its cookie arrives is released as soon as it does.
class ScreenSaverInhibitor
{
public:
    void request()
    {
        // Set before the early return: after request, release, request with the reply still out,
        // the single pending call serves the last request and its cookie is kept.
        m_wanted = true;
        if (m_cookie || m_pending)
            return;
        QDBusConnection bus = QDBusConnection::sessionBus();
        if (!bus.isConnected()) {
            qCDebug(lcPower) << "[power] No session bus; sleep stays allowed";
            return;
        }
        QDBusMessage inhibit
            = QDBusMessage::createMethodCall(service, path, service, QStringLiteral("Inhibit"));
        inhibit << QStringLiteral("Tuvora") << QStringLiteral("Reproduzindo vídeo em tela cheia");
        m_pending = true;
        auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(inhibit));
        QObject::connect(watcher, &QDBusPendingCallWatcher::finished, [this](QDBusPendingCallWatcher *call) {
            call->deleteLater();
            // Cleared before the error check, so a later request can try again after a failure.
            m_pending = false;
            const QDBusPendingReply<uint> reply = *call;
            if (reply.isError()) {
                qCDebug(lcPower) << "[power] Screensaver inhibit failed:" << reply.error().message();
                return;
            }
            m_cookie = reply.value();
            if (!m_wanted)
                release();
        });
    }

    void release()
    {
        // Cleared even without a cookie, since this is what tells a reply still on its way to
        // release at once.
        m_wanted = false;
        if (!m_cookie)
            return;
        QDBusMessage uninhibit
            = QDBusMessage::createMethodCall(service, path, service, QStringLiteral("UnInhibit"));
        uninhibit << *m_cookie;
        // Forgetting the cookie makes a second release send nothing and lets the next request ask
        // anew.
        m_cookie.reset();
        QDBusConnection::sessionBus().asyncCall(uninhibit);
    }

private:
    bool m_wanted = false;
    bool m_pending = false;
    std::optional<uint> m_cookie;
};

ScreenSaverInhibitor &inhibitor()
{
    static ScreenSaverInhibitor instance;
    return instance;
}

} // namespace

void preventSleep()
{
    inhibitor().request();
}

void allowSleep()
{
    inhibitor().release();
}

#endif

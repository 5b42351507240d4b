/*
 * Holds the two application-wide providers and hands them, with the heartbeat service, to the QML
 * engine. A getter creates its provider as a child of qApp when none is set, so the application
 * object has to exist by then. Setting a provider later does not change references already handed
 * out, so main sets its own before the first read.
 */
#include "ui/app_state.h"

#include <QCoreApplication>
#include <QPointer>

namespace {

// A QPointer turns null when its object is destroyed, so a later getter call creates a new
// provider instead of returning a dangling reference.
QPointer<PlaylistProvider> g_playlistProvider;
QPointer<FootballProvider> g_footballProvider;

// The heartbeat reads and ends the session of this provider.
void connectHeartbeat(PlaylistProvider *provider)
{
    // The callbacks hold the provider weakly: once it is gone they report no session and empty
    // texts, and ending the session does nothing.
    QPointer<PlaylistProvider> watched(provider);
    HeartbeatService::instance().setSession(HeartbeatSession {
        [watched] { return watched && watched->currentPlaylist().has_value(); },
        [watched] { return watched ? watched->nowWatchingName() : QString(); },
        [watched] { return watched ? watched->nowWatchingType() : QString(); },
        [watched]() -> QCoro::Task<> {
            if (watched)
                co_await watched->logout();
        },
    });
}

} // namespace

void AppState::setPlaylistProvider(PlaylistProvider *provider)
{
    g_playlistProvider = provider;
    connectHeartbeat(provider);
}

PlaylistProvider &AppState::playlistProvider()
{
    if (!g_playlistProvider)
        setPlaylistProvider(new PlaylistProvider(qApp));
    return *g_playlistProvider;
}

void AppState::setFootballProvider(FootballProvider *provider)
{
    g_footballProvider = provider;
}

FootballProvider &AppState::footballProvider()
{
    if (!g_footballProvider)
        setFootballProvider(new FootballProvider(qApp));
    return *g_footballProvider;
}

PlaylistProvider *PlaylistProviderForeign::create(QQmlEngine *, QJSEngine *)
{
    PlaylistProvider *provider = &AppState::playlistProvider();
    // The engine takes ownership of an object returned by create unless told otherwise, and would
    // then delete a provider that C++ code still uses.
    QJSEngine::setObjectOwnership(provider, QJSEngine::CppOwnership);
    return provider;
}

FootballProvider *FootballProviderForeign::create(QQmlEngine *, QJSEngine *)
{
    FootballProvider *provider = &AppState::footballProvider();
    QJSEngine::setObjectOwnership(provider, QJSEngine::CppOwnership);
    return provider;
}

HeartbeatService *HeartbeatServiceForeign::create(QQmlEngine *, QJSEngine *)
{
    QJSEngine::setObjectOwnership(&HeartbeatService::instance(), QJSEngine::CppOwnership);
    return &HeartbeatService::instance();
}

#pragma once

#include "providers/football_provider.h"
#include "providers/playlist_provider.h"
#include "services/heartbeat_service.h"

#include <QObject>
#include <QQmlEngine>

// The application-wide state objects, created once by main and reached from QML as singletons.
namespace AppState {

// main's instance; without one (QML tests) a process-wide instance is made on first use.
void setPlaylistProvider(PlaylistProvider *provider);
PlaylistProvider &playlistProvider();

void setFootballProvider(FootballProvider *provider);
FootballProvider &footballProvider();

} // namespace AppState

struct PlaylistProviderForeign
{
    Q_GADGET
    QML_FOREIGN(PlaylistProvider)
    QML_NAMED_ELEMENT(PlaylistProvider)
    QML_SINGLETON

public:
    static PlaylistProvider *create(QQmlEngine *, QJSEngine *);
};

struct FootballProviderForeign
{
    Q_GADGET
    QML_FOREIGN(FootballProvider)
    QML_NAMED_ELEMENT(FootballProvider)
    QML_SINGLETON

public:
    static FootballProvider *create(QQmlEngine *, QJSEngine *);
};

struct HeartbeatServiceForeign
{
    Q_GADGET
    QML_FOREIGN(HeartbeatService)
    QML_NAMED_ELEMENT(HeartbeatService)
    QML_SINGLETON

public:
    static HeartbeatService *create(QQmlEngine *, QJSEngine *);
};

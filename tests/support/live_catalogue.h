#pragma once

#include "models/channel.h"
#include "models/playlist.h"
#include "services/database_service.h"
#include "support/coro_test.h"

#include <QString>

// A small live catalogue stored in the real database: groups that exercise the live tab's rules
// (a 24-hour group, the default group, an adult group, a group that may be hidden) and a favourite.
namespace LiveCatalogue {

struct Entry
{
    const char *name;
    const char *group; // nullptr: no group
    bool favorite;
};

inline constexpr Entry kEntries[] = {
    {"Globo SP", "Abertos", false},         {"SBT", "Abertos", true},
    {"Record", "Abertos", false},           {"ESPN Brasil", "Esportes", false},
    {"SporTV", "Esportes", false},          {"Premiere", "Esportes", false},
    {"Combate", "Esportes", false},         {"Canal Teste", nullptr, false},
    {"Cine 24h", "Filmes 24H", false},      {"ESPN XXX", "XXX Adultos", false},
    {"Cartoon Network", "Infantil", false},
};

// Replaces every stored account by the demo account, without entries, and returns it. It counts as
// downloaded (it has a last download time), so a restore loads it instead of downloading it again.
// Its server is a closed port unless one is given.
inline Playlist storeDemoAccount(const QString &serverUrl = QStringLiteral("http://127.0.0.1"))
{
    for (const Playlist &stored : awaitResult(DatabaseService::getPlaylists()))
        awaitResult(DatabaseService::deletePlaylist(*stored.id));
    Playlist playlist;
    playlist.name = QStringLiteral("default");
    playlist.serverUrl = serverUrl;
    playlist.username = QStringLiteral("demo");
    playlist.password = QStringLiteral("demo123");
    playlist.lastSync = LocalDateTime::now();
    playlist.id = awaitResult(DatabaseService::insertPlaylist(playlist));
    return playlist;
}

// Stores an account with these channels, every stream pointing at streamUrl, and returns it.
inline Playlist store(const QString &streamUrl, const QString &serverUrl = QStringLiteral("http://127.0.0.1"))
{
    const Playlist playlist = storeDemoAccount(serverUrl);

    QList<Channel> channels;
    int streamId = 100;
    for (const Entry &entry : kEntries) {
        Channel channel;
        channel.playlistId = *playlist.id;
        channel.streamId = QString::number(++streamId);
        channel.name = QString::fromUtf8(entry.name);
        if (entry.group)
            channel.groupTitle = QString::fromUtf8(entry.group);
        channel.streamUrl = streamUrl;
        channel.isFavorite = entry.favorite;
        channels.append(channel);
    }
    awaitResult(DatabaseService::insertChannels(channels));
    return playlist;
}

} // namespace LiveCatalogue

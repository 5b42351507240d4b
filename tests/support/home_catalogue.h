#pragma once

#include "models/channel.h"
#include "providers/playlist_provider.h"
#include "services/database_service.h"
#include "support/coro_test.h"
#include "support/live_catalogue.h"

#include <QString>

// A small stored catalogue of films, series and live channels that exercises the home pages' rules:
// prefixed categories, copies of one film, a children's category in both lists, adult entries by
// category and by title only (one adult category only by its prefix), streaming-service categories and a row
// longer than ten entries.
namespace HomeCatalogueFixture {

struct Entry
{
    const char *name;
    const char *group; // nullptr: no group
    const char *type;
};

inline constexpr Entry kEntries[] = {
    {"Duna 2022", "FILMES | Ação", "movie"},
    {"Duna 2021", "FILMES | Ação", "movie"},
    {"Matrix (1999)", "FILMES | Ação", "movie"},
    {"Matrix (1999) [L] 4K", "FILMES | Ação", "movie"},
    {"Toy Story (1995)", "Infantil", "movie"},
    {"Noite Quente [XXX]", "FILMES | Drama", "movie"},
    {"O Segredo (2010)", "FILMES | Drama", "movie"},
    {"Sessão Privada", "XXX Adultos", "movie"},
    // Adult only by its prefix, which the page's category name drops.
    {"Cena Amadora (2020)", "XXX | Amadoras", "movie"},
    {"Frozen (2013)", "Disney+", "movie"},
    {"Comédia 1 (2001)", "FILMES | Comédia", "movie"},
    {"Comédia 2 (2002)", "FILMES | Comédia", "movie"},
    {"Comédia 3 (2003)", "FILMES | Comédia", "movie"},
    {"Comédia 4 (2004)", "FILMES | Comédia", "movie"},
    {"Comédia 5 (2005)", "FILMES | Comédia", "movie"},
    {"Comédia 6 (2006)", "FILMES | Comédia", "movie"},
    {"Comédia 7 (2007)", "FILMES | Comédia", "movie"},
    {"Comédia 8 (2008)", "FILMES | Comédia", "movie"},
    {"Comédia 9 (2009)", "FILMES | Comédia", "movie"},
    {"Comédia 10 (2010)", "FILMES | Comédia", "movie"},
    {"Comédia 11 (2011)", "FILMES | Comédia", "movie"},
    {"Comédia 12 (2012)", "FILMES | Comédia", "movie"},
    {"Bluey (2018)", "Infantil", "series"},
    {"Dark (2017)", "SÉRIES | Netflix", "series"},
    {"Loki (2021)", "SERIES DISNEY PLUS", "series"},
    {"Globo SP", "Abertos", "live"},
    {"Canal Quente", "XXX Adultos", "live"},
};

// Stores the demo account with these entries (films first, in this order) and loads it into provider.
inline void restore(PlaylistProvider &provider)
{
    const Playlist playlist = LiveCatalogue::storeDemoAccount();
    QList<Channel> entries;
    int streamId = 500;
    for (const Entry &entry : kEntries) {
        Channel channel;
        channel.playlistId = *playlist.id;
        channel.streamId = QString::number(++streamId);
        channel.name = QString::fromUtf8(entry.name);
        if (entry.group)
            channel.groupTitle = QString::fromUtf8(entry.group);
        channel.contentType = QString::fromUtf8(entry.type);
        channel.logoUrl = QStringLiteral("http://127.0.0.1:9/posters/%1.png").arg(streamId);
        channel.streamUrl = QStringLiteral("http://127.0.0.1:9/%1/demo/demo123/%2.mp4")
                                .arg(channel.contentType, channel.streamId);
        entries.append(channel);
    }
    awaitResult(DatabaseService::insertChannels(entries));
    awaitResult(provider.tryRestoreSession());
}

} // namespace HomeCatalogueFixture

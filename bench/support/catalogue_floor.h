#pragma once

// The floor a start-up is compared with, shared by the benchmarks: download and parse the demo
// provider's lists, insert them bare into SQLite, read every row back.

#include "models/channel.h"
#include "models/playlist.h"
#include "services/xtream_service.h"

#include <QCoro/QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <SQLiteCpp/SQLiteCpp.h>
#include <memory>

namespace CatalogueFloor {

inline const QString user = QStringLiteral("demo");
inline const QString password = QStringLiteral("demo123");

// The demo provider builds each list on its first request; ask once so no measured phase pays it.
inline QCoro::Task<> warmUp(QString base)
{
    QNetworkAccessManager network;
    for (const char *action : {"get_live_streams", "get_vod_streams", "get_series"}) {
        const QUrl url(base + "/player_api.php?username=" + user + "&password=" + password
                       + "&action=" + action);
        std::unique_ptr<QNetworkReply> reply(co_await network.get(QNetworkRequest(url)));
    }
}

inline QCoro::Task<QList<Channel>> downloadAll(Playlist playlist)
{
    const XtreamService server(playlist);
    QList<Channel> entries = co_await server.fetchLiveChannels();
    entries.append(co_await server.fetchMovies());
    entries.append(co_await server.fetchSeriesList());
    co_return entries;
}

// The least any sign-in must do with the lists: one prepared insert per entry in one transaction.
inline void insertBare(const QString &path, const QList<Channel> &entries)
{
    SQLite::Database db(path.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    db.exec("CREATE TABLE channels (id INTEGER PRIMARY KEY AUTOINCREMENT, playlist_id INTEGER NOT NULL, "
            "stream_id TEXT NOT NULL, name TEXT NOT NULL, logo_url TEXT, group_title TEXT, stream_url TEXT "
            "NOT NULL, is_favorite INTEGER DEFAULT 0, content_type TEXT DEFAULT 'live', added_year INTEGER)");
    SQLite::Transaction transaction(db);
    SQLite::Statement insert(db,
                             "INSERT INTO channels (playlist_id, stream_id, name, logo_url, group_title, "
                             "stream_url, is_favorite, content_type, added_year) VALUES (?,?,?,?,?,?,?,?,?)");
    const auto text = [](const QString &value) { return value.toStdString(); };
    for (const Channel &entry : entries) {
        insert.bind(1, static_cast<int64_t>(entry.playlistId));
        insert.bind(2, text(entry.streamId));
        insert.bind(3, text(entry.name));
        entry.logoUrl ? insert.bind(4, text(*entry.logoUrl)) : insert.bind(4);
        entry.groupTitle ? insert.bind(5, text(*entry.groupTitle)) : insert.bind(5);
        insert.bind(6, text(entry.streamUrl));
        insert.bind(7, 0);
        insert.bind(8, text(entry.contentType));
        entry.addedYear ? insert.bind(9, *entry.addedYear) : insert.bind(9);
        insert.exec();
        insert.reset();
    }
    transaction.commit();
}

// The least any restore must do: read every row back into entries.
inline qsizetype readBare(const QString &path)
{
    SQLite::Database db(path.toStdString(), SQLite::OPEN_READONLY);
    SQLite::Statement select(db,
                             "SELECT id, playlist_id, stream_id, name, logo_url, group_title, stream_url, "
                             "is_favorite, content_type, added_year FROM channels");
    const auto text = [&select](int column) { return QString::fromUtf8(select.getColumn(column).getText()); };
    QList<Channel> entries;
    while (select.executeStep()) {
        Channel entry;
        entry.id = select.getColumn(0).getInt64();
        entry.playlistId = select.getColumn(1).getInt64();
        entry.streamId = text(2);
        entry.name = text(3);
        if (!select.getColumn(4).isNull())
            entry.logoUrl = text(4);
        if (!select.getColumn(5).isNull())
            entry.groupTitle = text(5);
        entry.streamUrl = text(6);
        entry.isFavorite = select.getColumn(7).getInt() == 1;
        entry.contentType = text(8);
        if (!select.getColumn(9).isNull())
            entry.addedYear = select.getColumn(9).getInt();
        entries.append(std::move(entry));
    }
    return entries.size();
}

} // namespace CatalogueFloor

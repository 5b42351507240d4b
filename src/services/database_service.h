#pragma once

#include "models/channel.h"
#include "models/playlist.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

struct HiddenCategoryRow
{
    qint64 id = 0;
    qint64 playlistId = 0;
    QString groupTitle;
    QString contentType;
};

// The local SQLite store of the signed-in account and its catalogue. Every statement runs on one
// storage thread that owns the single connection; each operation is awaited from the caller's
// thread. Failures reach the caller as DatabaseError.
class DatabaseService
{
public:
    // Where "tuvora.db" lives; by default a fixed folder under the working directory. Tests point it
    // elsewhere before the first operation.
    static void setDatabaseFolder(const QString &folder);
    static QString databasePath();

    // A file that cannot be read (see DatabaseDamagedError) is moved aside, renamed with the date
    // and time, never deleted; the next operation starts a fresh database. Gives the new name.
    static QCoro::Task<QString> setAsideDamagedDatabase();
    // Called on the storage thread with the sentence whenever an operation meets a damaged file.
    static void setDamageListener(std::function<void(const QString &message)> listener);

    static QCoro::Task<QList<Playlist>> getPlaylists();
    static QCoro::Task<qint64> insertPlaylist(Playlist playlist);
    static QCoro::Task<> deletePlaylist(qint64 playlistId);
    static QCoro::Task<> updatePlaylistSync(qint64 playlistId);

    static QCoro::Task<QList<Channel>> getChannels(qint64 playlistId, QString contentType);
    static QCoro::Task<QStringList> getGroups(qint64 playlistId);
    static QCoro::Task<> insertChannels(QList<Channel> channels);
    static QCoro::Task<> deleteChannels(qint64 playlistId);

    static QCoro::Task<QSet<QString>> getFavoriteStreamIds(qint64 playlistId);
    static QCoro::Task<> restoreFavorites(qint64 playlistId, QSet<QString> streamIds);
    static QCoro::Task<> toggleFavorite(qint64 channelId, bool favorite);

    // In one transaction: the account's entries replaced by these, the favourite marks re-applied by
    // stream id and the last download time set, so a failure leaves the stored catalogue as it was.
    static QCoro::Task<> replaceCatalogue(qint64 playlistId, QList<Channel> entries);

    static QCoro::Task<QList<HiddenCategoryRow>> getHiddenCategories(qint64 playlistId);
    static QCoro::Task<> toggleHiddenCategory(qint64 playlistId, QString groupTitle, QString contentType);

    static QCoro::Task<std::optional<QString>> getSetting(QString key);
    static QCoro::Task<> setSetting(QString key, QString value);
};

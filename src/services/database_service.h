#pragma once

#include "models/channel.h"
#include "models/entry_keys.h"
#include "models/playlist.h"

#include <QCoro/QCoroTask>
#include <QFuture>
#include <QHash>
#include <QList>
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

// What a catalogue replacement decided inside its transaction before it wrote a row.
struct CatalogueStorePlan
{
    qint64 firstId = 0; // the entries, in the order given, get consecutive row ids from here
    EntryKeys favorites; // the marks kept from the entries replaced
    QList<HiddenCategoryRow> hiddenCategories;

    // One list of the entries given as a read of their rows will give them (row id, favourite mark,
    // default group); first is the position of its first entry among all the entries given.
    QList<Channel> asStored(QList<Channel> entries, qint64 first) const;
};

// The catalogue a restore opens, read ahead of it: the first stored account's entries by content
// type, when that account's catalogue was stored.
struct RestorableCatalogue
{
    qint64 playlistId = 0;
    QHash<QString, QList<Channel>> entries;
};

// A catalogue replacement under way: the plan comes as soon as it is made (none when the store failed
// before making it), done once the transaction has committed or with the store's error.
struct CatalogueStore
{
    QFuture<std::optional<CatalogueStorePlan>> plan;
    QFuture<void> done;
};

// The local SQLite store of the signed-in account and its catalogue. Every statement runs on one
// storage thread that owns the single connection; each operation is awaited from the caller's
// thread. Failures reach the caller as DatabaseError.
//
// Rows of the catalogue are only ever written for an account that is stored: writing entries or
// hidden categories for any other account id is refused with DatabaseError, so an operation that
// outlived its account (a download finishing after a logout) can neither leave rows nobody removes
// nor store stream URLs whose credentials no stored account could stand in for.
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
    // In one transaction: every stored account with its entries and hidden categories (rows of
    // accounts no longer stored included) deleted, and this one stored; gives its new id.
    static QCoro::Task<qint64> replacePlaylists(Playlist playlist);
    // In one transaction: every account, entry and hidden category deleted.
    static QCoro::Task<> deleteAllPlaylists();
    static QCoro::Task<> updatePlaylistSync(qint64 playlistId);

    static QCoro::Task<QList<Channel>> getChannels(qint64 playlistId, QString contentType);
    // Every entry of the account in one pass over the table, by content type, each in storage order:
    // what getChannels gives for each type, without reading the table once per type.
    static QCoro::Task<QHash<QString, QList<Channel>>> getCatalogue(qint64 playlistId);
    // Started before a restore so that the longest read of a start overlaps its other steps.
    static QFuture<std::optional<RestorableCatalogue>> readRestorableCatalogue();
    static QCoro::Task<QStringList> getGroups(qint64 playlistId);
    static QCoro::Task<> insertChannels(QList<Channel> channels);
    static QCoro::Task<> deleteChannels(qint64 playlistId);

    // Favourite marks by content type and stream id, so that a mark outlives a re-download and
    // never passes to an entry of another type that shares the stream id.
    static QCoro::Task<EntryKeys> getFavoriteStreamIds(qint64 playlistId);
    static QCoro::Task<> restoreFavorites(qint64 playlistId, EntryKeys favorites);
    // Marks the entry of that account, stream id and content type (never a row id, which a
    // re-download replaces).
    static QCoro::Task<> setFavorite(qint64 playlistId, QString streamId, QString contentType, bool favorite);
    // Number of stored entries of the account by content type.
    static QCoro::Task<QHash<QString, qint64>> countEntries(qint64 playlistId);

    // In one transaction: the account's entries replaced by the entries of these lists in their order,
    // the favourite marks re-applied by content type and stream id and the last download time set, so a
    // failure leaves the stored catalogue as it was. The plan comes before the rows are written, so the
    // caller can shape its own copies of the entries (CatalogueStorePlan::asStored) while they are.
    static CatalogueStore replaceCatalogue(qint64 playlistId, QList<QList<Channel>> lists);

    static QCoro::Task<QList<HiddenCategoryRow>> getHiddenCategories(qint64 playlistId);
    static QCoro::Task<> toggleHiddenCategory(qint64 playlistId, QString groupTitle, QString contentType);

    static QCoro::Task<std::optional<QString>> getSetting(QString key);
    static QCoro::Task<> setSetting(QString key, QString value);
};

/*
 * Stores accounts, catalogue entries, hidden categories and settings in one SQLite file. Database
 * work is posted as a job to one storage thread, and the caller gets a future or awaits it. The
 * connection opens with the first job that needs it and stays open until the folder changes, the
 * file is set aside or the program ends. Stream URLs are stored with placeholders and get the
 * account's credentials back when read, so an account must be stored before its entries.
 */
#include "services/database_service.h"

#include "platform/secret_protection.h"
#include "services/database/damaged_file.h"
#include "services/database/database_schema.h"
#include "services/database/prepared_query.h"
#include "services/database/sqlite_rows.h"
#include "services/database/storage_thread.h"
#include "services/database/stream_url_credentials.h"
#include "services/xtream_urls.h"
#include "utils/app_error.h"

#include <QCoro/QCoroFuture>
#include <QDir>
#include <QLoggingCategory>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Transaction.h>
#include <algorithm>
#include <map>
#include <mutex>
#include <sqlite3.h>

Q_LOGGING_CATEGORY(lcDatabase, "tuvora.database")

namespace {

const QString databaseFileName = QStringLiteral("tuvora.db");

// The connection and the thread it lives on. The connection is only touched from storage jobs.
class Storage
{
public:
    ~Storage()
    {
        // Closing is posted as a job too. The thread member is destroyed first and finishes its
        // queue before joining, so the connection closes on the thread that used it.
        m_thread.run([this] { m_connection.reset(); });
    }

    void setFolder(const QString &folder)
    {
        {
            std::lock_guard lock(m_folderMutex);
            // The folder changes at once, the connection only when the job below runs. Operations
            // posted earlier that find the connection open still go to the old file.
            m_folder = folder;
        }
        // The next operation opens the database at the new place.
        m_thread.run([this] { m_connection.reset(); });
    }

    QString folder()
    {
        // Called from the callers' threads as well as from storage jobs, hence the lock. Without a
        // set folder, the path is "databases" under the current working directory.
        std::lock_guard lock(m_folderMutex);
        return m_folder.isEmpty() ? QDir::current().absoluteFilePath(QStringLiteral("databases")) : m_folder;
    }

    // Runs fn(connection) on the storage thread; SQLite failures become DatabaseError with a sentence.
    // Callers keep the future in a variable before awaiting it: GCC 12 destroys the temporaries of a
    // co_await expression twice, and the job's lambda would be one.
    template<typename Fn> auto run(Fn fn)
    {
        return m_thread.run([this, fn = std::move(fn)]() mutable {
            try {
                // connection() is called inside the try, so a failure to open or upgrade the file
                // is translated like a failed statement. Exceptions of other types pass through
                // unchanged.
                return fn(connection());
            } catch (const SQLite::Exception &error) {
                rethrowTranslated(error);
            }
        });
    }

    // Closes the connection and moves the file aside; the next operation creates a fresh one.
    QFuture<QString> setAside()
    {
        return m_thread.run([this] {
            // Closed before the move, so this connection no longer holds the file. The path is
            // built from the folder because m_path is empty until an open has been tried.
            m_connection.reset();
            return DamagedFile::moveAside(QDir(folder()).filePath(databaseFileName),
                                          QDateTime::currentDateTime());
        });
    }

private:
    // Opens the database on first use and gives the same connection afterwards. It must run on the
    // storage thread, as neither m_connection nor m_path is locked.
    SQLite::Database &connection()
    {
        if (!m_connection) {
            const QString dir = folder();
            const QString path = QDir(dir).filePath(databaseFileName);
            if (!QDir().mkpath(dir))
                throw DatabaseError(
                    QStringLiteral("Não foi possível criar a pasta do banco de dados local em %1.").arg(dir));
            // Kept before the open is tried, so that rethrowTranslated can name the file even when
            // opening it fails.
            m_path = path;
            // Only the storage thread uses the connection, so SQLite's own locking is not needed.
            auto opened = std::make_unique<SQLite::Database>(
                path.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE | SQLite::OPEN_NOMUTEX);
            // Waits up to five seconds for a lock held by another connection before a statement
            // fails as busy.
            opened->setBusyTimeout(5000);
            DatabaseSchema::prepare(*opened);
            DamagedFile::verifyTables(*opened, path);
            // The member is set last. If the schema step or the table check throws, the new
            // connection closes and the next operation starts the opening again from the
            // beginning.
            m_connection = std::move(opened);
        }
        return *m_connection;
    }

    // Thrown rather than returned: a damaged file's error is a subclass that must not be sliced.
    [[noreturn]] void rethrowTranslated(const SQLite::Exception &error) const
    {
        qCWarning(lcDatabase) << "[DatabaseService] SQLite error" << error.getErrorCode() << error.what()
                              << "in" << m_path;
        // The low byte is the primary result code and the higher bits refine it. SQLITE_IOERR_READ
        // is 266, and 266 & 0xff is 10, SQLITE_IOERR, so the detailed codes fall into the same
        // cases.
        switch (error.getErrorCode() & 0xff) {
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
            throw DamagedFile::report(m_path);
        case SQLITE_CANTOPEN:
        case SQLITE_READONLY:
        case SQLITE_PERM:
        case SQLITE_IOERR:
        case SQLITE_FULL:
            throw DatabaseError(
                QStringLiteral("Não foi possível gravar no banco de dados local em %1.").arg(m_path));
        default:
            throw DatabaseError(QStringLiteral("Falha no banco de dados local: %1.")
                                    .arg(QString::fromUtf8(error.getErrorStr())));
        }
    }

    // Guards m_folder alone; the path and the connection below belong to the storage thread.
    std::mutex m_folderMutex;
    QString m_folder;
    QString m_path;
    std::unique_ptr<SQLite::Database> m_connection;
    StorageThread m_thread; // last: stopped and joined before the connection goes
};

Storage &storage()
{
    // Built on first use, which also starts the storage thread; the language makes this
    // initialisation safe from several threads.
    static Storage instance;
    return instance;
}

// Names the channel columns in record order from firstColumn on: 0 for reads, which need the row
// id, and 1 for inserts. Channel::fromRow reads by number, so the order here must stay that of the
// record.
QString columnList(int firstColumn)
{
    QStringList names;
    for (int column = firstColumn; column < Channel::ColumnCount; ++column)
        names.append(QString::fromLatin1(Channel::columnNames[column]));
    return names.join(QStringLiteral(", "));
}

// An insert of every column but the row id, each a parameter in the record's column order; the
// row id, when given, is the last parameter.
std::string channelInsertSql(const char *verb, bool withRowId)
{
    // With ten columns, say, an insert without row id has nine parameters. With it there are ten,
    // and the row id is parameter 10, which is why insertPlannedRows binds it at ColumnCount.
    const int parameters = Channel::ColumnCount - (withRowId ? 0 : 1);
    return QStringLiteral("%1 INTO channels (%2%3) VALUES (%4)")
        .arg(QLatin1String(verb), columnList(1), withRowId ? QStringLiteral(", id") : QString(),
             QStringList(parameters, QStringLiteral("?")).join(QStringLiteral(", ")))
        .toStdString();
}

const std::string &insertChannelSql()
{
    // The text is built once and kept. OR REPLACE lets a new entry take the place of a row it
    // collides with under a uniqueness rule of the table.
    static const std::string sql = channelInsertSql("INSERT OR REPLACE", false);
    return sql;
}

// A taken row id fails rather than replacing a row.
const std::string &insertPlannedChannelSql()
{
    static const std::string sql = channelInsertSql("INSERT", true);
    return sql;
}

const std::string &selectChannelsSql()
{
    // There is no ORDER BY, so callers get the rows in whatever order SQLite visits them.
    static const std::string sql
        = QStringLiteral("SELECT %1 FROM channels WHERE playlist_id = ? AND content_type = ?")
              .arg(columnList(0))
              .toStdString();
    return sql;
}

const std::string &selectCatalogueSql()
{
    static const std::string sql
        = QStringLiteral("SELECT %1 FROM channels WHERE playlist_id = ?").arg(columnList(0)).toStdString();
    return sql;
}

// Rows written in plain text read as they are; a protected password that cannot be opened here is
// refused rather than taken for the password itself.
QString storedPassword(const QString &column)
{
    const SecretProtection::StoredSecret secret = SecretProtection::unprotect(column);
    if (secret.unreadable()) {
        qCWarning(lcDatabase) << "[DatabaseService] The stored account's password cannot be opened here";
        throw UnreadableSecretError();
    }
    return secret.text;
}

// The credentials that stream URLs of this account carry, or none for an unknown account.
std::optional<StreamUrlCredentials> credentialsOf(SQLite::Database &db, qint64 playlistId)
{
    PreparedQuery query(db, "SELECT username, password FROM playlists WHERE id = ?");
    query.bind(1, playlistId);
    // An unknown account gives none, while a stored account whose password cannot be opened throws
    // from storedPassword.
    if (!query.next())
        return std::nullopt;
    return StreamUrlCredentials(query.row().requiredText(0), storedPassword(query.row().requiredText(1)));
}

// Hands every row of the query to add as an entry, with the account's credentials back in its URL.
template<typename Add>
void readEntries(SQLite::Database &db, qint64 playlistId, PreparedQuery &query, Add add)
{
    // Read once for the whole result, not per row. If the account is missing, the URLs keep their
    // placeholders.
    const auto credentials = credentialsOf(db, playlistId);
    // Made before the first step and shared by all rows. It reads whichever row is current, and
    // its kept texts let repeated values share memory.
    const StatementRow row = query.row();
    while (query.next()) {
        Channel entry = Channel::fromRow(row);
        if (credentials)
            entry.streamUrl = credentials->fromStored(entry.streamUrl);
        add(std::move(entry));
    }
}

// Refuses any write for an account that is not stored: its stream URLs would keep the password.
StreamUrlCredentials storedAccountCredentials(SQLite::Database &db, qint64 playlistId)
{
    std::optional<StreamUrlCredentials> credentials = credentialsOf(db, playlistId);
    if (!credentials)
        throw DatabaseError(
            QStringLiteral("A conta %1 não está mais guardada; nada foi gravado para ela.").arg(playlistId));
    // The move is written out because the returned type differs from the optional, so the value
    // would be copied otherwise.
    return std::move(*credentials);
}

// Stores the entries and gives each the row id it was stored under.
void insertRows(SQLite::Database &db, QList<Channel> &channels)
{
    PreparedQuery insert(db, insertChannelSql());
    std::optional<qint64> credentialsAccount;
    std::optional<StreamUrlCredentials> credentials;
    StatementBinder binder(insert.handle());
    for (Channel &channel : channels) {
        // Credentials are looked up again only when the account changes: entries of accounts 3, 3,
        // 7 need two lookups. The empty optional equals no id, so the first entry always triggers
        // one.
        if (channel.playlistId != credentialsAccount) {
            credentialsAccount = channel.playlistId;
            credentials = storedAccountCredentials(db, channel.playlistId);
        }
        channel.writeColumns(binder);
        // Set after writeColumns, so that the form with placeholders is what the insert stores and
        // not the plain URL.
        binder.set(Channel::StreamUrlColumn, credentials->toStored(channel.streamUrl));
        insert.exec();
        insert.reset();
        // SQLite keeps the last row id per connection, so it is read before another insert can
        // change it.
        channel.id = qint64(db.getLastInsertRowid());
    }
}

qint64 insertAccount(SQLite::Database &db, const Playlist &playlist)
{
    PreparedQuery insert(
        db, "INSERT INTO playlists (name, server_url, username, password, last_sync) VALUES (?, ?, ?, ?, ?)");
    insert.bind(1, playlist.name);
    insert.bind(2, playlist.serverUrl);
    insert.bind(3, playlist.username);
    // The password is protected before it reaches the statement; storedPassword is the way back.
    insert.bind(4, SecretProtection::protect(playlist.password));
    // Without a sync time the fifth parameter stays unbound and is stored as NULL, which
    // readRestorableCatalogue takes as nothing to restore.
    if (playlist.lastSync)
        insert.bind(5, playlist.lastSync->toIsoString());
    insert.exec();
    return qint64(db.getLastInsertRowid());
}

void deleteAllAccounts(SQLite::Database &db)
{
    // These are three separate statements, so the callers hold a transaction around them. Settings
    // are not touched.
    for (const char *sql : {"DELETE FROM playlists", "DELETE FROM channels", "DELETE FROM hidden_categories"})
        db.exec(sql);
}

// A row without a content type (stored before the column existed) reads as a live channel.
EntryKeys favoriteKeys(SQLite::Database &db, qint64 playlistId)
{
    PreparedQuery query(
        db, "SELECT content_type, stream_id FROM channels WHERE playlist_id = ? AND is_favorite = 1");
    query.bind(1, playlistId);
    EntryKeys keys;
    while (query.next())
        keys.insert(query.row().optionalText(0).value_or(ContentType::live), query.row().requiredText(1));
    return keys;
}

void markFavorites(SQLite::Database &db, qint64 playlistId, const EntryKeys &favorites)
{
    PreparedQuery update(
        db,
        "UPDATE channels SET is_favorite = 1 WHERE playlist_id = ? AND content_type = ? AND stream_id = ?");
    for (auto type = favorites.byType().cbegin(); type != favorites.byType().cend(); ++type) {
        // One statement serves all keys. A favourite whose entry no longer exists matches no row
        // and is passed over without an error.
        for (const QString &streamId : type.value()) {
            update.bind(1, playlistId);
            update.bind(2, type.key());
            update.bind(3, streamId);
            update.exec();
            update.reset();
        }
    }
}

void deleteEntries(SQLite::Database &db, qint64 playlistId)
{
    PreparedQuery remove(db, "DELETE FROM channels WHERE playlist_id = ?");
    remove.bind(1, playlistId);
    remove.exec();
}

void markSynced(SQLite::Database &db, qint64 playlistId)
{
    PreparedQuery update(db, "UPDATE playlists SET last_sync = ? WHERE id = ?");
    update.bind(1, LocalDateTime::now().toIsoString());
    update.bind(2, playlistId);
    update.exec();
}

QList<HiddenCategoryRow> hiddenCategoryRows(SQLite::Database &db, qint64 playlistId)
{
    PreparedQuery query(
        db, "SELECT id, playlist_id, group_title, content_type FROM hidden_categories WHERE playlist_id = ?");
    query.bind(1, playlistId);
    const StatementRow row = query.row();
    QList<HiddenCategoryRow> rows;
    while (query.next())
        rows.append(
            {row.requiredInteger(0), row.requiredInteger(1), row.requiredText(2), row.requiredText(3)});
    return rows;
}

// The row id the table would give the next entry: above every id it ever gave, as AUTOINCREMENT does.
qint64 nextChannelId(SQLite::Database &db)
{
    // The table's sequence can be ahead of its rows: with seq 50 and 40 as the highest id left,
    // the result is 51. With neither, it is 1. Both sides need coalesce, because max() of two
    // values is NULL as soon as one of them is.
    PreparedQuery query(db,
                        "SELECT max(coalesce((SELECT seq FROM sqlite_sequence WHERE name = 'channels'), 0), "
                        "coalesce((SELECT max(id) FROM channels), 0)) + 1");
    // The query has no FROM of its own and so always yields one row.
    query.next();
    return query.row().requiredInteger(0);
}

// The entries of the lists in their order with the row ids, favourite marks and credentials the plan
// gives them; a missing group stays NULL, as a read gives it back as the default group.
void insertPlannedRows(SQLite::Database &db, const QList<QList<Channel>> &lists,
                       const CatalogueStorePlan &plan, const StreamUrlCredentials &credentials)
{
    PreparedQuery insert(db, insertPlannedChannelSql());
    StatementBinder binder(insert.handle());
    // Ids run on across the lists. With firstId 51 and lists of two and three entries, the first
    // gets 51 and 52, the second 53 to 55. CatalogueStorePlan::asStored counts the same way, and
    // the two must stay in step.
    qint64 id = plan.firstId;
    for (const QList<Channel> &entries : lists) {
        for (const Channel &entry : entries) {
            entry.writeColumns(binder);
            binder.set(Channel::StreamUrlColumn, credentials.toStored(entry.streamUrl));
            // Overrides the mark written by writeColumns: an entry is a favourite if it came
            // marked or if its key was a favourite before the replacement.
            binder.set(Channel::IsFavoriteColumn,
                       qint64(entry.isFavorite || plan.favorites.contains(entry) ? 1 : 0));
            binder.set(Channel::ColumnCount, id++);
            insert.exec();
            insert.reset();
        }
    }
}

// Every entry of the account in one pass over the table, by content type.
QHash<QString, QList<Channel>> catalogueEntries(SQLite::Database &db, qint64 playlistId)
{
    PreparedQuery query(db, selectCatalogueSql());
    query.bind(1, playlistId);
    // Rows of one type come in long runs (each list is stored in one go), so the list of the last
    // type serves most rows without a lookup; std::map keeps that list in place.
    std::map<QString, QList<Channel>> lists;
    QList<Channel> *lastList = nullptr;
    const QString *lastType = nullptr;
    readEntries(db, playlistId, query, [&](Channel entry) {
        if (!lastList || entry.contentType != *lastType) {
            // try_emplace returns the existing list when a type comes up again later, so its
            // entries are appended to it. The two pointers stay valid because map nodes do not
            // move when others are added.
            const auto list = lists.try_emplace(entry.contentType).first;
            lastType = &list->first;
            lastList = &list->second;
        }
        lastList->append(std::move(entry));
    });
    QHash<QString, QList<Channel>> byType;
    for (auto &[type, entries] : lists)
        byType.insert(type, std::move(entries));
    return byType;
}

} // namespace

void DatabaseService::setDatabaseFolder(const QString &folder)
{
    storage().setFolder(folder);
}

QCoro::Task<QString> DatabaseService::setAsideDamagedDatabase()
{
    const QFuture<QString> future = storage().setAside();
    co_return co_await future;
}

void DatabaseService::setDamageListener(std::function<void(const QString &message)> listener)
{
    DamagedFile::setListener(std::move(listener));
}

QString DatabaseService::databasePath()
{
    // Only combines names, without a storage job, so it answers at once and also for a file that
    // does not exist yet.
    return QDir(storage().folder()).filePath(databaseFileName);
}

QCoro::Task<QList<Playlist>> DatabaseService::getPlaylists()
{
    const auto future = storage().run([](SQLite::Database &db) {
        PreparedQuery query(db, "SELECT id, name, server_url, username, password, last_sync FROM playlists");
        QList<Playlist> playlists;
        while (query.next()) {
            QVariantMap row = rowToMap(query.handle());
            const QVariant password = row.value(QStringLiteral("password"));
            // Only text is opened; another type or NULL is left for Playlist::fromMap to judge. A
            // password that cannot be opened throws and fails the whole read, not just this
            // account.
            if (password.typeId() == QMetaType::QString)
                row.insert(QStringLiteral("password"), storedPassword(password.toString()));
            playlists.append(Playlist::fromMap(row));
            XtreamUrls::keepOutOfLogs(playlists.back());
        }
        return playlists;
    });
    co_return co_await future;
}

QCoro::Task<qint64> DatabaseService::insertPlaylist(Playlist playlist)
{
    const auto future = storage().run(
        [playlist = std::move(playlist)](SQLite::Database &db) { return insertAccount(db, playlist); });
    co_return co_await future;
}

QCoro::Task<> DatabaseService::deletePlaylist(qint64 playlistId)
{
    const auto future = storage().run([playlistId](SQLite::Database &db) {
        // Leaving the scope without commit() rolls back, so a failure in a later statement cannot
        // leave an account half deleted.
        SQLite::Transaction transaction(db);
        for (const char *sql :
             {"DELETE FROM playlists WHERE id = ?", "DELETE FROM channels WHERE playlist_id = ?",
              "DELETE FROM hidden_categories WHERE playlist_id = ?"}) {
            PreparedQuery remove(db, sql);
            remove.bind(1, playlistId);
            remove.exec();
        }
        transaction.commit();
    });
    co_await future;
}

QCoro::Task<qint64> DatabaseService::replacePlaylists(Playlist playlist)
{
    const auto future = storage().run([playlist = std::move(playlist)](SQLite::Database &db) {
        // Deleting and inserting share one transaction: if the new account cannot be stored, the
        // old ones and their entries remain.
        SQLite::Transaction transaction(db);
        deleteAllAccounts(db);
        const qint64 id = insertAccount(db, playlist);
        transaction.commit();
        return id;
    });
    co_return co_await future;
}

QCoro::Task<> DatabaseService::deleteAllPlaylists()
{
    const auto future = storage().run([](SQLite::Database &db) {
        SQLite::Transaction transaction(db);
        deleteAllAccounts(db);
        transaction.commit();
    });
    co_await future;
}

QCoro::Task<> DatabaseService::updatePlaylistSync(qint64 playlistId)
{
    const auto future = storage().run([playlistId](SQLite::Database &db) { markSynced(db, playlistId); });
    co_await future;
}

QCoro::Task<QList<Channel>> DatabaseService::getChannels(qint64 playlistId, QString contentType)
{
    const auto future = storage().run([playlistId, contentType](SQLite::Database &db) {
        PreparedQuery query(db, selectChannelsSql());
        query.bind(1, playlistId);
        query.bind(2, contentType);
        QList<Channel> channels;
        readEntries(db, playlistId, query, [&channels](Channel entry) { channels.append(std::move(entry)); });
        return channels;
    });
    co_return co_await future;
}

QCoro::Task<QHash<QString, QList<Channel>>> DatabaseService::getCatalogue(qint64 playlistId)
{
    const auto future
        = storage().run([playlistId](SQLite::Database &db) { return catalogueEntries(db, playlistId); });
    co_return co_await future;
}

QFuture<std::optional<RestorableCatalogue>> DatabaseService::readRestorableCatalogue()
{
    // The account and its entries are read in one job, so no other operation of this service can
    // change them in between.
    return storage().run([](SQLite::Database &db) -> std::optional<RestorableCatalogue> {
        // In the order getPlaylists() gives the accounts: a restore opens the first.
        PreparedQuery query(db, "SELECT id, last_sync FROM playlists");
        // No account, or a first account that was never synced, gives none. A synced account
        // without entries still gives a catalogue, with an empty hash.
        if (!query.next() || !query.row().optionalText(1))
            return std::nullopt;
        const qint64 playlistId = query.row().requiredInteger(0);
        return RestorableCatalogue {playlistId, catalogueEntries(db, playlistId)};
    });
}

QCoro::Task<QStringList> DatabaseService::getGroups(qint64 playlistId)
{
    const auto future = storage().run([playlistId](SQLite::Database &db) {
        PreparedQuery query(
            db, "SELECT DISTINCT group_title FROM channels WHERE playlist_id = ? AND content_type = ?");
        query.bind(1, playlistId);
        query.bind(2, ContentType::live);
        QStringList groups;
        while (query.next()) {
            groups.append(query.row().optionalText(0).value_or(kDefaultGroup));
        }
        // Sorting follows the replacement of NULL by the default group, so equal names end up side
        // by side; std::unique below removes only neighbours.
        std::sort(groups.begin(), groups.end(), groupSortsBefore);
        // A stored "Sem categoria" and entries without a group are one group.
        groups.erase(std::unique(groups.begin(), groups.end()), groups.end());
        return groups;
    });
    co_return co_await future;
}

QCoro::Task<> DatabaseService::insertChannels(QList<Channel> channels)
{
    // The lambda is mutable because insertRows writes the new row ids into the list it owns.
    const auto future = storage().run([channels = std::move(channels)](SQLite::Database &db) mutable {
        // One transaction for the whole list: a failing entry leaves none stored, and SQLite does
        // not have to commit per row.
        SQLite::Transaction transaction(db);
        insertRows(db, channels);
        transaction.commit();
    });
    co_await future;
}

QCoro::Task<> DatabaseService::deleteChannels(qint64 playlistId)
{
    const auto future = storage().run([playlistId](SQLite::Database &db) { deleteEntries(db, playlistId); });
    co_await future;
}

QCoro::Task<EntryKeys> DatabaseService::getFavoriteStreamIds(qint64 playlistId)
{
    const auto future
        = storage().run([playlistId](SQLite::Database &db) { return favoriteKeys(db, playlistId); });
    co_return co_await future;
}

QCoro::Task<> DatabaseService::restoreFavorites(qint64 playlistId, EntryKeys favorites)
{
    // With nothing to mark, no job is posted and the database is not opened.
    if (favorites.isEmpty())
        co_return;
    const auto future = storage().run([playlistId, favorites = std::move(favorites)](SQLite::Database &db) {
        SQLite::Transaction transaction(db);
        markFavorites(db, playlistId, favorites);
        transaction.commit();
    });
    co_await future;
}

QCoro::Task<> DatabaseService::setFavorite(qint64 playlistId, QString streamId, QString contentType,
                                           bool favorite)
{
    // Captures copies, since the job runs on another thread. An entry that is not stored matches
    // no row, and the call still succeeds.
    const auto future = storage().run([=](SQLite::Database &db) {
        PreparedQuery update(db,
                             "UPDATE channels SET is_favorite = ? "
                             "WHERE playlist_id = ? AND stream_id = ? AND content_type = ?");
        update.bind(1, favorite ? 1 : 0);
        update.bind(2, playlistId);
        update.bind(3, streamId);
        update.bind(4, contentType);
        update.exec();
    });
    co_await future;
}

QCoro::Task<QHash<QString, qint64>> DatabaseService::countEntries(qint64 playlistId)
{
    const auto future = storage().run([playlistId](SQLite::Database &db) {
        PreparedQuery query(
            db, "SELECT content_type, COUNT(*) FROM channels WHERE playlist_id = ? GROUP BY content_type");
        query.bind(1, playlistId);
        QHash<QString, qint64> counts;
        while (query.next())
            counts.insert(query.row().optionalText(0).value_or(ContentType::live),
                          query.row().requiredInteger(1));
        return counts;
    });
    co_return co_await future;
}

// Replaces the account's entries and answers in two steps: the plan arrives before the rows are
// written, `done` when the transaction has ended. A plan is therefore no proof of storage; a later
// failure rolls everything back and is reported in `done`.
CatalogueStore DatabaseService::replaceCatalogue(qint64 playlistId, QList<QList<Channel>> lists)
{
    using Planned = QPromise<std::optional<CatalogueStorePlan>>;
    // Ends with no plan when the job ends without one (the database failed to open, a statement
    // failed before the plan was made): the store's own error is then in `done`.
    const std::shared_ptr<Planned> planned(new Planned, [](Planned *promise) {
        // Runs when the last reference goes, normally with the job. An unfinished promise is
        // completed with an empty result, so a waiting caller gets a value rather than a cancelled
        // future.
        if (!promise->future().isFinished()) {
            promise->addResult(std::nullopt);
            promise->finish();
        }
        delete promise;
    });
    planned->start();
    QFuture<std::optional<CatalogueStorePlan>> plan = planned->future();
    QFuture<void> done = storage().run([playlistId, lists = std::move(lists), planned](SQLite::Database &db) {
        SQLite::Transaction transaction(db);
        // Comes first, so an unknown account is refused before a plan is given out or a row
        // deleted.
        const StreamUrlCredentials credentials = storedAccountCredentials(db, playlistId);
        // Must be read before deleteEntries: the favourite marks live in the rows about to be
        // removed.
        const CatalogueStorePlan decided {nextChannelId(db), favoriteKeys(db, playlistId),
                                          hiddenCategoryRows(db, playlistId)};
        // Published before the slow part, so the caller can go on with the final ids and marks
        // while the rows are still being written.
        planned->addResult(decided);
        planned->finish();
        deleteEntries(db, playlistId);
        insertPlannedRows(db, lists, decided, credentials);
        // In the same transaction, so the sync time cannot move forward without the new entries.
        markSynced(db, playlistId);
        transaction.commit();
    });
    return {std::move(plan), std::move(done)};
}

QList<Channel> CatalogueStorePlan::asStored(QList<Channel> entries, qint64 first) const
{
    for (Channel &entry : entries) {
        // `first` is the position of this list's first entry across all lists. With firstId 51 and
        // two entries in the lists before, it is 2 and the ids start at 53, as insertPlannedRows
        // gives them.
        entry.id = firstId + first++;
        entry.isFavorite = entry.isFavorite || favorites.contains(entry);
        // The row itself keeps NULL; the copy gets the default group, so that it equals what a
        // later read returns.
        if (!entry.groupTitle)
            entry.groupTitle = kDefaultGroup;
    }
    return entries;
}

QCoro::Task<QList<HiddenCategoryRow>> DatabaseService::getHiddenCategories(qint64 playlistId)
{
    const auto future
        = storage().run([playlistId](SQLite::Database &db) { return hiddenCategoryRows(db, playlistId); });
    co_return co_await future;
}

QCoro::Task<> DatabaseService::toggleHiddenCategory(qint64 playlistId, QString groupTitle,
                                                    QString contentType)
{
    const auto future = storage().run([playlistId, groupTitle, contentType](SQLite::Database &db) {
        // The query and both forms of the change take their parameters in the same order, so one
        // helper binds any of them.
        const auto bindKey = [&](PreparedQuery &statement) {
            statement.bind(1, playlistId);
            statement.bind(2, groupTitle);
            statement.bind(3, contentType);
        };
        SQLite::Transaction transaction(db);
        // Called for its exception alone: a category cannot be hidden for an account that is not
        // stored.
        storedAccountCredentials(db, playlistId);
        PreparedQuery query(db,
                            "SELECT 1 FROM hidden_categories "
                            "WHERE playlist_id = ? AND group_title = ? AND content_type = ?");
        bindKey(query);
        // Read in the transaction that makes the change. A row found means the category is hidden
        // and gets deleted; otherwise one is inserted.
        const bool hidden = query.next();
        PreparedQuery change(
            db,
            hidden ? "DELETE FROM hidden_categories WHERE playlist_id = ? AND group_title = ? AND "
                     "content_type = ?"
                   : "INSERT OR IGNORE INTO hidden_categories (playlist_id, group_title, content_type) "
                     "VALUES (?, ?, ?)");
        bindKey(change);
        change.exec();
        transaction.commit();
    });
    co_await future;
}

QCoro::Task<std::optional<QString>> DatabaseService::getSetting(QString key)
{
    const auto future = storage().run([key](SQLite::Database &db) -> std::optional<QString> {
        PreparedQuery query(db, "SELECT value FROM app_settings WHERE key = ?");
        query.bind(1, key);
        // A key never set gives none, which differs from a stored empty text. A stored value that
        // is not text throws.
        if (!query.next())
            return std::nullopt;
        return query.row().requiredText(0);
    });
    co_return co_await future;
}

QCoro::Task<> DatabaseService::setSetting(QString key, QString value)
{
    const auto future = storage().run([key, value](SQLite::Database &db) {
        // Assuming the key is unique in the table, a second call for it overwrites the earlier
        // value.
        PreparedQuery insert(db, "INSERT OR REPLACE INTO app_settings (key, value) VALUES (?, ?)");
        insert.bind(1, key);
        insert.bind(2, value);
        insert.exec();
    });
    co_await future;
}

/*
 * Deals with a database file found to be damaged. verifyTables detects missing tables and throws
 * what report returns; report itself logs, tells the listener and only builds the error, so
 * throwing is up to its caller. moveAside then frees the path for a new database. The listener
 * sits in one slot behind a mutex, so it can be set on one thread while another reports.
 */
#include "services/database/damaged_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <SQLiteCpp/Database.h>
#include <mutex>

Q_DECLARE_LOGGING_CATEGORY(lcDatabase)

namespace {

struct ListenerSlot
{
    std::mutex mutex;
    DamagedFile::Listener listener;
};

ListenerSlot &slot()
{
    static ListenerSlot instance;
    return instance;
}

} // namespace

void DamagedFile::setListener(Listener listener)
{
    std::lock_guard lock(slot().mutex);
    slot().listener = std::move(listener);
}

DatabaseDamagedError DamagedFile::report(const QString &path)
{
    const QString message
        = QStringLiteral("O banco de dados local em %1 está danificado e não pôde ser lido.").arg(path);
    qCWarning(lcDatabase).noquote() << "[DatabaseService]" << message;
    // The listener is copied under the lock and called after its release, so it may call
    // setListener itself without deadlocking.
    Listener listener;
    {
        std::lock_guard lock(slot().mutex);
        listener = slot().listener;
    }
    if (listener)
        listener(message);
    return DatabaseDamagedError(message);
}

void DamagedFile::verifyTables(SQLite::Database &db, const QString &path)
{
    // Only the tables' existence is checked, not their columns. The first missing one ends the
    // loop, so the listener is told once.
    for (const char *table : {"playlists", "channels", "hidden_categories", "app_settings"}) {
        if (!db.tableExists(table))
            throw report(path);
    }
}

QString DamagedFile::moveAside(const QString &path, const QDateTime &now)
{
    const QFileInfo file(path);
    const QString stem = file.dir().filePath(file.completeBaseName() + QStringLiteral("-danificado-")
                                             + now.toString(QStringLiteral("yyyy-MM-dd-HHmmss")));
    QString target = stem + QStringLiteral(".db");
    // A second file set aside within the same second gets "-2" before ".db", the next "-3", so no
    // earlier copy is overwritten.
    for (int copy = 2; QFileInfo::exists(target); ++copy)
        target = stem + QStringLiteral("-%1.db").arg(copy);
    // A missing file is not an error: the rename is skipped and journals left behind are still
    // moved.
    if (QFileInfo::exists(path) && !QFile::rename(path, target))
        throw DatabaseError(QStringLiteral("Não foi possível guardar o banco de dados danificado %1 como %2.")
                                .arg(path, target));
    // A journal left beside the file belongs to it: keep it with it, out of the new database's way.
    for (const char *suffix : {"-journal", "-wal", "-shm"}) {
        // SQLite finds these files by the database's full name plus the suffix, so they must
        // follow the new name exactly.
        if (QFileInfo::exists(path + QLatin1String(suffix)))
            QFile::rename(path + QLatin1String(suffix), target + QLatin1String(suffix));
    }
    qCWarning(lcDatabase).noquote() << "[DatabaseService] Damaged database kept as" << target;
    return target;
}

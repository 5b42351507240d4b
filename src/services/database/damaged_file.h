#pragma once

#include "utils/app_error.h"

#include <QDateTime>
#include <QString>
#include <functional>

namespace SQLite {
class Database;
}

// A database file that cannot be read: how it is recognised, reported and set aside.
namespace DamagedFile {

// Called (on the storage thread) with the error's sentence whenever a damaged file is met, so the
// interface can offer to start afresh whatever operation met it.
using Listener = std::function<void(const QString &message)>;
void setListener(Listener listener);

// The error for the file at path, after telling the listener.
DatabaseDamagedError report(const QString &path);

// Throws report(path) when a table the store needs is missing.
void verifyTables(SQLite::Database &db, const QString &path);

// Renames the file at path, and the journal files beside it, to a name carrying the date and time
// ("tuvora-danificado-2026-12-15-231005.db"), so it is kept for whoever wants to look into it and the
// next use creates a fresh database. Gives the new name. Throws DatabaseError when it cannot move.
QString moveAside(const QString &path, const QDateTime &now);

} // namespace DamagedFile

#pragma once

#include "services/database/sqlite_rows.h"

#include <QString>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace SQLite {
class Database;
}

// One prepared statement of the storage connection, reused across rows by reset(). Failures throw
// SQLite::Exception with the connection's message, like the rest of the storage layer.
class PreparedQuery
{
public:
    PreparedQuery(SQLite::Database &db, const std::string &sql);
    ~PreparedQuery();
    Q_DISABLE_COPY_MOVE(PreparedQuery)

    void bind(int index, qint64 value);
    void bind(int index, const QString &text);

    // Steps once: true while a row is available.
    bool next();
    // Runs a statement that returns no rows.
    void exec();
    // Makes the statement ready for the next bindings.
    void reset();

    sqlite3_stmt *handle() const { return m_statement; }
    // The current row, valid until the next step.
    StatementRow row() const { return StatementRow(m_statement); }

private:
    sqlite3 *m_db;
    sqlite3_stmt *m_statement = nullptr;
};

// Binds text as UTF-8; SQLite keeps its own copy.
void bindText(sqlite3_stmt *statement, int index, const QString &text);

/*
 * Runs one SQLite statement through its life: prepare, bind, step, reset and finalize. next() is
 * the single place where a step result is judged, and exec() drives it, so a failed step ends as
 * an exception in both.
 */
#include "services/database/prepared_query.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Exception.h>
#include <sqlite3.h>

PreparedQuery::PreparedQuery(SQLite::Database &db, const std::string &sql)
    : m_db(db.getHandle())
{
    const int result = sqlite3_prepare_v2(m_db, sql.c_str(), int(sql.size()), &m_statement, nullptr);
    // A failed prepare leaves the statement null, so nothing leaks although the destructor does
    // not run.
    if (result != SQLITE_OK)
        throw SQLite::Exception(m_db, result);
}

PreparedQuery::~PreparedQuery()
{
    sqlite3_finalize(m_statement);
}

void PreparedQuery::bind(int index, qint64 value)
{
    sqlite3_bind_int64(m_statement, index, value);
}

void PreparedQuery::bind(int index, const QString &text)
{
    bindText(m_statement, index, text);
}

bool PreparedQuery::next()
{
    const int result = sqlite3_step(m_statement);
    if (result == SQLITE_ROW)
        return true;
    if (result != SQLITE_DONE)
        throw SQLite::Exception(m_db, result);
    return false;
}

void PreparedQuery::exec()
{
    while (next()) { }
}

void PreparedQuery::reset()
{
    sqlite3_reset(m_statement);
    // sqlite3_reset keeps the old bindings; cleared, a parameter not bound again is NULL.
    sqlite3_clear_bindings(m_statement);
}

void bindText(sqlite3_stmt *statement, int index, const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    sqlite3_bind_text(statement, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}

/*
 * Moves values between SQLite statements and Qt types: typed reads that refuse a wrong storage
 * class, binds that reuse their encoding buffers, and a whole row as a map. StatementRow holds the
 * statement rather than a row, so one object follows the statement from step to step.
 * StatementBinder lends its buffers to SQLite and so has to stay alive until the step that reads
 * them is over.
 */
#include "services/database/sqlite_rows.h"

#include "services/database/prepared_query.h"
#include "utils/app_error.h"

#include <sqlite3.h>

namespace {

QString columnText(sqlite3_stmt *statement, int column)
{
    // The text is fetched before its size, because sqlite3_column_bytes then counts the UTF-8
    // form.
    const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(statement, column));
    return QString::fromUtf8(text, sqlite3_column_bytes(statement, column));
}

} // namespace

void StatementRow::wrongField(int column, const char *expected) const
{
    throw InternalError(
        QStringLiteral("O campo \"%1\" deveria ser %2.")
            .arg(QString::fromUtf8(sqlite3_column_name(m_statement, column)), QString::fromLatin1(expected)));
}

QString StatementRow::text(int column) const
{
    const auto *utf8 = reinterpret_cast<const char *>(sqlite3_column_text(m_statement, column));
    const auto size = size_t(sqlite3_column_bytes(m_statement, column));
    if (m_last.size() <= size_t(column))
        m_last.resize(column + 1);
    LastText &last = m_last[column];
    // Bytes are compared before anything is decoded. For the rows "News", "News", "Sport" the
    // second returns the QString of the first, and the third replaces the kept pair.
    if (last.utf8.size() != size || last.utf8.compare(0, size, utf8, size) != 0) {
        last.utf8.assign(utf8, size);
        last.text = QString::fromUtf8(utf8, qsizetype(size));
    }
    return last.text;
}

QString StatementRow::requiredText(int column) const
{
    // The type is asked first: sqlite3_column_text would convert a number to text, and the
    // mismatch would go unnoticed.
    if (sqlite3_column_type(m_statement, column) != SQLITE_TEXT)
        wrongField(column, "um texto");
    return text(column);
}

std::optional<QString> StatementRow::optionalText(int column) const
{
    switch (sqlite3_column_type(m_statement, column)) {
    case SQLITE_NULL:
        return std::nullopt;
    case SQLITE_TEXT:
        return text(column);
    default:
        wrongField(column, "um texto");
    }
}

qint64 StatementRow::requiredInteger(int column) const
{
    // NULL, text and REAL values are refused here, not converted to a number.
    if (sqlite3_column_type(m_statement, column) != SQLITE_INTEGER)
        wrongField(column, "um número inteiro");
    return sqlite3_column_int64(m_statement, column);
}

std::optional<qint64> StatementRow::optionalInteger(int column) const
{
    switch (sqlite3_column_type(m_statement, column)) {
    case SQLITE_NULL:
        return std::nullopt;
    case SQLITE_INTEGER:
        return sqlite3_column_int64(m_statement, column);
    default:
        wrongField(column, "um número inteiro");
    }
}

bool StatementRow::isInteger(int column, qint64 value) const
{
    // Unlike the required reads this never throws: NULL or another type simply gives false.
    return sqlite3_column_type(m_statement, column) == SQLITE_INTEGER
        && sqlite3_column_int64(m_statement, column) == value;
}

void StatementBinder::set(int column, qint64 value)
{
    // Record columns count from 0 and SQLite parameters from 1. Leaving out column 0, the row id,
    // makes the numbers meet: column 1 is parameter 1.
    if (column > 0)
        sqlite3_bind_int64(m_statement, column, value);
}

void StatementBinder::set(int column, const QString &value)
{
    if (column == 0)
        return;
    if (m_buffers.size() <= size_t(column))
        m_buffers.resize(column + 1);
    QByteArray &buffer = m_buffers[column];
    // requiredSpace is an upper bound, so the buffer grows to the largest need seen and is not
    // shrunk for shorter texts.
    const qsizetype needed = m_encoder.requiredSpace(value.size());
    if (buffer.size() < needed)
        buffer.resize(needed);
    const char *end = m_encoder.appendToBuffer(buffer.data(), value);
    // The length comes from the encoder's end, since bytes of a longer earlier text may follow it.
    // With SQLITE_STATIC the buffer must stay unchanged until the statement has run; setting the
    // same column again is fine, as the new binding replaces the old.
    sqlite3_bind_text(m_statement, column, buffer.constData(), int(end - buffer.constData()), SQLITE_STATIC);
}

void StatementBinder::set(int column, const std::optional<qint64> &value)
{
    if (column == 0)
        return;
    if (!value)
        sqlite3_bind_null(m_statement, column);
    else
        set(column, *value);
}

void StatementBinder::set(int column, const std::optional<QString> &value)
{
    if (column == 0)
        return;
    if (!value)
        sqlite3_bind_null(m_statement, column);
    else
        set(column, *value);
}

QVariantMap rowToMap(sqlite3_stmt *statement)
{
    QVariantMap map;
    for (int column = 0, count = sqlite3_column_count(statement); column < count; ++column) {
        const QString name = QString::fromUtf8(sqlite3_column_name(statement, column));
        switch (sqlite3_column_type(statement, column)) {
        case SQLITE_INTEGER:
            map.insert(name, qint64(sqlite3_column_int64(statement, column)));
            break;
        case SQLITE_FLOAT:
            map.insert(name, sqlite3_column_double(statement, column));
            break;
        case SQLITE_TEXT:
            map.insert(name, columnText(statement, column));
            break;
        case SQLITE_BLOB:
            map.insert(name,
                       QByteArray(static_cast<const char *>(sqlite3_column_blob(statement, column)),
                                  sqlite3_column_bytes(statement, column)));
            break;
        default:
            // A NULL column still gets its key, so a reader can tell it from a column that was not
            // selected.
            map.insert(name, QVariant());
        }
    }
    return map;
}

#include "services/database/sqlite_rows.h"

#include "services/database/prepared_query.h"
#include "utils/app_error.h"

#include <sqlite3.h>

namespace {

QString columnText(sqlite3_stmt *statement, int column)
{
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

QString StatementRow::requiredText(int column) const
{
    if (sqlite3_column_type(m_statement, column) != SQLITE_TEXT)
        wrongField(column, "um texto");
    return columnText(m_statement, column);
}

std::optional<QString> StatementRow::optionalText(int column) const
{
    switch (sqlite3_column_type(m_statement, column)) {
    case SQLITE_NULL:
        return std::nullopt;
    case SQLITE_TEXT:
        return columnText(m_statement, column);
    default:
        wrongField(column, "um texto");
    }
}

qint64 StatementRow::requiredInteger(int column) const
{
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
    return sqlite3_column_type(m_statement, column) == SQLITE_INTEGER
        && sqlite3_column_int64(m_statement, column) == value;
}

void StatementBinder::set(int column, qint64 value)
{
    if (column > 0)
        sqlite3_bind_int64(m_statement, column, value);
}

void StatementBinder::set(int column, const QString &value)
{
    if (column == 0)
        return;
    bindText(m_statement, column, value);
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
            map.insert(name, QVariant());
        }
    }
    return map;
}

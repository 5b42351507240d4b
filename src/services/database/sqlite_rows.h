#pragma once

#include <QString>
#include <QVariantMap>
#include <optional>

struct sqlite3_stmt;

// The current row of a statement, read by column number with the same typed reads and the same
// failures as RecordFields::MapRow, so a record's fromRow reads a statement exactly as it reads
// its map form (INTEGER as a whole number, TEXT as text, NULL as none).
class StatementRow
{
public:
    explicit StatementRow(sqlite3_stmt *statement)
        : m_statement(statement)
    {
    }

    QString requiredText(int column) const;
    std::optional<QString> optionalText(int column) const;
    qint64 requiredInteger(int column) const;
    std::optional<qint64> optionalInteger(int column) const;
    bool isInteger(int column, qint64 value) const;

private:
    [[noreturn]] void wrongField(int column, const char *expected) const;

    sqlite3_stmt *m_statement;
};

// Binds a record's columns as the parameters of an insert that lists every column but the first
// (the row id), in the record's column order.
class StatementBinder
{
public:
    explicit StatementBinder(sqlite3_stmt *statement)
        : m_statement(statement)
    {
    }

    void set(int column, qint64 value);
    void set(int column, const QString &value);
    void set(int column, const std::optional<qint64> &value);
    void set(int column, const std::optional<QString> &value);

private:
    sqlite3_stmt *m_statement;
};

// The current row as a map keyed by column name: INTEGER as qint64, REAL as double, TEXT as QString,
// BLOB as QByteArray, NULL as a null value.
QVariantMap rowToMap(sqlite3_stmt *statement);

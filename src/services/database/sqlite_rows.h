#pragma once

#include <QString>
#include <QStringEncoder>
#include <QVariantMap>
#include <optional>
#include <string>
#include <vector>

struct sqlite3_stmt;

// The current row of a statement, read by column number with the same typed reads and the same
// failures as RecordFields::MapRow, so a record's fromRow reads a statement exactly as it reads
// its map form (INTEGER as a whole number, TEXT as text, NULL as none). One StatementRow serves
// every row of its statement: a text equal to the same column's text in the row before is the
// same shared QString, so repeated group titles and content types cost neither time nor memory.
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
    struct LastText
    {
        std::string utf8;
        QString text;
    };

    [[noreturn]] void wrongField(int column, const char *expected) const;
    QString text(int column) const;

    sqlite3_stmt *m_statement;
    mutable std::vector<LastText> m_last;
};

// Binds a record's columns as the parameters of an insert that lists every column but the first
// (the row id), in the record's column order. One binder serves every row of its statement: texts
// are encoded into buffers it keeps, which SQLite reads in place.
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
    QStringEncoder m_encoder {QStringEncoder::Utf8};
    std::vector<QByteArray> m_buffers;
};

// The current row as a map keyed by column name: INTEGER as qint64, REAL as double, TEXT as QString,
// BLOB as QByteArray, NULL as a null value.
QVariantMap rowToMap(sqlite3_stmt *statement);

#pragma once

#include <QByteArray>
#include <QString>
#include <exception>

// A recoverable failure whose message is a sentence fit to show the user: network and HTTP
// failures, time-outs, malformed answers, database errors, an expired account. Its text form
// carries the "Exception: " prefix the catalogue state strips before showing it.
class AppException : public std::exception
{
public:
    explicit AppException(QString message)
        : m_message(std::move(message))
        , m_utf8(m_message.toUtf8())
    {
    }

    const QString &message() const noexcept { return m_message; }
    QString text() const
    {
        return m_message.isEmpty() ? QStringLiteral("Exception") : "Exception: " + m_message;
    }
    const char *what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    QByteArray m_utf8;
};

class NetworkError : public AppException
{
public:
    using AppException::AppException;
};

class TimeoutError : public NetworkError
{
public:
    using NetworkError::NetworkError;
};

class DatabaseError : public AppException
{
public:
    using AppException::AppException;
};

// A defect in data that should never have reached this point (a value of the wrong type where the
// code requires another). Not an AppException: callers report it as an internal error.
class InternalError : public std::exception
{
public:
    explicit InternalError(QString message)
        : m_message(std::move(message))
        , m_utf8(m_message.toUtf8())
    {
    }

    const QString &message() const noexcept { return m_message; }
    const char *what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    QByteArray m_utf8;
};

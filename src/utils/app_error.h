#pragma once

#include <QByteArray>
#include <QString>
#include <exception>

// A failure carrying a sentence; what() gives it in UTF-8.
class MessageError : public std::exception
{
public:
    explicit MessageError(QString message)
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

// A recoverable failure whose message is a sentence fit to show the user: network and HTTP
// failures, time-outs, malformed answers, database errors, an expired account. Its text form
// carries the "Exception: " prefix the catalogue state strips before showing it.
class AppException : public MessageError
{
public:
    using MessageError::MessageError;

    QString text() const
    {
        return message().isEmpty() ? QStringLiteral("Exception") : "Exception: " + message();
    }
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

// The provider reports the account as expired. Its sentence is the panel's renewal message when
// there is one, which need not name the expiry: callers recognise the failure by its type.
class ExpiredAccountError : public AppException
{
public:
    using AppException::AppException;
};

class DatabaseError : public AppException
{
public:
    using AppException::AppException;
};

// The local database file cannot be read at all (not a database, damaged pages, a table missing):
// only setting it aside and starting afresh gets the program going again.
class DatabaseDamagedError : public DatabaseError
{
public:
    using DatabaseError::DatabaseError;
};

// A password kept in the protected form can no longer be opened (its key is lost, or it was stored
// by another user or on another machine): it is no password, and only a new sign-in replaces it.
class UnreadableSecretError : public AppException
{
public:
    UnreadableSecretError()
        : AppException(QStringLiteral("A senha salva não pode mais ser lida neste computador. "
                                      "Entre novamente com seu usuário e senha."))
    {
    }
};

// A defect in data that should never have reached this point (a value of the wrong type where the
// code requires another). Not an AppException: callers report it as an internal error.
class InternalError : public MessageError
{
public:
    using MessageError::MessageError;
};

#pragma once

#include <QString>
#include <optional>

// The demo accounts. "demo" / "demo123" is the active one; the others show each way a sign-in
// can be refused.
struct Account
{
    QString username;
    QString password;
    int auth = 1;
    QString status;
    qint64 expDate = 0; // seconds since 1970; 0: none

    bool canWatch() const;
    // The "user_info" object of the login answer.
    QByteArray userInfoJson() const;

    // The account these credentials open, or none.
    static std::optional<Account> find(const QString &username, const QString &password);
};

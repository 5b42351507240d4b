/*
 * Keeps a fixed set of sign-in accounts in memory and answers two separate questions about them:
 * find() matches credentials, and canWatch() decides whether the matched account may be served.
 * find() also returns blocked and expired accounts, so a caller has to ask canWatch() as well.
 */
#include "accounts.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>

namespace {

QList<Account> accounts()
{
    // Expiry dates are offsets from the current time and the list is rebuilt on each call, so
    // "demo" stays 365 days ahead and "atrasado" 10 days behind however long the process runs.
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    const qint64 day = 24 * 3600;
    return {
        {QStringLiteral("demo"), QStringLiteral("demo123"), 1, QStringLiteral("Active"), now + 365 * day},
        {QStringLiteral("bloqueado"), QStringLiteral("demo123"), 0, QStringLiteral("Active"),
         now + 365 * day},
        {QStringLiteral("vencido"), QStringLiteral("demo123"), 1, QStringLiteral("Expired"), 0},
        {QStringLiteral("atrasado"), QStringLiteral("demo123"), 1, QStringLiteral("Active"), now - 10 * day},
        // Credentials holding URL delimiters: they must arrive exactly as typed.
        {QStringLiteral("usuário&co/tv"), QStringLiteral("s&nha/#?%+= 1"), 1, QStringLiteral("Active"),
         now + 30 * day},
    };
}

} // namespace

bool Account::canWatch() const
{
    // All three tests must pass: "bloqueado" fails on auth, "vencido" on status although its
    // expDate of 0 means no expiry, and "atrasado" on the date.
    return auth == 1 && status == QLatin1String("Active")
        && (expDate == 0 || expDate > QDateTime::currentSecsSinceEpoch());
}

QByteArray Account::userInfoJson() const
{
    // exp_date goes out as a text of digits, or as JSON null when the account has none.
    QJsonObject info {
        {QStringLiteral("username"), username},
        {QStringLiteral("password"), password},
        {QStringLiteral("message"), QStringLiteral("Bem-vindo ao servidor de demonstração")},
        {QStringLiteral("auth"), auth},
        {QStringLiteral("status"), status},
        {QStringLiteral("exp_date"), expDate > 0 ? QJsonValue(QString::number(expDate)) : QJsonValue()},
        {QStringLiteral("is_trial"), QStringLiteral("0")},
        {QStringLiteral("active_cons"), QStringLiteral("0")},
        {QStringLiteral("created_at"), QStringLiteral("1577836800")},
        {QStringLiteral("max_connections"), QStringLiteral("2")},
        {QStringLiteral("allowed_output_formats"), QJsonArray {QStringLiteral("m3u8"), QStringLiteral("ts")}},
    };
    return QJsonDocument(info).toJson(QJsonDocument::Compact);
}

std::optional<Account> Account::find(const QString &username, const QString &password)
{
    for (const Account &account : accounts()) {
        if (account.username == username && account.password == password)
            return account;
    }
    return std::nullopt;
}

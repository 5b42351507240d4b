#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QString>
#include <optional>

// Account state as the Xtream API reports it in "user_info".
struct XtreamUserInfo
{
    QString username;
    std::optional<QDateTime> expDate;
    QString status = QStringLiteral("unknown");
    int maxConnections = 0;
    int activeCons = 0;

    static XtreamUserInfo fromJson(const QJsonObject &userInfo);

    // "exp_date": seconds since 1970 when its text form is a positive integer, else none.
    static std::optional<QDateTime> parseExpiry(const QJsonValue &value);
};

// The text form of a JSON value as the server's loosely typed answers need it:
// texts as they are, integral numbers without a fraction, booleans as "true"/"false", null as the
// empty text (null counts as absent).
QString jsonValueText(const QJsonValue &value);

/*
 * Reads account data from JSON whose fields may arrive as text or as numbers. Values are first
 * brought to text by jsonValueText and then parsed, so 2 and "2" give the same count. Unreadable
 * values fall back to a default or none instead of throwing.
 */
#include "models/xtream_user_info.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <cmath>

QString jsonValueText(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Double: {
        const double number = value.toDouble();
        // Whole numbers are written without fraction or exponent, so 1700000000.0 becomes
        // "1700000000", which parseExpiry can read as an integer. Below this bound a double holds
        // whole numbers exactly and the cast fits.
        if (std::trunc(number) == number && std::abs(number) < 9.0e15)
            return QString::number(qint64(number));
        // 17 significant digits are enough to recover the same double.
        return QString::number(number, 'g', 17);
    }
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Null:
        return {};
    case QJsonValue::Array:
        return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
    case QJsonValue::Object:
        return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    case QJsonValue::Undefined:
        break;
    }
    return {};
}

std::optional<QDateTime> XtreamUserInfo::parseExpiry(const QJsonValue &value)
{
    if (value.isUndefined())
        return std::nullopt;
    const QString text = jsonValueText(value);
    // A JSON null arrives here as empty text.
    if (text.isEmpty() || text == QLatin1String("null"))
        return std::nullopt;
    bool ok = false;
    const qint64 seconds = text.toLongLong(&ok);
    // Zero, negative numbers and text such as "2030-01-01" all mean no expiry.
    if (!ok || seconds <= 0)
        return std::nullopt;
    return QDateTime::fromSecsSinceEpoch(seconds, Qt::LocalTime);
}

XtreamUserInfo XtreamUserInfo::fromJson(const QJsonObject &userInfo)
{
    // A JSON null counts as absent: servers send it for fields they do not fill.
    const auto textOr = [&](const char *key, const QString &fallback) {
        const QJsonValue value = userInfo.value(QLatin1String(key));
        // An empty text is not absent, so a status of "" stays empty.
        return value.isUndefined() || value.isNull() ? fallback : jsonValueText(value);
    };
    const auto integer = [&](const char *key) {
        bool ok = false;
        // "abc", 1.5 and numbers too large for an int all end as 0.
        const int number = textOr(key, QStringLiteral("0")).toInt(&ok);
        return ok ? number : 0;
    };
    XtreamUserInfo info;
    info.username = textOr("username", QString());
    info.expDate = parseExpiry(userInfo.value(QLatin1String("exp_date")));
    info.status = textOr("status", QStringLiteral("unknown"));
    info.maxConnections = integer("max_connections");
    info.activeCons = integer("active_cons");
    return info;
}

/*
 * Turns dates, day counts, account status and hidden-category counts into the Portuguese texts of
 * the settings screens, and strips prefixes from group names. The functions keep no changing
 * state, and the current time is passed in.
 */
#include "ui/settings/settings_texts.h"

#include <QRegularExpression>

namespace SettingsTexts {

QString formatDate(const QDateTime &when)
{
    return when.toLocalTime().toString(QStringLiteral("dd/MM/yyyy  HH:mm"));
}

QString formatExpDate(const std::optional<QDateTime> &expiry)
{
    if (!expiry)
        return QStringLiteral("Sem vencimento");
    return expiry->toLocalTime().toString(QStringLiteral("dd/MM/yyyy"));
}

DaysRemaining daysRemaining(const QDateTime &expiry, const QDateTime &now)
{
    // Integer division drops the part day: 36 hours ahead gives 1, and 23 hours past gives 0,
    // which still reads "Expira hoje". "Expirado" starts at 24 full hours past.
    const qint64 days = now.secsTo(expiry) / (24 * 60 * 60);
    if (days < 0) {
        return {QStringLiteral("Expirado há %1 dia%2").arg(-days).arg(days == -1 ? "" : "s"),
                QStringLiteral("red")};
    }
    if (days == 0)
        return {QStringLiteral("Expira hoje"), QStringLiteral("orange")};
    if (days <= 7)
        return {QStringLiteral("Expira em %1 dia%2").arg(days).arg(days == 1 ? "" : "s"),
                QStringLiteral("orange")};
    // The limits are inclusive and tested in rising order: 7 days is orange, 8 and 30 are yellow,
    // 31 is green.
    if (days <= 30)
        return {QStringLiteral("Expira em %1 dias").arg(days), QStringLiteral("yellow")};
    return {QStringLiteral("%1 dias restantes").arg(days), QStringLiteral("green")};
}

bool isActiveStatus(const QString &status)
{
    return status.toLower() == QLatin1String("active");
}

QString hiddenCountText(qsizetype count)
{
    const QLatin1String plural(count >= 2 ? "s" : "");
    // One argument fills both %2 places: 2 gives "2 categorias ocultas", 1 gives "1 categoria
    // oculta".
    return QStringLiteral("%1 categoria%2 oculta%2").arg(count).arg(plural);
}

QString hiddenSummary(qsizetype count)
{
    return count == 0 ? QStringLiteral("Nenhuma categoria oculta") : hiddenCountText(count);
}

QString cleanGroup(const QString &group)
{
    static const QRegularExpression prefix(QStringLiteral("^.+?\\s[Il|]\\s+"));
    const QRegularExpressionMatch match = prefix.match(group);
    const QString rest = (match.hasMatch() ? group.mid(match.capturedEnd()) : group).trimmed();
    return rest.isEmpty() ? group : rest;
}

} // namespace SettingsTexts

#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

// The settings screens' wording rules, kept apart from the screens so each rule is checked once.
namespace SettingsTexts {

// dd/MM/yyyy, two blanks, HH:mm, in local time.
QString formatDate(const QDateTime &when);
// "Sem vencimento" without an expiry, else dd/MM/yyyy.
QString formatExpDate(const std::optional<QDateTime> &expiry);

// How close the expiry is, in whole days truncated toward zero, as a sentence and its colour.
struct DaysRemaining
{
    QString text;
    QString tone; // "red", "orange", "yellow" or "green"
};
DaysRemaining daysRemaining(const QDateTime &expiry, const QDateTime &now);

// Only "active", in any letter case, is an active account.
bool isActiveStatus(const QString &status);

// "n categoria(s) oculta(s)".
QString hiddenCountText(qsizetype count);
// The same, or "Nenhuma categoria oculta" for none.
QString hiddenSummary(qsizetype count);

// A provider group name without its prefix ("FILMES | Ação" → "Ação"); the name itself when nothing
// would be left.
QString cleanGroup(const QString &group);

} // namespace SettingsTexts

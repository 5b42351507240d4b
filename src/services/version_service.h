#pragma once

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QJsonObject>
#include <QString>
#include <array>
#include <optional>

// Asks the version service whether a newer release is published, and remembers a "remind me
// tomorrow" answer in the preferences.
class VersionService
{
public:
    static constexpr const char *snoozeKey = "update_snooze_until";

    static QCoro::Task<std::optional<QJsonObject>> fetchLatestVersion();
    static QString getCurrentVersion();
    static bool isUpdateAvailable(const QString &current, const QString &latest);
    // Major, minor, patch; a missing part or one that is not a plain integer counts as 0.
    static std::array<int, 3> parse(const QString &text);

    static void snooze(const QDateTime &now = QDateTime::currentDateTime());
    static bool isSnoozed(const QDateTime &now = QDateTime::currentDateTime());
};

/*
 * Fetches the published release description as JSON, compares dotted version numbers and keeps a
 * one-day snooze in QSettings. The steps are independent: the caller takes the version text out of
 * the fetched object, passes it to isUpdateAvailable and checks isSnoozed itself.
 */
#include "services/version_service.h"

#include "app/app_config.h"
#include "services/net/http_client.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QSettings>

Q_LOGGING_CATEGORY(lcVersion, "tuvora.version")

using namespace std::chrono_literals;

QCoro::Task<std::optional<QJsonObject>> VersionService::fetchLatestVersion()
{
    try {
        Http::Headers headers;
        headers.append(
            qMakePair(QByteArray("Authorization"), "Bearer " + AppConfig::current().versionToken.toUtf8()));
        const auto response = co_await Http::get(QUrl(AppConfig::current().versionServiceUrl), headers, 5s);
        if (response.status != 200) {
            qCDebug(lcVersion).noquote() << "[VersionService] Version check answered HTTP" << response.status;
            co_return std::nullopt;
        }
        // Malformed JSON gives a null document, so the object test below covers that case too.
        const QJsonDocument document = QJsonDocument::fromJson(response.body);
        if (!document.isObject())
            co_return std::nullopt;
        co_return document.object();
    } catch (const std::exception &error) {
        qCDebug(lcVersion).noquote() << "[VersionService] Version check failed:" << error.what();
        co_return std::nullopt;
    }
}

QString VersionService::getCurrentVersion()
{
    const QString version = QCoreApplication::applicationVersion();
    return version.isEmpty() ? QStringLiteral(TUVORA_VERSION) : version;
}

std::array<int, 3> VersionService::parse(const QString &text)
{
    static const QRegularExpression plainInteger(QStringLiteral("^\\d+$"));
    const QStringList parts = text.trimmed().split(u'.');
    std::array<int, 3> numbers {0, 0, 0};
    for (int i = 0; i < 3 && i < parts.size(); ++i) {
        bool ok = false;
        const int value = parts[i].toInt(&ok);
        // The pattern is needed besides toInt, which also accepts signs such as "+5"; a number too
        // large for int fails toInt and counts as 0.
        numbers[i] = ok && plainInteger.match(parts[i]).hasMatch() ? value : 0;
    }
    return numbers;
}

bool VersionService::isUpdateAvailable(const QString &current, const QString &latest)
{
    // Arrays compare part by part as numbers, so 1.10.0 is newer than 1.9.9. Equal versions give
    // false, as does an unreadable latest, which parses to 0.0.0.
    return parse(latest) > parse(current);
}

void VersionService::snooze(const QDateTime &now)
{
    // Stores the end of the snooze, 24 hours after now, in the format isSnoozed parses; change
    // both together.
    QSettings().setValue(QLatin1String(snoozeKey), now.addSecs(86400).toString(Qt::ISODateWithMs));
}

bool VersionService::isSnoozed(const QDateTime &now)
{
    // Without a stored value the text is empty and the date invalid, which counts as not snoozed.
    const QDateTime until
        = QDateTime::fromString(QSettings().value(QLatin1String(snoozeKey)).toString(), Qt::ISODateWithMs);
    return until.isValid() && until > now;
}

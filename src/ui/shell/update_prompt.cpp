/*
 * The check stops early when snoozed or when no version information comes back, and otherwise
 * compares the versions and emits updateAvailable with the texts for the dialog. Opening the
 * download is a separate call that filters the link first.
 */
#include "ui/shell/update_prompt.h"

#include "services/version_service.h"

#include <QDesktopServices>
#include <QLoggingCategory>
#include <QUrl>

Q_LOGGING_CATEGORY(lcUpdate, "tuvora.update")

UpdatePrompt &UpdatePrompt::instance()
{
    static UpdatePrompt prompt;
    return prompt;
}

UpdatePrompt *UpdatePrompt::create(QQmlEngine *, QJSEngine *)
{
    // Without C++ ownership the QML engine could try to delete an object that lives in static
    // storage.
    QJSEngine::setObjectOwnership(&instance(), QJSEngine::CppOwnership);
    return &instance();
}

void UpdatePrompt::checkAndMaybeShowUpdate(QObject *context)
{
    check(context);
}

QCoro::Task<> UpdatePrompt::check(QPointer<QObject> context)
{
    if (VersionService::isSnoozed())
        co_return;
    const auto latest = co_await VersionService::fetchLatestVersion();
    if (!latest)
        co_return;
    const QString version = latest->value(QStringLiteral("version")).toString();
    const QString current = VersionService::getCurrentVersion();
    // The context may have been destroyed during the fetch; its QPointer is then null and nothing
    // is emitted.
    if (VersionService::isUpdateAvailable(current, version) && context) {
        emit updateAvailable(context, current, version,
                             latest->value(QStringLiteral("release_notes")).toString(),
                             latest->value(QStringLiteral("download_url")).toString());
    }
}

void UpdatePrompt::snooze()
{
    VersionService::snooze();
}

bool UpdatePrompt::isDownloadUrl(const QUrl &url)
{
    return url.isValid() && !url.host().isEmpty()
        && (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"));
}

bool UpdatePrompt::openDownload(const QString &url)
{
    // Strict mode makes a malformed link invalid instead of letting QUrl repair it.
    const QUrl download(url.trimmed(), QUrl::StrictMode);
    if (!isDownloadUrl(download)) {
        qCDebug(lcUpdate).noquote() << "[VersionService] Download link ignored: not a web address";
        return false;
    }
    return QDesktopServices::openUrl(download);
}

#pragma once

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>

// The once-per-start update check: asks the version service and, unless snoozed, tells the
// interface to show UpdateDialog.
class UpdatePrompt : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static UpdatePrompt &instance();
    static UpdatePrompt *create(QQmlEngine *, QJSEngine *);

    // Runs the whole check; nothing is reported when it fails.
    Q_INVOKABLE void checkAndMaybeShowUpdate(QObject *context);
    QCoro::Task<> check(QPointer<QObject> context);

    Q_INVOKABLE void snooze();
    // Only web addresses are handed to the system; anything else is ignored. True when opened.
    Q_INVOKABLE bool openDownload(const QString &url);
    static bool isDownloadUrl(const QUrl &url);

signals:
    void updateAvailable(QObject *context, const QString &currentVersion, const QString &version,
                         const QString &releaseNotes, const QString &downloadUrl);

private:
    UpdatePrompt() = default;
};

#pragma once

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QVariantList>

class PlaylistProvider;

// The start-up sequence behind StartupScreen: provider profile and panel configuration, logo,
// window title, then the stored account, the preset account or the login form. The screen owns
// the controller, so a sequence whose screen went away stops touching it.
class StartupController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString status READ status NOTIFY statusChanged)

public:
    explicit StartupController(QObject *parent = nullptr);

    QString status() const { return m_status; }

    Q_INVOKABLE void checkSession();
    static QCoro::Task<> run(QPointer<StartupController> self, PlaylistProvider *provider);

signals:
    void statusChanged();
    // A session is open: show the main screen.
    void goToMain();
    // No session: show the login form with these servers (maps with "id", "name", "url").
    void goToLogin(const QVariantList &dnsEntries);

private:
    static void setStatus(const QPointer<StartupController> &self, const QString &status);

    QString m_status;
};

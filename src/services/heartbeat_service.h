#pragma once

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <functional>
#include <memory>

// What the heartbeat reads from and ends: the signed-in session of the catalogue state.
struct HeartbeatSession
{
    std::function<bool()> signedIn;
    std::function<QString()> watchingName;
    std::function<QString()> watchingType;
    std::function<QCoro::Task<>()> logout;
};

// Asks the provider panel every five minutes, while a main screen exists, whether this device may
// stay signed in; an explicit "no" signs the user out.
class HeartbeatService : public QObject
{
    Q_OBJECT

public:
    static HeartbeatService &instance();
    static QString revokedMessage() { return QStringLiteral("Sessão encerrada pelo provedor."); }

    void setSession(HeartbeatSession session);

    // Replaces a running heartbeat; the first check comes one period after the start.
    Q_INVOKABLE void start(QObject *context);
    Q_INVOKABLE void stop();
    bool isRunning() const { return m_timer != nullptr; }

signals:
    // The panel ended the session and the account was signed out while context was still shown:
    // the interface opens the login form and shows revokedMessage().
    void sessionRevoked(QObject *context);

private:
    HeartbeatService() = default;
    QCoro::Task<> check(QPointer<QObject> context);
    QCoro::Task<> handleRevoked(QPointer<QObject> context);

    HeartbeatSession m_session;
    std::unique_ptr<QTimer> m_timer;
};

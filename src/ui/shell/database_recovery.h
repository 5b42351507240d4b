#pragma once

#include <QCoro/QCoroTask>
#include <QObject>
#include <QQmlEngine>

// The way out of a local database that cannot be read: whichever operation meets it (restoring the
// session at start, signing in, a sync or any other read or write later on), the screens are told,
// and the user may set the damaged file aside (kept, renamed with the date) and start afresh.
class DatabaseRecovery : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool damaged READ damaged NOTIFY changed)
    Q_PROPERTY(QString message READ message NOTIFY changed)
    Q_PROPERTY(bool working READ working NOTIFY changed)
    Q_PROPERTY(QString failure READ failure NOTIFY changed)

public:
    static DatabaseRecovery &instance();
    static DatabaseRecovery *create(QQmlEngine *, QJSEngine *);

    bool damaged() const { return m_damaged; }
    QString message() const { return m_message; }
    bool working() const { return m_working; }
    QString failure() const { return m_failure; }

    // Forgets the signed-in account in memory and moves the damaged file aside; recovered() follows
    // when that worked, failure otherwise.
    Q_INVOKABLE void startAfresh();

signals:
    void changed();
    void recovered(const QString &keptAs);

private:
    explicit DatabaseRecovery(QObject *parent = nullptr);
    void setDamaged(const QString &message);
    QCoro::Task<> setAside();

    bool m_damaged = false;
    QString m_message;
    bool m_working = false;
    QString m_failure;
};

#pragma once

#include <QDateTime>
#include <QObject>
#include <QQmlEngine>
#include <QTimer>

// The top bar's clock: "HH:mm:ss" above "Qui, 05/03/2026", refreshed every second while it exists.
// Tests pin the time through fixedNow.
class Clock : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString timeText READ timeText NOTIFY tick)
    Q_PROPERTY(QString dateText READ dateText NOTIFY tick)
    Q_PROPERTY(QDateTime fixedNow READ fixedNow WRITE setFixedNow NOTIFY tick)

public:
    explicit Clock(QObject *parent = nullptr);

    static QString formatTime(const QDateTime &now);
    static QString formatDate(const QDateTime &now);

    QString timeText() const { return formatTime(now()); }
    QString dateText() const { return formatDate(now()); }
    QDateTime fixedNow() const { return m_fixedNow; }
    void setFixedNow(const QDateTime &now);

signals:
    void tick();

private:
    QDateTime now() const;

    QTimer m_timer;
    QDateTime m_fixedNow;
};

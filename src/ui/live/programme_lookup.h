#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The programme on air for one channel name, asked of the guide when the name changes. A result
// for a name that is no longer the current one is dropped.
class ProgrammeLookup : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString channelName READ channelName WRITE setChannelName NOTIFY channelNameChanged)
    Q_PROPERTY(bool pending READ pending NOTIFY resultChanged)
    // Empty while pending and when the channel has no programme.
    Q_PROPERTY(QString title READ title NOTIFY resultChanged)

public:
    using QObject::QObject;

    QString channelName() const { return m_channelName; }
    void setChannelName(const QString &name);
    bool pending() const { return m_pending; }
    QString title() const { return m_title; }

signals:
    void channelNameChanged();
    void resultChanged();

private:
    void lookUp();

    QString m_channelName;
    bool m_pending = false;
    QString m_title;
    quint64 m_generation = 0;
};

#pragma once

#include "services/admin_panel_service.h"
#include "services/heartbeat_service.h"

#include <QObject>
#include <QQmlEngine>
#include <QVariantList>

// What screens need from the provider panel client: the server list a new login form gets.
class PanelInfo : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString revokedMessage READ revokedMessage CONSTANT)

public:
    using QObject::QObject;

    // Server lists travel to QML as maps with "id", "name", "url".
    static QVariantList toVariant(const QList<DnsEntry> &entries)
    {
        QVariantList list;
        for (const DnsEntry &entry : entries)
            list.append(entry.toJson().toVariantMap());
        return list;
    }
    Q_INVOKABLE static QVariantList effectiveDnsEntries()
    {
        return toVariant(AdminPanelService::effectiveDnsEntries());
    }
    static QString revokedMessage() { return HeartbeatService::revokedMessage(); }
};

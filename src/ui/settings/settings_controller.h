#pragma once

#include "providers/playlist_provider.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

// What the settings tab shows of the signed-in account and the catalogue state, and its sync.
class SettingsController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(PlaylistProvider *provider READ provider WRITE setProvider NOTIFY providerChanged)
    Q_PROPERTY(QString username READ username NOTIFY changed)
    Q_PROPERTY(QString serverUrl READ serverUrl NOTIFY changed)
    // Empty while the account never synchronised.
    Q_PROPERTY(QString lastSyncText READ lastSyncText NOTIFY changed)
    Q_PROPERTY(int hiddenCount READ hiddenCount NOTIFY changed)
    Q_PROPERTY(QString hiddenSummary READ hiddenSummary NOTIFY changed)
    Q_PROPERTY(bool syncing READ syncing NOTIFY changed)
    // The failure of the last sync started here; empty after a success.
    Q_PROPERTY(QString syncError READ syncError NOTIFY syncErrorChanged)

public:
    using QObject::QObject;

    PlaylistProvider *provider() const { return m_provider; }
    void setProvider(PlaylistProvider *provider);
    QString username() const;
    QString serverUrl() const;
    QString lastSyncText() const;
    int hiddenCount() const;
    QString hiddenSummary() const;
    bool syncing() const;
    QString syncError() const { return m_syncError; }

    Q_INVOKABLE void sync();
    Q_INVOKABLE void copyServerUrl() const;

signals:
    void providerChanged();
    void changed();
    void syncErrorChanged();

private:
    void setSyncError(const QString &error);

    QPointer<PlaylistProvider> m_provider;
    bool m_syncStartedHere = false;
    QString m_syncError;
};

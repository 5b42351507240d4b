#pragma once

#include "models/xtream_user_info.h"
#include "providers/playlist_provider.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <optional>

// The account sheet's state: the account's status as the IPTV server reports it, fetched once per
// opening and on each retry. A fetch that comes back after a newer one, or after the sheet closed,
// is dropped.
class ProfileController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(PlaylistProvider *provider READ provider WRITE setProvider NOTIFY providerChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY stateChanged)
    Q_PROPERTY(bool failed READ failed NOTIFY stateChanged)
    Q_PROPERTY(QString username READ username NOTIFY stateChanged)
    Q_PROPERTY(bool active READ active NOTIFY stateChanged)
    Q_PROPERTY(QString statusText READ statusText NOTIFY stateChanged)
    Q_PROPERTY(QString expiryText READ expiryText NOTIFY stateChanged)
    Q_PROPERTY(bool hasExpiry READ hasExpiry NOTIFY stateChanged)
    Q_PROPERTY(QString daysText READ daysText NOTIFY stateChanged)
    Q_PROPERTY(QString daysTone READ daysTone NOTIFY stateChanged)
    Q_PROPERTY(QString serverUrl READ serverUrl NOTIFY stateChanged)
    Q_PROPERTY(int maxConnections READ maxConnections NOTIFY stateChanged)
    Q_PROPERTY(int activeConnections READ activeConnections NOTIFY stateChanged)

public:
    explicit ProfileController(QObject *parent = nullptr);

    PlaylistProvider *provider() const { return m_provider; }
    void setProvider(PlaylistProvider *provider);
    bool loading() const { return m_loading; }
    bool failed() const { return m_failed; }
    QString username() const;
    bool active() const;
    QString statusText() const;
    QString expiryText() const;
    bool hasExpiry() const;
    QString daysText() const;
    QString daysTone() const;
    QString serverUrl() const { return m_serverUrl; }
    int maxConnections() const;
    int activeConnections() const;

    // Asks the server for the account's status.
    Q_INVOKABLE void load();

signals:
    void providerChanged();
    void stateChanged();

private:
    friend struct ProfileFetch;
    void finish(quint64 generation, std::optional<XtreamUserInfo> info, bool failed);

    QPointer<PlaylistProvider> m_provider;
    bool m_loading = true;
    bool m_failed = false;
    QString m_serverUrl;
    std::optional<XtreamUserInfo> m_userInfo;
    quint64 m_generation = 0;
};

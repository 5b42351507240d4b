#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <optional>

// The provider panel client (the reseller's back office).
class AdminPanelService
{
public:
    // The last non-empty renewal message from the panel; shown for an expired account.
    static QString renewalMessage();
    static void setRenewalMessage(const QString &message);

    static QCoro::Task<> reportLoginEvent(QString username, std::optional<qint64> dnsId);
    static QCoro::Task<> notifyLogout(QString deviceId);
};

#include "services/admin_panel_service.h"

namespace {
QString g_renewalMessage;
}

QString AdminPanelService::renewalMessage()
{
    return g_renewalMessage;
}

void AdminPanelService::setRenewalMessage(const QString &message)
{
    if (!message.isEmpty())
        g_renewalMessage = message;
}

QCoro::Task<> AdminPanelService::reportLoginEvent(QString, std::optional<qint64>)
{
    co_return;
}

QCoro::Task<> AdminPanelService::notifyLogout(QString)
{
    co_return;
}

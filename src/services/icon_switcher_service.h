#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <optional>

// Switches the application icon to the provider's alias where the platform supports icon aliases.
class IconSwitcherService
{
public:
    // An error text, or none on success. Desktop systems have no icon aliases: nothing changes.
    static QCoro::Task<std::optional<QString>> setAlias(QString alias);
};

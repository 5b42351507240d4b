/*
 * Reports success without doing anything, whatever alias is passed.
 */
#include "services/icon_switcher_service.h"

QCoro::Task<std::optional<QString>> IconSwitcherService::setAlias(QString)
{
    co_return std::nullopt;
}

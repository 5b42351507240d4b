/*
 * Asks Qt for the machine's identifier and turns an empty answer into none.
 */
#include <QtGlobal>

#ifndef Q_OS_WIN

#include "platform/machine_id.h"

#include <QSysInfo>

std::optional<QString> platformMachineId()
{
    const QByteArray id = QSysInfo::machineUniqueId();
    if (id.isEmpty())
        return std::nullopt;
    return QString::fromLatin1(id);
}

#endif

#pragma once

#include <QCoro/QCoroTask>
#include <QString>

// The identifier of this device, computed once per process.
class DeviceService
{
public:
    static QCoro::Task<QString> getDeviceId();
};

#pragma once

#include <QCoro/QCoroTask>
#include <QString>

// The identifier of this device, computed once per process.
class DeviceService
{
public:
    // The machine's own identifier; without one, the identifier stored under the preference
    // "device_id", generated and stored on first use.
    static QCoro::Task<QString> getDeviceId();

    // The stored identifier alone, generating and storing it when absent.
    static QString storedDeviceId();

    // A random version-4 UUID (RFC 4122 variant) in lower-case 8-4-4-4-12 form, from a
    // cryptographically secure source.
    static QString generateUuid();
};

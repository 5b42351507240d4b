/*
 * Takes the platform's machine identifier when there is a non-empty one, and otherwise falls back
 * to a UUID that is written to QSettings when first generated and read back from there afterwards.
 */
#include "services/device_service.h"

#include "platform/machine_id.h"

#include <QByteArray>
#include <QRandomGenerator>
#include <QSettings>

namespace {

const QString deviceIdKey = QStringLiteral("device_id");

QString computeDeviceId()
{
    if (const auto machineId = platformMachineId(); machineId && !machineId->isEmpty())
        return *machineId;
    return DeviceService::storedDeviceId();
}

} // namespace

QCoro::Task<QString> DeviceService::getDeviceId()
{
    // Initialised by the first call and reused after it, so a later change to the setting goes
    // unnoticed until the process restarts.
    static const QString deviceId = computeDeviceId();
    // An explicit copy: GCC 12 moves from a static named in co_return.
    co_return QString(deviceId);
}

QString DeviceService::storedDeviceId()
{
    QSettings settings;
    const QString stored = settings.value(deviceIdKey).toString();
    if (!stored.isEmpty())
        return stored;
    const QString generated = generateUuid();
    settings.setValue(deviceIdKey, generated);
    return generated;
}

QString DeviceService::generateUuid()
{
    QByteArray bytes(16, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(bytes.data()), 4);
    // Only the version nibble and the two variant bits are overwritten: 0xAB in byte 6 becomes
    // 0x4B, 0xFF in byte 8 becomes 0xBF.
    bytes[6] = char((quint8(bytes[6]) & 0x0F) | 0x40);
    bytes[8] = char((quint8(bytes[8]) & 0x3F) | 0x80);
    const QByteArray hex = bytes.toHex();
    return QString::fromLatin1(hex.left(8) + '-' + hex.mid(8, 4) + '-' + hex.mid(12, 4) + '-' + hex.mid(16, 4)
                               + '-' + hex.mid(20));
}

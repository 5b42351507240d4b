/*
 * Reads the machine's identifier from the registry, giving none when the key cannot be opened or
 * the value is missing, too long or not plain text.
 */
#include <QtGlobal>

#ifdef Q_OS_WIN

#include "platform/machine_id.h"

#include <windows.h>

std::optional<QString> platformMachineId()
{
    HKEY key = nullptr;
    // The 64-bit view: a 32-bit build would otherwise read a redirected key without the value.
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Microsoft\\Cryptography", 0, KEY_READ | KEY_WOW64_64KEY,
                      &key)
        != ERROR_SUCCESS)
        return std::nullopt;
    wchar_t buffer[256] = {};
    // One character is held back, so the zeroed buffer still ends in a null.
    DWORD size = sizeof(buffer) - sizeof(wchar_t);
    DWORD type = 0;
    const LONG result
        = RegQueryValueExW(key, L"MachineGuid", nullptr, &type, reinterpret_cast<LPBYTE>(buffer), &size);
    RegCloseKey(key);
    if (result != ERROR_SUCCESS || type != REG_SZ)
        return std::nullopt;
    // The size is in bytes and counts a stored terminator: 36 characters plus null are 74 bytes,
    // 37 units, and remove() drops the last.
    return QString::fromWCharArray(buffer, qsizetype(size / sizeof(wchar_t))).remove(QChar(0));
}

#endif

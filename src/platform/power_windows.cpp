/*
 * Keeps the system and display awake through the calling thread's execution state, using a
 * function looked up at run time. The state belongs to the thread, so allowSleep() must run on the
 * one that called preventSleep(). Both throw AppException when the function cannot be bound.
 */
#include <QtGlobal>

#ifdef Q_OS_WIN

#include "utils/app_error.h"
#include "utils/power.h"

#include <windows.h>

namespace {

using SetThreadExecutionStateFn = quint32(WINAPI *)(quint32);

constexpr quint32 continuous = 0x80000000u; // ES_CONTINUOUS
constexpr quint32 systemRequired = 0x00000001u; // ES_SYSTEM_REQUIRED
constexpr quint32 displayRequired = 0x00000002u; // ES_DISPLAY_REQUIRED

// Bound on first use; a failed binding is tried again on the next call.
SetThreadExecutionStateFn executionState()
{
    static SetThreadExecutionStateFn bound = nullptr;
    if (!bound) {
        if (HMODULE kernel = LoadLibraryW(L"kernel32.dll"))
            bound = reinterpret_cast<SetThreadExecutionStateFn>(
                GetProcAddress(kernel, "SetThreadExecutionState"));
    }
    if (!bound)
        throw AppException(QStringLiteral("Não foi possível acessar o controle de energia do Windows."));
    return bound;
}

} // namespace

void preventSleep()
{
    // The continuous flag makes the request last until the next continuous call.
    executionState()(continuous | systemRequired | displayRequired);
}

void allowSleep()
{
    // Continuous alone drops both requirements: 0x80000003 becomes 0x80000000.
    executionState()(continuous);
}

#endif

#pragma once

#include <QString>
#include <optional>

// The operating system's identifier of this machine (Windows: the "MachineGuid" registry value;
// elsewhere the system's machine id), or none when it cannot be read.
std::optional<QString> platformMachineId();

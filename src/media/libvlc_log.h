#pragma once

#include <QString>

struct libvlc_instance_t;

namespace LibVlcLog {

// Routes the instance's log into the lcLibVlc category instead of libVLC's own stderr printer.
void attach(libvlc_instance_t *instance);

// True for the errors libVLC reports on every start while probing modules that cannot work here
// (hardware decoders without a device, converters from their surfaces, absent interfaces): they are
// demoted to debug lines so that real errors stand out.
bool isStartupNoise(const QString &message);

} // namespace LibVlcLog

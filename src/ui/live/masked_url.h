#pragma once

#include <QString>

// url with every spelling of password it can hold replaced by a mask: as typed, percent-encoded
// in full or in part (either case of hex digits), and with spaces as "+".
QString maskPassword(const QString &url, const QString &password);

#pragma once

#include <QByteArray>
#include <optional>

// The platform's own sealing of bytes, under the current user's protection; SecretProtection keeps
// the sealed bytes as Base64 text.
namespace SealedBytes {

// Throws AppException when the protection service fails.
QByteArray seal(const QByteArray &plain);

// Whether bytes have the shape of a sealed value of this platform, whoever sealed them: a value of
// that shape is never taken for a password written in the clear.
bool looksSealed(const QByteArray &bytes);

// The bytes sealed in sealed, or none when they cannot be opened here. Throws AppException when
// the key cannot be read.
std::optional<QByteArray> open(const QByteArray &sealed);

} // namespace SealedBytes

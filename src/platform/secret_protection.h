#pragma once

#include <QString>
#include <optional>

// Secrets at rest (the account password, the preset account's password) are kept in a form that
// only the current user on this machine can turn back into text: the Data Protection API on
// Windows, elsewhere an authenticated secret box under a per-user random key file (mode 0600).
namespace SecretProtection {

// The protected form of text, as Base64. Throws AppException when the protection service fails,
// so a secret is never written in the clear by accident.
QString protect(const QString &text);

// The text behind a protected form, or none when stored is not Base64 or cannot be opened here.
// Throws AppException when the key cannot be read (it is then left as it is): only a missing key
// file is replaced by a new key.
std::optional<QString> unprotect(const QString &stored);

// The key file used outside Windows; by default "secret.key" in the per-user data folder. Tests
// point it elsewhere before the first use.
void setKeyFilePath(const QString &path);
QString keyFilePath();

} // namespace SecretProtection

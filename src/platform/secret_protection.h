#pragma once

#include <QString>

// Secrets at rest (the account password, the preset account's password) are kept in a form that
// only the current user on this machine can turn back into text: the Data Protection API on
// Windows, elsewhere an authenticated secret box under a per-user random key file (mode 0600).
namespace SecretProtection {

// A stored value read back.
struct StoredSecret
{
    enum class Form {
        // Not in the protected form: the text as written (by hand, or by a version that stored it so).
        Plain,
        // The protected form, opened here.
        Opened,
        // The protected form, but it cannot be opened here: its key is lost, or it belongs to another
        // user or machine. The value is no password and must never be used or protected again as one.
        Unreadable,
    };

    Form form = Form::Plain;
    QString text; // the secret; empty when Unreadable

    bool unreadable() const { return form == Form::Unreadable; }
};

// The protected form of text, as Base64. Throws AppException when the protection service fails,
// so a secret is never written in the clear by accident.
QString protect(const QString &text);

// What a stored value holds. Throws AppException when the key cannot be read (it is then left as it
// is): only a missing key file is replaced by a new key.
StoredSecret unprotect(const QString &stored);

// The key file used outside Windows; by default "secret.key" in the per-user data folder. Tests
// point it elsewhere before the first use.
void setKeyFilePath(const QString &path);
QString keyFilePath();

} // namespace SecretProtection

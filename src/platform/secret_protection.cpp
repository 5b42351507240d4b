#include "platform/secret_protection.h"

#include "platform/sealed_bytes.h"

namespace {

// The bytes behind text written exactly as protect() writes Base64 (padded, nothing else in it),
// or none for any other text.
std::optional<QByteArray> canonicalBase64(const QString &text)
{
    if (text.isEmpty())
        return std::nullopt;
    const QByteArray latin1 = text.toLatin1();
    auto decoded = QByteArray::fromBase64Encoding(latin1, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.toBase64() != latin1)
        return std::nullopt;
    return std::move(decoded.decoded);
}

} // namespace

QString SecretProtection::protect(const QString &text)
{
    return QString::fromLatin1(SealedBytes::seal(text.toUtf8()).toBase64());
}

SecretProtection::StoredSecret SecretProtection::unprotect(const QString &stored)
{
    const std::optional<QByteArray> bytes = canonicalBase64(stored);
    if (!bytes || !SealedBytes::looksSealed(*bytes))
        return {StoredSecret::Form::Plain, stored};
    if (const std::optional<QByteArray> plain = SealedBytes::open(*bytes))
        return {StoredSecret::Form::Opened, QString::fromUtf8(*plain)};
    return {StoredSecret::Form::Unreadable, {}};
}

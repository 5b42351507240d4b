#include <QtGlobal>

#ifdef Q_OS_WIN

#include "platform/secret_protection.h"
#include "utils/app_error.h"

#include <QByteArray>

// The Data Protection API needs the types of windows.h and wincrypt.h first.
// clang-format off
#include <windows.h>
#include <wincrypt.h>
#include <dpapi.h>
// clang-format on

namespace {

QByteArray fromBlob(DATA_BLOB &blob)
{
    QByteArray bytes(reinterpret_cast<const char *>(blob.pbData), qsizetype(blob.cbData));
    LocalFree(blob.pbData);
    return bytes;
}

} // namespace

QString SecretProtection::protect(const QString &text)
{
    QByteArray plain = text.toUtf8();
    DATA_BLOB input {DWORD(plain.size()), reinterpret_cast<BYTE *>(plain.data())};
    DATA_BLOB output {};
    if (!CryptProtectData(&input, nullptr, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &output))
        throw AppException(QStringLiteral("Não foi possível proteger a senha com a conta do Windows."));
    return QString::fromLatin1(fromBlob(output).toBase64());
}

std::optional<QString> SecretProtection::unprotect(const QString &stored)
{
    auto decoded = QByteArray::fromBase64Encoding(stored.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || stored.isEmpty())
        return std::nullopt;
    DATA_BLOB input {DWORD(decoded.decoded.size()), reinterpret_cast<BYTE *>(decoded.decoded.data())};
    DATA_BLOB output {};
    if (!CryptUnprotectData(&input, nullptr, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &output))
        return std::nullopt;
    return QString::fromUtf8(fromBlob(output));
}

// The Data Protection API keeps its keys with the Windows account: there is no key file.
void SecretProtection::setKeyFilePath(const QString &) { }

QString SecretProtection::keyFilePath()
{
    return {};
}

#endif

#include <QtGlobal>

#ifdef Q_OS_WIN

#include "platform/sealed_bytes.h"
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

// Every blob the Data Protection API writes begins with its version (1) and the identifier of its
// default provider, {df9d8cd0-1501-11d1-8c7a-00c04fc297eb}, in little-endian order.
const QByteArray &blobHeader()
{
    static const QByteArray header = QByteArray::fromHex("01000000d08c9ddf0115d1118c7a00c04fc297eb");
    return header;
}

} // namespace

QByteArray SealedBytes::seal(const QByteArray &plain)
{
    QByteArray input = plain;
    DATA_BLOB in {DWORD(input.size()), reinterpret_cast<BYTE *>(input.data())};
    DATA_BLOB out {};
    if (!CryptProtectData(&in, nullptr, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &out))
        throw AppException(QStringLiteral("Não foi possível proteger a senha com a conta do Windows."));
    return fromBlob(out);
}

bool SealedBytes::looksSealed(const QByteArray &bytes)
{
    return bytes.startsWith(blobHeader());
}

std::optional<QByteArray> SealedBytes::open(const QByteArray &sealed)
{
    QByteArray input = sealed;
    DATA_BLOB in {DWORD(input.size()), reinterpret_cast<BYTE *>(input.data())};
    DATA_BLOB out {};
    if (!CryptUnprotectData(&in, nullptr, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &out))
        return std::nullopt;
    return fromBlob(out);
}

// The Data Protection API keeps its keys with the Windows account: there is no key file.
void SecretProtection::setKeyFilePath(const QString &) { }

QString SecretProtection::keyFilePath()
{
    return {};
}

#endif

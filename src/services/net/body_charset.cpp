#include "services/net/body_charset.h"

#include "utils/app_error.h"

#include <QList>
#include <QStringDecoder>
#include <algorithm>

namespace {

constexpr auto kLatin1 = "iso-8859-1";
constexpr auto kUtf8 = "utf-8";

QByteArray declaredCharset(const QByteArray &contentType)
{
    const QList<QByteArray> parts = contentType.split(';');
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QByteArray trimmed = parts[i].trimmed();
        if (trimmed.toLower().startsWith("charset=")) {
            QByteArray value = trimmed.mid(8).trimmed();
            if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"'))
                value = value.mid(1, value.size() - 2);
            return value.trimmed().toLower();
        }
    }
    return {};
}

bool isValidUtf8(const QByteArray &body)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // Only the verdict is wanted; decoding in slices keeps a large body from doubling in memory.
    constexpr qsizetype step = 1 << 20;
    for (qsizetype from = 0; from < body.size(); from += step) {
        const qsizetype end = std::min(body.size(), from + step);
        qsizetype cut = end;
        // A slice must not split a multi-byte sequence: step back over continuation bytes.
        if (end < body.size()) {
            while (cut > from && (uchar(body[cut]) & 0xC0) == 0x80)
                --cut;
            if (cut == from)
                return false;
        }
        const QString slice = decoder.decode(QByteArrayView(body).sliced(from, cut - from));
        if (decoder.hasError())
            return false;
        from = cut - step;
    }
    return true;
}

} // namespace

QByteArray Http::effectiveCharset(const QByteArray &contentType, const QByteArray &body)
{
    const QByteArray declared = declaredCharset(contentType);
    if (declared.isEmpty()) {
        // Panels serve UTF-8 pages as plain "text/html" every day; a body that reads as UTF-8 is
        // taken as such, so "Série" does not turn into "SÃ©rie". Latin-1 stays for the rest.
        const QByteArray mimeType = contentType.split(';').first().trimmed().toLower();
        return mimeType == "application/json" || isValidUtf8(body) ? QByteArray(kUtf8) : QByteArray(kLatin1);
    }
    if (declared == kUtf8 || declared == "utf8")
        return kUtf8;
    return QStringDecoder(declared.constData()).isValid() ? declared : QByteArray(kLatin1);
}

bool Http::isUtf8(const QByteArray &charset)
{
    return charset == kUtf8;
}

QString Http::decodeBody(const QByteArray &contentType, const QByteArray &body)
{
    const QByteArray charset = effectiveCharset(contentType, body);
    if (charset == kLatin1)
        return QString::fromLatin1(body);
    QStringDecoder decoder(charset.constData(), QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(body);
    if (decoder.hasError())
        throw AppException(QStringLiteral("A resposta do servidor não é um texto %1 válido.")
                               .arg(QString::fromLatin1(charset)));
    return text;
}

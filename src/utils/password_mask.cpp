/*
 * Masks a password in a URL by walking its UTF-8 bytes and trying at each position to read the
 * whole password, one byte at a time, in either spelling. It works on bytes because a percent
 * escape stands for one byte: "é" may appear as "%C3%A9".
 */
#include "utils/password_mask.h"

#include <QByteArray>

namespace {

const QString asterisks = QStringLiteral("********");

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Length in bytes of the password's spelling that starts at `at`, or 0 when none starts there.
qsizetype matchAt(const QByteArray &url, qsizetype at, const QByteArray &password)
{
    qsizetype i = at;
    for (const char wanted : password) {
        if (i >= url.size())
            return 0;
        // "%40" gives 4 * 16 + 0 = 64, which matches "@". An escape that does not decode to the
        // wanted byte falls through to the literal comparison, so a typed "%" still matches.
        if (url[i] == '%' && i + 2 < url.size() && hexValue(url[i + 1]) >= 0 && hexValue(url[i + 2]) >= 0
            && char(hexValue(url[i + 1]) * 16 + hexValue(url[i + 2])) == wanted) {
            i += 3;
        } else if (url[i] == wanted || (wanted == ' ' && url[i] == '+')) {
            i += 1;
        } else {
            return 0;
        }
    }
    return i - at;
}

} // namespace

QString maskPassword(const QString &url, const QString &password)
{
    if (password.isEmpty())
        return url;
    const QByteArray bytes = url.toUtf8();
    const QByteArray secret = password.toUtf8();
    QByteArray masked;
    masked.reserve(bytes.size());
    for (qsizetype i = 0; i < bytes.size();) {
        // The password is not empty here, so a real match has a length of at least one and 0 can
        // only mean no match.
        if (const qsizetype length = matchAt(bytes, i, secret)) {
            masked += asterisks.toUtf8();
            i += length;
        } else {
            masked += bytes[i++];
        }
    }
    return QString::fromUtf8(masked);
}

/*
 * Builds one regular expression from the password, a group of alternative spellings per character,
 * and masks each match in the address.
 */
#include "ui/live/masked_url.h"

#include <QRegularExpression>

namespace {

// One character of the password as a pattern: itself or its UTF-8 bytes percent-encoded.
QString characterPattern(const QString &character)
{
    QString encoded;
    // The cast keeps bytes above 127 from turning negative: "é" becomes "%c3%a9".
    for (const char byte : character.toUtf8())
        encoded += QStringLiteral("%%1").arg(uchar(byte), 2, 16, QLatin1Char('0'));
    QString pattern = QStringLiteral("(?:%1|%2").arg(QRegularExpression::escape(character), encoded);
    if (character == QLatin1String(" "))
        pattern += QStringLiteral("|\\+");
    return pattern + QLatin1Char(')');
}

} // namespace

QString maskPassword(const QString &url, const QString &password)
{
    if (password.isEmpty())
        return url;
    QString pattern;
    for (qsizetype i = 0; i < password.size(); ++i) {
        // A surrogate pair is taken as one character, since half of it has no UTF-8 form of its
        // own.
        const qsizetype length = password.at(i).isHighSurrogate() && i + 1 < password.size() ? 2 : 1;
        pattern += characterPattern(password.mid(i, length));
        i += length - 1;
    }
    const QRegularExpression spelled(pattern, QRegularExpression::CaseInsensitiveOption);
    return QString(url).replace(spelled, QStringLiteral("********"));
}

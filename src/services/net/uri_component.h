#pragma once

#include <QString>
#include <QUrl>

namespace Http {

// A text as one query value or path piece: every character except A-Z a-z 0-9 - _ . ! ~ * ' ( )
// percent-encoded (UTF-8), as a browser's encodeURIComponent does; a space becomes %20.
inline QString encodeUriComponent(const QString &text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text, "!*'()"));
}

} // namespace Http

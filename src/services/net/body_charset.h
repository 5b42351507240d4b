#pragma once

#include <QByteArray>
#include <QString>

// How a response body becomes text. Kept apart from the HTTP exchange so that it can be exercised
// without a network stack.
namespace Http {

// The charset a body with this Content-Type is read in: the declared one (lower-case); without one,
// "utf-8" for JSON and for a body that is valid UTF-8 (a byte-order mark allowed), otherwise
// "iso-8859-1". A declared charset this build cannot decode also reads as "iso-8859-1".
QByteArray effectiveCharset(const QByteArray &contentType, const QByteArray &body);
bool isUtf8(const QByteArray &charset);

// The body as text in its effective charset, without a leading UTF-8 byte-order mark. Throws
// AppException when the bytes are not valid in that charset.
QString decodeBody(const QByteArray &contentType, const QByteArray &body);

} // namespace Http

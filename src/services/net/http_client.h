#pragma once

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>
#include <chrono>

// The one HTTP helper every client goes through. Runs on the calling thread's event loop (the
// UI thread in the program). Transport failures raise NetworkError, an elapsed time-out raises
// TimeoutError; any HTTP status, 4xx and 5xx included, is an ordinary response.
namespace Http {

using Headers = QList<QPair<QByteArray, QByteArray>>;

// Spare capacity kept behind a body of announced length, so a JSON parser that reads ahead in
// blocks can take the body where it lies instead of copying it.
inline constexpr qsizetype kBodySlack = 64;

struct Response
{
    int status = 0;
    QByteArray contentType;
    QByteArray body;

    // The body as text: the declared charset, UTF-8 for JSON without one, otherwise Latin-1.
    // Throws AppException when the bytes are not valid in that charset.
    QString text() const;
};

// The charset a body with this Content-Type is read in: the declared one (lower-case), "utf-8" for
// JSON without one, otherwise "iso-8859-1". A declared charset this build cannot decode also reads
// as "iso-8859-1".
QByteArray effectiveCharset(const QByteArray &contentType);
bool isUtf8(const QByteArray &charset);
QString decodeBody(const QByteArray &contentType, const QByteArray &body);

// The time-out is the full length of the exchange, from sending the request to the last byte of
// the body; it goes through Intervals::scaled.
QCoro::Task<Response> get(QUrl url, Headers headers, std::chrono::milliseconds timeout);
QCoro::Task<Response> post(QUrl url, QByteArray body, Headers headers, std::chrono::milliseconds timeout);

} // namespace Http

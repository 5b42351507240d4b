#pragma once

#include "services/net/body_charset.h"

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

// Ceilings on a body's size by kind of request, well above any real answer: a server that sends
// more (an endless body, a huge announced length) fails the request while it is read, and no more
// than the ceiling is ever held or reserved.
namespace Ceiling {
inline constexpr qint64 kCatalogueList = qint64(512) << 20;
inline constexpr qint64 kJson = qint64(16) << 20;
inline constexpr qint64 kPage = qint64(8) << 20; // guide pages and pictures
} // namespace Ceiling

struct Response
{
    int status = 0;
    QByteArray contentType;
    QByteArray body;

    // The body as text, read as decodeBody does.
    QString text() const { return decodeBody(contentType, body); }
};

// The time-out is the full length of the exchange, from sending the request to the last byte of
// the body; it goes through Intervals::scaled. A body longer than maxBytes raises NetworkError.
QCoro::Task<Response> get(QUrl url, Headers headers, std::chrono::milliseconds timeout,
                          qint64 maxBytes = Ceiling::kJson);
QCoro::Task<Response> post(QUrl url, QByteArray body, Headers headers, std::chrono::milliseconds timeout,
                           qint64 maxBytes = Ceiling::kJson);

} // namespace Http

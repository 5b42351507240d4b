#include "services/net/http_client.h"

#include "utils/app_error.h"
#include "utils/intervals.h"

#include <QCoro/QCoroNetworkReply>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <algorithm>
#include <memory>

Q_LOGGING_CATEGORY(lcHttp, "tuvora.http")

namespace {

QNetworkAccessManager &manager()
{
    // One manager per thread: QNetworkAccessManager must live on the thread that uses it.
    thread_local auto instance = std::make_unique<QNetworkAccessManager>();
    return *instance;
}

QNetworkRequest makeRequest(const QUrl &url, const Http::Headers &headers)
{
    QNetworkRequest request(url);
    for (const auto &[name, value] : headers)
        request.setRawHeader(name, value);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    return request;
}

QCoro::Task<Http::Response> exchange(QNetworkReply *rawReply, std::chrono::milliseconds timeout,
                                     qint64 maxBytes)
{
    // On the way out the reply is cut from the lambdas below, which point into this coroutine's frame.
    std::unique_ptr<QNetworkReply, void (*)(QNetworkReply *)> reply(rawReply, [](QNetworkReply *r) {
        r->disconnect();
        r->deleteLater();
    });
    // A timer of our own rather than setTransferTimeout: that one measures only silence between
    // packets (a slowly trickling body never ends) and reports itself as "operation canceled".
    bool timedOut = false;
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, reply.get(), [&timedOut, &reply] {
        timedOut = true;
        // Queued: abort() finishes the reply at once, which would resume this coroutine (and
        // destroy this timer) from inside the timer's own signal.
        QMetaObject::invokeMethod(reply.get(), &QNetworkReply::abort, Qt::QueuedConnection);
    });
    deadline.start(Intervals::scaled(timeout));
    // The body is taken as it arrives: reading a large one in one piece at the end would hold the
    // calling (UI) thread for a long copy. Past the ceiling nothing more is taken and the exchange
    // is cut (queued, for the reason above).
    QByteArray body;
    bool tooLarge = false;
    const auto refuse = [&tooLarge, &reply] {
        if (!tooLarge)
            QMetaObject::invokeMethod(reply.get(), &QNetworkReply::abort, Qt::QueuedConnection);
        tooLarge = true;
    };
    QObject::connect(reply.get(), &QNetworkReply::metaDataChanged, reply.get(), [&, maxBytes] {
        const qint64 length = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
        if (length > maxBytes)
            refuse();
        else if (length > 0)
            body.reserve(length + Http::kBodySlack);
    });
    // Read straight into the body: readAll() would copy each piece once more through a buffer of
    // its own, which for a catalogue list of tens of megabytes is a second pass over fresh pages.
    const auto take = [&, maxBytes] {
        if (tooLarge)
            return;
        const qint64 available = reply->bytesAvailable();
        if (body.size() + available > maxBytes) {
            refuse();
            return;
        }
        const qsizetype kept = body.size();
        body.resize(kept + available);
        body.resize(kept + std::max<qint64>(0, reply->read(body.data() + kept, available)));
    };
    QObject::connect(reply.get(), &QNetworkReply::readyRead, reply.get(), take);
    co_await reply.get();
    deadline.stop();
    take();

    if (tooLarge) {
        qCDebug(lcHttp) << "[http] body over" << maxBytes << "bytes:" << reply->url().host();
        throw NetworkError(
            QStringLiteral("A resposta do servidor passou do tamanho máximo de %1 MB.").arg(maxBytes >> 20));
    }
    const QNetworkReply::NetworkError error = reply->error();
    if (timedOut || error == QNetworkReply::TimeoutError) {
        qCDebug(lcHttp) << "[http] time-out:" << reply->url().host() << reply->url().path();
        throw TimeoutError(QStringLiteral("O servidor demorou demais para responder."));
    }
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid()) {
        qCDebug(lcHttp) << "[http] request failed:" << reply->url().host() << reply->errorString();
        throw NetworkError(QStringLiteral("Falha de conexão: %1").arg(reply->errorString()));
    }
    Http::Response response;
    response.status = status.toInt();
    response.contentType = reply->rawHeader("Content-Type");
    response.body = std::move(body);
    // Qt reports every 4xx/5xx as an error too; only a failure of the exchange itself counts (a
    // connection dropped or a body cut short after the status line).
    if (error != QNetworkReply::NoError && error < QNetworkReply::ContentAccessDenied) {
        qCDebug(lcHttp) << "[http] body broken off:" << reply->url().host() << reply->errorString();
        throw NetworkError(QStringLiteral("Falha de conexão: %1").arg(reply->errorString()));
    }
    co_return response;
}

} // namespace

QCoro::Task<Http::Response> Http::get(QUrl url, Headers headers, std::chrono::milliseconds timeout,
                                      qint64 maxBytes)
{
    // The request is made in a statement of its own: g++ 12 destroys temporaries inside a
    // co_await expression twice.
    QNetworkReply *reply = manager().get(makeRequest(url, headers));
    co_return co_await exchange(reply, timeout, maxBytes);
}

QCoro::Task<Http::Response> Http::post(QUrl url, QByteArray body, Headers headers,
                                       std::chrono::milliseconds timeout, qint64 maxBytes)
{
    QNetworkReply *reply = manager().post(makeRequest(url, headers), body);
    co_return co_await exchange(reply, timeout, maxBytes);
}

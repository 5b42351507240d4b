#include "services/net/http_client.h"

#include "utils/app_error.h"
#include "utils/intervals.h"

#include <QCoro/QCoroNetworkReply>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QStringDecoder>
#include <QTimer>
#include <memory>

Q_LOGGING_CATEGORY(lcHttp, "tuvora.http")

namespace {

QNetworkAccessManager &manager()
{
    // One manager per thread: QNetworkAccessManager must live on the thread that uses it.
    thread_local auto instance = std::make_unique<QNetworkAccessManager>();
    return *instance;
}

QByteArray charsetOf(const QByteArray &contentType)
{
    for (const QByteArray &part : contentType.split(';')) {
        const QByteArray trimmed = part.trimmed();
        if (trimmed.toLower().startsWith("charset=")) {
            QByteArray value = trimmed.mid(8).trimmed();
            if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"'))
                value = value.mid(1, value.size() - 2);
            return value;
        }
    }
    return {};
}

QNetworkRequest makeRequest(const QUrl &url, const Http::Headers &headers, std::chrono::milliseconds timeout)
{
    QNetworkRequest request(url);
    for (const auto &[name, value] : headers)
        request.setRawHeader(name, value);
    request.setTransferTimeout(int(Intervals::scaled(timeout).count()));
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    return request;
}

QCoro::Task<Http::Response> finish(QNetworkReply *rawReply)
{
    std::unique_ptr<QNetworkReply, void (*)(QNetworkReply *)> reply(
        rawReply, [](QNetworkReply *r) { r->deleteLater(); });
    co_await reply.get();

    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const QNetworkReply::NetworkError error = reply->error();
    if (error == QNetworkReply::OperationCanceledError || error == QNetworkReply::TimeoutError)
        throw TimeoutError(QStringLiteral("O servidor demorou demais para responder."));
    if (!status.isValid()) {
        qCDebug(lcHttp) << "[http] request failed:" << reply->url().host() << reply->errorString();
        throw NetworkError(QStringLiteral("Falha de conexão: %1").arg(reply->errorString()));
    }
    Http::Response response;
    response.status = status.toInt();
    response.contentType = reply->header(QNetworkRequest::ContentTypeHeader).toByteArray();
    response.body = reply->readAll();
    if (error != QNetworkReply::NoError && response.status < 400) {
        // The exchange broke off after the status line (a dropped connection mid-body).
        throw NetworkError(QStringLiteral("Falha de conexão: %1").arg(reply->errorString()));
    }
    co_return response;
}

} // namespace

QString Http::decodeBody(const QByteArray &contentType, const QByteArray &body)
{
    QByteArray charset = charsetOf(contentType);
    if (charset.isEmpty() && contentType.trimmed().toLower().startsWith("application/json"))
        charset = "utf-8";
    if (charset.isEmpty())
        return QString::fromLatin1(body);
    QStringDecoder decoder(charset.constData(), QStringDecoder::Flag::Stateless);
    if (!decoder.isValid())
        return QString::fromLatin1(body);
    QString text = decoder.decode(body);
    if (decoder.hasError())
        throw AppException(QStringLiteral("A resposta do servidor não é um texto %1 válido.")
                               .arg(QString::fromLatin1(charset)));
    return text;
}

QString Http::Response::text() const
{
    return decodeBody(contentType, body);
}

QCoro::Task<Http::Response> Http::get(QUrl url, Headers headers, std::chrono::milliseconds timeout)
{
    co_return co_await finish(manager().get(makeRequest(url, headers, timeout)));
}

QCoro::Task<Http::Response> Http::post(QUrl url, QByteArray body, Headers headers,
                                       std::chrono::milliseconds timeout)
{
    co_return co_await finish(manager().post(makeRequest(url, headers, timeout), body));
}

/*
 * Sets and removes faults through the provider's /__admin/faults address: a POST adds one, a
 * DELETE clears them. Both calls block until the answer arrives and take only status 204 as
 * success.
 */
#pragma once

#include "services/net/http_client.h"
#include "support/coro_test.h"
#include "support/demo_provider.h"

#include <QCoro/QCoroNetworkReply>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>

// Asks the running demo provider to misbehave (see tools/demo-provider/demo_routes.h for the keys)
// or to behave again. True when the provider took the order.
inline bool injectFault(const DemoProvider &provider, const QJsonObject &fault)
{
    using namespace std::chrono_literals;
    const Http::Response response = awaitResult(Http::post(
        QUrl(provider.url(QStringLiteral("/__admin/faults"))),
        QJsonDocument(fault).toJson(QJsonDocument::Compact), {{"Content-Type", "application/json"}}, 5s));
    return response.status == 204;
}

inline bool clearFaults(const DemoProvider &provider)
{
    using namespace std::chrono_literals;
    QNetworkRequest request(QUrl(provider.url(QStringLiteral("/__admin/faults"))));
    // The captured request and the temporary lambda both live until awaitResult returns, which is
    // after the coroutine has finished.
    return awaitResult([&]() -> QCoro::Task<bool> {
        QNetworkAccessManager manager;
        QNetworkReply *reply = manager.deleteResource(request);
        co_await reply;
        reply->deleteLater();
        // deleteLater() only schedules the deletion, so the reply is still readable here. Without
        // an HTTP answer toInt() gives 0 and the result is false.
        co_return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 204;
    }());
}

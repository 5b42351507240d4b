#pragma once

#include "services/net/http_client.h"
#include "support/coro_test.h"
#include "support/demo_provider.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <chrono>

// Fault injection on a running demo provider: a fault object as tools/demo-provider/demo_routes.h
// describes it ("pathPrefix", "queryContains", "status", "body", "delayMs", "count", ...). Limit faults with
// "count" so that they end by themselves.
namespace DemoFaults {

inline bool add(const DemoProvider &provider, const QJsonObject &fault)
{
    using namespace std::chrono_literals;
    const Http::Response response = awaitResult(Http::post(
        QUrl(provider.url(QStringLiteral("/__admin/faults"))),
        QJsonDocument(fault).toJson(QJsonDocument::Compact), {{"Content-Type", "application/json"}}, 5s));
    return response.status == 204;
}

// A plain GET of a counter the provider keeps, as a number.
inline int counter(const DemoProvider &provider, const QString &path)
{
    using namespace std::chrono_literals;
    return awaitResult(Http::get(QUrl(provider.url(path)), {}, 5s)).body.toInt();
}

} // namespace DemoFaults

#pragma once

#include "services/net/http_client.h"
#include "support/coro_test.h"
#include "support/demo_provider.h"

// A request counter the running demo provider keeps (e.g. "/__admin/guide/requests/GLN"), as a number.
inline int demoCounter(const DemoProvider &provider, const QString &path)
{
    using namespace std::chrono_literals;
    return awaitResult(Http::get(QUrl(provider.url(path)), {}, 5s)).body.toInt();
}

#pragma once

#include "services/net/http_client.h"

#include <QCoro/QCoroTask>
#include <chrono>

// Catalogue lists are tens of megabytes arriving in thousands of pieces: receiving them on the UI
// thread would keep its loop busy for hundreds of milliseconds. They are received on one thread of
// their own, whose event loop serves every list download at once, so a download waiting on a slow
// server never holds a worker of the pool (which parses and indexes) or the UI thread.
namespace ListDownloads {

// Http::get run on the download thread; the result or failure comes back to the awaiter's thread.
QCoro::Task<Http::Response> get(QUrl url, std::chrono::milliseconds timeout);

} // namespace ListDownloads

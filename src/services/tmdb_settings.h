#pragma once

#include <QString>
#include <chrono>

// Where a TmdbService sends its requests; filled from the configuration by whoever builds one.
struct TmdbSettings
{
    QString apiBaseUrl; // the version-3 API root; request paths are appended to it
    QString imageBaseUrl; // the image host; "/t/p/<size>" and the image path follow it
    std::chrono::milliseconds timeout = std::chrono::seconds(15); // per request, the whole exchange
};

#pragma once

#include "services/net/http_client.h"
#include "utils/app_error.h"

#include <QByteArray>
#include <cstddef>
#include <cstdint>

// Turns fuzzer bytes into what a server could send: the first line is the Content-Type, the rest is
// the body. A body read by the JSON readers gets the slack a real download leaves behind it.
inline Http::Response responseFrom(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const qsizetype newline = bytes.indexOf('\n');
    Http::Response response;
    response.status = 200;
    response.contentType = newline < 0 ? QByteArray() : bytes.left(newline);
    response.body.reserve(bytes.size() + Http::kBodySlack);
    response.body.append(newline < 0 ? bytes : bytes.mid(newline + 1));
    return response;
}

// Runs a reader that may refuse its input with a sentence; only an escape of another kind (or a
// sanitizer finding) is a fault.
template<typename Fn> void tolerating(Fn &&fn)
{
    try {
        fn();
    } catch (const MessageError &) {
    }
}

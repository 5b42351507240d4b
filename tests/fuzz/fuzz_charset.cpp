#include "fuzz_input.h"
#include "services/net/body_charset.h"
#include "utils/app_error.h"

// Body decoding by Content-Type and content: a text, or a sentence saying the bytes are invalid.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const Http::Response response = responseFrom(data, size);
    Http::effectiveCharset(response.contentType, response.body);
    tolerating([&] { Http::decodeBody(response.contentType, response.body); });
    return 0;
}

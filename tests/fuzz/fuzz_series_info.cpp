/*
 * Feeds one fuzzed response to the series parser; the account behind the URLs is fixed, so a run
 * depends on the fuzzer's bytes alone.
 */
#include "fuzz_input.h"
#include "services/xtream_series_parser.h"
#include "utils/app_error.h"

// The series information reader on any body.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const Http::Response response = responseFrom(data, size);
    const XtreamUrls urls(Playlist {
        1, QStringLiteral("p"), QStringLiteral("http://h"), QStringLiteral("u"), QStringLiteral("p"), {}});
    tolerating([&] { XtreamSeriesParser::parse(response, urls); });
    return 0;
}

/*
 * Reads one fuzzed body first as a category list and then as the entries of three kinds, against
 * the categories just parsed.
 */
#include "fuzz_input.h"
#include "services/xtream_catalogue.h"
#include "utils/app_error.h"

// The catalogue list readers (categories, live, movies, series) on any body.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const Http::Response response = responseFrom(data, size);
    const XtreamUrls urls(Playlist {
        1, QStringLiteral("p"), QStringLiteral("http://h"), QStringLiteral("u"), QStringLiteral("p"), {}});
    tolerating([&] {
        const XtreamCatalogue::CategoryMap categories = XtreamCatalogue::parseCategories(response);
        // Refused categories end the outer call before this loop; a refused kind ends only its own
        // turn.
        for (const auto kind :
             {XtreamCatalogue::Kind::Live, XtreamCatalogue::Kind::Movie, XtreamCatalogue::Kind::Series})
            tolerating([&] { XtreamCatalogue::parseEntries(kind, response, categories, urls, 1); });
    });
    return 0;
}

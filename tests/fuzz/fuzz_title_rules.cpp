#include "services/tmdb_service.h"

// The title rules (cleaning, years, grouping keys) on any title.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString title = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    TmdbService::cleanTitle(title);
    TmdbService::extractYear(title);
    TmdbService::extractAllYears(title);
    TmdbService::titleIsYear(title);
    TmdbService::normalizeForGrouping(title);
    TmdbService::variantKey(title);
    return 0;
}

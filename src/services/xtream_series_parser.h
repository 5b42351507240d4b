#pragma once

#include "models/xtream_series_info.h"
#include "services/net/http_client.h"
#include "services/xtream_urls.h"

namespace XtreamSeriesParser {

// Seasons and episodes of a "get_series_info" answer, read as real panels write it: null counts as
// absent, an empty list as an empty object, "episodes" may be a list of season lists, and shown
// texts may come as numbers. Throws AppException (a sentence) for a body that is not a JSON object
// or holds a field of an unexpected type.
XtreamSeriesInfo parse(const Http::Response &response, const XtreamUrls &urls);

} // namespace XtreamSeriesParser

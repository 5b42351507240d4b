#pragma once

#include "models/channel.h"
#include "services/net/http_client.h"
#include "services/xtream_urls.h"

#include <QHash>
#include <QList>

// Catalogue entries built from the server's list answers. Pure functions of their input, so the
// service runs them on worker threads.
namespace XtreamCatalogue {

enum class Kind { Live, Movie, Series };

// Category id (its text form) to category name.
using CategoryMap = QHash<QString, QString>;

// Empty for a body that is not a JSON array. Throws AppException for bytes or JSON that cannot be
// read, and for a "category_name" that is neither a text nor a number.
CategoryMap parseCategories(const Http::Response &response);

// One entry per array element, in the server's order; empty for a body that is not a JSON array.
// Throws AppException (a sentence) for bytes or JSON that cannot be read, an element that is not an
// object, or a field of the wrong type ("name" neither a text nor a number; "stream_icon", "cover",
// "container_extension" not a text). JSON null and, for paths, the empty text count as absent.
QList<Channel> parseEntries(Kind kind, const Http::Response &response, const CategoryMap &categories,
                            const XtreamUrls &urls, qint64 playlistId);

} // namespace XtreamCatalogue

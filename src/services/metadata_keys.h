#pragma once

#include <QString>

// The TMDB API key the provider panel hands out at start; the TMDB client reads it here. An empty
// key from the panel leaves the current one.
namespace MetadataKeys {

QString tmdbApiKey();
void setTmdbApiKey(const QString &key);

} // namespace MetadataKeys

#pragma once

#include <QString>

// The TMDB and TPDB API keys the provider panel hands out at start; the metadata clients read them
// here. An empty key from the panel leaves the current one.
namespace MetadataKeys {

QString tmdbApiKey();
void setTmdbApiKey(const QString &key);
QString tpdbApiKey();
void setTpdbApiKey(const QString &key);

} // namespace MetadataKeys

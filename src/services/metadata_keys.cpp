/*
 * Keeps one process-wide key, empty until a non-empty one is set.
 */
#include "services/metadata_keys.h"

namespace {

QString g_tmdbApiKey;

} // namespace

QString MetadataKeys::tmdbApiKey()
{
    return g_tmdbApiKey;
}

void MetadataKeys::setTmdbApiKey(const QString &key)
{
    if (!key.isEmpty())
        g_tmdbApiKey = key;
}

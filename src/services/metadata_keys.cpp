#include "services/metadata_keys.h"

namespace {

QString g_tmdbApiKey;
QString g_tpdbApiKey;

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

QString MetadataKeys::tpdbApiKey()
{
    return g_tpdbApiKey;
}

void MetadataKeys::setTpdbApiKey(const QString &key)
{
    if (!key.isEmpty())
        g_tpdbApiKey = key;
}

/*
 * Accepts or rejects a logo address by its text alone, without loading anything.
 */
#include "utils/logo_url.h"

std::optional<QString> sanitizeLogoUrl(const std::optional<QString> &url)
{
    if (!url || url->trimmed().isEmpty())
        return std::nullopt;
    const QString lower = url->toLower();
    if (!lower.startsWith(QLatin1String("http://")) && !lower.startsWith(QLatin1String("https://")))
        return std::nullopt;
    if (lower.contains(QLatin1String(".svg")))
        return std::nullopt;
    return url;
}

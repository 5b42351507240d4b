#pragma once

#include <QString>
#include <optional>

// The logo URL as given when the image loader can show it: an http or https URL (any letter case)
// that is not an SVG image; otherwise none. The URL is neither trimmed nor lower-cased.
std::optional<QString> sanitizeLogoUrl(const std::optional<QString> &url);

#pragma once

#include <QString>
#include <optional>

// A logo URL worth loading: none for no URL, white space only, a scheme other than http(s), or an
// SVG anywhere in it (the image loader cannot draw those). Otherwise the URL exactly as given.
std::optional<QString> sanitizeLogoUrl(const std::optional<QString> &url);

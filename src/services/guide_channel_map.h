#pragma once

#include <QString>
#include <optional>

// Maps a live channel's display name to the TV guide site's channel id ("GLN", "121", ...) by a
// fixed, ordered list of name rules; the first rule that holds wins. Results, none included, are
// remembered per name for the life of the process.
std::optional<QString> guideChannelId(const QString &name);

// The guide site's clean logo for the channel, or none when no rule knows the channel.
std::optional<QString> guideLogoUrl(const QString &name);

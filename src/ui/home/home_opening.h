#pragma once

#include "models/channel.h"

#include <QList>
#include <QVariantMap>

class PlaylistProvider;

// Where opening a catalogue title from the home pages leads. A target is a map:
//   "page": "adult", "series", "movie", "player", or "" for nothing;
//   "channel": the entry to show or play (its map form); "variants": every copy (maps);
//   "account": the signed-in account for a series page.
// ContentOpener (QML) hands a target to Navigation, which opens the page.
namespace HomeOpening {

// A variant group of a row, a grid or a streaming screen: adult titles to the adult page, series to
// the series page when an account is signed in, films to the movie page with every copy, anything
// else to the player.
QVariantMap forGroup(const QList<Channel> &group, const PlaylistProvider &provider);

// A trending banner: like a group, except that a series without an account opens nothing and a
// title that is not a series always opens the movie page.
QVariantMap forBanner(const QList<Channel> &entries, bool series, const PlaylistProvider &provider);

// The entry played at once (the plain banner's button).
QVariantMap forPlayer(const Channel &entry);

} // namespace HomeOpening

#pragma once

#include <QSize>
#include <optional>

struct libvlc_media_player_t;

// A video track's picture as its demuxer announced it: the visible size and the pixel shape.
struct VideoTrackShape
{
    QSize visibleSize;
    double pixelAspect = 1.0; // width of a pixel over its height

    // The size the picture is shown at: non-square pixels widen it.
    QSize shownSize() const;
};

// The video track of the player's current media whose visible size fits inside decoderSize within the
// padding decoders add (720 lines decoded as 736), the closest one when several do. Demuxers of
// files usually announce it before the first picture; streams may only after it. Safe to call on
// libVLC's video thread.
std::optional<VideoTrackShape> videoTrackInside(libvlc_media_player_t *player, const QSize &decoderSize);

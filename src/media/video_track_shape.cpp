/*
 * Finds the largest video track of the player's media that fits a decoder's size within the
 * padding limit, and returns its visible size and pixel shape.
 */
#include "media/video_track_shape.h"

#include <cmath>
#include <vlc/vlc.h>

namespace {

// Codecs pad to whole coding blocks; the largest (HEVC) are 64 pixels.
constexpr int maxPadding = 64;

bool fitsInsidePadding(const QSize &visible, const QSize &decoderSize)
{
    // 1280x720 inside 1280x736 pads by 0 and 16 and passes; a negative difference, or one of 64 or
    // more, fails.
    const int padWidth = decoderSize.width() - visible.width();
    const int padHeight = decoderSize.height() - visible.height();
    return !visible.isEmpty() && padWidth >= 0 && padWidth < maxPadding && padHeight >= 0
        && padHeight < maxPadding;
}

} // namespace

QSize VideoTrackShape::shownSize() const
{
    // 720 pixels at an aspect of 16/15 become 768; the height stays.
    return {int(std::lround(visibleSize.width() * pixelAspect)), visibleSize.height()};
}

std::optional<VideoTrackShape> videoTrackInside(libvlc_media_player_t *player, const QSize &decoderSize)
{
    libvlc_media_t *media = libvlc_media_player_get_media(player);
    if (!media)
        return std::nullopt;
    std::optional<VideoTrackShape> best;
    libvlc_media_track_t **tracks = nullptr;
    const unsigned count = libvlc_media_tracks_get(media, &tracks);
    for (unsigned i = 0; i < count; ++i) {
        const libvlc_media_track_t *track = tracks[i];
        if (track->i_type != libvlc_track_video)
            continue;
        const QSize visible {int(track->video->i_width), int(track->video->i_height)};
        if (!fitsInsidePadding(visible, decoderSize))
            continue;
        // On equal areas the earlier track stays.
        if (best
            && best->visibleSize.width() * best->visibleSize.height() >= visible.width() * visible.height())
            continue;
        VideoTrackShape shape {visible, 1.0};
        // A ratio containing a zero keeps square pixels and avoids dividing by zero.
        if (track->video->i_sar_num > 0 && track->video->i_sar_den > 0)
            shape.pixelAspect = double(track->video->i_sar_num) / track->video->i_sar_den;
        best = shape;
    }
    // The shape was copied out, so the tracks and the media reference can go.
    libvlc_media_tracks_release(tracks, count);
    libvlc_media_release(media);
    return best;
}

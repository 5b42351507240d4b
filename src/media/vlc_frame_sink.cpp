#include "media/vlc_frame_sink.h"

#include "media/video_track_shape.h"

#include <QHash>
#include <cstring>
#include <vlc/vlc.h>

namespace {

std::atomic<quint64> frameSerial {0};

// Written, latest, held by a renderer, and one spare for a renderer that is a picture behind.
constexpr size_t poolLimit = 4;

struct VisibleSizes
{
    QMutex mutex;
    QHash<QPair<int, int>, QSize> byDecoderSize;
};

VisibleSizes &visibleSizes()
{
    static VisibleSizes sizes;
    return sizes;
}

} // namespace

VlcFrameSink::VlcFrameSink(std::function<void()> notify)
    : m_notify(std::move(notify))
{
}

void VlcFrameSink::attach(libvlc_media_player_t *player)
{
    m_player = player;
    libvlc_video_set_callbacks(player, lock, nullptr, display, this);
    libvlc_video_set_format_callbacks(player, setup, cleanup);
}

VideoFrame VlcFrameSink::latest() const
{
    QMutexLocker locker(&m_mutex);
    return {m_latestImage, m_displaySize, m_serial};
}

std::optional<VlcFrameSink::PendingShape> VlcFrameSink::pendingShape() const
{
    QMutexLocker locker(&m_mutex);
    if (m_displaySizeExact)
        return std::nullopt;
    return PendingShape {m_format, m_decoderSize, m_formatSize};
}

void VlcFrameSink::setDisplaySize(int format, const QSize &size, bool exact)
{
    QMutexLocker locker(&m_mutex);
    if (format != m_format)
        return;
    m_displaySize = size;
    m_displaySizeExact = exact;
}

bool VlcFrameSink::hasDisplaySize() const
{
    QMutexLocker locker(&m_mutex);
    return !m_displaySize.isEmpty();
}

void VlcFrameSink::rememberVisibleSize(const QSize &decoderSize, const QSize &visibleSize)
{
    QMutexLocker locker(&visibleSizes().mutex);
    visibleSizes().byDecoderSize.insert(qMakePair(decoderSize.width(), decoderSize.height()), visibleSize);
}

unsigned VlcFrameSink::setup(void **opaque, char *chroma, unsigned *width, unsigned *height,
                             unsigned *pitches, unsigned *lines)
{
    auto *self = static_cast<VlcFrameSink *>(*opaque);
    const QSize decoderSize {int(*width), int(*height)};
    // Buffers of the visible size: libVLC then only converts colours instead of also stretching the
    // picture over the padding. The demuxer's track tells the size (and shape) before the first
    // picture; otherwise an earlier format of the same padded size may have.
    const std::optional<VideoTrackShape> track = videoTrackInside(self->m_player, decoderSize);
    QSize visible = track ? track->visibleSize : QSize();
    if (!visible.isEmpty()) {
        // Streams announce tracks late: the next player of the same stream may need it at once.
        rememberVisibleSize(decoderSize, visible);
    } else {
        QMutexLocker locker(&visibleSizes().mutex);
        visible = visibleSizes().byDecoderSize.value(qMakePair(decoderSize.width(), decoderSize.height()));
    }
    if (!visible.isEmpty()) {
        *width = unsigned(visible.width());
        *height = unsigned(visible.height());
    }
    // RV32 is 0x00RRGGBB in native byte order, which is QImage::Format_RGB32.
    std::memcpy(chroma, "RV32", 4);
    pitches[0] = *width * 4;
    lines[0] = *height;
    QMutexLocker locker(&self->m_mutex);
    // A new format: unless its track told the shape, it is learned again from the next picture.
    self->m_buffers.clear();
    self->m_writing.clear();
    self->m_latest = -1;
    self->m_latestImage = QImage();
    self->m_displaySize = track ? track->shownSize() : QSize();
    self->m_displaySizeExact = track.has_value();
    ++self->m_format;
    self->m_decoderSize = decoderSize;
    self->m_formatSize = QSize(int(*width), int(*height));
    return 1;
}

void VlcFrameSink::cleanup(void *opaque)
{
    auto *self = static_cast<VlcFrameSink *>(opaque);
    QMutexLocker locker(&self->m_mutex);
    // The last picture stays readable through m_latestImage; the pool goes.
    self->m_buffers.clear();
    self->m_writing.clear();
    self->m_latest = -1;
}

void *VlcFrameSink::lock(void *opaque, void **planes)
{
    auto *self = static_cast<VlcFrameSink *>(opaque);
    QMutexLocker locker(&self->m_mutex);
    const auto isFree = [self](size_t i) { return int(i) != self->m_latest && !self->m_writing[i]; };
    size_t index = 0;
    // A free buffer that no renderer holds a copy of can be written in place.
    while (index < self->m_buffers.size() && !(isFree(index) && self->m_buffers[index].isDetached()))
        ++index;
    if (index == self->m_buffers.size()) {
        // Renderers hold every free buffer: a new one while the pool is small, else a free slot gets
        // new memory (the renderer keeps the old).
        index = 0;
        while (index < self->m_buffers.size() && !isFree(index))
            ++index;
        if (index == self->m_buffers.size() || self->m_buffers.size() < poolLimit) {
            index = self->m_buffers.size();
            self->m_buffers.emplace_back();
            self->m_writing.push_back(false);
        }
        self->m_buffers[index] = QImage(self->m_formatSize, QImage::Format_RGB32);
    }
    self->m_writing[index] = true;
    planes[0] = self->m_buffers[index].bits();
    return reinterpret_cast<void *>(index);
}

void VlcFrameSink::display(void *opaque, void *picture)
{
    auto *self = static_cast<VlcFrameSink *>(opaque);
    {
        QMutexLocker locker(&self->m_mutex);
        const auto index = reinterpret_cast<size_t>(picture);
        if (index >= self->m_buffers.size())
            return;
        self->m_writing[index] = false;
        self->m_latest = int(index);
        self->m_latestImage = self->m_buffers[index];
        self->m_serial = ++frameSerial;
    }
    self->m_notify();
}

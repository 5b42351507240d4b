#pragma once

#include <QImage>
#include <QMutex>
#include <QSize>
#include <atomic>
#include <functional>
#include <optional>
#include <vector>

struct libvlc_media_player_t;

// One decoded picture as the view shows it. The image is libVLC's output buffer, which may be taller
// than the picture (decoders pad their height and libVLC stretches the picture over the whole
// buffer); displaySize carries the picture's true shape, so the image is drawn scaled to it.
struct VideoFrame
{
    QImage image;
    QSize displaySize;
    quint64 serial = 0; // process-wide, rises with every new picture

    bool isValid() const { return !image.isNull() && !displaySize.isEmpty(); }
};

// Receives libVLC's pictures on its video thread into a small pool of RGB32 buffers and keeps the
// latest finished one for the UI. The buffer that libVLC writes into is never the latest one nor one
// that a renderer still holds, so a shown picture is never torn.
class VlcFrameSink
{
public:
    // notify is called on libVLC's video thread when a new picture is ready; it must only post.
    explicit VlcFrameSink(std::function<void()> notify);

    // Installs the video callbacks on a player; they stay valid for the sink's life.
    void attach(libvlc_media_player_t *player);

    VideoFrame latest() const;
    // The video format the picture size is still unknown for, or none once it is known. libVLC may
    // change format meanwhile: setDisplaySize ignores a size learned for an older format.
    std::optional<int> formatNeedingDisplaySize() const;
    void setDisplaySize(int format, const QSize &size);

private:
    static unsigned setup(void **opaque, char *chroma, unsigned *width, unsigned *height, unsigned *pitches,
                          unsigned *lines);
    static void cleanup(void *opaque);
    static void *lock(void *opaque, void **planes);
    static void display(void *opaque, void *picture);

    mutable QMutex m_mutex;
    std::vector<QImage> m_buffers;
    std::vector<bool> m_writing;
    int m_latest = -1;
    QImage m_latestImage; // a shared copy of m_buffers[m_latest], handed to readers
    QSize m_formatSize; // libVLC's buffer size for the current format
    QSize m_displaySize;
    int m_format = 0; // rises with every setup
    quint64 m_serial = 0;
    std::function<void()> m_notify;
};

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
// that a renderer still holds, so a shown picture is never torn. The pool grows to a few buffers
// rather than allocating a new one for each picture a renderer holds on to.
class VlcFrameSink
{
public:
    // notify is called on libVLC's video thread when a new picture is ready; it must only post.
    explicit VlcFrameSink(std::function<void()> notify);

    // Installs the video callbacks on a player; they stay valid for the sink's life.
    void attach(libvlc_media_player_t *player);

    VideoFrame latest() const;
    // The current video format while its true picture size is not known yet.
    struct PendingShape
    {
        int format = 0; // rises with every format libVLC sets up
        QSize decoderSize; // the size libVLC offered, padding included
        QSize bufferSize; // the size of our buffers
    };
    std::optional<PendingShape> pendingShape() const;
    // Ignored when libVLC changed format meanwhile. A size that is not exact (a stand-in) leaves the
    // shape pending, so the true one can still replace it.
    void setDisplaySize(int format, const QSize &size, bool exact);
    bool hasDisplaySize() const;

    // Decoders pad their pictures (720 lines arrive as 736) and libVLC rescales the picture over the
    // buffer it is given. Once the visible size behind a padded size is known, later formats of that
    // padded size get buffers of the visible size: no rescale, less CPU. Process-wide, thread-safe.
    static void rememberVisibleSize(const QSize &decoderSize, const QSize &visibleSize);

private:
    static unsigned setup(void **opaque, char *chroma, unsigned *width, unsigned *height, unsigned *pitches,
                          unsigned *lines);
    static void cleanup(void *opaque);
    static void *lock(void *opaque, void **planes);
    static void display(void *opaque, void *picture);

    libvlc_media_player_t *m_player = nullptr;
    mutable QMutex m_mutex;
    std::vector<QImage> m_buffers;
    std::vector<bool> m_writing;
    int m_latest = -1;
    QImage m_latestImage; // a shared copy of m_buffers[m_latest], handed to readers
    QSize m_decoderSize; // what libVLC offered for the current format
    QSize m_formatSize; // our buffer size for the current format
    QSize m_displaySize;
    bool m_displaySizeExact = false;
    int m_format = 0;
    quint64 m_serial = 0;
    std::function<void()> m_notify;
};

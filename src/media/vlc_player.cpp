#include "media/vlc_player.h"

#include "media/libvlc_log.h"
#include "media/media_log.h"
#include "media/vlc_engine.h"
#include "utils/log_redaction.h"

#include <QByteArray>
#include <cmath>
#include <vector>
#include <vlc/vlc.h>

namespace {

constexpr libvlc_event_e reportedEvents[] = {
    libvlc_MediaPlayerPlaying,     libvlc_MediaPlayerPaused,           libvlc_MediaPlayerStopped,
    libvlc_MediaPlayerEndReached,  libvlc_MediaPlayerEncounteredError, libvlc_MediaPlayerBuffering,
    libvlc_MediaPlayerTimeChanged, libvlc_MediaPlayerLengthChanged,
};

// The width of a pixel over its height for the video track showing a picture of that size; libVLC
// delivers pictures with the stored pixel count, so non-square pixels are widened when shown.
double pixelAspectOf(libvlc_media_player_t *player, const QSize &visible)
{
    double pixelAspect = 1.0;
    libvlc_media_t *media = libvlc_media_player_get_media(player);
    if (!media)
        return pixelAspect;
    libvlc_media_track_t **tracks = nullptr;
    const unsigned count = libvlc_media_tracks_get(media, &tracks);
    for (unsigned i = 0; i < count; ++i) {
        const libvlc_media_track_t *track = tracks[i];
        // Track ids here are not the ids libvlc_video_get_track() uses; the size tells the track.
        if (track->i_type == libvlc_track_video && int(track->video->i_width) == visible.width()
            && int(track->video->i_height) == visible.height() && track->video->i_sar_num > 0
            && track->video->i_sar_den > 0) {
            pixelAspect = double(track->video->i_sar_num) / track->video->i_sar_den;
            break;
        }
    }
    libvlc_media_tracks_release(tracks, count);
    libvlc_media_release(media);
    return pixelAspect;
}

} // namespace

VlcPlayer::VlcPlayer(int id, const QStringList &options, QObject *parent)
    : QObject(parent)
    , m_id(id)
    , m_options(options)
{
    VlcEngine::adopt(this);
}

VlcPlayer::~VlcPlayer()
{
    dispose();
}

VideoFrame VlcPlayer::currentFrame() const
{
    return m_frames ? m_frames->latest() : VideoFrame {};
}

bool VlcPlayer::ensureNative()
{
    if (m_player)
        return true;
    if (m_disposed || m_nativeFailed || !VlcEngine::initialize())
        return false;
    std::vector<QByteArray> storage;
    std::vector<const char *> argv;
    for (const QString &option : m_options)
        storage.push_back(option.toUtf8());
    for (const QByteArray &option : storage)
        argv.push_back(option.constData());
    m_instance = libvlc_new(int(argv.size()), argv.data());
    if (!m_instance) {
        m_nativeFailed = true;
        qCWarning(lcMedia).noquote() << "[VlcPlayer] Player" << m_id << "could not start libVLC with"
                                     << m_options.join(u' ') << ":" << libvlc_errmsg();
        return false;
    }
    LibVlcLog::attach(m_instance);
    applyUserAgent();
    m_player = libvlc_media_player_new(m_instance);
    if (!m_player) {
        m_nativeFailed = true;
        qCWarning(lcMedia).noquote() << "[VlcPlayer] Player" << m_id
                                     << "could not be created:" << libvlc_errmsg();
        libvlc_release(m_instance);
        m_instance = nullptr;
        return false;
    }
    // The stream's file name is not shown over the picture.
    libvlc_media_player_set_video_title_display(m_player, libvlc_position_disable, 0);
    m_frames = std::make_unique<VlcFrameSink>([this] {
        // libVLC's video thread: at most one pending notice, the UI reads the latest picture anyway.
        if (!m_framePending.exchange(true))
            QMetaObject::invokeMethod(this, &VlcPlayer::handleFrame, Qt::QueuedConnection);
    });
    m_frames->attach(m_player);
    libvlc_event_manager_t *events = libvlc_media_player_event_manager(m_player);
    for (libvlc_event_e type : reportedEvents)
        libvlc_event_attach(events, type, &VlcPlayer::onEvent, this);
    return true;
}

// libVLC 3 ignores "--http-user-agent" given at creation (it sets its own agent right after reading the
// options), so the option is applied through the API.
void VlcPlayer::applyUserAgent()
{
    static const QString prefix = QStringLiteral("--http-user-agent=");
    for (const QString &option : m_options) {
        if (option.startsWith(prefix)) {
            const QByteArray agent = option.mid(prefix.size()).toUtf8();
            libvlc_set_user_agent(m_instance, "Tuvora", agent.constData());
        }
    }
}

void VlcPlayer::open(const QString &url)
{
    if (!ensureNative())
        return;
    libvlc_media_t *media = libvlc_media_new_location(m_instance, url.toUtf8().constData());
    if (!media) {
        qCWarning(lcMedia).noquote() << "[VlcPlayer] Player" << m_id << "cannot open" << redactUrls(url);
        return;
    }
    libvlc_media_player_set_media(m_player, media);
    libvlc_media_release(media);
    m_positionMs = 0;
    m_durationMs = 0;
    emit positionChanged(0, 0);
    libvlc_media_player_play(m_player);
    applyVolume();
}

// Resumes a paused media; a stopped or ended one starts again.
void VlcPlayer::play()
{
    if (m_player)
        libvlc_media_player_play(m_player);
}

void VlcPlayer::pause()
{
    if (m_player)
        libvlc_media_player_set_pause(m_player, 1);
}

void VlcPlayer::stop()
{
    if (m_player)
        libvlc_media_player_stop(m_player);
}

void VlcPlayer::seek(qint64 positionMs)
{
    if (m_player)
        libvlc_media_player_set_time(m_player, std::max<qint64>(0, positionMs));
}

void VlcPlayer::setVolume(double volume)
{
    m_volume = std::clamp(volume, 0.0, 1.0);
    applyVolume();
}

void VlcPlayer::applyVolume()
{
    if (m_player && m_volume)
        libvlc_audio_set_volume(m_player, int(std::lround(*m_volume * 100)));
}

void VlcPlayer::dispose()
{
    if (m_disposed)
        return;
    m_disposed = true;
    if (m_player) {
        // Detaching waits for a callback that is running; reports already queued are dropped by the
        // m_disposed check on the UI thread.
        libvlc_event_manager_t *events = libvlc_media_player_event_manager(m_player);
        for (libvlc_event_e type : reportedEvents)
            libvlc_event_detach(events, type, &VlcPlayer::onEvent, this);
        libvlc_media_player_stop(m_player); // joins the video thread: no picture callback after this
        libvlc_media_player_release(m_player);
        libvlc_release(m_instance);
        m_player = nullptr;
        m_instance = nullptr;
    }
    m_frames.reset();
    VlcEngine::release(this);
    emit disposed();
}

void VlcPlayer::onEvent(const libvlc_event_t *event, void *opaque)
{
    auto *self = static_cast<VlcPlayer *>(opaque);
    Report report;
    double value = 0;
    switch (event->type) {
    case libvlc_MediaPlayerPlaying:
        report = Report::Playing;
        break;
    case libvlc_MediaPlayerBuffering:
        report = Report::Buffering;
        value = event->u.media_player_buffering.new_cache;
        break;
    case libvlc_MediaPlayerTimeChanged:
        report = Report::Time;
        value = double(event->u.media_player_time_changed.new_time);
        break;
    case libvlc_MediaPlayerLengthChanged:
        report = Report::Length;
        value = double(event->u.media_player_length_changed.new_length);
        break;
    default: // paused, stopped, ended, failed
        report = Report::NotPlaying;
        break;
    }
    QMetaObject::invokeMethod(
        self, [self, report, value] { self->handleReport(report, value); }, Qt::QueuedConnection);
}

void VlcPlayer::handleReport(Report report, double value)
{
    if (m_disposed)
        return;
    switch (report) {
    case Report::Playing:
    case Report::NotPlaying:
        m_isPlaying = report == Report::Playing;
        if (m_isPlaying)
            applyVolume();
        emit playbackChanged(m_isPlaying);
        break;
    case Report::Buffering:
        m_bufferingPercent = value;
        emit bufferingChanged(value);
        break;
    case Report::Time:
        m_positionMs = qint64(value);
        emit positionChanged(m_positionMs, m_durationMs);
        break;
    case Report::Length:
        m_durationMs = qint64(value);
        emit positionChanged(m_positionMs, m_durationMs);
        break;
    }
}

// libVLC reports the picture's true size a few pictures after the first one. When it never does (a
// clip read to its end at once, for one), the buffer's own size stands in after a second's worth of
// pictures rather than showing nothing.
void VlcPlayer::learnShape(const VlcFrameSink::PendingShape &pending)
{
    constexpr int picturesBeforeStandIn = 25;
    if (pending.format != m_shapeFormat) {
        m_shapeFormat = pending.format;
        m_picturesWithoutShape = 0;
    }
    // libVLC's visible size, not its padded buffer.
    unsigned width = 0;
    unsigned height = 0;
    if (libvlc_video_get_size(m_player, 0, &width, &height) == 0 && width > 0 && height > 0) {
        const QSize visible {int(width), int(height)};
        VlcFrameSink::rememberVisibleSize(pending.decoderSize, visible);
        const double pixelAspect = pixelAspectOf(m_player, visible);
        m_frames->setDisplaySize(pending.format,
                                 QSize(int(std::lround(width * pixelAspect)), visible.height()), true);
    } else if (++m_picturesWithoutShape == picturesBeforeStandIn)
        m_frames->setDisplaySize(pending.format, pending.bufferSize, false);
}

void VlcPlayer::handleFrame()
{
    m_framePending = false;
    if (m_disposed || !m_frames)
        return;
    if (const std::optional<VlcFrameSink::PendingShape> pending = m_frames->pendingShape())
        learnShape(*pending);
    if (!m_frames->hasDisplaySize())
        return; // asked again with the next picture
    emit frameChanged();
}

void discardPlayer(VlcPlayer *player, QObject *owner)
{
    player->disconnect(owner);
    player->stop();
    player->dispose();
    player->deleteLater();
}

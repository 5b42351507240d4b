#pragma once

#include "media/vlc_frame_sink.h"

#include <QObject>
#include <QStringList>
#include <memory>
#include <optional>

struct libvlc_event_t;
struct libvlc_instance_t;
struct libvlc_media_player_t;

// One libVLC media player with its own libVLC instance, created with the player's options.
//
// Commands are issued on the UI thread and return at once. libVLC reports from its own threads; every
// report is re-emitted on this object's thread, where the cached state below lives, and a report that
// arrives after dispose() reaches no one. The three event streams are the notify signals:
// playbackChanged, bufferingChanged and positionChanged (each report is emitted, changed or not). A
// subscriber cancels by disconnecting its QMetaObject::Connection.
//
// The libVLC instance is made on the first open(), so a handle that never plays costs nothing.
class VlcPlayer : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int id READ id CONSTANT)
    Q_PROPERTY(QStringList options READ options CONSTANT)
    Q_PROPERTY(bool isPlaying READ isPlaying NOTIFY playbackChanged)
    Q_PROPERTY(double bufferingPercent READ bufferingPercent NOTIFY bufferingChanged)
    Q_PROPERTY(bool isBuffering READ isBuffering NOTIFY bufferingChanged)
    Q_PROPERTY(qint64 position READ position NOTIFY positionChanged)
    Q_PROPERTY(qint64 duration READ duration NOTIFY positionChanged)
    Q_PROPERTY(bool isDisposed READ isDisposed NOTIFY disposed)

public:
    VlcPlayer(int id, const QStringList &options, QObject *parent = nullptr);
    ~VlcPlayer() override;

    int id() const { return m_id; }
    QStringList options() const { return m_options; }
    bool isPlaying() const { return m_isPlaying; }
    double bufferingPercent() const { return m_bufferingPercent; }
    bool isBuffering() const { return isBufferingPercent(m_bufferingPercent); }
    qint64 position() const { return m_positionMs; } // milliseconds
    qint64 duration() const { return m_durationMs; } // milliseconds
    bool isDisposed() const { return m_disposed; }

    // Owners show a spinner below 100 %; libVLC reports 100 once the stream really starts.
    static bool isBufferingPercent(double percent) { return percent < 100.0; }

    // The latest picture; invalid before the first one and after dispose().
    VideoFrame currentFrame() const;

    // Replaces whatever plays (or restarts the same URL) and starts playing at once.
    Q_INVOKABLE void open(const QString &url);
    Q_INVOKABLE void play();
    Q_INVOKABLE void pause();
    Q_INVOKABLE void stop();
    Q_INVOKABLE void seek(qint64 positionMs);
    // 0.0 silent ... 1.0 full; kept and applied again when playback (re)starts, because libVLC drops a
    // volume set while no audio output exists yet.
    Q_INVOKABLE void setVolume(double volume);
    // Releases libVLC and the picture; the number may then be used by a new player.
    Q_INVOKABLE void dispose();

signals:
    void playbackChanged(bool isPlaying);
    void bufferingChanged(double percent);
    void positionChanged(qint64 positionMs, qint64 durationMs);
    // A new picture is ready (coalesced: several pictures may give one signal).
    void frameChanged();
    void disposed();

private:
    enum class Report { Playing, NotPlaying, Buffering, Time, Length };

    bool ensureNative();
    void applyUserAgent();
    void applyVolume();
    void handleReport(Report report, double value);
    void handleFrame();
    void learnShape(const VlcFrameSink::PendingShape &pending);
    static void onEvent(const libvlc_event_t *event, void *opaque);

    const int m_id;
    const QStringList m_options;
    libvlc_instance_t *m_instance = nullptr;
    libvlc_media_player_t *m_player = nullptr;
    std::unique_ptr<VlcFrameSink> m_frames;
    std::atomic<bool> m_framePending {false};
    int m_shapeFormat = 0;
    int m_picturesWithoutShape = 0;
    bool m_nativeFailed = false;
    bool m_disposed = false;
    bool m_isPlaying = false;
    double m_bufferingPercent = 0;
    qint64 m_positionMs = 0;
    qint64 m_durationMs = 0;
    std::optional<double> m_volume;
};

// Ends a player its owner no longer wants: the owner's subscriptions are cancelled, then the player is
// stopped, disposed of and deleted once the event loop is back (a report may still be queued for it).
void discardPlayer(VlcPlayer *player, QObject *owner);

#pragma once

#include "media/vlc_player.h"

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

// What every embedded player shows and the user changes: the player itself with its playing and
// buffering state, the volume with mute, the volume slider and the tap overlay that hides three
// seconds after the last tap. Owners make the players (number and options are theirs) and hand
// them over with attach().
class PlayerControls : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Player controls belong to the screens that own a player.")
    Q_PROPERTY(qreal volume READ volume WRITE setVolume NOTIFY volumeChanged)
    Q_PROPERTY(qreal lastVolume READ lastVolume NOTIFY volumeChanged)
    Q_PROPERTY(bool volumeSliderVisible MEMBER m_volumeSliderVisible NOTIFY volumeSliderVisibleChanged)
    Q_PROPERTY(bool overlayVisible READ overlayVisible NOTIFY overlayVisibleChanged)
    Q_PROPERTY(VlcPlayer *player READ player NOTIFY playerChanged)
    Q_PROPERTY(bool isPlaying READ isPlaying NOTIFY isPlayingChanged)
    Q_PROPERTY(bool isBuffering READ isBuffering NOTIFY isBufferingChanged)

public:
    // How buffering is read: from the engine's buffering reports alone, or (the match screen)
    // set when a stream opens and cleared by its first playback report as well.
    enum class Buffering { FromReports, UntilPlaybackReport };

    explicit PlayerControls(QObject *parent = nullptr);
    ~PlayerControls() override;

    qreal volume() const { return m_volume; }
    void setVolume(qreal volume);
    qreal lastVolume() const { return m_lastVolume; }
    bool overlayVisible() const { return m_overlayVisible; }
    VlcPlayer *player() const { return m_player; }
    bool isPlaying() const { return m_isPlaying; }
    bool isBuffering() const { return m_isBuffering; }

    // Takes over a new player (owned by this object from now on) and subscribes to its reports.
    void attach(VlcPlayer *player, Buffering buffering = Buffering::FromReports);
    // Opens url on the attached player at the current volume.
    void openMedia(const QString &url);
    // Cancels the subscriptions, stops and disposes of the player.
    void release();

    // Pauses while playing, plays otherwise.
    Q_INVOKABLE void togglePlayPause();
    // Silences the player, or gives back the volume it had before (0.7 when it had none).
    Q_INVOKABLE void toggleMute();
    Q_INVOKABLE void toggleVolumeSlider();
    // Shows the overlay and hides it again after three seconds without another tap.
    Q_INVOKABLE void showOverlay();
    // Shows the overlay with no hide timer (until the next showOverlay()).
    Q_INVOKABLE void pinOverlay();
    Q_INVOKABLE void hideOverlay();
    // A tap on the picture: hides a shown overlay, shows a hidden one with its hide timer.
    Q_INVOKABLE void toggleOverlay();

signals:
    void volumeChanged();
    void volumeSliderVisibleChanged();
    void overlayVisibleChanged();
    void playerChanged();
    void isPlayingChanged();
    void isBufferingChanged();

private:
    void setOverlayVisible(bool visible);
    void setPlaying(bool playing);
    void setBuffering(bool buffering);

    qreal m_volume = 1.0;
    qreal m_lastVolume = 0.7;
    bool m_volumeSliderVisible = false;
    bool m_overlayVisible = false;
    QTimer m_overlayTimer;
    QPointer<VlcPlayer> m_player;
    Buffering m_buffering = Buffering::FromReports;
    bool m_isPlaying = false;
    bool m_isBuffering = false;
};

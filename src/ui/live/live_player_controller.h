#pragma once

#include "media/vlc_player.h"
#include "ui/live/player_control_row.h"

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

// The player side of the live tab: player 100, created at the first channel and reused for every
// other one, volume and mute, the tap overlay with its hide timer, full screen and the keyboard
// control row.
class LivePlayerController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal volume READ volume WRITE setVolume NOTIFY volumeChanged)
    Q_PROPERTY(qreal lastVolume READ lastVolume NOTIFY volumeChanged)
    Q_PROPERTY(bool volumeSliderVisible MEMBER m_volumeSliderVisible NOTIFY volumeSliderVisibleChanged)
    Q_PROPERTY(bool overlayVisible READ overlayVisible NOTIFY overlayVisibleChanged)
    Q_PROPERTY(bool isFullscreen READ isFullscreen NOTIFY isFullscreenChanged)
    Q_PROPERTY(PlayerControlRow *controlRow READ controlRow CONSTANT)
    Q_PROPERTY(VlcPlayer *player READ player NOTIFY playerChanged)
    Q_PROPERTY(bool isPlaying READ isPlaying NOTIFY isPlayingChanged)
    Q_PROPERTY(bool isBuffering READ isBuffering NOTIFY isBufferingChanged)

public:
    explicit LivePlayerController(QObject *parent = nullptr);
    ~LivePlayerController() override;

    qreal volume() const { return m_volume; }
    void setVolume(qreal volume);
    qreal lastVolume() const { return m_lastVolume; }
    bool overlayVisible() const { return m_overlayVisible; }
    bool isFullscreen() const { return m_fullscreen; }
    PlayerControlRow *controlRow() { return &m_controlRow; }
    VlcPlayer *player() const { return m_player; }
    bool isPlaying() const { return m_isPlaying; }
    bool isBuffering() const { return m_isBuffering; }

    // Opens url on player 100 (made on first use) at the current volume.
    void open(const QString &url);
    // Stops and releases the player; the next open makes a new one.
    Q_INVOKABLE void stop();
    // Pauses while playing, plays otherwise.
    Q_INVOKABLE void togglePlayPause();

    // Silences the player, or gives back the volume it had before (0.7 when it had none).
    Q_INVOKABLE void toggleMute();
    Q_INVOKABLE void toggleVolumeSlider();
    // Shows the overlay and hides it again after three seconds without another tap.
    Q_INVOKABLE void showOverlay();
    // Shows the overlay with no hide timer while the full-screen control row is open; closing the
    // row starts the timer.
    Q_INVOKABLE void pinOverlay();
    Q_INVOKABLE void toggleFullscreen();
    // The window left full screen by other means: follow it without asking the window again.
    Q_INVOKABLE void exitFullscreen();
    // Leaves full screen and tells the window, as leaving the tab does.
    Q_INVOKABLE void leaveFullscreen();

signals:
    void volumeChanged();
    void volumeSliderVisibleChanged();
    void overlayVisibleChanged();
    void isFullscreenChanged();
    // The window should enter or leave full screen.
    void fullscreenRequested(bool fullscreen);
    // Called after the view left full screen, so the player box can take the focus back.
    void fullscreenLeft();
    void playerChanged();
    void isPlayingChanged();
    void isBufferingChanged();

private:
    void setOverlayVisible(bool visible);
    void setFullscreen(bool fullscreen);
    void setPlaying(bool playing);
    void setBuffering(bool buffering);

    qreal m_volume = 1.0;
    qreal m_lastVolume = 0.7;
    bool m_volumeSliderVisible = false;
    bool m_overlayVisible = false;
    bool m_fullscreen = false;
    QTimer m_overlayTimer;
    PlayerControlRow m_controlRow;
    QPointer<VlcPlayer> m_player;
    bool m_isPlaying = false;
    bool m_isBuffering = false;
};

#pragma once

#include "ui/player_control_row.h"

#include <QObject>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

// The player side of the live tab that is not the picture: volume and mute, the tap overlay with
// its hide timer, full screen and the keyboard control row.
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

public:
    explicit LivePlayerController(QObject *parent = nullptr);

    qreal volume() const { return m_volume; }
    void setVolume(qreal volume);
    qreal lastVolume() const { return m_lastVolume; }
    bool overlayVisible() const { return m_overlayVisible; }
    bool isFullscreen() const { return m_fullscreen; }
    PlayerControlRow *controlRow() { return &m_controlRow; }

    // Silences the player, or gives back the volume it had before (0.7 when it had none).
    Q_INVOKABLE void toggleMute();
    Q_INVOKABLE void toggleVolumeSlider();
    // Shows the overlay and hides it again after three seconds without another tap.
    Q_INVOKABLE void showOverlay();
    // Shows the overlay with no hide timer (while the full-screen control row is open).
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

private:
    void setOverlayVisible(bool visible);
    void setFullscreen(bool fullscreen);

    qreal m_volume = 1.0;
    qreal m_lastVolume = 0.7;
    bool m_volumeSliderVisible = false;
    bool m_overlayVisible = false;
    bool m_fullscreen = false;
    QTimer m_overlayTimer;
    PlayerControlRow m_controlRow;
};

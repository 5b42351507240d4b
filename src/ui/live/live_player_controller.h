#pragma once

#include "ui/live/player_control_row.h"
#include "ui/player_controls.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The player side of the live tab: player 100, created at the first channel and reused for every
// other one, with the shared volume, mute and overlay controls, full screen and the keyboard
// control row (which pins the overlay while it is open in full screen; closing it starts the hide
// timer again).
class LivePlayerController : public PlayerControls
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isFullscreen READ isFullscreen NOTIFY isFullscreenChanged)
    Q_PROPERTY(PlayerControlRow *controlRow READ controlRow CONSTANT)

public:
    explicit LivePlayerController(QObject *parent = nullptr);
    ~LivePlayerController() override;

    bool isFullscreen() const { return m_fullscreen; }
    PlayerControlRow *controlRow() { return &m_controlRow; }

    // Opens url on player 100 (made on first use) at the current volume.
    void open(const QString &url);
    // Stops and releases the player; the next open makes a new one.
    Q_INVOKABLE void stop();
    Q_INVOKABLE void toggleFullscreen();
    // The window left full screen by other means: follow it without asking the window again.
    Q_INVOKABLE void exitFullscreen();
    // Leaves full screen and tells the window, as leaving the tab does.
    Q_INVOKABLE void leaveFullscreen();

signals:
    void isFullscreenChanged();
    // The window should enter or leave full screen.
    void fullscreenRequested(bool fullscreen);
    // Called after the view left full screen, so the player box can take the focus back.
    void fullscreenLeft();

private:
    void setFullscreen(bool fullscreen);

    bool m_fullscreen = false;
    PlayerControlRow m_controlRow;
};

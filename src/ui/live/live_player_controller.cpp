/*
 * Runs the live player and keeps full screen in step between the control row, the window and the
 * power state. toggleFullscreen and leaveFullscreen ask for the window change through
 * fullscreenRequested, while exitFullscreen updates only the state and the sleep setting. All
 * three change the flag through setFullscreen.
 */
#include "ui/live/live_player_controller.h"

#include "media/vlc_engine.h"
#include "media/vlc_player.h"
#include "utils/app_error.h"
#include "utils/power.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcLivePlayer, "tuvora.liveplayer")

namespace {

// Keeping the screen awake only decorates full screen: a failure never stops it.
void keepAwake(bool awake)
{
    try {
        awake ? preventSleep() : allowSleep();
    } catch (const AppException &error) {
        qCWarning(lcLivePlayer).noquote() << "[ChannelsTab] Power request failed:" << error.what();
    }
}

} // namespace

LivePlayerController::LivePlayerController(QObject *parent)
    : PlayerControls(parent)
{
    connect(&m_controlRow, &PlayerControlRow::muteRequested, this, &LivePlayerController::toggleMute);
    connect(&m_controlRow, &PlayerControlRow::fullscreenToggleRequested, this,
            &LivePlayerController::toggleFullscreen);
    connect(&m_controlRow, &PlayerControlRow::overlayPinRequested, this, &LivePlayerController::pinOverlay);
    // A pinned overlay would otherwise stay until a tap or a pointer movement, leaving a keyboard
    // user with a darkened picture: closing the row hides it after the usual delay.
    connect(&m_controlRow, &PlayerControlRow::activeChanged, this, [this] {
        // Tested for visibility so that closing the row does not bring back an overlay already
        // hidden.
        if (!m_controlRow.active() && overlayVisible())
            showOverlay();
    });
    connect(&m_controlRow, &PlayerControlRow::playPauseRequested, this,
            &LivePlayerController::togglePlayPause);
}

LivePlayerController::~LivePlayerController()
{
    // Sleep is allowed again whatever m_fullscreen says, so destruction in full screen does not
    // leave the screen kept awake.
    stop();
    keepAwake(false);
}

void LivePlayerController::open(const QString &url)
{
    // A player is created only when none is attached, so changing channel reuses the one already
    // there.
    if (!player())
        attach(new VlcPlayer(VlcEngine::livePlayerId, VlcEngine::standardOptions()));
    openMedia(url);
}

void LivePlayerController::stop()
{
    release();
}

void LivePlayerController::toggleFullscreen()
{
    m_controlRow.close();
    setFullscreen(!m_fullscreen);
    // Sent after the flag has changed, so a handler that reads the state finds the new mode.
    emit fullscreenRequested(m_fullscreen);
    keepAwake(m_fullscreen);
    if (!m_fullscreen)
        emit fullscreenLeft();
}

void LivePlayerController::exitFullscreen()
{
    if (!m_fullscreen)
        return;
    setFullscreen(false);
    keepAwake(false);
}

void LivePlayerController::leaveFullscreen()
{
    // Needs its own test: exitFullscreen returns silently when windowed, and the request below
    // would still be sent.
    if (!m_fullscreen)
        return;
    exitFullscreen();
    emit fullscreenRequested(false);
}

void LivePlayerController::setFullscreen(bool fullscreen)
{
    m_fullscreen = fullscreen;
    // The row is updated before the signal, so listeners find the row and this controller in
    // agreement.
    m_controlRow.setFullscreen(fullscreen);
    emit isFullscreenChanged();
}

#include "ui/live/live_player_controller.h"

#include "media/vlc_engine.h"
#include "media/vlc_player.h"
#include "utils/app_error.h"
#include "utils/intervals.h"
#include "utils/power.h"

#include <QLoggingCategory>
#include <algorithm>

using namespace std::chrono_literals;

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
    : QObject(parent)
{
    m_overlayTimer.setSingleShot(true);
    connect(&m_overlayTimer, &QTimer::timeout, this, [this] { setOverlayVisible(false); });
    connect(&m_controlRow, &PlayerControlRow::muteRequested, this, &LivePlayerController::toggleMute);
    connect(&m_controlRow, &PlayerControlRow::fullscreenToggleRequested, this,
            &LivePlayerController::toggleFullscreen);
    connect(&m_controlRow, &PlayerControlRow::overlayPinRequested, this, &LivePlayerController::pinOverlay);
    // A pinned overlay would otherwise stay until a tap or a pointer movement, leaving a keyboard
    // user with a darkened picture: closing the row hides it after the usual delay.
    connect(&m_controlRow, &PlayerControlRow::activeChanged, this, [this] {
        if (!m_controlRow.active() && m_overlayVisible)
            showOverlay();
    });
    connect(&m_controlRow, &PlayerControlRow::playPauseRequested, this,
            &LivePlayerController::togglePlayPause);
}

LivePlayerController::~LivePlayerController()
{
    stop();
    keepAwake(false);
}

void LivePlayerController::open(const QString &url)
{
    if (!m_player) {
        m_player = new VlcPlayer(VlcEngine::livePlayerId, VlcEngine::standardOptions(), this);
        connect(m_player, &VlcPlayer::playbackChanged, this, &LivePlayerController::setPlaying);
        connect(m_player, &VlcPlayer::bufferingChanged, this,
                [this](double percent) { setBuffering(VlcPlayer::isBufferingPercent(percent)); });
        emit playerChanged();
    }
    m_player->open(url);
    m_player->setVolume(m_volume);
}

void LivePlayerController::stop()
{
    if (!m_player)
        return;
    VlcPlayer *player = m_player;
    m_player = nullptr;
    discardPlayer(player, this);
    setPlaying(false);
    setBuffering(false);
    emit playerChanged();
}

void LivePlayerController::togglePlayPause()
{
    if (!m_player)
        return;
    if (m_isPlaying)
        m_player->pause();
    else
        m_player->play();
}

void LivePlayerController::setVolume(qreal volume)
{
    volume = std::clamp(volume, 0.0, 1.0);
    if (volume == m_volume)
        return;
    m_volume = volume;
    if (m_player)
        m_player->setVolume(volume);
    emit volumeChanged();
}

void LivePlayerController::toggleMute()
{
    if (m_volume > 0) {
        m_lastVolume = m_volume;
        setVolume(0);
    } else {
        setVolume(m_lastVolume > 0 ? m_lastVolume : 0.7);
    }
}

void LivePlayerController::toggleVolumeSlider()
{
    m_volumeSliderVisible = !m_volumeSliderVisible;
    emit volumeSliderVisibleChanged();
}

void LivePlayerController::showOverlay()
{
    setOverlayVisible(true);
    m_overlayTimer.start(Intervals::scaled(3s));
}

void LivePlayerController::pinOverlay()
{
    m_overlayTimer.stop();
    setOverlayVisible(true);
}

void LivePlayerController::toggleFullscreen()
{
    m_controlRow.close();
    setFullscreen(!m_fullscreen);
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
    if (!m_fullscreen)
        return;
    exitFullscreen();
    emit fullscreenRequested(false);
}

void LivePlayerController::setOverlayVisible(bool visible)
{
    if (visible == m_overlayVisible)
        return;
    m_overlayVisible = visible;
    emit overlayVisibleChanged();
}

void LivePlayerController::setFullscreen(bool fullscreen)
{
    m_fullscreen = fullscreen;
    m_controlRow.setFullscreen(fullscreen);
    emit isFullscreenChanged();
}

void LivePlayerController::setPlaying(bool playing)
{
    if (playing == m_isPlaying)
        return;
    m_isPlaying = playing;
    emit isPlayingChanged();
}

void LivePlayerController::setBuffering(bool buffering)
{
    if (buffering == m_isBuffering)
        return;
    m_isBuffering = buffering;
    emit isBufferingChanged();
}

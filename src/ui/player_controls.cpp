/*
 * Keeps volume, overlay and playback state apart from the player, so they outlive each one
 * attached. Commands go to the player, while the playing flag changes when it reports back. The
 * private setters signal real changes only.
 */
#include "ui/player_controls.h"

#include "utils/intervals.h"

#include <algorithm>

using namespace std::chrono_literals;

PlayerControls::PlayerControls(QObject *parent)
    : QObject(parent)
{
    m_overlayTimer.setSingleShot(true);
    connect(&m_overlayTimer, &QTimer::timeout, this, &PlayerControls::hideOverlay);
}

PlayerControls::~PlayerControls()
{
    release();
}

void PlayerControls::attach(VlcPlayer *player, Buffering buffering)
{
    // The old player goes before the new one is stored, so player must be non-null and not the one
    // already attached.
    release();
    m_player = player;
    m_buffering = buffering;
    player->setParent(this);
    connect(player, &VlcPlayer::playbackChanged, this, [this](bool playing) {
        setPlaying(playing);
        if (m_buffering == Buffering::UntilPlaybackReport)
            setBuffering(false);
    });
    connect(player, &VlcPlayer::bufferingChanged, this,
            [this](double percent) { setBuffering(VlcPlayer::isBufferingPercent(percent)); });
    emit playerChanged();
}

void PlayerControls::openMedia(const QString &url)
{
    if (!m_player)
        return;
    m_player->open(url);
    m_player->setVolume(m_volume);
    if (m_buffering == Buffering::UntilPlaybackReport)
        setBuffering(true);
}

void PlayerControls::release()
{
    if (!m_player)
        return;
    // Cleared before the disposal, so code running during it finds no player and a nested
    // release() returns at once.
    VlcPlayer *player = m_player;
    m_player = nullptr;
    discardPlayer(player, this);
    setPlaying(false);
    setBuffering(false);
    emit playerChanged();
}

void PlayerControls::togglePlayPause()
{
    if (!m_player)
        return;
    if (m_isPlaying)
        m_player->pause();
    else
        m_player->play();
}

void PlayerControls::setVolume(qreal volume)
{
    // 1.4 becomes 1.0, and nothing is signalled if the volume was 1.0 already. Without a player
    // the value is kept for openMedia().
    volume = std::clamp(volume, 0.0, 1.0);
    if (volume == m_volume)
        return;
    m_volume = volume;
    if (m_player)
        m_player->setVolume(volume);
    emit volumeChanged();
}

void PlayerControls::toggleMute()
{
    if (m_volume > 0) {
        // Stored before setVolume(), whose volumeChanged also announces lastVolume. Muting at 0.4
        // stores 0.4, and the next call restores it.
        m_lastVolume = m_volume;
        setVolume(0);
    } else {
        setVolume(m_lastVolume > 0 ? m_lastVolume : 0.7);
    }
}

void PlayerControls::toggleVolumeSlider()
{
    m_volumeSliderVisible = !m_volumeSliderVisible;
    emit volumeSliderVisibleChanged();
}

void PlayerControls::showOverlay()
{
    setOverlayVisible(true);
    // Starting a running timer restarts it, so each call gives the full delay again.
    m_overlayTimer.start(Intervals::scaled(3s));
}

void PlayerControls::pinOverlay()
{
    m_overlayTimer.stop();
    setOverlayVisible(true);
}

void PlayerControls::hideOverlay()
{
    m_overlayTimer.stop();
    setOverlayVisible(false);
}

void PlayerControls::toggleOverlay()
{
    if (m_overlayVisible)
        hideOverlay();
    else
        showOverlay();
}

void PlayerControls::setOverlayVisible(bool visible)
{
    if (visible == m_overlayVisible)
        return;
    m_overlayVisible = visible;
    emit overlayVisibleChanged();
}

void PlayerControls::setPlaying(bool playing)
{
    if (playing == m_isPlaying)
        return;
    m_isPlaying = playing;
    emit isPlayingChanged();
}

void PlayerControls::setBuffering(bool buffering)
{
    if (buffering == m_isBuffering)
        return;
    m_isBuffering = buffering;
    emit isBufferingChanged();
}

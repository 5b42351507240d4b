/*
 * Runs one playback screen: start() copies the arguments into the running state, and loadMedia()
 * gives each entry, variant or episode a fresh player. A live entry is watched by two timers that
 * take turns: a stall or a lost stream schedules a reopen, and the reopen starts the stall timer
 * again. Playback that begins resets the attempt count and ends the cycle. Position reports are
 * followed for other content only. close() sets m_disposed, which start(), the loading methods
 * open to callers, the player callbacks and the timer handlers test before they act.
 */
#include "ui/player/player_screen_controller.h"

#include "media/vlc_engine.h"
#include "media/vlc_player.h"
#include "providers/playlist_provider.h"
#include "services/tmdb_service.h"
#include "utils/app_error.h"
#include "utils/intervals.h"

#include <QLoggingCategory>
#include <QWindow>
#include <algorithm>
#include <cmath>

using namespace std::chrono_literals;

Q_LOGGING_CATEGORY(lcPlayerScreen, "tuvora.playerscreen")

namespace {

// A failed attempt takes the 3 s wait plus a 10 s watch, so 13 s before scaling, until the next
// one is scheduled.
constexpr auto stallInterval = 10s;
constexpr auto reconnectDelay = 3s;

// A map that is not a catalogue entry plays nothing rather than taking the screen down.
Channel channelFromMap(const QVariantMap &map)
{
    try {
        return Channel::fromScriptMap(map);
    } catch (const MessageError &error) {
        qCWarning(lcPlayerScreen).noquote() << "[PlayerScreen] Unusable entry:" << error.what();
        return {};
    }
}

} // namespace

PlayerScreenController::PlayerScreenController(QObject *parent)
    : QObject(parent)
{
    // Each timer fires once and stays quiet until a step of the reconnect cycle starts it again.
    m_stallTimer.setSingleShot(true);
    m_reconnectTimer.setSingleShot(true);
    connect(&m_stallTimer, &QTimer::timeout, this, &PlayerScreenController::onStall);
    connect(&m_reconnectTimer, &QTimer::timeout, this, &PlayerScreenController::reopen);
}

PlayerScreenController::~PlayerScreenController()
{
    close();
}

void PlayerScreenController::setChannel(const QVariantMap &channel)
{
    m_channel = channelFromMap(channel);
    // With no variants set, variantList() holds the channel itself, so a new channel can change
    // the labels too.
    m_variantLabels = TmdbService::buildVariantLabels(variantList());
    emit argumentsChanged();
}

void PlayerScreenController::setVariants(const QVariantList &variants)
{
    m_variants.clear();
    for (const QVariant &variant : variants)
        m_variants.append(channelFromMap(variant.toMap()));
    m_variantLabels = TmdbService::buildVariantLabels(variantList());
    emit argumentsChanged();
}

QVariantList PlayerScreenController::variantMaps() const
{
    QVariantList maps;
    for (const Channel &variant : m_variants)
        maps.append(variant.toMap());
    return maps;
}

void PlayerScreenController::setSeriesInfo(const QVariantMap &seriesInfo)
{
    // An empty map stands for no series, which leaves the season and episode lists empty.
    if (seriesInfo.isEmpty())
        m_seriesInfo.reset();
    else
        m_seriesInfo = XtreamSeriesInfo::fromMap(seriesInfo);
    emit argumentsChanged();
}

QVariantMap PlayerScreenController::seriesInfoMap() const
{
    return m_seriesInfo ? m_seriesInfo->toMap() : QVariantMap();
}

QWindow *PlayerScreenController::window() const
{
    return m_window;
}

void PlayerScreenController::setWindow(QWindow *window)
{
    if (window == m_window)
        return;
    // Only the newest window is followed; the old one must not change the full-screen flag any
    // more.
    disconnect(m_windowConnection);
    m_window = window;
    if (window)
        m_windowConnection
            = connect(window, &QWindow::visibilityChanged, this, &PlayerScreenController::onWindowVisibility);
    emit argumentsChanged();
}

bool PlayerScreenController::isLive() const
{
    // The type is that of the entry now loaded, not of the channel the screen was given.
    return m_current.contentType == ContentType::live;
}

bool PlayerScreenController::isSeries() const
{
    return m_current.contentType == ContentType::series;
}

QList<Channel> PlayerScreenController::variantList() const
{
    // The fallback keeps the list from being empty: without variants, index 0 is the channel
    // itself.
    return m_variants.isEmpty() ? QList<Channel> {m_channel} : m_variants;
}

bool PlayerScreenController::showVariantChips() const
{
    return m_current.contentType == ContentType::movie && m_variantLabels.size() > 1;
}

QList<XtreamEpisode> PlayerScreenController::currentSeasonEpisodes() const
{
    return m_seriesInfo ? m_seriesInfo->episodesForSeason(m_season) : QList<XtreamEpisode>();
}

QList<int> PlayerScreenController::seasonNumbers() const
{
    return m_seriesInfo ? m_seriesInfo->episodes.keys() : QList<int>(); // QMap keys come sorted
}

QString PlayerScreenController::episodeLabel() const
{
    if (!isSeries() || !m_seriesInfo)
        return {};
    const QList<XtreamEpisode> episodes = currentSeasonEpisodes();
    const bool known = m_episodeIndex >= 0 && m_episodeIndex < episodes.size();
    // An index outside the season shows episode 1, so season 2 with an unknown episode reads "T2 ·
    // E1".
    const int number = known ? episodes.at(m_episodeIndex).episodeNum : 1;
    return QStringLiteral("T%1 · E%2").arg(m_season).arg(number);
}

bool PlayerScreenController::hasNextEpisode() const
{
    if (!m_seriesInfo)
        return false;
    // The size is signed, so an empty season compares the index with -1 and does not pass for
    // having a next episode.
    if (m_episodeIndex < currentSeasonEpisodes().size() - 1)
        return true;
    const QList<int> seasons = seasonNumbers();
    const qsizetype at = seasons.indexOf(m_season);
    // The next season is the next key, not the next number: after season 2 of 1, 2 and 4 comes 4.
    // It must have an episode, since playNextEpisode() goes to its index 0.
    return at >= 0 && at + 1 < seasons.size()
        && !m_seriesInfo->episodesForSeason(seasons.at(at + 1)).isEmpty();
}

QString PlayerScreenController::timeText() const
{
    return formatDuration(m_position) + QStringLiteral(" / ") + formatDuration(m_duration);
}

QString PlayerScreenController::reconnectText() const
{
    return QStringLiteral("Reconectando... (%1/%2)").arg(m_reconnectAttempts).arg(maxReconnectAttempts);
}

bool PlayerScreenController::showGiveUp() const
{
    // The count alone is not enough, because during the last attempt it already equals the maximum
    // while m_reconnecting is still set.
    return !m_reconnecting && m_reconnectAttempts >= maxReconnectAttempts;
}

QString PlayerScreenController::formatDuration(qint64 milliseconds)
{
    // Negative times count as zero. 3725000 ms is 3725 s and gives "1:02:05"; 65000 ms gives
    // "01:05", as the hour is left out when it is zero.
    const qint64 totalSeconds = std::max<qint64>(0, milliseconds) / 1000;
    const qint64 hours = totalSeconds / 3600;
    const QString minutesSeconds = QStringLiteral("%1:%2")
                                       .arg((totalSeconds / 60) % 60, 2, 10, QLatin1Char('0'))
                                       .arg(totalSeconds % 60, 2, 10, QLatin1Char('0'));
    return hours > 0 ? QString::number(hours) + QLatin1Char(':') + minutesSeconds : minutesSeconds;
}

void PlayerScreenController::start()
{
    // Starting works once, and not after close().
    if (m_started || m_disposed)
        return;
    m_started = true;
    m_currentVariantIndex = m_variantIndexArgument;
    m_season = m_seasonArgument;
    m_episodeIndex = m_episodeArgument;
    loadMedia(m_channel);
    m_controls.showOverlay();
}

void PlayerScreenController::reportNowWatching()
{
    // Without a provider nothing is marked as reported, so a later call can still do it.
    if (m_reportedWatching || m_disposed || !m_provider)
        return;
    m_reportedWatching = true;
    m_provider->setNowWatching(m_channel);
}

void PlayerScreenController::close()
{
    if (m_disposed)
        return;
    // Set before the player is released, so a playback signal sent during the release is ignored.
    m_disposed = true;
    m_stallTimer.stop();
    m_reconnectTimer.stop();
    m_controls.hideOverlay();
    releasePlayer();
    if (m_fullscreen) {
        // The flag is cleared before the window changes, so onWindowVisibility() finds nothing
        // left to do.
        setFullscreen(false);
        if (m_window && m_window->visibility() == QWindow::FullScreen)
            m_window->showNormal();
    }
    if (m_provider)
        m_provider->setNowWatching(std::nullopt);
}

void PlayerScreenController::switchVariant(int index)
{
    const QList<Channel> variants = variantList();
    // Choosing the variant that is already selected does not restart it.
    if (m_disposed || index == m_currentVariantIndex || index < 0 || index >= variants.size())
        return;
    m_currentVariantIndex = index;
    loadMedia(variants.at(index));
}

void PlayerScreenController::selectEpisode(int season, int index)
{
    if (m_disposed || !m_seriesInfo)
        return;
    const QList<XtreamEpisode> episodes = m_seriesInfo->episodesForSeason(season);
    if (index < 0 || index >= episodes.size())
        return;
    const XtreamEpisode &episode = episodes.at(index);
    Channel entry;
    // The episode takes over the playlist of the entry loaded until now, which loadMedia()
    // replaces below.
    entry.playlistId = m_current.playlistId;
    entry.streamId = episode.id;
    entry.name = episode.title;
    entry.logoUrl = episode.movieImage;
    entry.streamUrl = episode.directSource;
    entry.isFavorite = false;
    entry.contentType = ContentType::series;
    // The season and index are set before loading, so listeners to currentChanged already read the
    // label of the new episode.
    m_season = season;
    m_episodeIndex = index;
    loadMedia(entry);
}

void PlayerScreenController::playNextEpisode()
{
    if (!hasNextEpisode())
        return;
    if (m_episodeIndex + 1 < currentSeasonEpisodes().size()) {
        selectEpisode(m_season, m_episodeIndex + 1);
        return;
    }
    const QList<int> seasons = seasonNumbers();
    // hasNextEpisode() has made sure that a following season exists and is not empty, so both
    // lookups are in range.
    selectEpisode(seasons.at(seasons.indexOf(m_season) + 1), 0);
}

void PlayerScreenController::loadMedia(const Channel &entry)
{
    // The timers stop first: a stall or reopen still due for the old entry would otherwise act on
    // the new one.
    m_stallTimer.stop();
    m_reconnectTimer.stop();
    releasePlayer();
    m_current = entry;
    m_position = 0;
    m_duration = 0;
    m_hasStarted = false;
    m_reconnectAttempts = 0;
    m_reconnecting = false;
    m_userPaused = false;
    // The signals go out only after all the fields above are reset, so no listener sees a mix of
    // the old and new entry.
    emit currentChanged();
    emit positionChanged();
    emit playbackChanged();
    emit reconnectChanged();
    createPlayer();
}

void PlayerScreenController::createPlayer()
{
    auto *player = new VlcPlayer(VlcEngine::nextPlayerScreenId(), VlcEngine::standardOptions());
    m_controls.attach(player);
    connect(player, &VlcPlayer::playbackChanged, this, &PlayerScreenController::onPlayback);
    // Live entries get no position reports, so their duration stays 0.
    if (!isLive())
        connect(player, &VlcPlayer::positionChanged, this, &PlayerScreenController::onPosition);
    qCDebug(lcPlayerScreen).noquote() << "[PlayerScreen] Player" << player->id() << "on" << m_current.name;
    m_controls.openMedia(m_current.streamUrl);
    // Only live entries are watched from the start; a film or episode enters the reconnect cycle
    // only through retry().
    if (isLive())
        m_stallTimer.start(Intervals::scaled(stallInterval));
}

void PlayerScreenController::releasePlayer()
{
    m_controls.release();
}

void PlayerScreenController::onPlayback(bool playing)
{
    if (m_disposed)
        return;
    if (playing) {
        if (!m_hasStarted)
            qCDebug(lcPlayerScreen).noquote() << "[PlayerScreen] Playing" << m_current.name;
        m_hasStarted = true;
        m_stallTimer.stop();
        // Playback that begins gives back the full number of attempts for the next loss.
        m_reconnectAttempts = 0;
        setReconnecting(false);
    } else if (isLive() && m_hasStarted && !m_userPaused && !m_reconnecting) {
        // A stop counts as a lost stream only after playback had begun, when the user did not
        // pause and no attempt is under way. Before the first playback the stall timer covers the
        // failure.
        scheduleReconnect();
    }
    emit playbackChanged();
}

void PlayerScreenController::onPosition(qint64 positionMs, qint64 durationMs)
{
    // Reports during a drag are dropped, or they would pull the handle away from where the user
    // holds it.
    if (m_disposed || m_isDragging)
        return;
    m_position = positionMs;
    m_duration = durationMs;
    emit positionChanged();
}

void PlayerScreenController::onStall()
{
    if (m_disposed)
        return;
    if (m_reconnecting) {
        // The reopen did not bring playback back: that attempt is over, the next one begins.
        setReconnecting(false);
        scheduleReconnect();
        return;
    }
    // The stream never played since it was loaded: the count starts at 0 and scheduleReconnect()
    // makes this attempt 1.
    if (!m_hasStarted) {
        m_reconnectAttempts = 0;
        scheduleReconnect();
    }
}

void PlayerScreenController::scheduleReconnect()
{
    // All attempts are used up: no timer is started, and the signal lets showGiveUp() be read
    // again. Only retry() or loading an entry begins anew.
    if (m_reconnectAttempts >= maxReconnectAttempts) {
        emit reconnectChanged();
        return;
    }
    ++m_reconnectAttempts;
    m_stallTimer.stop();
    m_reconnecting = true;
    emit reconnectChanged();
    qCDebug(lcPlayerScreen).noquote() << "[PlayerScreen]" << reconnectText();
    m_reconnectTimer.start(Intervals::scaled(reconnectDelay));
}

void PlayerScreenController::reopen()
{
    if (m_disposed || !m_controls.player())
        return;
    // The same player opens the address again, unlike loadMedia(), which makes a new one. The
    // stall timer then decides whether this attempt has failed.
    m_controls.openMedia(m_current.streamUrl);
    m_stallTimer.start(Intervals::scaled(stallInterval));
}

void PlayerScreenController::setReconnecting(bool reconnecting)
{
    if (reconnecting == m_reconnecting)
        return;
    m_reconnecting = reconnecting;
    emit reconnectChanged();
}

void PlayerScreenController::retry()
{
    if (m_disposed)
        return;
    // The count must be back at 0, or scheduleReconnect() would give up at once. The reopen still
    // waits for the usual delay.
    m_reconnectAttempts = 0;
    m_reconnecting = false;
    m_userPaused = false;
    emit playbackChanged();
    scheduleReconnect();
}

void PlayerScreenController::togglePlayPause()
{
    if (!m_controls.player())
        return;
    // Read before the toggle, while isPlaying() still tells the old state: a playing stream is
    // about to be paused, and onPlayback() must not take that for a loss.
    m_userPaused = m_controls.isPlaying();
    m_controls.togglePlayPause();
    emit playbackChanged();
}

void PlayerScreenController::beginDrag()
{
    m_isDragging = true;
    emit positionChanged();
}

void PlayerScreenController::dragTo(qreal positionMs)
{
    if (!m_isDragging)
        return;
    // Dragging moves only the shown position; the player seeks once, in endDrag().
    m_position = qint64(std::llround(positionMs));
    emit positionChanged();
}

void PlayerScreenController::endDrag(qreal positionMs)
{
    if (!m_isDragging)
        return;
    m_isDragging = false;
    m_position = qint64(std::llround(positionMs));
    emit positionChanged();
    if (m_controls.player())
        m_controls.player()->seek(m_position);
}

void PlayerScreenController::seekBy(qint64 deltaMs)
{
    // Without a known duration there is no upper bound to clamp to, and during a drag the handle
    // decides the position.
    if (!m_controls.player() || isLive() || m_duration <= 0 || m_isDragging)
        return;
    // With a duration of 100000 ms, 95000 plus 10000 ends at 100000, and 10000 minus 30000 ends at
    // 0.
    m_position = std::clamp<qint64>(m_position + deltaMs, 0, m_duration);
    emit positionChanged();
    m_controls.player()->seek(m_position);
}

void PlayerScreenController::toggleFullscreen()
{
    if (m_disposed)
        return;
    // The flag changes before the window does, so the visibility change that follows a return to
    // normal finds it already cleared. Without a window only the flag changes.
    setFullscreen(!m_fullscreen);
    if (!m_window)
        return;
    if (m_fullscreen)
        m_window->showFullScreen();
    else
        m_window->showNormal();
}

void PlayerScreenController::setFullscreen(bool fullscreen)
{
    if (fullscreen == m_fullscreen)
        return;
    m_fullscreen = fullscreen;
    emit isFullscreenChanged();
}

void PlayerScreenController::onWindowVisibility()
{
    // The window left full screen by other means (the window manager, a key of its own).
    if (m_fullscreen && m_window && m_window->visibility() != QWindow::FullScreen)
        setFullscreen(false);
}

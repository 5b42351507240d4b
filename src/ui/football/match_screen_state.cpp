/*
 * Runs the screen of one match: it finds the channels that carry it, plays one of them and handles
 * the keys for the controls, full screen and channel changes. setFixture must come before start(),
 * which reads the fixture's broadcasters and matches them on a worker. The result fills m_channels
 * and opens the channel at m_activeIndex. Later switches release the player and open the next one
 * through m_openTimer. Player, timer and the provider's now-watching entry are cleared when the
 * screen goes.
 */
#include "ui/football/match_screen_state.h"

#include "media/vlc_engine.h"
#include "media/vlc_player.h"
#include "providers/playlist_provider.h"
#include "ui/app_state.h"
#include "ui/football/channel_matching.h"
#include "ui/football/fixture_text.h"
#include "ui/key_map.h"
#include "utils/worker_pool.h"

#include <QDesktopServices>
#include <QLoggingCategory>
#include <QUrl>
#include <algorithm>

Q_LOGGING_CATEGORY(lcMatchScreen, "tuvora.football.match")

MatchScreenState::MatchScreenState(QObject *parent)
    : QObject(parent)
    , m_provider(AppState::playlistProvider())
{
    // A zero interval opens the channel once control is back in the event loop, not inside the key
    // handler that asked for it.
    m_openTimer.setSingleShot(true);
    m_openTimer.setInterval(0);
    connect(&m_openTimer, &QTimer::timeout, this, &MatchScreenState::openActiveChannel);
}

MatchScreenState::~MatchScreenState()
{
    // Also stops a pending open, so no player is created while the screen closes.
    releasePlayer();
    m_provider.setNowWatching(std::nullopt);
    qCDebug(lcMatchScreen).noquote() << "[MatchDetailScreen] Closed";
}

void MatchScreenState::setFixture(const QVariant &fixture)
{
    m_fixtureValue = fixture;
    // A variant that can't be converted yields a default-constructed fixture.
    m_fixture = fixture.value<FootballFixture>();
    emit fixtureChanged();
}

QVariantMap MatchScreenState::match() const
{
    return FixtureText::toMap(m_fixture);
}

QVariantList MatchScreenState::broadcasterChips() const
{
    QVariantList chips;
    for (const QString &name : m_fixture.broadcasters)
        chips.append(QVariantMap {{QStringLiteral("name"), name},
                                  {QStringLiteral("youtube"), FixtureText::isYouTubeName(name)}});
    return chips;
}

QVariantList MatchScreenState::externals() const
{
    QVariantList links;
    // Fallback links depend on whether a channel is found, so no links are given until matching
    // has ended.
    if (m_matching)
        return links;
    const bool hasChannels = m_channels.count() > 0;
    for (const ExternalBroadcaster &external : m_fixture.externalBroadcasters) {
        // With one channel found, a fallback-only link is dropped and the other links stay; with
        // none found, all are listed.
        if (external.fallbackOnly && hasChannels)
            continue;
        links.append(
            QVariantMap {{QStringLiteral("name"), external.name}, {QStringLiteral("url"), external.url}});
    }
    return links;
}

void MatchScreenState::start()
{
    findChannels();
}

QCoro::Task<> MatchScreenState::findChannels()
{
    // The worker uses captured copies and not this object, so the screen may be closed while it
    // runs. The guard then tells the resumed coroutine whether its members still exist.
    QPointer<MatchScreenState> self(this);
    // Every live channel of the account, hidden groups included.
    auto matching
        = WorkerPool::run([channels = m_provider.channels(), broadcasters = m_fixture.broadcasters] {
              return findMatchingChannels(*channels, broadcasters);
          });
    QList<Channel> found = co_await std::move(matching);
    if (!self)
        co_return;
    qCDebug(lcMatchScreen).noquote() << "[MatchDetailScreen]" << found.size() << "matching channels";
    m_channels.setList(makeChannelList(std::move(found)));
    // List and flag are both updated before the signals, so a listener that calls externals() gets
    // the final links.
    m_matching = false;
    emit channelsChanged();
    emit activeIndexChanged();
    if (m_channels.count() > 0)
        openActiveChannel();
}

void MatchScreenState::openActiveChannel()
{
    const ChannelList &channels = m_channels.list();
    // Covers an empty list too: index 0 is not below size 0.
    if (m_activeIndex >= channels->size())
        return;
    const Channel &channel = channels->at(m_activeIndex);
    auto *player = new VlcPlayer(VlcEngine::nextMatchScreenId(), VlcEngine::shortOptions());
    m_playback.attach(player, PlayerControls::Buffering::UntilPlaybackReport);
    qCDebug(lcMatchScreen).noquote() << "[MatchDetailScreen] Player" << player->id() << "on" << channel.name;
    // The slider shows the screen's volume, so a new channel plays at it too.
    m_playback.openMedia(channel.streamUrl);
    m_provider.setNowWatching(channel);
}

void MatchScreenState::releasePlayer()
{
    // Stopped first; otherwise a pending timeout would open a new player after this release.
    m_openTimer.stop();
    m_playback.release();
}

void MatchScreenState::switchChannel(int index)
{
    // The current index is ignored, so playback isn't restarted for nothing.
    if (index == m_activeIndex || index < 0 || index >= m_channels.count())
        return;
    releasePlayer();
    m_activeIndex = index;
    emit activeIndexChanged();
    // Must follow releasePlayer, which stops this timer. Several switches before the event loop
    // runs restart it, and just the last channel chosen is opened.
    m_openTimer.start();
}

void MatchScreenState::toggleFullscreen()
{
    m_fullscreen = !m_fullscreen;
    emit fullscreenChanged();
}

void MatchScreenState::activateControl(int control)
{
    switch (control) {
    case PlayPause:
        m_playback.togglePlayPause();
        break;
    case Volume:
        m_playback.toggleMute();
        break;
    case Fullscreen:
        // The controls close before the mode changes, so they don't stay open over the new layout.
        closeControls();
        toggleFullscreen();
        break;
    case Back:
        closeControls();
        emit leaveRequested();
        break;
    }
}

bool MatchScreenState::handleKey(int key, bool autoRepeat)
{
    if (KeyMap::isBack(key)) {
        // A held Back key is not used, so one long press can't close the controls, leave full
        // screen and then leave the match.
        if (autoRepeat)
            return false;
        // One layer per press: controls, then full screen, then the screen itself.
        if (m_controlsOpen)
            closeControls();
        else if (m_fullscreen)
            toggleFullscreen();
        else
            emit leaveRequested();
        return true;
    }
    const bool select = KeyMap::isSelect(key);
    if (m_controlsOpen) {
        if (key == Qt::Key_Left || key == Qt::Key_Right) {
            // Stops at both ends without wrapping. Back is the upper bound and must remain the
            // highest control value.
            m_selectedControl = std::clamp(m_selectedControl + (key == Qt::Key_Left ? -1 : 1), 0, int(Back));
            emit controlsChanged();
            return true;
        }
        // Used without effect, so the focus can't move elsewhere while the controls are open.
        if (key == Qt::Key_Up || key == Qt::Key_Down)
            return true;
        if (select && !autoRepeat) {
            activateControl(m_selectedControl);
            return true;
        }
        return false;
    }
    // The controls need a player to act on, so they stay shut while a switch is pending or when no
    // channel was found.
    if ((select || key == Qt::Key_Up) && !autoRepeat && m_playback.player() && m_channels.count() > 0) {
        m_controlsOpen = true;
        m_selectedControl = 0;
        emit controlsChanged();
        return true;
    }
    if (key == Qt::Key_Down)
        return true;
    if ((key == Qt::Key_Left || key == Qt::Key_Right) && m_channels.count() >= 2) {
        // At the ends the clamp returns the current index: with 3 channels, Right on index 2 gives
        // 2 again, and switchChannel ignores it. The key still counts as used.
        switchChannel(std::clamp(m_activeIndex + (key == Qt::Key_Left ? -1 : 1), 0, m_channels.count() - 1));
        return true;
    }
    return false;
}

bool MatchScreenState::openExternal(const QString &url)
{
    // The link comes from the panel: only a web address is handed to the system, never a file,
    // a program's own scheme or a malformed address.
    const QUrl address(url, QUrl::StrictMode);
    const QString scheme = address.scheme().toLower();
    // The host is checked separately, since an address such as "http:page" has an accepted scheme
    // but names no server.
    if (!address.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        || address.host().isEmpty())
        return false;
    return QDesktopServices::openUrl(address);
}

void MatchScreenState::closeControls()
{
    m_controlsOpen = false;
    // The selection is reset so the controls next open on the first one.
    m_selectedControl = 0;
    emit controlsChanged();
}

/*
 * Turns the provider's catalogue into the groups and channels the tab shows, and starts and stops
 * playback. A provider change refreshes groups, list and playing entry; a group change refreshes
 * the list and prewarms logos; search edits only recompute the list. m_current is the channel as
 * it was handed over for playing, while m_nowPlaying is the catalogue's present entry for it, so
 * the two can differ after a toggle or a sync. Set the provider before calling start, which
 * otherwise loads nothing.
 */
#include "ui/live/channels_tab_controller.h"

#include "providers/channel_list_model.h"
#include "providers/playlist_provider.h"
#include "services/epg_service.h"
#include "utils/live_channels.h"
#include "utils/password_mask.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcLiveTab, "tuvora.livetab")

namespace {

const QString kNoChannelText = QStringLiteral("Nenhum canal encontrado");
const QString kNoFavoriteText = QStringLiteral("Nenhum favorito ainda");

// A channel as the views hand it over; none, with a warning, for a map that is not one.
std::optional<Channel> channelOf(const QVariantMap &map)
{
    try {
        return Channel::fromScriptMap(map);
    } catch (const std::exception &error) {
        qCWarning(lcLiveTab).noquote() << "[ChannelsTab] Not a channel:" << error.what();
        return std::nullopt;
    }
}

// Returns the first match, or -1 when the stream id is not in the list.
qsizetype indexOfStream(const QList<Channel> &channels, const QString &streamId)
{
    for (qsizetype i = 0; i < channels.size(); ++i) {
        if (channels.at(i).streamId == streamId)
            return i;
    }
    return -1;
}

} // namespace

ChannelsTabController::ChannelsTabController(QObject *parent)
    : QObject(parent)
    , m_channels(new ChannelListModel(this))
{
    connect(m_player.controlRow(), &PlayerControlRow::favoriteRequested, this,
            &ChannelsTabController::toggleCurrentFavorite);
}

ChannelsTabController::~ChannelsTabController() = default;

void ChannelsTabController::setProvider(PlaylistProvider *provider)
{
    if (provider == m_provider)
        return;
    if (m_provider)
        m_provider->disconnect(this);
    m_provider = provider;
    if (m_provider) {
        connect(m_provider, &PlaylistProvider::changed, this, [this] {
            refreshGroups();
            refreshChannels();
            // Signalled only when the stored entry differs, for example after its favourite mark
            // flips, so other catalogue changes do not make the views read the playing channel
            // again.
            if (lookUpNowPlaying())
                emit nowPlayingChanged();
        });
        connect(m_provider, &PlaylistProvider::selectedGroupChanged, this,
                &ChannelsTabController::onGroupChanged);
    }
    emit providerChanged();
    refreshGroups();
    refreshChannels();
    emit selectedKeyChanged();
    // The result is ignored here because nowPlayingChanged is sent in either case after a switch
    // of provider. With a null provider the lookup clears the entry.
    lookUpNowPlaying();
    emit nowPlayingChanged();
}

QStringList ChannelsTabController::groupColumn() const
{
    QStringList column;
    QStringList roundTheClock;
    // Both halves keep their order: A, a 24-hour group X, B becomes A, B, the header, X. Without
    // 24-hour groups there is no header.
    for (const QString &key : m_groups)
        (isTwentyFourHour(key) ? roundTheClock : column).append(key);
    if (!roundTheClock.isEmpty()) {
        column.append(LiveGroups::twentyFourHoursHeader);
        column.append(roundTheClock);
    }
    return column;
}

QString ChannelsTabController::selectedKey() const
{
    return m_provider ? m_provider->selectedGroupName() : QString();
}

void ChannelsTabController::setSearchMode(bool searchMode)
{
    if (searchMode == m_searchMode)
        return;
    m_searchMode = searchMode;
    // Leaving search drops the text, so the next search starts empty and the list falls back to
    // the selected group.
    if (!searchMode)
        m_searchText.clear();
    emit searchModeChanged();
    emit searchTextChanged();
    refreshChannels();
}

void ChannelsTabController::setSearchText(const QString &text)
{
    if (text == m_searchText)
        return;
    m_searchText = text;
    emit searchTextChanged();
    refreshChannels();
}

QString ChannelsTabController::emptyText() const
{
    // The same test as in computeShownList: search mode with no text still shows the selected
    // group, so empty favourites keep their own message.
    const bool searching = m_searchMode && !m_searchText.isEmpty();
    return !searching && selectedKey() == LiveGroups::favoritesKey ? kNoFavoriteText : kNoChannelText;
}

void ChannelsTabController::setCarouselTarget(int target)
{
    if (target == m_carouselTarget)
        return;
    m_carouselTarget = target;
    emit carouselTargetChanged();
}

QVariantMap ChannelsTabController::currentChannelMap() const
{
    return m_current ? m_current->toMap() : QVariantMap();
}

QString ChannelsTabController::playingStreamId() const
{
    return m_current ? m_current->streamId : QString();
}

QVariantMap ChannelsTabController::nowPlayingEntry() const
{
    if (!m_current)
        return {};
    // A channel the catalogue has no entry for is shown as it was when playing began.
    return m_nowPlaying.value_or(*m_current).toMap();
}

bool ChannelsTabController::currentIsFavorite() const
{
    // The mark is read from the catalogue's entry, since the copy in m_current keeps the value it
    // had when playing began. Without an entry the channel counts as no favourite.
    return m_nowPlaying && m_nowPlaying->isFavorite;
}

void ChannelsTabController::start()
{
    EpgService::clearCache();
    if (!m_provider)
        return;
    // The sign-in or the restore that opened the main screen has just read the catalogue: reading
    // its 200,000 rows again would only keep the user waiting.
    if (!m_provider->channels()->isEmpty() && !m_provider->isLoading()) {
        selectFavouritesWhenNothingSelected();
        return;
    }
    // The lambda needs its own connection handle to disconnect after the first load, but the
    // handle exists only once connect has returned; the shared pointer lets it be filled in
    // afterwards.
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = connect(m_provider, &PlaylistProvider::channelsLoaded, this, [this, connection] {
        disconnect(*connection);
        selectFavouritesWhenNothingSelected();
    });
    // Started after connecting, so that a load that ends at once is still noticed.
    m_provider->startLoadChannels();
}

void ChannelsTabController::selectFavouritesWhenNothingSelected()
{
    // A group already selected is kept, so coming back to the tab does not throw away the user's
    // choice.
    if (m_provider && !m_provider->selectedGroup())
        m_provider->selectGroup(LiveGroups::favoritesKey);
}

QString ChannelsTabController::displayGroup(const QString &title)
{
    return m_labels.label(title);
}

bool ChannelsTabController::isTwentyFourHour(const QString &title)
{
    return LiveGroups::isTwentyFourHour(title);
}

void ChannelsTabController::selectGroup(const QString &key)
{
    if (m_provider)
        m_provider->selectGroup(key);
}

void ChannelsTabController::playChannel(const QVariantMap &map)
{
    const std::optional<Channel> read = channelOf(map);
    if (!read)
        return;
    const Channel &channel = *read;
    qCDebug(lcLiveTab).noquote() << "[ChannelsTab] Playing" << channel.name << "of group"
                                 << channel.groupTitle.value_or(kDefaultGroup);
    m_current = channel;
    // Looked up before either signal, so a view reading both properties never pairs the new
    // channel with the previous one's entry.
    lookUpNowPlaying();
    emit currentChannelChanged();
    emit nowPlayingChanged();
    m_player.controlRow()->setHasChannel(true);
    if (m_provider) {
        m_provider->setNowWatching(channel);
        // The group is selected before the index is searched, because the carousel target must be
        // a position in the list of the channel's own group. A channel without a group title uses
        // kDefaultGroup.
        m_provider->selectGroup(channel.groupTitle.value_or(kDefaultGroup));
        const qsizetype index = indexOfStream(*m_provider->filteredChannels(), channel.streamId);
        // A channel missing from that list leaves the earlier target as it was.
        if (index >= 0)
            setCarouselTarget(int(index));
    }
    // Opening the stream does not depend on the provider; without one only the group, the target
    // and the watching report are skipped.
    m_player.open(channel.streamUrl);
}

void ChannelsTabController::toggleFavorite(const QVariantMap &map)
{
    std::optional<Channel> channel = channelOf(map);
    if (m_provider && channel)
        m_provider->startToggleFavorite(std::move(*channel));
}

void ChannelsTabController::toggleCurrentFavorite()
{
    if (m_provider && m_current)
        m_provider->startToggleFavorite(*m_current);
}

void ChannelsTabController::stopEmbeddedPlayer()
{
    m_player.leaveFullscreen();
    m_player.stop();
    m_player.controlRow()->close();
    m_player.controlRow()->setHasChannel(false);
    // The signals are sent only when something was playing, so a second call does not make the
    // views read again.
    if (m_current) {
        m_current.reset();
        m_nowPlaying.reset();
        emit currentChannelChanged();
        emit nowPlayingChanged();
    }
    if (m_provider)
        m_provider->setNowWatching(std::nullopt);
}

QString ChannelsTabController::maskedStreamUrl(const QString &url) const
{
    if (!m_provider || !m_provider->currentPlaylist())
        return url;
    return maskPassword(url, m_provider->currentPlaylist()->password);
}

void ChannelsTabController::onGroupChanged()
{
    qCDebug(lcLiveTab).noquote() << "[ChannelsTab] Group" << selectedKey();
    emit selectedKeyChanged();
    refreshChannels();
    const QString key = selectedKey();
    // Logos are taken from the group and not from m_channels, so a search in progress does not
    // change what is prewarmed. The provider is used unchecked because its own signal calls this
    // slot.
    const ChannelList logos = key.isEmpty() || key == LiveGroups::favoritesKey
        ? m_provider->favoriteChannels()
        : m_provider->filteredChannels();
    m_prewarmer.prewarm(*logos);
}

void ChannelsTabController::refreshGroups()
{
    const QStringList visible = m_provider ? m_provider->visibleGroups() : QStringList();
    // Comparing lists first compares their shared data, so an unchanged list costs nothing.
    if (!m_groups.isEmpty() && visible == m_groupsKey)
        return;
    // The provider's order is kept apart from m_groups, which is reordered and could not be
    // compared with the next visibleGroups result.
    m_groupsKey = visible;
    m_groups = LiveGroups::orderGroups(visible, m_labels);
    emit groupsChanged();
}

void ChannelsTabController::refreshChannels()
{
    // The message depends on the provider, the group and the search, and each setter or slot that
    // changes one of them comes through here, so this is the one place that announces it.
    m_channels->updateList(computeShownList());
    emit emptyTextChanged();
}

ChannelList ChannelsTabController::computeShownList()
{
    if (!m_provider)
        return emptyChannelList();
    if (m_searchMode && !m_searchText.isEmpty()) {
        // The search runs again only when the channel list or the text differs from the last run;
        // a refresh caused by a group change during a search returns the stored result.
        if (m_searchSource != m_provider->channels() || m_searchKey != m_searchText) {
            m_searchSource = m_provider->channels();
            m_searchKey = m_searchText;
            m_searchResult = makeChannelList(LiveChannels::search(*m_searchSource, m_searchText));
        }
        return m_searchResult;
    }
    if (selectedKey() == LiveGroups::favoritesKey)
        return m_provider->favoriteChannels();
    return m_provider->filteredChannels();
}

bool ChannelsTabController::lookUpNowPlaying()
{
    std::optional<Channel> entry;
    if (m_provider && m_current)
        entry = m_provider->storedEntry(*m_current);
    // Two empty optionals compare equal, so with nothing playing no change is reported.
    if (entry == m_nowPlaying)
        return false;
    m_nowPlaying = std::move(entry);
    return true;
}

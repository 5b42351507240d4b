#pragma once

#include "models/channel.h"
#include "providers/channel_list.h"
#include "providers/channel_list_model.h"
#include "providers/playlist_provider.h"
#include "ui/live/live_player_controller.h"
#include "ui/live/logo_prewarmer.h"
#include "utils/live_groups.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <optional>

// The live TV tab's state: its ordered groups and their labels, the channels it shows (the
// selected group, the favourites or a search), the channel playing and the player side. The QML
// tab draws it and forwards taps and keys; the catalogue state stays the owner of the data.
class ChannelsTabController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(PlaylistProvider *provider READ provider WRITE setProvider NOTIFY providerChanged)
    Q_PROPERTY(QStringList groups READ groups NOTIFY groupsChanged)
    Q_PROPERTY(QStringList groupColumn READ groupColumn NOTIFY groupsChanged)
    Q_PROPERTY(QString selectedKey READ selectedKey NOTIFY selectedKeyChanged)
    Q_PROPERTY(bool searchMode READ searchMode WRITE setSearchMode NOTIFY searchModeChanged)
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchTextChanged)
    Q_PROPERTY(ChannelListModel *channels READ channels CONSTANT)
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY emptyTextChanged)
    Q_PROPERTY(int carouselTarget READ carouselTarget WRITE setCarouselTarget NOTIFY carouselTargetChanged)
    Q_PROPERTY(bool hasChannel READ hasChannel NOTIFY currentChannelChanged)
    Q_PROPERTY(QVariantMap currentChannel READ currentChannelMap NOTIFY currentChannelChanged)
    Q_PROPERTY(QString playingStreamId READ playingStreamId NOTIFY currentChannelChanged)
    Q_PROPERTY(QVariantMap nowPlayingEntry READ nowPlayingEntry NOTIFY nowPlayingChanged)
    Q_PROPERTY(bool currentIsFavorite READ currentIsFavorite NOTIFY nowPlayingChanged)
    Q_PROPERTY(LivePlayerController *player READ player CONSTANT)

public:
    explicit ChannelsTabController(QObject *parent = nullptr);
    ~ChannelsTabController() override;

    PlaylistProvider *provider() const { return m_provider; }
    void setProvider(PlaylistProvider *provider);
    QStringList groups() const { return m_groups; }
    QStringList groupColumn() const;
    QString selectedKey() const;
    bool searchMode() const { return m_searchMode; }
    void setSearchMode(bool searchMode);
    QString searchText() const { return m_searchText; }
    void setSearchText(const QString &text);
    ChannelListModel *channels() const { return m_channels; }
    QString emptyText() const;
    int carouselTarget() const { return m_carouselTarget; }
    void setCarouselTarget(int target);
    bool hasChannel() const { return m_current.has_value(); }
    QVariantMap currentChannelMap() const;
    QString playingStreamId() const;
    QVariantMap nowPlayingEntry() const;
    bool currentIsFavorite() const;
    LivePlayerController *player() { return &m_player; }

    // Clears the guide cache and loads the account's channels unless the catalogue state holds
    // them already; with no group selected afterwards, the favourites are selected.
    Q_INVOKABLE void start();
    Q_INVOKABLE QString displayGroup(const QString &title);
    Q_INVOKABLE static bool isTwentyFourHour(const QString &title);
    Q_INVOKABLE void selectGroup(const QString &key);
    // Plays the channel (a map as the list models give it) on the tab's player, selects its group
    // and asks the carousel to centre it.
    Q_INVOKABLE void playChannel(const QVariantMap &channel);
    // The channel's mark; a map from before a sync still names its channel (by stream id, never by
    // row id).
    Q_INVOKABLE void toggleFavorite(const QVariantMap &channel);
    // The mark of the channel playing, whichever row holds it since the last sync.
    Q_INVOKABLE void toggleCurrentFavorite();
    // Leaving the tab: out of full screen, player released, nothing reported as watched.
    Q_INVOKABLE void stopEmbeddedPlayer();
    // The stream address with the account password hidden, for the information dialog.
    Q_INVOKABLE QString maskedStreamUrl(const QString &url) const;
    Q_INVOKABLE static bool isWideLayout(qreal width) { return width >= 600; }

signals:
    void providerChanged();
    void groupsChanged();
    void selectedKeyChanged();
    void searchModeChanged();
    void searchTextChanged();
    void emptyTextChanged();
    void carouselTargetChanged();
    void currentChannelChanged();
    void nowPlayingChanged();

private:
    void onGroupChanged();
    void selectFavouritesWhenNothingSelected();
    void refreshGroups();
    void refreshChannels();
    ChannelList computeShownList();
    // Keeps the catalogue's entry of the channel playing (found by account, content type and stream
    // id, as a sync stores it under a new row id), so reads of the favourite mark do not scan the
    // catalogue; true when it differs from the one kept before.
    bool lookUpNowPlaying();

    QPointer<PlaylistProvider> m_provider;
    ChannelListModel *m_channels;
    LiveGroups::LabelCache m_labels;
    QStringList m_groupsKey;
    QStringList m_groups;
    bool m_searchMode = false;
    QString m_searchText;
    ChannelList m_searchSource;
    QString m_searchKey;
    ChannelList m_searchResult;
    int m_carouselTarget = -1;
    std::optional<Channel> m_current;
    std::optional<Channel> m_nowPlaying;
    LivePlayerController m_player;
    LogoPrewarmer m_prewarmer;
};

#pragma once

#include "models/channel.h"
#include "models/dns_entry.h"
#include "models/playlist.h"
#include "providers/catalogue_index.h"
#include "providers/catalogue_loader.h"
#include "providers/channel_list.h"
#include "providers/channel_list_model.h"
#include "providers/operation_queue.h"
#include "services/xtream_service.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <optional>

// The application-wide catalogue state: the signed-in account, its catalogue loaded from the local
// database, the indexes and filtered views the screens read, favourites, hidden categories, the
// adult PIN and what is playing. changed() tells every listener that something a screen shows has
// changed; selectedGroupChanged() is the live group's own notification.
//
// Lists are shared immutable vectors: a list is replaced, never edited, so screens may cache what
// they built from a list for as long as the getter returns the same pointer. Downloading, storing
// and indexing run off the UI thread; the UI thread only swaps finished lists in.
//
// Sign-in, restore, sync, reload and logout never overlap: they take turns, and a newer one either
// waits for or cancels the running one (the rule and its reasons are at the top of the .cpp). A
// cancelled operation ends at its next step without touching the store or the lists. Favourite and
// hidden-category changes take turns among themselves, are stored by content type with stream id or
// group title, and survive a reload or sync that runs meanwhile. isLoading is true while any
// operation other than a logout is running or waiting.
class PlaylistProvider : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY changed)
    Q_PROPERTY(QString error READ errorText NOTIFY changed)
    // The step a sign-in is at while it downloads and stores the catalogue ("Baixando canais…",
    // "Salvando…" ...); empty otherwise.
    Q_PROPERTY(QString progressText READ progressText NOTIFY progressTextChanged)
    Q_PROPERTY(bool hasPlaylist READ hasPlaylist NOTIFY changed)
    // The signed-in account without its password: "id", "name", "server_url", "username", "last_sync".
    Q_PROPERTY(QVariantMap currentPlaylist READ currentPlaylistMap NOTIFY changed)
    Q_PROPERTY(QDateTime lastSync READ lastSync NOTIFY changed)
    Q_PROPERTY(QString adultPin READ adultPin NOTIFY changed)
    // Empty text for none.
    Q_PROPERTY(QString selectedGroup READ selectedGroupName WRITE selectGroupName NOTIFY selectedGroupChanged)
    Q_PROPERTY(QString nowWatchingName READ nowWatchingName NOTIFY nowWatchingChanged)
    Q_PROPERTY(QString nowWatchingType READ nowWatchingType NOTIFY nowWatchingChanged)
    Q_PROPERTY(QStringList groups READ groups NOTIFY changed)
    Q_PROPERTY(QStringList visibleGroups READ visibleGroups NOTIFY changed)
    Q_PROPERTY(ChannelListModel *channelsModel READ channelsModel CONSTANT)
    Q_PROPERTY(ChannelListModel *favoriteChannelsModel READ favoriteChannelsModel CONSTANT)
    Q_PROPERTY(ChannelListModel *filteredChannelsModel READ filteredChannelsModel CONSTANT)
    Q_PROPERTY(ChannelListModel *visibleMoviesModel READ visibleMoviesModel CONSTANT)
    Q_PROPERTY(ChannelListModel *visibleSeriesModel READ visibleSeriesModel CONSTANT)

public:
    explicit PlaylistProvider(QObject *parent = nullptr);
    ~PlaylistProvider() override;

    // Sign-in and session. login never fails: every failure ends in error().
    QCoro::Task<> login(QList<DnsEntry> servers, QString username, QString password);
    QCoro::Task<bool> tryRestoreSession();
    // Starts reading the catalogue the next tryRestoreSession() would read, so that the read runs
    // while the steps before it do.
    void prefetchRestorableCatalogue();
    QCoro::Task<> logout();
    // The stored account went away with its database (set aside as damaged): the account and its
    // catalogue leave memory too, and whatever ran for them is cancelled. Nothing is stored or
    // reported to the panel, and the preset account stays.
    QCoro::Task<> forgetSession();
    Q_INVOKABLE void clearError();
    // Shows a failure met outside these operations (by the start-up) where error() is shown.
    void reportError(const QString &text);

    // Downloads the account's catalogue again; a failed download leaves the stored catalogue, the
    // favourites and the lists in memory as they were and reaches the caller. Answers that would
    // empty the stored catalogue count as failures. Ends with OperationCancelled when the account is
    // no longer the signed-in one by the time the sync's turn comes, or a logout cancels it.
    QCoro::Task<> syncPlaylist(Playlist playlist);
    // Reloads everything of the account (which must have an id) from the database; the selected group
    // stays unless the reloaded catalogue lacks it. Ends with OperationCancelled like syncPlaylist.
    QCoro::Task<> loadChannels(Playlist playlist);

    const std::optional<Playlist> &currentPlaylist() const { return m_currentPlaylist; }
    const ChannelList &channels() const { return m_channels; }
    const ChannelList &movies() const { return m_movies; }
    const ChannelList &series() const { return m_series; }
    const QStringList &groups() const { return m_groups; }
    bool isLoading() const { return m_loadingShown; }
    const std::optional<QString> &error() const { return m_error; }
    const HiddenCategories &hiddenCategories() const { return m_hiddenCategories; }
    const QString &adultPin() const { return m_adultPin; }
    const QString &nowWatchingName() const { return m_nowWatchingName; }
    const QString &nowWatchingType() const { return m_nowWatchingType; }

    const QHash<QString, ChannelList> &channelsByGroup() const { return m_index.channelsByGroup; }
    const ChannelList &favoriteChannels() const { return m_index.favoriteChannels; }
    const MovieVariants &movieVariants() const { return m_index.movieVariants; }
    const QStringList &visibleGroups() const { return m_views.visibleGroups; }
    const ChannelList &visibleMovies() const { return m_views.visibleMovies; }
    const ChannelList &visibleSeries() const { return m_views.visibleSeries; }

    // The selected group's own list from channelsByGroup (empty when the group has none); with no
    // group selected, the live channels outside hidden live groups. Keep the result in a variable
    // before iterating it: a range-for over *filteredChannels() outlives the list.
    ChannelList filteredChannels() const;
    void selectGroup(std::optional<QString> group);
    const std::optional<QString> &selectedGroup() const { return m_selectedGroup; }

    // Every group title of the movies (series), hidden ones included; none or empty as "Outros".
    Q_INVOKABLE QStringList allMovieGroups() const;
    Q_INVOKABLE QStringList allSeriesGroups() const;
    // Every copy of the entry's film, or the entry alone when it has no variants.
    QList<Channel> allVariantsFor(const Channel &entry) const;
    // The entry as the catalogue holds it now: the one of the same account, content type and stream
    // id (Channel::isSameEntry), whatever row id each carries; none when the catalogue has no such
    // entry.
    std::optional<Channel> storedEntry(const Channel &entry) const;

    // Flips the mark of the catalogue's entry named like entry (storedEntry); nothing for an entry the
    // catalogue lacks.
    QCoro::Task<> toggleFavorite(Channel entry);
    // The same, started without waiting for it (a screen's tap or key).
    void startToggleFavorite(Channel entry);
    Q_INVOKABLE bool isHiddenCategory(const QString &group, const QString &contentType) const;
    QCoro::Task<> toggleHiddenCategory(QString group, QString contentType);
    QCoro::Task<> loadAdultPin();
    QCoro::Task<> setAdultPin(QString pin);
    void setNowWatching(const std::optional<Channel> &entry);

    // QML entry points: each starts the operation above and reports its end by a signal.
    // servers: maps with "id", "name", "url".
    Q_INVOKABLE void startLogin(const QVariantList &servers, const QString &username,
                                const QString &password);
    Q_INVOKABLE void startRestoreSession();
    Q_INVOKABLE void startLogout();
    Q_INVOKABLE void startSync();
    Q_INVOKABLE void startLoadChannels();
    Q_INVOKABLE void startToggleHiddenCategory(const QString &group, const QString &contentType);
    Q_INVOKABLE void startSetAdultPin(const QString &pin);
    // entry: a map as the list models' get() gives it; an empty map for "nothing plays".
    Q_INVOKABLE void setNowWatchingEntry(const QVariantMap &entry);
    // The copies of the film with that name, as maps.
    Q_INVOKABLE QVariantList variantsForName(const QString &name) const;

    QString errorText() const { return m_error.value_or(QString()); }
    QString progressText() const { return m_progressText; }
    bool hasPlaylist() const { return m_currentPlaylist.has_value(); }
    QVariantMap currentPlaylistMap() const;
    QDateTime lastSync() const;
    QString selectedGroupName() const { return m_selectedGroup.value_or(QString()); }
    void selectGroupName(const QString &group);

    ChannelListModel *channelsModel() const { return m_channelsModel; }
    ChannelListModel *favoriteChannelsModel() const { return m_favoriteModel; }
    ChannelListModel *filteredChannelsModel() const { return m_filteredModel; }
    ChannelListModel *visibleMoviesModel() const { return m_moviesModel; }
    ChannelListModel *visibleSeriesModel() const { return m_seriesModel; }

signals:
    void changed();
    void selectedGroupChanged();
    void progressTextChanged();
    void nowWatchingChanged();
    void loginFinished();
    void restoreFinished(bool restored, const QString &failure);
    void logoutFinished();
    void syncFinished(bool succeeded, const QString &failure);
    void channelsLoaded(bool succeeded, const QString &failure);
    void adultPinStored(bool succeeded);

private:
    using Turn = OperationQueue::Turn;

    void operationsChanged();
    // Empties the signed-in account and its catalogue in memory.
    void dropSession();
    void setProgressText(const QString &text);
    void setSelectedGroup(std::optional<QString> group);
    bool isCurrentAccount(const std::optional<qint64> &playlistId) const;
    QCoro::Task<> signIn(const Turn &turn, QList<DnsEntry> servers, QString username, QString password);
    // Reports a download's steps in progressText (sign-in and a resumed sign-in).
    CatalogueLoader::Progress progressReporter();
    // Gives back the lists as stored, so the catalogue is shown without reading them back.
    QCoro::Task<CatalogueLists> downloadCatalogue(const Turn &turn, Playlist playlist,
                                                  XtreamService::Lists lists,
                                                  CatalogueLoader::Progress progress = {});
    // Shows the account's catalogue: the lists just downloaded when given, else the stored ones.
    // read: the stored entries when they were read already.
    QCoro::Task<> loadFromStore(const Turn &turn, Playlist playlist,
                                std::optional<CatalogueLists> downloaded = std::nullopt,
                                std::optional<QHash<QString, QList<Channel>>> read = std::nullopt);
    QCoro::Task<> applyFavoriteMarks(const Turn &turn, QList<FavoriteMark> marks);
    // The list that holds the entries of that content type.
    const ChannelList &listOf(const QString &contentType) const;
    FavoriteLists favoriteLists() const;
    void swapInFavoriteLists(FavoriteLists lists);
    void refreshModels();

    std::optional<Playlist> m_currentPlaylist;
    ChannelList m_channels = emptyChannelList();
    ChannelList m_movies = emptyChannelList();
    ChannelList m_series = emptyChannelList();
    QStringList m_groups;
    bool m_loadingShown = false;
    QString m_nowWatchingName;
    QString m_nowWatchingType;
    std::optional<QString> m_selectedGroup;
    std::optional<QString> m_error;
    QString m_progressText;
    HiddenCategories m_hiddenCategories;
    QString m_adultPin;
    ChannelIndex m_index;
    VisibleViews m_views;

    ChannelListModel *m_channelsModel;
    ChannelListModel *m_favoriteModel;
    ChannelListModel *m_filteredModel;
    ChannelListModel *m_moviesModel;
    ChannelListModel *m_seriesModel;

    // Favourite marks set since the running reload began reading: applied again to what it read.
    QList<FavoriteMark> m_favoriteMarks;
    // Counts hidden-category changes, so a reload that read the old set reads it again.
    quint64 m_hiddenChanges = 0;
    // The count when the running download began: its store read the hidden categories after it.
    quint64 m_hiddenChangesBeforeDownload = 0;
    // Read ahead for the next restore, which takes it.
    QFuture<std::optional<RestorableCatalogue>> m_prefetchedCatalogue;

    // Last: destroyed first, so no operation resumes into a half-destroyed object.
    OperationQueue m_operations;
    OperationQueue m_markTurns;
};

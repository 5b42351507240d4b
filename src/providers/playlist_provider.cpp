#include "providers/playlist_provider.h"

#include "app/app_config.h"
#include "providers/catalogue_loader.h"
#include "providers/release_on_worker.h"
#include "providers/user_error.h"
#include "services/admin_panel_service.h"
#include "services/database_service.h"
#include "services/device_service.h"
#include "services/tmdb_service.h"
#include "services/xtream_service.h"
#include "utils/app_error.h"
#include "utils/worker_pool.h"

#include <QJsonObject>
#include <QLoggingCategory>
#include <QPointer>

Q_LOGGING_CATEGORY(lcProvider, "tuvora.provider")

namespace {

const QString kAdultPinKey = QStringLiteral("adult_pin");
const QString kNoServers = QStringLiteral("Nenhum servidor configurado. Contate o suporte.");
const QString kRefused = QStringLiteral("Usuário ou senha inválidos.");
const QString kNoAnswer = QStringLiteral("Nenhum servidor respondeu. Verifique sua conexão.");

// The operations on the catalogue state that never overlap.
enum Operation : int { SignIn, Restore, Sync, Reload, Logout };

// Whether a new operation cancels a running or waiting one; every other pair waits, in order.
bool cancels(int newer, int older)
{
    switch (newer) {
    case Logout:
        // Whatever the others would still store or show belongs to an account that is going away,
        // and the heartbeat's revocation must not wait for a download of a minute.
        return true;
    case SignIn:
        // The new account replaces whatever a restore, sync, reload or earlier sign-in would bring
        // (a second Enter means the newer credentials). A logout is waited for: its deletion must
        // not meet the new account.
        return older != Logout;
    default:
        // Restore, sync and reload read the stored account, so a later one sees what an earlier one
        // stored: cancelling a sync would only throw a finished download away, and a reload is short.
        return false;
    }
}

bool showsLoading(int operation)
{
    return operation != Logout;
}

QString defaultAdultPin()
{
    const QString configured = AppConfig::current().defaultAdultPin;
    return configured.isEmpty() ? QStringLiteral("5827") : configured;
}

QVariantList toMaps(const QList<Channel> &entries)
{
    QVariantList maps;
    maps.reserve(entries.size());
    for (const Channel &entry : entries)
        maps.append(entry.toMap());
    return maps;
}

bool isCancellation(const std::exception_ptr &failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const OperationCancelled &) {
        return true;
    } catch (...) {
        return false;
    }
}

// How an operation started from QML ended: a cancelled one neither succeeded nor failed.
struct Ending
{
    bool succeeded = false;
    QString failure;
};

Ending endingOf(const std::exception_ptr &failure)
{
    if (!failure)
        return {true, {}};
    if (isCancellation(failure))
        return {};
    const QString text = userErrorText(failure);
    qCDebug(lcProvider).noquote() << "[PlaylistProvider] Operation failed:" << text;
    return {false, text};
}

// Awaits an operation started from QML and hands its ending to done while the provider lives.
template<typename T, typename Done>
QCoro::Task<> reportWhenDone(QPointer<PlaylistProvider> self, QCoro::Task<T> task, Done done)
{
    std::exception_ptr failure;
    if constexpr (std::is_void_v<T>) {
        try {
            co_await std::move(task);
        } catch (...) {
            failure = std::current_exception();
        }
        const Ending ending = endingOf(failure);
        if (self)
            done(ending);
    } else {
        std::optional<T> value;
        try {
            value = co_await std::move(task);
        } catch (...) {
            failure = std::current_exception();
        }
        const Ending ending = endingOf(failure);
        if (self)
            done(value, ending);
    }
}

} // namespace

PlaylistProvider::PlaylistProvider(QObject *parent)
    : QObject(parent)
    , m_adultPin(defaultAdultPin())
    , m_channelsModel(new ChannelListModel(this))
    , m_favoriteModel(new ChannelListModel(this))
    , m_filteredModel(new ChannelListModel(this))
    , m_moviesModel(new ChannelListModel(this))
    , m_seriesModel(new ChannelListModel(this))
    , m_operations(cancels, [this] { operationsChanged(); })
    , m_markTurns([](int, int) { return false; }, {})
{
}

PlaylistProvider::~PlaylistProvider()
{
    // The catalogue can hold hundreds of thousands of entries: the models let go first, so the last
    // references are freed on a worker.
    for (ChannelListModel *model :
         {m_channelsModel, m_favoriteModel, m_filteredModel, m_moviesModel, m_seriesModel})
        model->setList(emptyChannelList());
    releaseOnWorker(std::move(m_channels), std::move(m_movies), std::move(m_series), std::move(m_index),
                    std::move(m_views));
}

void PlaylistProvider::operationsChanged()
{
    const bool loading = m_operations.inFlight(showsLoading) > 0;
    if (loading == m_loadingShown)
        return;
    m_loadingShown = loading;
    emit changed();
}

void PlaylistProvider::setProgressText(const QString &text)
{
    if (text == m_progressText)
        return;
    m_progressText = text;
    emit progressTextChanged();
}

void PlaylistProvider::setSelectedGroup(std::optional<QString> group)
{
    if (group == m_selectedGroup)
        return;
    m_selectedGroup = std::move(group);
    m_filteredModel->setList(filteredChannels());
    emit selectedGroupChanged();
}

bool PlaylistProvider::isCurrentAccount(const std::optional<qint64> &playlistId) const
{
    return playlistId && m_currentPlaylist && m_currentPlaylist->id == playlistId;
}

void PlaylistProvider::refreshModels()
{
    m_channelsModel->setList(m_channels);
    m_favoriteModel->setList(m_index.favoriteChannels);
    m_filteredModel->setList(filteredChannels());
    m_moviesModel->setList(m_views.visibleMovies);
    m_seriesModel->setList(m_views.visibleSeries);
}

// Sign-in and session. Every step of an operation that awaits is followed by turn.check(): from
// there on the operation knows that it still owns the state and that the provider still exists.

QCoro::Task<> PlaylistProvider::login(QList<DnsEntry> servers, QString username, QString password)
{
    auto taking = m_operations.take(SignIn);
    const Turn turn = co_await std::move(taking);
    if (turn.cancelled())
        co_return;
    m_error.reset();
    emit changed();
    std::exception_ptr failure;
    try {
        co_await signIn(turn, std::move(servers), username, std::move(password));
    } catch (...) {
        failure = std::current_exception();
    }
    // A newer sign-in shows its own steps; a logout clears them.
    if (turn.cancelled())
        co_return;
    setProgressText(QString());
    if (!failure)
        co_return;
    m_error = userErrorText(failure);
    qCDebug(lcProvider).noquote() << "[PlaylistProvider] Sign-in failed after authentication:" << *m_error;
    emit changed();
}

QCoro::Task<> PlaylistProvider::signIn(const Turn &turn, QList<DnsEntry> servers, QString username,
                                       QString password)
{
    if (servers.isEmpty()) {
        m_error = kNoServers;
        co_return;
    }

    std::optional<DnsEntry> chosen;
    Playlist account;
    bool refused = false;
    for (const DnsEntry &server : servers) {
        account = Playlist {std::nullopt, QStringLiteral("default"), server.url, username, password,
                            std::nullopt};
        std::exception_ptr failure;
        bool accepted = false;
        try {
            const XtreamService candidate(account);
            auto asking = candidate.authenticate();
            accepted = co_await std::move(asking);
        } catch (...) {
            failure = std::current_exception();
        }
        turn.check();
        if (accepted) {
            chosen = server;
            break;
        }
        if (!failure) {
            refused = true;
            qCDebug(lcProvider).noquote() << "[PlaylistProvider] Credentials refused by" << server.url;
            continue;
        }
        qCDebug(lcProvider).noquote()
            << "[PlaylistProvider] Server" << server.url << "failed:" << userErrorText(failure);
        if (isExpiredAccount(failure)) {
            m_error = userErrorText(failure);
            co_return;
        }
    }
    if (!chosen) {
        m_error = refused ? kRefused : kNoAnswer;
        co_return;
    }

    // Deleting the old accounts and storing the new one is one storage job, so two sign-ins can
    // never leave two accounts.
    account.id = co_await DatabaseService::replacePlaylists(account);
    turn.check();
    m_currentPlaylist = account;
    // Before the download: the store that follows it holds the storage thread while the lists are
    // indexed.
    co_await loadAdultPin();
    turn.check();
    CatalogueLists downloaded
        = co_await downloadCatalogue(turn, account, XtreamService::Lists::AsSent, progressReporter());
    setProgressText(QStringLiteral("Carregando catálogo…"));
    co_await loadFromStore(turn, account, std::move(downloaded));
    // The panel report only decorates: it never delays or fails the sign-in.
    [[maybe_unused]] QCoro::Task<> report = AdminPanelService::reportLoginEvent(username, chosen->id);
}

QCoro::Task<bool> PlaylistProvider::tryRestoreSession()
{
    // Taken first, so that no later restore meets a read of an earlier state.
    QFuture<std::optional<RestorableCatalogue>> prefetched = std::exchange(m_prefetchedCatalogue, {});
    auto taking = m_operations.take(Restore);
    const Turn turn = co_await std::move(taking);
    turn.check();
    const QList<Playlist> stored = co_await DatabaseService::getPlaylists();
    turn.check();
    if (stored.isEmpty())
        co_return false;
    const Playlist account = stored.first();
    m_currentPlaylist = account;
    co_await loadAdultPin();
    turn.check();
    std::optional<CatalogueLists> downloaded;
    if (!account.lastSync) {
        // A sign-in that ended before its catalogue was stored (the program closed, the disk was
        // full): its download resumes now instead of opening an empty account.
        try {
            downloaded
                = co_await downloadCatalogue(turn, account, XtreamService::Lists::AsSent, progressReporter());
        } catch (...) {
            if (!turn.cancelled()) {
                setProgressText(QString());
                m_error = userErrorText(std::current_exception());
                emit changed();
            }
            throw;
        }
        setProgressText(QStringLiteral("Carregando catálogo…"));
    }
    std::optional<QHash<QString, QList<Channel>>> read;
    if (!downloaded && prefetched.isValid()) {
        std::optional<RestorableCatalogue> ahead = co_await prefetched;
        // Without the future's own copy, shaping the entries does not copy every one of them.
        prefetched = {};
        turn.check();
        if (ahead && ahead->playlistId == account.id)
            read = std::move(ahead->entries);
    }
    co_await loadFromStore(turn, account, std::move(downloaded), std::move(read));
    setProgressText(QString());
    co_return true;
}

void PlaylistProvider::prefetchRestorableCatalogue()
{
    m_prefetchedCatalogue = DatabaseService::readRestorableCatalogue();
}

QCoro::Task<> PlaylistProvider::logout()
{
    auto taking = m_operations.take(Logout);
    const Turn turn = co_await std::move(taking);
    turn.check();
    try {
        const QString deviceId = co_await DeviceService::getDeviceId();
        co_await AdminPanelService::notifyLogout(deviceId);
    } catch (...) {
        qCDebug(lcProvider).noquote()
            << "[PlaylistProvider] Logout report failed:" << userErrorText(std::current_exception());
    }
    turn.check();
    AppConfig::current().clearPresetAccount();
    co_await DatabaseService::deleteAllPlaylists();
    turn.check();
    dropSession();
}

QCoro::Task<> PlaylistProvider::forgetSession()
{
    // Takes a logout's turn: whatever ran or waited for the account is cancelled.
    auto taking = m_operations.take(Logout);
    const Turn turn = co_await std::move(taking);
    // A newer logout empties memory itself.
    if (!turn.cancelled())
        dropSession();
}

void PlaylistProvider::dropSession()
{
    m_currentPlaylist.reset();
    m_favoriteMarks.clear();
    setProgressText(QString());
    auto released = std::make_tuple(std::exchange(m_channels, emptyChannelList()),
                                    std::exchange(m_movies, emptyChannelList()),
                                    std::exchange(m_series, emptyChannelList()));
    m_groups.clear();
    setSelectedGroup(std::nullopt);
    m_channelsModel->setList(m_channels);
    releaseOnWorker(std::move(released));
    emit changed();
}

void PlaylistProvider::clearError()
{
    m_error.reset();
    emit changed();
}

void PlaylistProvider::reportError(const QString &text)
{
    m_error = text;
    emit changed();
}

// Catalogue

QCoro::Task<> PlaylistProvider::syncPlaylist(Playlist playlist)
{
    auto taking = m_operations.take(Sync);
    const Turn turn = co_await std::move(taking);
    turn.check();
    // The account may have changed while the sync waited for its turn.
    if (!isCurrentAccount(playlist.id))
        throw OperationCancelled();
    m_error.reset();
    emit changed();
    CatalogueLists downloaded = co_await downloadCatalogue(turn, playlist, XtreamService::Lists::Strict);
    co_await loadFromStore(turn, playlist, std::move(downloaded));
}

QCoro::Task<> PlaylistProvider::loadChannels(Playlist playlist)
{
    if (!playlist.id)
        throw InternalError(QStringLiteral("loadChannels needs a stored account"));
    auto taking = m_operations.take(Reload);
    const Turn turn = co_await std::move(taking);
    turn.check();
    if (!isCurrentAccount(playlist.id))
        throw OperationCancelled();
    co_await loadFromStore(turn, playlist);
}

CatalogueLoader::Progress PlaylistProvider::progressReporter()
{
    return [self = QPointer<PlaylistProvider>(this)](const QString &step) {
        if (self)
            self->setProgressText(step);
    };
}

QCoro::Task<CatalogueLists> PlaylistProvider::downloadCatalogue(const Turn &turn, Playlist playlist,
                                                                XtreamService::Lists lists,
                                                                CatalogueLoader::Progress progress)
{
    // Marks set from here on may miss the lists this stores: they are applied to them again. Hidden
    // categories changed from here on may miss the ones the store reads: they are read again.
    m_favoriteMarks.clear();
    m_hiddenChangesBeforeDownload = m_hiddenChanges;
    auto storing = CatalogueLoader::downloadAndStore(
        playlist, lists, [&turn] { turn.check(); }, std::move(progress));
    CatalogueLists stored = co_await std::move(storing);
    turn.check();
    co_return stored;
}

QCoro::Task<> PlaylistProvider::loadFromStore(const Turn &turn, Playlist playlist,
                                              std::optional<CatalogueLists> downloaded,
                                              std::optional<QHash<QString, QList<Channel>>> read)
{
    // Marks set from here on may miss what is read below: they are applied to it again (for lists
    // just downloaded, from before they were stored).
    if (!downloaded)
        m_favoriteMarks.clear();
    quint64 hiddenChanges = downloaded ? m_hiddenChangesBeforeDownload : m_hiddenChanges;
    const bool stores = downloaded.has_value();
    auto loading = downloaded ? CatalogueLoader::load(*playlist.id, std::move(*downloaded))
        : read                ? CatalogueLoader::load(*playlist.id, std::move(*read))
                              : CatalogueLoader::load(*playlist.id);
    CatalogueSnapshot loaded = co_await std::move(loading);
    turn.check();
    if (stores && isCurrentAccount(playlist.id))
        m_currentPlaylist->lastSync = LocalDateTime::now();
    for (;;) {
        if (hiddenChanges != m_hiddenChanges) {
            hiddenChanges = m_hiddenChanges;
            auto reading = DatabaseService::getHiddenCategories(*playlist.id);
            loaded.hiddenCategories = groupHiddenCategories(co_await std::move(reading));
            turn.check();
            auto building = CatalogueLoader::buildViews(loaded.groups, loaded.movies, loaded.series,
                                                        loaded.hiddenCategories);
            loaded.views = co_await std::move(building);
            turn.check();
            continue;
        }
        if (!m_favoriteMarks.isEmpty()) {
            const QList<FavoriteMark> marks = std::exchange(m_favoriteMarks, {});
            const FavoriteLists read {loaded.channels, loaded.movies, loaded.series,
                                      loaded.index.channelsByGroup, loaded.index.favoriteChannels};
            auto marking = WorkerPool::run([read, marks] { return withFavoriteMarks(read, marks); });
            FavoriteLists marked = co_await std::move(marking);
            turn.check();
            loaded.channels = std::move(marked.channels);
            loaded.movies = std::move(marked.movies);
            loaded.series = std::move(marked.series);
            loaded.index.channelsByGroup = std::move(marked.channelsByGroup);
            loaded.index.favoriteChannels = std::move(marked.favoriteChannels);
            continue;
        }
        break;
    }

    // The replaced lists are freed on a worker, after the models have let go of them.
    auto released = std::make_tuple(
        std::exchange(m_channels, std::move(loaded.channels)),
        std::exchange(m_movies, std::move(loaded.movies)), std::exchange(m_series, std::move(loaded.series)),
        std::exchange(m_index, std::move(loaded.index)), std::exchange(m_views, std::move(loaded.views)));
    m_groups = std::move(loaded.groups);
    m_hiddenCategories = std::move(loaded.hiddenCategories);
    // A group picked while the catalogue was read stays picked if it still exists.
    if (m_selectedGroup && !m_groups.contains(*m_selectedGroup))
        setSelectedGroup(std::nullopt);
    refreshModels();
    releaseOnWorker(std::move(released));
    emit changed();
}

ChannelList PlaylistProvider::filteredChannels() const
{
    if (m_selectedGroup)
        return m_index.channelsByGroup.value(*m_selectedGroup, emptyChannelList());
    return withoutHiddenGroups(m_channels, m_hiddenCategories.value(ContentType::live), kDefaultGroup);
}

void PlaylistProvider::selectGroup(std::optional<QString> group)
{
    setSelectedGroup(std::move(group));
}

void PlaylistProvider::selectGroupName(const QString &group)
{
    selectGroup(group.isEmpty() ? std::nullopt : std::optional<QString>(group));
}

QStringList PlaylistProvider::allMovieGroups() const
{
    return distinctGroupTitles(*m_movies);
}

QStringList PlaylistProvider::allSeriesGroups() const
{
    return distinctGroupTitles(*m_series);
}

QList<Channel> PlaylistProvider::allVariantsFor(const Channel &entry) const
{
    return m_index.movieVariants.find(TmdbService::variantKey(entry.name)).value_or(QList<Channel> {entry});
}

// Favourites, hidden categories, PIN, now watching

QCoro::Task<> PlaylistProvider::toggleFavorite(Channel entry)
{
    // Toggles take turns, and each reads the mark as the toggles before it left it: two quick
    // toggles of one entry flip it twice.
    auto taking = m_markTurns.take(0);
    const Turn turn = co_await std::move(taking);
    turn.check();
    // The entry may come from before a sync (a channel still playing, a row of an open screen): the
    // catalogue's own entry of the same name holds the mark.
    const std::optional<Channel> current = storedEntry(entry);
    if (!current)
        co_return;
    const FavoriteMark mark {entry.streamId, entry.contentType, !current->isFavorite};
    // Noted in the same step as the write is queued: a reload reading after it sees the write, one
    // reading before it gets the mark applied again.
    m_favoriteMarks.append(mark);
    auto storing
        = DatabaseService::setFavorite(entry.playlistId, mark.streamId, mark.contentType, mark.favorite);
    co_await std::move(storing);
    turn.check();
    if (!isCurrentAccount(entry.playlistId))
        co_return;
    auto applying = applyFavoriteMarks(turn, {mark});
    co_await std::move(applying);
}

QCoro::Task<> PlaylistProvider::applyFavoriteMarks(const Turn &turn, QList<FavoriteMark> marks)
{
    // Copying a list of 150,000 movies takes long enough to be felt, so the new lists are built on
    // a worker from the lists of that moment; if a reload swapped lists in meanwhile, the work is
    // redone on the newer lists.
    for (;;) {
        const FavoriteLists before = favoriteLists();
        auto applying = WorkerPool::run([before, marks] { return withFavoriteMarks(before, marks); });
        FavoriteLists after = co_await std::move(applying);
        turn.check();
        if (before == favoriteLists()) {
            swapInFavoriteLists(std::move(after));
            co_return;
        }
    }
}

const ChannelList &PlaylistProvider::listOf(const QString &contentType) const
{
    return contentType == ContentType::movie ? m_movies
        : contentType == ContentType::series ? m_series
                                             : m_channels;
}

std::optional<Channel> PlaylistProvider::storedEntry(const Channel &entry) const
{
    if (!isCurrentAccount(entry.playlistId))
        return std::nullopt;
    const ChannelList &list = listOf(entry.contentType);
    const auto found = std::find_if(list->cbegin(), list->cend(),
                                    [&](const Channel &candidate) { return candidate.isSameEntry(entry); });
    return found == list->cend() ? std::nullopt : std::optional<Channel>(*found);
}

FavoriteLists PlaylistProvider::favoriteLists() const
{
    return {m_channels, m_movies, m_series, m_index.channelsByGroup, m_index.favoriteChannels};
}

void PlaylistProvider::swapInFavoriteLists(FavoriteLists lists)
{
    auto released = std::make_tuple(
        std::exchange(m_channels, std::move(lists.channels)),
        std::exchange(m_movies, std::move(lists.movies)), std::exchange(m_series, std::move(lists.series)),
        std::exchange(m_index.channelsByGroup, std::move(lists.channelsByGroup)),
        std::exchange(m_index.favoriteChannels, std::move(lists.favoriteChannels)));
    refreshModels();
    releaseOnWorker(std::move(released));
    emit changed();
}

bool PlaylistProvider::isHiddenCategory(const QString &group, const QString &contentType) const
{
    return m_hiddenCategories.value(contentType).contains(group);
}

QCoro::Task<> PlaylistProvider::toggleHiddenCategory(QString group, QString contentType)
{
    auto taking = m_markTurns.take(0);
    const Turn turn = co_await std::move(taking);
    turn.check();
    if (!m_currentPlaylist || !m_currentPlaylist->id)
        co_return;
    const qint64 playlistId = *m_currentPlaylist->id;
    // Counted in the same step as the write is queued, like favourite marks.
    ++m_hiddenChanges;
    auto storing = DatabaseService::toggleHiddenCategory(playlistId, group, contentType);
    co_await std::move(storing);
    turn.check();
    // The views are built from the lists of one moment; a reload that swaps lists in meanwhile
    // makes the work start again on the newer ones.
    for (;;) {
        if (!isCurrentAccount(playlistId))
            co_return;
        auto reading = DatabaseService::getHiddenCategories(playlistId);
        HiddenCategories hidden = groupHiddenCategories(co_await std::move(reading));
        turn.check();
        const QStringList groups = m_groups;
        const ChannelList movies = m_movies, series = m_series;
        auto building = CatalogueLoader::buildViews(groups, movies, series, hidden);
        VisibleViews views = co_await std::move(building);
        turn.check();
        if (groups != m_groups || movies != m_movies || series != m_series)
            continue;
        m_hiddenCategories = std::move(hidden);
        VisibleViews released = std::exchange(m_views, std::move(views));
        if (m_selectedGroup && isHiddenCategory(*m_selectedGroup, ContentType::live))
            setSelectedGroup(std::nullopt);
        refreshModels();
        releaseOnWorker(std::move(released));
        emit changed();
        co_return;
    }
}

QCoro::Task<> PlaylistProvider::loadAdultPin()
{
    QPointer<PlaylistProvider> self(this);
    const std::optional<QString> stored = co_await DatabaseService::getSetting(kAdultPinKey);
    if (!self)
        co_return;
    m_adultPin = stored.value_or(defaultAdultPin());
    emit changed();
}

QCoro::Task<> PlaylistProvider::setAdultPin(QString pin)
{
    QPointer<PlaylistProvider> self(this);
    co_await DatabaseService::setSetting(kAdultPinKey, pin);
    if (!self)
        co_return;
    m_adultPin = pin;
    emit changed();
}

void PlaylistProvider::setNowWatching(const std::optional<Channel> &entry)
{
    const QString name = entry ? entry->name : QString();
    const QString type = entry ? entry->contentType : QString();
    if (name == m_nowWatchingName && type == m_nowWatchingType)
        return;
    m_nowWatchingName = name;
    m_nowWatchingType = type;
    emit nowWatchingChanged();
}

// QML entry points

void PlaylistProvider::startLogin(const QVariantList &servers, const QString &username,
                                  const QString &password)
{
    QList<DnsEntry> entries;
    try {
        for (const QVariant &server : servers)
            entries.append(DnsEntry::fromJson(QJsonObject::fromVariantMap(server.toMap())));
    } catch (...) {
        m_error = userErrorText(std::current_exception());
        emit changed();
        emit loginFinished();
        return;
    }
    reportWhenDone(this, login(std::move(entries), username, password),
                   [this](const Ending &) { emit loginFinished(); });
}

void PlaylistProvider::startRestoreSession()
{
    reportWhenDone(this, tryRestoreSession(), [this](std::optional<bool> restored, const Ending &ending) {
        emit restoreFinished(restored.value_or(false), ending.failure);
    });
}

void PlaylistProvider::startLogout()
{
    reportWhenDone(this, logout(), [this](const Ending &) { emit logoutFinished(); });
}

void PlaylistProvider::startSync()
{
    if (!m_currentPlaylist) {
        emit syncFinished(false, QString());
        return;
    }
    reportWhenDone(this, syncPlaylist(*m_currentPlaylist),
                   [this](const Ending &ending) { emit syncFinished(ending.succeeded, ending.failure); });
}

void PlaylistProvider::startLoadChannels()
{
    if (!m_currentPlaylist) {
        emit channelsLoaded(false, QString());
        return;
    }
    reportWhenDone(this, loadChannels(*m_currentPlaylist),
                   [this](const Ending &ending) { emit channelsLoaded(ending.succeeded, ending.failure); });
}

void PlaylistProvider::startToggleFavorite(Channel entry)
{
    reportWhenDone(this, toggleFavorite(std::move(entry)), [](const Ending &) {});
}

void PlaylistProvider::startToggleHiddenCategory(const QString &group, const QString &contentType)
{
    reportWhenDone(this, toggleHiddenCategory(group, contentType), [](const Ending &) {});
}

void PlaylistProvider::startSetAdultPin(const QString &pin)
{
    reportWhenDone(this, setAdultPin(pin),
                   [this](const Ending &ending) { emit adultPinStored(ending.succeeded); });
}

void PlaylistProvider::setNowWatchingEntry(const QVariantMap &entry)
{
    if (entry.isEmpty()) {
        setNowWatching(std::nullopt);
        return;
    }
    Channel watched;
    watched.name = entry.value(QStringLiteral("name")).toString();
    watched.contentType = entry.value(QStringLiteral("content_type"), ContentType::live).toString();
    setNowWatching(watched);
}

QVariantList PlaylistProvider::variantsForName(const QString &name) const
{
    Channel entry;
    entry.name = name;
    return toMaps(allVariantsFor(entry));
}

QVariantMap PlaylistProvider::currentPlaylistMap() const
{
    if (!m_currentPlaylist)
        return {};
    QVariantMap map = m_currentPlaylist->toMap();
    map.remove(QStringLiteral("password"));
    return map;
}

QDateTime PlaylistProvider::lastSync() const
{
    if (!m_currentPlaylist || !m_currentPlaylist->lastSync)
        return {};
    return m_currentPlaylist->lastSync->toDateTime();
}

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

// Awaits an operation started from QML and hands its outcome to done while the provider lives;
// a failure is logged and given as its user-facing text.
template<typename T, typename Done>
QCoro::Task<> reportWhenDone(QPointer<PlaylistProvider> self, QCoro::Task<T> task, Done done)
{
    QString failure;
    if constexpr (std::is_void_v<T>) {
        try {
            co_await std::move(task);
        } catch (...) {
            failure = userErrorText(std::current_exception());
        }
        if (!failure.isEmpty())
            qCDebug(lcProvider).noquote() << "[PlaylistProvider] Operation failed:" << failure;
        if (self)
            done(failure);
    } else {
        std::optional<T> value;
        try {
            value = co_await std::move(task);
        } catch (...) {
            failure = userErrorText(std::current_exception());
        }
        if (!failure.isEmpty())
            qCDebug(lcProvider).noquote() << "[PlaylistProvider] Operation failed:" << failure;
        if (self)
            done(value, failure);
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

void PlaylistProvider::setLoading(bool loading)
{
    m_isLoading = loading;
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

void PlaylistProvider::refreshModels()
{
    m_channelsModel->setList(m_channels);
    m_favoriteModel->setList(m_index.favoriteChannels);
    m_filteredModel->setList(filteredChannels());
    m_moviesModel->setList(m_views.visibleMovies);
    m_seriesModel->setList(m_views.visibleSeries);
}

// Sign-in and session

QCoro::Task<> PlaylistProvider::login(QList<DnsEntry> servers, QString username, QString password)
{
    QPointer<PlaylistProvider> self(this);
    setLoading(true);
    m_error.reset();

    if (servers.isEmpty()) {
        m_error = kNoServers;
        setLoading(false);
        co_return;
    }

    std::optional<DnsEntry> chosen;
    Playlist account;
    bool refused = false;
    for (const DnsEntry &server : servers) {
        account = Playlist {std::nullopt, QStringLiteral("default"), server.url, username, password,
                            std::nullopt};
        std::exception_ptr failure;
        try {
            const XtreamService candidate(account);
            if (co_await candidate.authenticate()) {
                chosen = server;
                break;
            }
            refused = true;
            qCDebug(lcProvider).noquote() << "[PlaylistProvider] Credentials refused by" << server.url;
        } catch (...) {
            failure = std::current_exception();
        }
        if (!self)
            co_return;
        if (failure) {
            qCDebug(lcProvider).noquote()
                << "[PlaylistProvider] Server" << server.url << "failed:" << userErrorText(failure);
            if (isExpiredAccount(failure)) {
                m_error = userErrorText(failure);
                setLoading(false);
                co_return;
            }
        }
    }
    if (!chosen) {
        m_error = refused ? kRefused : kNoAnswer;
        setLoading(false);
        co_return;
    }

    std::exception_ptr failure;
    try {
        for (const Playlist &stored : co_await DatabaseService::getPlaylists())
            co_await DatabaseService::deletePlaylist(stored.id.value_or(0));
        account.id = co_await DatabaseService::insertPlaylist(account);
        if (!self)
            co_return;
        m_currentPlaylist = account;
        const CatalogueLoader::Progress progress = [self](const QString &step) {
            if (self)
                self->setProgressText(step);
        };
        QCoro::Task<> download = CatalogueLoader::downloadAndStore(account, progress);
        co_await std::move(download);
        if (!self)
            co_return;
        if (m_currentPlaylist && m_currentPlaylist->id == account.id)
            m_currentPlaylist->lastSync = LocalDateTime::now();
        setProgressText(QStringLiteral("Carregando catálogo…"));
        co_await loadAdultPin();
        co_await loadChannels(*m_currentPlaylist);
        // The panel report only decorates: it never delays or fails the sign-in.
        [[maybe_unused]] QCoro::Task<> report = AdminPanelService::reportLoginEvent(username, chosen->id);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self)
        co_return;
    if (failure) {
        m_error = userErrorText(failure);
        qCDebug(lcProvider).noquote()
            << "[PlaylistProvider] Sign-in failed after authentication:" << *m_error;
    }
    setProgressText(QString());
    setLoading(false);
}

QCoro::Task<bool> PlaylistProvider::tryRestoreSession()
{
    QPointer<PlaylistProvider> self(this);
    const QList<Playlist> stored = co_await DatabaseService::getPlaylists();
    if (stored.isEmpty() || !self)
        co_return false;
    m_currentPlaylist = stored.first();
    co_await loadAdultPin();
    if (!self)
        co_return false;
    co_await loadChannels(*m_currentPlaylist);
    co_return true;
}

QCoro::Task<> PlaylistProvider::logout()
{
    QPointer<PlaylistProvider> self(this);
    try {
        const QString deviceId = co_await DeviceService::getDeviceId();
        co_await AdminPanelService::notifyLogout(deviceId);
    } catch (...) {
        qCDebug(lcProvider).noquote()
            << "[PlaylistProvider] Logout report failed:" << userErrorText(std::current_exception());
    }
    AppConfig::current().clearPresetAccount();
    for (const Playlist &stored : co_await DatabaseService::getPlaylists())
        co_await DatabaseService::deletePlaylist(stored.id.value_or(0));
    if (!self)
        co_return;

    m_currentPlaylist.reset();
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

// Catalogue

QCoro::Task<> PlaylistProvider::syncPlaylist(Playlist playlist)
{
    QPointer<PlaylistProvider> self(this);
    setLoading(true);
    m_error.reset();
    try {
        co_await CatalogueLoader::downloadAndStore(playlist);
        if (!self)
            co_return;
        if (m_currentPlaylist && m_currentPlaylist->id == playlist.id)
            m_currentPlaylist->lastSync = LocalDateTime::now();
        co_await loadChannels(playlist);
    } catch (...) {
        if (self)
            setLoading(false);
        throw;
    }
    if (self)
        setLoading(false);
}

QCoro::Task<> PlaylistProvider::loadChannels(Playlist playlist)
{
    if (!playlist.id)
        throw InternalError(QStringLiteral("loadChannels needs a stored account"));
    QPointer<PlaylistProvider> self(this);
    setLoading(true);
    const std::optional<QString> remembered = m_selectedGroup;
    setSelectedGroup(std::nullopt);

    CatalogueSnapshot loaded;
    try {
        loaded = co_await CatalogueLoader::load(*playlist.id);
    } catch (...) {
        // The lists in memory are untouched: give back the selection and the controls.
        if (self) {
            setSelectedGroup(remembered);
            setLoading(false);
        }
        throw;
    }
    if (!self)
        co_return;

    // The replaced lists are freed on a worker, after the models have let go of them.
    auto released = std::make_tuple(
        std::exchange(m_channels, std::move(loaded.channels)),
        std::exchange(m_movies, std::move(loaded.movies)), std::exchange(m_series, std::move(loaded.series)),
        std::exchange(m_index, std::move(loaded.index)), std::exchange(m_views, std::move(loaded.views)));
    m_groups = std::move(loaded.groups);
    m_hiddenCategories = std::move(loaded.hiddenCategories);
    refreshModels();
    releaseOnWorker(std::move(released));
    if (remembered && m_groups.contains(*remembered))
        setSelectedGroup(remembered);
    setLoading(false);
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
    if (!entry.id)
        throw InternalError(QStringLiteral("only stored entries can be favourites"));
    const qint64 id = *entry.id;
    const bool favorite = !entry.isFavorite;
    QPointer<PlaylistProvider> self(this);
    co_await DatabaseService::toggleFavorite(id, favorite);

    // Copying a list of 150,000 movies takes long enough to be felt, so the new lists are built on
    // a worker from the lists of that moment; if another change swapped a list in meanwhile, the
    // work is redone on the newer lists so no change is lost.
    for (;;) {
        if (!self)
            co_return;
        const ChannelList channels = m_channels, movies = m_movies, series = m_series;
        const QHash<QString, ChannelList> byGroup = m_index.channelsByGroup;
        auto applying = WorkerPool::run([channels, movies, series, byGroup, id, favorite] {
            return applyFavorite(channels, movies, series, byGroup, id, favorite);
        });
        FavoriteChange change = co_await std::move(applying);
        if (!self)
            co_return;
        if (channels != m_channels || movies != m_movies || series != m_series
            || byGroup != m_index.channelsByGroup)
            continue;

        ChannelList groupBefore;
        if (!change.group.isEmpty())
            groupBefore = std::exchange(m_index.channelsByGroup[change.group], std::move(change.groupList));
        auto released
            = std::make_tuple(std::move(groupBefore), std::exchange(m_channels, std::move(change.channels)),
                              std::exchange(m_movies, std::move(change.movies)),
                              std::exchange(m_series, std::move(change.series)),
                              std::exchange(m_index.favoriteChannels, std::move(change.favoriteChannels)));
        refreshModels();
        releaseOnWorker(std::move(released));
        emit changed();
        co_return;
    }
}

bool PlaylistProvider::isHiddenCategory(const QString &group, const QString &contentType) const
{
    return m_hiddenCategories.value(contentType).contains(group);
}

QCoro::Task<> PlaylistProvider::toggleHiddenCategory(QString group, QString contentType)
{
    if (!m_currentPlaylist || !m_currentPlaylist->id)
        co_return;
    const qint64 playlistId = *m_currentPlaylist->id;
    QPointer<PlaylistProvider> self(this);
    co_await DatabaseService::toggleHiddenCategory(playlistId, group, contentType);
    HiddenCategories hidden
        = groupHiddenCategories(co_await DatabaseService::getHiddenCategories(playlistId));
    VisibleViews views = co_await CatalogueLoader::buildViews(m_groups, m_movies, m_series, hidden);
    if (!self)
        co_return;
    m_hiddenCategories = std::move(hidden);
    VisibleViews released = std::exchange(m_views, std::move(views));
    if (m_selectedGroup && isHiddenCategory(*m_selectedGroup, ContentType::live))
        setSelectedGroup(std::nullopt);
    refreshModels();
    releaseOnWorker(std::move(released));
    emit changed();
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
                   [this](const QString &) { emit loginFinished(); });
}

void PlaylistProvider::startRestoreSession()
{
    reportWhenDone(this, tryRestoreSession(), [this](std::optional<bool> restored, const QString &failure) {
        emit restoreFinished(restored.value_or(false), failure);
    });
}

void PlaylistProvider::startLogout()
{
    reportWhenDone(this, logout(), [this](const QString &) { emit logoutFinished(); });
}

void PlaylistProvider::startSync()
{
    if (!m_currentPlaylist) {
        emit syncFinished(false, QString());
        return;
    }
    reportWhenDone(this, syncPlaylist(*m_currentPlaylist),
                   [this](const QString &failure) { emit syncFinished(failure.isEmpty(), failure); });
}

void PlaylistProvider::startLoadChannels()
{
    if (!m_currentPlaylist) {
        emit channelsLoaded(false, QString());
        return;
    }
    reportWhenDone(this, loadChannels(*m_currentPlaylist),
                   [this](const QString &failure) { emit channelsLoaded(failure.isEmpty(), failure); });
}

std::optional<Channel> PlaylistProvider::entryById(qint64 id) const
{
    for (const ChannelList &list : {m_channels, m_movies, m_series}) {
        for (const Channel &entry : *list) {
            if (entry.id == id)
                return entry;
        }
    }
    return std::nullopt;
}

void PlaylistProvider::toggleFavoriteById(qint64 id)
{
    const std::optional<Channel> entry = entryById(id);
    if (!entry)
        return;
    reportWhenDone(this, toggleFavorite(*entry), [](const QString &) {});
}

void PlaylistProvider::startToggleHiddenCategory(const QString &group, const QString &contentType)
{
    reportWhenDone(this, toggleHiddenCategory(group, contentType), [](const QString &) {});
}

void PlaylistProvider::startSetAdultPin(const QString &pin)
{
    reportWhenDone(this, setAdultPin(pin),
                   [this](const QString &failure) { emit adultPinStored(failure.isEmpty()); });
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

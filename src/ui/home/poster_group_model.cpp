#include "ui/home/poster_group_model.h"

#include "providers/playlist_provider.h"
#include "providers/release_on_worker.h"
#include "services/tmdb_service.h"
#include "ui/app_state.h"
#include "ui/home/home_opening.h"
#include "ui/poster_roles.h"

PosterGroupModel::PosterGroupModel(QObject *parent)
    : InPlaceListModel(parent)
{
}

PosterGroupModel::Posters PosterGroupModel::postersOf(const QList<Channel> &entries)
{
    Posters posters;
    if (entries.isEmpty())
        return posters;
    if (entries.first().contentType == ContentType::movie) {
        posters.groups = TmdbService::groupMovieVariants(entries);
    } else {
        posters.groups.reserve(entries.size());
        for (const Channel &entry : entries)
            posters.groups.append({entry});
    }
    posters.representatives.reserve(posters.groups.size());
    for (const QList<Channel> &group : std::as_const(posters.groups))
        posters.representatives.append(TmdbService::bestChannelForLookup(group));
    return posters;
}

void PosterGroupModel::setPosters(Posters posters)
{
    Posters previous;
    const int after = int(posters.groups.size());
    if (replaceRows(after, [&] { previous = std::exchange(m_posters, std::move(posters)); }))
        emit countChanged();
    emit replaced();
    // A large category's lists take a while to free.
    releaseOnWorker(std::move(previous));
}

QVariantMap PosterGroupModel::openTarget(int index) const
{
    if (index < 0 || index >= count())
        return {};
    return HomeOpening::forGroup(m_posters.groups.at(index), AppState::playlistProvider());
}

QVariantMap PosterGroupModel::get(int index) const
{
    QVariantMap poster;
    const QHash<int, QByteArray> roles = roleNames();
    for (auto role = roles.cbegin(); role != roles.cend(); ++role)
        poster.insert(QString::fromLatin1(role.value()), data(this->index(index), role.key()));
    return poster;
}

int PosterGroupModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant PosterGroupModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_posters.representatives.size())
        return {};
    return PosterRoles::data(m_posters.representatives.at(index.row()), role);
}

QHash<int, QByteArray> PosterGroupModel::roleNames() const
{
    return PosterRoles::names();
}

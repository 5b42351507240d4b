#include "ui/home/poster_group_model.h"

#include "providers/playlist_provider.h"
#include "services/tmdb_service.h"
#include "ui/app_state.h"
#include "ui/home/home_opening.h"
#include "utils/live_channels.h"

PosterGroupModel::PosterGroupModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

EntryGroups PosterGroupModel::groupsOf(const QList<Channel> &entries)
{
    if (entries.isEmpty())
        return {};
    if (entries.first().contentType == ContentType::movie)
        return TmdbService::groupMovieVariants(entries);
    EntryGroups groups;
    groups.reserve(entries.size());
    for (const Channel &entry : entries)
        groups.append({entry});
    return groups;
}

void PosterGroupModel::setGroups(EntryGroups groups)
{
    const bool countChanges = groups.size() != m_groups.size();
    beginResetModel();
    m_groups = std::move(groups);
    m_representatives.clear();
    m_representatives.reserve(m_groups.size());
    for (const QList<Channel> &group : std::as_const(m_groups))
        m_representatives.append(TmdbService::bestChannelForLookup(group));
    endResetModel();
    if (countChanges)
        emit countChanged();
}

QVariantMap PosterGroupModel::openTarget(int index) const
{
    if (index < 0 || index >= m_groups.size())
        return {};
    return HomeOpening::forGroup(m_groups.at(index), AppState::playlistProvider());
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
    if (!index.isValid() || index.row() >= m_representatives.size())
        return {};
    const Channel &entry = m_representatives.at(index.row());
    switch (role) {
    case NameRole:
        return entry.name;
    case ImageUrlRole:
        return LiveChannels::posterFor(entry).url;
    case ImageWholeRole:
        return LiveChannels::posterFor(entry).fromGuide;
    default:
        return {};
    }
}

QHash<int, QByteArray> PosterGroupModel::roleNames() const
{
    return {{NameRole, "name"}, {ImageUrlRole, "imageUrl"}, {ImageWholeRole, "imageWhole"}};
}

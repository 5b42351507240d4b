/*
 * Mirrors the provider's groups of one content type as rows, with a hidden flag for each. refresh
 * compares fresh values with m_groups and m_hidden: other groups reset the model, while changed
 * flags alone are reported row by row. Both lists are set together and stay equally long. toggle
 * only asks the provider, so a flag changes here at a later refresh.
 */
#include "ui/settings/hidden_category_model.h"

#include "models/content_type.h"
#include "ui/provider_link.h"
#include "ui/settings/settings_texts.h"

void HiddenCategoryModel::setProvider(PlaylistProvider *provider)
{
    if (!followProvider(m_provider, provider, this, &HiddenCategoryModel::refresh))
        return;
    emit providerChanged();
    refresh();
}

void HiddenCategoryModel::setContentType(const QString &contentType)
{
    if (contentType == m_contentType)
        return;
    m_contentType = contentType;
    // The live branch of currentGroups leaves the source alone. Going from films to live and back
    // would otherwise find the film list unchanged and return the live groups still in m_groups.
    m_groupsSource.reset();
    emit contentTypeChanged();
    refresh();
}

QStringList HiddenCategoryModel::currentGroups()
{
    if (m_contentType == ContentType::live)
        return m_provider->groups();
    const bool movies = m_contentType == ContentType::movie;
    const ChannelList &source = movies ? m_provider->movies() : m_provider->series();
    if (source == m_groupsSource)
        return m_groups;
    // From here on the source vouches for m_groups, so the caller has to store the groups
    // returned.
    m_groupsSource = source;
    return movies ? m_provider->allMovieGroups() : m_provider->allSeriesGroups();
}

bool HiddenCategoryModel::isHidden(const QString &group) const
{
    return m_provider->isHiddenCategory(group, m_contentType);
}

void HiddenCategoryModel::refresh()
{
    // Provider and content type may be set in either order; the second one set fills the list.
    if (!m_provider || m_contentType.isEmpty())
        return;
    const QStringList groups = currentGroups();
    QList<bool> hidden;
    hidden.reserve(groups.size());
    for (const QString &group : groups)
        hidden.append(isHidden(group));
    if (groups != m_groups) {
        beginResetModel();
        m_groups = groups;
        m_hidden = hidden;
        endResetModel();
        emit groupsChanged();
        emit hiddenChanged();
        return;
    }
    if (hidden == m_hidden)
        return;
    // The new flags are in place before any row is reported, since a view may read the row during
    // the signal.
    const QList<bool> previous = std::exchange(m_hidden, hidden);
    for (qsizetype row = 0; row < m_hidden.size(); ++row) {
        if (m_hidden.at(row) != previous.at(row))
            emit dataChanged(index(int(row)), index(int(row)), {HiddenRole});
    }
    emit hiddenChanged();
}

int HiddenCategoryModel::hiddenCount() const
{
    return int(m_hidden.count(true));
}

QString HiddenCategoryModel::bandText() const
{
    const int hidden = hiddenCount();
    return hidden == 0 ? QString() : SettingsTexts::hiddenCountText(hidden);
}

void HiddenCategoryModel::toggle(int row)
{
    if (m_provider && row >= 0 && row < m_groups.size())
        m_provider->startToggleHiddenCategory(m_groups.at(row), m_contentType);
}

int HiddenCategoryModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_groups.size());
}

QVariant HiddenCategoryModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_groups.size())
        return {};
    switch (role) {
    case NameRole:
        return m_groups.at(index.row());
    case Qt::DisplayRole:
    case DisplayNameRole:
        return SettingsTexts::cleanGroup(m_groups.at(index.row()));
    case HiddenRole:
        return m_hidden.at(index.row());
    default:
        return {};
    }
}

QHash<int, QByteArray> HiddenCategoryModel::roleNames() const
{
    return {{NameRole, "name"}, {DisplayNameRole, "displayName"}, {HiddenRole, "hidden"}};
}

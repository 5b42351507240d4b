/*
 * Serves views from one shared, immutable list that is swapped whole. Both ways of swapping
 * compare pointers first. setList then resets the model, while updateList compares entries and
 * resets only if they or their order differ; otherwise it swaps the list silently and reports the
 * changed rows.
 */
#include "providers/channel_list_model.h"

#include <algorithm>
#include <utility>

ChannelListModel::ChannelListModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

void ChannelListModel::setList(ChannelList list)
{
    // Null becomes the shared empty list, so the other methods can dereference m_list without a
    // check.
    if (!list)
        list = emptyChannelList();
    if (list == m_list)
        return;
    // Compared before the move empties list; the signal waits for the end of the reset, when
    // count() gives the new size.
    const bool countChanges = list->size() != m_list->size();
    beginResetModel();
    m_list = std::move(list);
    endResetModel();
    if (countChanges)
        emit countChanged();
}

bool ChannelListModel::updateList(ChannelList list)
{
    if (!list)
        list = emptyChannelList();
    if (list == m_list)
        return false;
    const auto sameEntry = [](const Channel &a, const Channel &b) { return a.isSameEntry(b); };
    // Lists of different lengths compare unequal here, so below this point one row number is valid
    // in both lists.
    if (!std::equal(list->cbegin(), list->cend(), m_list->cbegin(), m_list->cend(), sameEntry)) {
        setList(std::move(list));
        return true;
    }
    // Only the span of rows whose data changed is reported, in one signal: an unchanged list costs
    // the views nothing, and a sync that gave every row a new id one pass, not one per row.
    const ChannelList previous = std::exchange(m_list, std::move(list));
    // -1 means no changed row. If only rows 2 and 5 differ, the loop ends with first 2 and last 5,
    // and rows 3 and 4 are reported with them.
    qsizetype first = -1;
    qsizetype last = -1;
    for (qsizetype row = 0; row < m_list->size(); ++row) {
        if (m_list->at(row) == previous->at(row))
            continue;
        if (first < 0)
            first = row;
        last = row;
    }
    if (first >= 0)
        emit dataChanged(index(int(first)), index(int(last)));
    return false;
}

QVariantMap ChannelListModel::get(int row) const
{
    if (row < 0 || row >= m_list->size())
        return {};
    return m_list->at(row).toMap();
}

int ChannelListModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : int(m_list->size());
}

QVariant ChannelListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_list->size())
        return {};
    const Channel &entry = m_list->at(index.row());
    switch (role) {
    case IdRole:
        return entry.id ? QVariant(*entry.id) : QVariant();
    case StreamIdRole:
        return entry.streamId;
    case Qt::DisplayRole:
    case NameRole:
        return entry.name;
    case LogoUrlRole:
        return entry.logoUrl.value_or(QString());
    case GroupTitleRole:
        return entry.groupTitle.value_or(QString());
    case StreamUrlRole:
        return entry.streamUrl;
    case IsFavoriteRole:
        return entry.isFavorite;
    case ContentTypeRole:
        return entry.contentType;
    default:
        return {};
    }
}

QHash<int, QByteArray> ChannelListModel::roleNames() const
{
    return {
        {IdRole, "id"},
        {StreamIdRole, "streamId"},
        {NameRole, "name"},
        {LogoUrlRole, "logoUrl"},
        {GroupTitleRole, "groupTitle"},
        {StreamUrlRole, "streamUrl"},
        {IsFavoriteRole, "isFavorite"},
        {ContentTypeRole, "contentType"},
    };
}

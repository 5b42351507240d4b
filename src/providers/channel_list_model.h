#pragma once

#include "providers/channel_list.h"

#include <QAbstractListModel>
#include <QVariantMap>

// A read-only list model over one shared catalogue list. Setting the same list again does nothing,
// so views keep their position while the catalogue state re-publishes an unchanged list.
class ChannelListModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role {
        IdRole = Qt::UserRole + 1,
        StreamIdRole,
        NameRole,
        LogoUrlRole,
        GroupTitleRole,
        StreamUrlRole,
        IsFavoriteRole,
        ContentTypeRole,
    };
    Q_ENUM(Role)

    explicit ChannelListModel(QObject *parent = nullptr);

    const ChannelList &list() const { return m_list; }
    void setList(ChannelList list);
    // Like setList, but a list holding the same entries in the same order (Channel::isSameEntry: a
    // mark such as the favourite changed, or a sync stored them under new row ids) keeps the rows and
    // reports their data changed, so views keep their place. True when the rows were replaced.
    bool updateList(ChannelList list);

    int count() const { return int(m_list->size()); }
    // The entry at row in its map form (keys as stored: "id", "stream_id", "name", ...); empty when
    // row is out of range.
    Q_INVOKABLE QVariantMap get(int row) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

private:
    ChannelList m_list = emptyChannelList();
};

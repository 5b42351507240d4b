#pragma once

#include "models/channel.h"

#include <QAbstractListModel>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

using EntryGroups = QList<QList<Channel>>;

// Posters of a row, a grid or a streaming screen: one per variant group, showing the group's
// representative. Opening a poster follows the one rule of HomeOpening.
class PosterGroupModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the home pages.")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role {
        NameRole = Qt::UserRole + 1,
        // Where the picture comes from; empty for the placeholder.
        ImageUrlRole,
        // A live channel's guide logo, shown whole on white instead of cropped.
        ImageWholeRole,
    };

    explicit PosterGroupModel(QObject *parent = nullptr);

    // Films grouped into their copies when the first entry is a film; any other entry alone.
    static EntryGroups groupsOf(const QList<Channel> &entries);

    void setGroups(EntryGroups groups);
    const EntryGroups &groups() const { return m_groups; }
    int count() const { return int(m_groups.size()); }

    // "name", "imageUrl" and "imageWhole" of the poster at index, for views that lay posters out
    // themselves.
    Q_INVOKABLE QVariantMap get(int index) const;
    // The page opening the poster at index leads to in the application's catalogue (see
    // HomeOpening); empty out of range.
    Q_INVOKABLE QVariantMap openTarget(int index) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

private:
    EntryGroups m_groups;
    QList<Channel> m_representatives;
};

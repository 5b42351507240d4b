#pragma once

#include "models/channel.h"
#include "ui/in_place_list_model.h"

#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

using EntryGroups = QList<QList<Channel>>;

// Posters of a row, a grid or a streaming screen: one per variant group, showing the group's
// representative. Opening a poster follows the one rule of HomeOpening.
class PosterGroupModel : public InPlaceListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the home pages.")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    // The posters of some entries: films grouped into their copies when the first entry is a film,
    // any other entry alone; each group shown by its representative. Worked out anywhere (a worker
    // for a large category), then handed to setPosters.
    struct Posters
    {
        EntryGroups groups;
        QList<Channel> representatives;
    };

    explicit PosterGroupModel(QObject *parent = nullptr);

    static Posters postersOf(const QList<Channel> &entries);

    // Shows other posters in the rows of the ones shown, then says replaced(); the previous lists
    // are freed on a worker.
    void setPosters(Posters posters);
    const EntryGroups &groups() const { return m_posters.groups; }
    int count() const { return int(m_posters.groups.size()); }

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
    // Other posters are shown: a view starts again from the first.
    void replaced();

private:
    Posters m_posters;
};

#pragma once

#include "providers/channel_list.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class PosterGroupModel;

// The sections of a home page from top to bottom (banner, selector, football strip, streaming row,
// section headers, category rows, messages, the open grid), as one list so that only the sections
// on screen exist. Sections keep their place and their delegate while the page changes around them.
class HomePageModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by HomeTabController.")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    struct Item
    {
        // Identity across updates: "banner", "selector", "row:movies:Ação" ...
        QString key;
        // "banner", "selector", "football", "streaming", "header", "row", "message", "grid"
        QString kind;
        QString title;
        // Headers: the marker's colour ("blue" or "red").
        QString accent;
        // Rows: the whole category.
        ChannelList entries;
    };

    enum Role {
        KindRole = Qt::UserRole + 1,
        KeyRole,
        TitleRole,
        AccentRole,
        // Rows: the posters of the first entries (a PosterGroupModel), made when first asked for.
        CardsRole,
    };

    // Entries a row shows before its see-all card.
    static constexpr int rowLength = 10;

    explicit HomePageModel(QObject *parent = nullptr);
    ~HomePageModel() override;

    // Sections missing from items go, new ones come in, kept ones stay; a kept row whose category
    // is another list gets new posters.
    void setItems(QList<Item> items);
    int count() const { return int(m_slots.size()); }
    const Item &itemAt(int index) const { return m_slots.at(index).item; }
    // The index of the section with that key, or -1.
    Q_INVOKABLE int indexOfKey(const QString &key) const;
    // The posters of the row at index (null for other sections), made now if needed.
    PosterGroupModel *cardsAt(int index) const;
    // What the category screen of the row at index opens with: "name" (as the row shows it),
    // "contentType" and "entries", the whole category as the catalogue holds it (its own group
    // titles, handed over as the shared list rather than copied); empty for other sections.
    Q_INVOKABLE QVariantMap categoryAt(int index) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

private:
    struct Slot
    {
        Item item;
        mutable QPointer<PosterGroupModel> cards;
    };
    void replaceSlot(qsizetype position, const Item &item);

    QList<Slot> m_slots;
};

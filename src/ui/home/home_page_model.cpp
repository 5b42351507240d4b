/*
 * Holds a page's sections as rows and turns each new list of them into removals, insertions and
 * data changes, so a section whose key stays normally keeps its row. The key is the identity:
 * setItems matches on it, and replaceSlot then decides whether a kept row changed. A slot may hold
 * a card model, which cardsAt makes when first asked and which is dropped once the section goes or
 * its entries are replaced.
 */
#include "ui/home/home_page_model.h"

#include "ui/home/poster_group_model.h"

#include <QSet>

HomePageModel::HomePageModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

HomePageModel::~HomePageModel() = default;

void HomePageModel::setItems(QList<Item> items)
{
    // Taken before the removals, so one section out and one in leaves countChanged unsent.
    const qsizetype countBefore = m_slots.size();
    QSet<QString> newKeys;
    for (const Item &item : std::as_const(items))
        newKeys.insert(item.key);
    // Walks backwards so that removing row i does not shift the positions still to be visited.
    for (qsizetype i = m_slots.size() - 1; i >= 0; --i) {
        if (newKeys.contains(m_slots.at(i).item.key))
            continue;
        beginRemoveRows({}, int(i), int(i));
        if (m_slots.at(i).cards)
            m_slots.at(i).cards->deleteLater();
        m_slots.removeAt(i);
        endRemoveRows();
    }
    // What is left is normally in the new order already, and one walk inserts the new sections and
    // refreshes the kept ones; sections that swapped places (a children's category that moved) make
    // the page start afresh.
    qsizetype matched = 0;
    // Counts how many kept slots turn up in order within the new list. Slots A, C against items A,
    // X, C give 2 of 2 and the walk below can insert X; slots A, B against items B, A give 1 of 2
    // and lead to the reset.
    for (qsizetype i = 0; i < items.size() && matched < m_slots.size(); ++i) {
        if (items.at(i).key == m_slots.at(matched).item.key)
            ++matched;
    }
    if (matched != m_slots.size()) {
        beginResetModel();
        for (const Slot &slot : std::as_const(m_slots)) {
            if (slot.cards)
                slot.cards->deleteLater();
        }
        m_slots.clear();
        for (const Item &item : std::as_const(items))
            m_slots.append(Slot {item, {}});
        endResetModel();
        if (m_slots.size() != countBefore)
            emit countChanged();
        return;
    }
    // Everything before position i already agrees with the new list, so an item whose key differs
    // from the slot at i is new: it is inserted there and pushes the kept slots down by one.
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (i < m_slots.size() && m_slots.at(i).item.key == items.at(i).key) {
            replaceSlot(i, items.at(i));
            continue;
        }
        beginInsertRows({}, int(i), int(i));
        m_slots.insert(i, Slot {items.at(i), {}});
        endInsertRows();
    }
    if (m_slots.size() != countBefore)
        emit countChanged();
}

void HomePageModel::replaceSlot(qsizetype position, const Item &item)
{
    Slot &slot = m_slots[position];
    const bool sameEntries = slot.item.entries == item.entries;
    if (sameEntries && slot.item.title == item.title && slot.item.accent == item.accent)
        return;
    slot.item = item;
    // A new title or accent alone keeps the card model. New entries drop it, and the dataChanged
    // below names no roles, which means all of them, so a view reads the cards again and gets a
    // fresh model.
    if (!sameEntries && slot.cards) {
        slot.cards->deleteLater();
        slot.cards = nullptr;
    }
    emit dataChanged(index(int(position)), index(int(position)));
}

int HomePageModel::indexOfKey(const QString &key) const
{
    for (qsizetype i = 0; i < m_slots.size(); ++i) {
        if (m_slots.at(i).item.key == key)
            return int(i);
    }
    return -1;
}

PosterGroupModel *HomePageModel::cardsAt(int index) const
{
    if (index < 0 || index >= m_slots.size())
        return nullptr;
    const Slot &slot = m_slots.at(index);
    if (slot.item.kind != QLatin1String("row") || !slot.item.entries)
        return nullptr;
    // The model is built at the first request, so a row that is never asked for costs none; having
    // this model as parent ties its lifetime to the page's.
    if (!slot.cards) {
        auto *cards = new PosterGroupModel(const_cast<HomePageModel *>(this));
        cards->setPosters(PosterGroupModel::postersOf(slot.item.entries->mid(0, rowLength)));
        slot.cards = cards;
    }
    return slot.cards;
}

QVariantMap HomePageModel::categoryAt(int index) const
{
    if (index < 0 || index >= m_slots.size())
        return {};
    const Item &item = m_slots.at(index).item;
    // The empty test protects first() below, which needs at least one entry.
    if (item.kind != QLatin1String("row") || !item.entries || item.entries->isEmpty())
        return {};
    return {{QStringLiteral("name"), item.title},
            {QStringLiteral("contentType"), item.entries->first().contentType},
            {QStringLiteral("entries"), QVariant::fromValue(item.entries)}};
}

int HomePageModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant HomePageModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_slots.size())
        return {};
    const Item &item = m_slots.at(index.row()).item;
    switch (role) {
    case KindRole:
        return item.kind;
    case KeyRole:
        return item.key;
    case TitleRole:
        return item.title;
    case AccentRole:
        return item.accent;
    case CardsRole:
        return QVariant::fromValue<QObject *>(cardsAt(index.row()));
    default:
        return {};
    }
}

QHash<int, QByteArray> HomePageModel::roleNames() const
{
    return {{KindRole, "kind"},
            {KeyRole, "sectionKey"},
            {TitleRole, "title"},
            {AccentRole, "accent"},
            {CardsRole, "cards"}};
}

/*
 * Builds a catalogue's in-memory views: live channels by group, favourites, films by variant key,
 * lists without hidden groups, and sorted group titles. Keys are worked out beforehand by
 * variantKeysOf() and must reach buildChannelIndex() in film order. Finished lists are replaced
 * rather than edited, and an unchanged one is handed back as it is, which lets withFavoriteMarks()
 * tell by identity whether the group lists and favourites need work.
 */
#include "providers/catalogue_index.h"

#include "services/tmdb_service.h"

#include <algorithm>

HiddenCategories groupHiddenCategories(const QList<HiddenCategoryRow> &rows)
{
    HiddenCategories hidden;
    // Repeated rows collapse in the set, and a content type without rows gets no entry, which
    // reads as nothing hidden.
    for (const HiddenCategoryRow &row : rows)
        hidden[row.contentType].insert(row.groupTitle);
    return hidden;
}

// The range is half-open: 100 to 200 gives 100 keys, the first for name 100, so results of several
// ranges must be joined in order to line up with the films.
QStringList variantKeysOf(const QStringList &names, qsizetype begin, qsizetype end)
{
    QStringList keys;
    keys.reserve(end - begin);
    for (qsizetype i = begin; i < end; ++i)
        keys.append(TmdbService::variantKey(names.at(i)));
    return keys;
}

QStringList titlesOf(const QList<Channel> &entries)
{
    QStringList names;
    names.reserve(entries.size());
    for (const Channel &entry : entries)
        names.append(entry.name);
    return names;
}

ChannelList favouritesOf(const QList<Channel> &channels)
{
    QList<Channel> favourites;
    for (const Channel &channel : channels) {
        if (channel.isFavorite)
            favourites.append(channel);
    }
    return makeChannelList(std::move(favourites));
}

ChannelIndex buildChannelIndex(const ChannelList &channels, const ChannelList &movies,
                               const QStringList &variantKeys)
{
    ChannelIndex index;

    // Group order is kept separately so each list is built once and then frozen.
    QHash<QString, QList<Channel>> byGroup;
    // Only an absent title falls back to the default group; an empty one forms a group of its own.
    for (const Channel &channel : *channels)
        byGroup[channel.groupTitle.value_or(kDefaultGroup)].append(channel);
    index.channelsByGroup.reserve(byGroup.size());
    for (auto it = byGroup.begin(); it != byGroup.end(); ++it)
        index.channelsByGroup.insert(it.key(), makeChannelList(std::move(it.value())));

    index.favoriteChannels = favouritesOf(*channels);

    index.movieVariants = MovieVariants(movies, variantKeys);
    return index;
}

MovieVariants::MovieVariants(ChannelList movies, const QStringList &variantKeys)
    : m_movies(std::move(movies))
{
    // Each key's index doubles as a position in the film list, so a surplus key would make find()
    // read past its end.
    Q_ASSERT(variantKeys.size() == m_movies->size());
    // Keys A, B, A file A under positions 0 and 2 and B under 1, which keeps storage order within
    // a key.
    for (qsizetype i = 0; i < variantKeys.size(); ++i)
        m_positions[variantKeys.at(i)].append(qint32(i));
}

std::optional<QList<Channel>> MovieVariants::find(const QString &key) const
{
    const auto found = m_positions.constFind(key);
    if (found == m_positions.cend())
        return std::nullopt;
    QList<Channel> copies;
    copies.reserve(found->size());
    for (const qint32 position : *found)
        copies.append(m_movies->at(position));
    return copies;
}

namespace {
// Replaces, in a copy of the list, the first entry the mark is for by its copy with the new flag;
// the list itself when no entry matches or the entry already carries the flag.
ChannelList withFavoriteFlag(const ChannelList &list, const FavoriteMark &mark)
{
    for (qsizetype i = 0; i < list->size(); ++i) {
        if (mark.matches(list->at(i))) {
            if (list->at(i).isFavorite == mark.favorite)
                return list;
            QList<Channel> changed = *list;
            // Writing to the copy detaches it, so holders of the old list still see the old flag.
            changed[i] = changed.at(i).copyWith(mark.favorite);
            return makeChannelList(std::move(changed));
        }
    }
    return list;
}
} // namespace

FavoriteLists withFavoriteMarks(FavoriteLists lists, const QList<FavoriteMark> &marks)
{
    // Each mark works on the result of the one before, so for the same entry the last wins: on,
    // then off, ends off.
    for (const FavoriteMark &mark : marks) {
        if (mark.contentType == ContentType::movie) {
            lists.movies = withFavoriteFlag(lists.movies, mark);
            continue;
        }
        if (mark.contentType == ContentType::series) {
            lists.series = withFavoriteFlag(lists.series, mark);
            continue;
        }
        // Kept to compare identities below: the same list back means no channel changed, and the
        // group lists and favourites are left as they are.
        const ChannelList before = lists.channels;
        lists.channels = withFavoriteFlag(before, mark);
        if (lists.channels == before)
            continue;
        // A mark does not name its group, so the group lists are tried in turn until one changes.
        for (auto it = lists.channelsByGroup.begin(); it != lists.channelsByGroup.end(); ++it) {
            ChannelList replaced = withFavoriteFlag(it.value(), mark);
            if (replaced != it.value()) {
                it.value() = std::move(replaced);
                break;
            }
        }
        // Rebuilt from the full list rather than appended to, so a new favourite lands in storage
        // order.
        lists.favoriteChannels = favouritesOf(*lists.channels);
    }
    return lists;
}

void shareRepeatedTexts(QList<Channel> &entries)
{
    QSet<QString> seen;
    // insert() gives back the text already in the set when an equal one is there, and assigning it
    // shares that buffer: a thousand rows of one group end up holding a single text.
    const auto shared = [&seen](const QString &text) { return *seen.insert(text); };
    for (Channel &entry : entries) {
        if (entry.groupTitle)
            entry.groupTitle = shared(*entry.groupTitle);
        entry.contentType = shared(entry.contentType);
    }
}

ChannelList withoutHiddenGroups(const ChannelList &entries, const QSet<QString> &hidden,
                                const QString &noGroup)
{
    if (hidden.isEmpty())
        return entries;
    QList<Channel> visible;
    visible.reserve(entries->size());
    for (const Channel &entry : *entries) {
        if (!hidden.contains(entry.groupTitle.value_or(noGroup)))
            visible.append(entry);
    }
    // Equal sizes mean nothing was dropped, so the new list is discarded in favour of the
    // original.
    if (visible.size() == entries->size())
        return entries;
    return makeChannelList(std::move(visible));
}

VisibleViews buildVisibleViews(const QStringList &groups, const ChannelList &movies,
                               const ChannelList &series, const HiddenCategories &hidden)
{
    VisibleViews views;
    const QSet<QString> hiddenLive = hidden.value(ContentType::live);
    // Filtering in sequence keeps the order the groups came in.
    for (const QString &group : groups) {
        if (!hiddenLive.contains(group))
            views.visibleGroups.append(group);
    }
    views.visibleMovies = withoutHiddenGroups(movies, hidden.value(ContentType::movie), QString());
    views.visibleSeries = withoutHiddenGroups(series, hidden.value(ContentType::series), QString());
    return views;
}

QStringList liveGroupsOf(const QList<Channel> &channels)
{
    QSet<QString> groups;
    // Same fallback as in buildChannelIndex(), so the names returned match the keys of
    // channelsByGroup for the same channels.
    for (const Channel &channel : channels)
        groups.insert(channel.groupTitle.value_or(kDefaultGroup));
    QStringList sorted(groups.begin(), groups.end());
    // A set has no dependable order, so the sort is what makes the result repeatable.
    std::sort(sorted.begin(), sorted.end(), groupSortsBefore);
    return sorted;
}

QString groupTitleOrOther(const Channel &entry)
{
    static const QString otherGroup = QStringLiteral("Outros");
    // Unlike the live groups, an empty title counts as missing here.
    return entry.groupTitle && !entry.groupTitle->isEmpty() ? *entry.groupTitle : otherGroup;
}

QStringList distinctGroupTitles(const QList<Channel> &entries)
{
    QSet<QString> titles;
    // Entries really titled "Outros" merge with those that have no title.
    for (const Channel &entry : entries)
        titles.insert(groupTitleOrOther(entry));
    QStringList sorted(titles.begin(), titles.end());
    std::sort(sorted.begin(), sorted.end()); // QString's operator< compares code units
    return sorted;
}

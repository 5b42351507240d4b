#include "providers/catalogue_index.h"

#include "services/tmdb_service.h"

#include <algorithm>

HiddenCategories groupHiddenCategories(const QList<HiddenCategoryRow> &rows)
{
    HiddenCategories hidden;
    for (const HiddenCategoryRow &row : rows)
        hidden[row.contentType].insert(row.groupTitle);
    return hidden;
}

QStringList variantKeysOf(const ChannelList &movies, qsizetype begin, qsizetype end)
{
    QStringList keys;
    keys.reserve(end - begin);
    for (qsizetype i = begin; i < end; ++i)
        keys.append(TmdbService::variantKey(movies->at(i).name));
    return keys;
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
    for (const Channel &channel : *channels)
        byGroup[channel.groupTitle.value_or(kDefaultGroup)].append(channel);
    index.channelsByGroup.reserve(byGroup.size());
    for (auto it = byGroup.begin(); it != byGroup.end(); ++it)
        index.channelsByGroup.insert(it.key(), makeChannelList(std::move(it.value())));

    index.favoriteChannels = favouritesOf(*channels);

    Q_ASSERT(variantKeys.size() == movies->size());
    index.movieVariants.reserve(movies->size());
    for (qsizetype i = 0; i < movies->size(); ++i)
        index.movieVariants[variantKeys.at(i)].append(movies->at(i));
    return index;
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
    if (visible.size() == entries->size())
        return entries;
    return makeChannelList(std::move(visible));
}

VisibleViews buildVisibleViews(const QStringList &groups, const ChannelList &movies,
                               const ChannelList &series, const HiddenCategories &hidden)
{
    VisibleViews views;
    const QSet<QString> hiddenLive = hidden.value(ContentType::live);
    for (const QString &group : groups) {
        if (!hiddenLive.contains(group))
            views.visibleGroups.append(group);
    }
    views.visibleMovies = withoutHiddenGroups(movies, hidden.value(ContentType::movie), QString());
    views.visibleSeries = withoutHiddenGroups(series, hidden.value(ContentType::series), QString());
    return views;
}

QStringList distinctGroupTitles(const QList<Channel> &entries)
{
    static const QString otherGroup = QStringLiteral("Outros");
    QSet<QString> titles;
    for (const Channel &entry : entries) {
        const QString &title = entry.groupTitle ? *entry.groupTitle : otherGroup;
        titles.insert(title.isEmpty() ? otherGroup : title);
    }
    QStringList sorted(titles.begin(), titles.end());
    std::sort(sorted.begin(), sorted.end()); // QString's operator< compares code units
    return sorted;
}

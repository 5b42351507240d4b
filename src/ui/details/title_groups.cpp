/*
 * Turns a flat list of entries into titles and narrows them by tags. build() runs first and sets
 * each group's tags when asked to; filtered() and options() then work on those groups alone, both
 * through FilterSelection::passes(), so the titles shown and the options offered follow the same
 * rule.
 */
#include "ui/details/title_groups.h"

#include "models/content_type.h"
#include "services/tmdb_service.h"
#include "services/tpdb_service.h"

#include <algorithm>

namespace {

TitleGroup makeGroup(QList<Channel> variants, bool withFilterTags)
{
    TitleGroup group;
    // Chosen before variants is moved from on the next line; after that the list must not be read.
    // The tags come from this copy's name alone, not from the other copies.
    group.representative = TmdbService::bestChannelForLookup(variants);
    group.variants = std::move(variants);
    if (!withFilterTags)
        return group;
    TpdbService::FilterTags tags = TpdbService::detectFilterTags(group.representative.name);
    group.studio = std::move(tags.studio);
    group.categories = std::move(tags.categories);
    group.quality = std::move(tags.quality);
    return group;
}

QStringList sortedList(const QSet<QString> &set)
{
    QStringList list(set.cbegin(), set.cend());
    // Character-code order, whatever the locale.
    std::sort(list.begin(), list.end(), [](const QString &a, const QString &b) { return a.compare(b) < 0; });
    return list;
}

} // namespace

// Within one kind a single match is enough, but every kind in use must match: studios {A, B} with
// quality {HD} passes an HD title of A, but not a title of A without a known quality.
bool FilterSelection::passes(const TitleGroup &group) const
{
    if (!studios.isEmpty() && (!group.studio || !studios.contains(*group.studio)))
        return false;
    if (!categories.isEmpty()
        && std::none_of(group.categories.cbegin(), group.categories.cend(),
                        [this](const QString &category) { return categories.contains(category); }))
        return false;
    if (!qualities.isEmpty() && (!group.quality || !qualities.contains(*group.quality)))
        return false;
    return true;
}

namespace TitleGroups {

QList<TitleGroup> build(const QList<Channel> &entries, bool withFilterTags)
{
    QList<TitleGroup> groups;
    if (entries.isEmpty())
        return groups;
    // The first entry decides for the whole list, so the entries are expected to be of one content
    // type.
    if (entries.first().contentType == ContentType::movie) {
        const QList<QList<Channel>> titles = TmdbService::groupMovieVariants(entries);
        groups.reserve(titles.size());
        for (const QList<Channel> &variants : titles)
            groups.append(makeGroup(variants, withFilterTags));
    } else {
        groups.reserve(entries.size());
        for (const Channel &entry : entries)
            groups.append(makeGroup({entry}, withFilterTags));
    }
    return groups;
}

QList<TitleGroup> filtered(const QList<TitleGroup> &groups, const FilterSelection &selection)
{
    if (selection.isEmpty())
        return groups;
    QList<TitleGroup> kept;
    for (const TitleGroup &group : groups)
        if (selection.passes(group))
            kept.append(group);
    return kept;
}

FilterOptions options(const QList<TitleGroup> &groups, const FilterSelection &selection)
{
    QSet<QString> qualities, categories, studios;
    for (const TitleGroup &group : groups) {
        // Only passing groups count, so once a studio is chosen no other studio is offered, while
        // the categories still include the others that a passing group carries.
        if (!selection.passes(group))
            continue;
        if (group.studio)
            studios.insert(*group.studio);
        for (const QString &category : group.categories)
            categories.insert(category);
        if (group.quality)
            qualities.insert(*group.quality);
    }
    return FilterOptions {sortedList(qualities), sortedList(categories), sortedList(studios)};
}

} // namespace TitleGroups

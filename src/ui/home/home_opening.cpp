/*
 * Picks one representative out of the copies of a title and builds from it the map that names the
 * page to open. forGroup and forBanner both test for adult content before they consider the
 * series, movie or player page, so an adult series goes to the adult page even without an account.
 * An empty list gives an empty map.
 */
#include "ui/home/home_opening.h"

#include "providers/playlist_provider.h"
#include "services/tmdb_service.h"
#include "utils/adult_content.h"

namespace HomeOpening {
namespace {

QVariantList toMaps(const QList<Channel> &entries)
{
    QVariantList maps;
    maps.reserve(entries.size());
    for (const Channel &entry : entries)
        maps.append(entry.toMap());
    return maps;
}

QVariantMap target(const QString &page, const Channel &entry, const QList<Channel> &variants)
{
    return {{QStringLiteral("page"), page},
            {QStringLiteral("channel"), entry.toMap()},
            {QStringLiteral("variants"), toMaps(variants)}};
}

QVariantMap seriesTarget(const Channel &entry, const PlaylistProvider &provider)
{
    // The variants hold just the chosen entry, not the other copies of the group.
    QVariantMap page = target(QStringLiteral("series"), entry, {entry});
    page.insert(QStringLiteral("account"), provider.currentPlaylistMap());
    return page;
}

bool isAdult(const Channel &entry)
{
    return AdultContent::isAdult(entry.groupTitle, entry.name);
}

} // namespace

QVariantMap forGroup(const QList<Channel> &group, const PlaylistProvider &provider)
{
    if (group.isEmpty())
        return {};
    const Channel representative = TmdbService::bestChannelForLookup(group);
    const bool movie = representative.contentType == ContentType::movie;
    // Only films have their copies looked up through the provider. Other types pass on the group
    // as given, which then matters for the adult page alone, since the series and player targets
    // do not use it.
    const QList<Channel> variants = movie ? provider.allVariantsFor(representative) : group;
    if (isAdult(representative))
        return target(QStringLiteral("adult"), representative, variants);
    // A series without a playlist falls past this test and the film one and ends at the player.
    if (representative.contentType == ContentType::series && provider.hasPlaylist())
        return seriesTarget(representative, provider);
    if (movie)
        return target(QStringLiteral("movie"), representative, variants);
    return forPlayer(representative);
}

QVariantMap forBanner(const QList<Channel> &entries, bool series, const PlaylistProvider &provider)
{
    if (entries.isEmpty())
        return {};
    const Channel representative = TmdbService::bestChannelForLookup(entries);
    if (isAdult(representative))
        return target(QStringLiteral("adult"), representative, provider.allVariantsFor(representative));
    // The caller's flag decides here, not the entry's contentType as in forGroup.
    if (series)
        return provider.hasPlaylist() ? seriesTarget(representative, provider) : QVariantMap();
    return target(QStringLiteral("movie"), representative, provider.allVariantsFor(representative));
}

QVariantMap forPlayer(const Channel &entry)
{
    return target(QStringLiteral("player"), entry, {});
}

} // namespace HomeOpening

#include "ui/search/search_index.h"

#include "services/tmdb_service.h"
#include "utils/adult_content.h"

#include <QHash>

namespace {

// How many names are scanned between two looks at whether a newer query arrived.
constexpr qsizetype kSupersededStride = 4096;

bool isSuperseded(const std::function<bool()> &superseded, qsizetype position)
{
    return superseded && position % kSupersededStride == 0 && superseded();
}

} // namespace

SearchIndex::Searchable SearchIndex::searchable(const ChannelList &source)
{
    // Group titles repeat across thousands of entries: each is classified once.
    QHash<QString, bool> adultGroups;
    Searchable kept;
    kept.entries.reserve(source->size());
    kept.lowerNames.reserve(source->size());
    for (const Channel &entry : *source) {
        const QString group = entry.groupTitle.value_or(QString());
        auto adult = adultGroups.find(group);
        if (adult == adultGroups.end())
            adult = adultGroups.insert(group, AdultContent::isAdultCategory(entry.groupTitle));
        if (adult.value())
            continue;
        kept.entries.append(entry);
        kept.lowerNames.append(entry.name.toLower());
    }
    return kept;
}

SearchIndex::SearchIndex(const ChannelList &channels, const ChannelList &visibleMovies,
                         const ChannelList &visibleSeries)
    : m_channels(searchable(channels))
    , m_movies(searchable(visibleMovies))
    , m_series(searchable(visibleSeries))
{
    QHash<QString, qint32> groupOfKey;
    QList<QList<Channel>> copies;
    m_groupOfMovie.reserve(m_movies.entries.size());
    for (const Channel &movie : m_movies.entries) {
        QString key = TmdbService::variantKey(movie.name);
        auto group = groupOfKey.find(key);
        if (group == groupOfKey.end()) {
            group = groupOfKey.insert(std::move(key), qint32(copies.size()));
            copies.emplace_back();
        }
        copies[*group].append(movie);
        m_groupOfMovie.append(*group);
    }
    m_groups.reserve(copies.size());
    for (const QList<Channel> &group : copies)
        m_groups.append({group.size(), TmdbService::bestChannelForLookup(group)});
}

std::optional<SearchMatches> SearchIndex::match(const QString &query,
                                                const std::function<bool()> &superseded) const
{
    const QString needle = query.trimmed().toLower();
    const auto matching = [&](const Searchable &searchable) -> std::optional<ChannelList> {
        QList<Channel> found;
        for (qsizetype i = 0; i < searchable.entries.size(); ++i) {
            if (isSuperseded(superseded, i))
                return std::nullopt;
            if (searchable.lowerNames.at(i).contains(needle))
                found.append(searchable.entries.at(i));
        }
        return makeChannelList(std::move(found));
    };
    SearchMatches matches;
    auto channels = matching(m_channels);
    if (!channels)
        return std::nullopt;
    matches.channels = std::move(*channels);
    auto movies = matchMovies(needle, superseded);
    if (!movies)
        return std::nullopt;
    matches.movies = std::move(*movies);
    auto series = matching(m_series);
    if (!series)
        return std::nullopt;
    matches.series = std::move(*series);
    return matches;
}

// The same as grouping the matching films by variant key and taking each group's representative:
// groups come in the order of their first matching copy, and a group whose copies all match keeps
// the representative worked out when the index was built.
std::optional<ChannelList> SearchIndex::matchMovies(const QString &needle,
                                                    const std::function<bool()> &superseded) const
{
    QList<qint32> matchedCount(m_groups.size(), 0);
    QList<qint32> order;
    QList<qint32> matched;
    for (qsizetype i = 0; i < m_movies.entries.size(); ++i) {
        if (isSuperseded(superseded, i))
            return std::nullopt;
        if (!m_movies.lowerNames.at(i).contains(needle))
            continue;
        const qint32 group = m_groupOfMovie.at(i);
        if (matchedCount[group]++ == 0)
            order.append(group);
        matched.append(qint32(i));
    }

    QHash<qint32, QList<Channel>> partialCopies;
    for (const qint32 movie : matched) {
        const qint32 group = m_groupOfMovie.at(movie);
        if (matchedCount.at(group) != m_groups.at(group).size)
            partialCopies[group].append(m_movies.entries.at(movie));
    }
    QList<Channel> representatives;
    representatives.reserve(order.size());
    for (const qint32 group : order) {
        const auto partial = partialCopies.constFind(group);
        representatives.append(partial == partialCopies.cend() ? m_groups.at(group).best
                                                               : TmdbService::bestChannelForLookup(*partial));
    }
    return makeChannelList(std::move(representatives));
}

LazySearchIndex::LazySearchIndex(ChannelList channels, ChannelList visibleMovies, ChannelList visibleSeries)
    : m_channels(std::move(channels))
    , m_movies(std::move(visibleMovies))
    , m_series(std::move(visibleSeries))
{
}

const SearchIndex &LazySearchIndex::get()
{
    std::call_once(m_once,
                   [this] { m_index = std::make_unique<SearchIndex>(m_channels, m_movies, m_series); });
    return *m_index;
}

bool LazySearchIndex::isFor(const ChannelList &channels, const ChannelList &visibleMovies,
                            const ChannelList &visibleSeries) const
{
    return channels == m_channels && visibleMovies == m_movies && visibleSeries == m_series;
}

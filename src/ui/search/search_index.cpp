#include "ui/search/search_index.h"

#include "services/tmdb_service.h"
#include "utils/adult_content.h"

#include <QHash>
#include <QStringMatcher>
#include <algorithm>

namespace {

// Ends every name in the searched text, so that one scan finds matches name by name. A needle
// holding it is checked name by name instead.
constexpr QChar kSeparator(u'\0');

// How many entries are scanned between two looks at whether a newer query arrived.
constexpr qsizetype kSupersededStride = 4096;

bool isSuperseded(const std::function<bool()> &superseded, qsizetype position)
{
    return superseded && position % kSupersededStride == 0 && superseded();
}

} // namespace

const QList<qint32> &SearchMatches::of(SearchSection section) const
{
    return bySection(section, channels, movies, series);
}

const Channel &SearchMatches::entry(SearchSection section, qsizetype row) const
{
    return index->entry(section, of(section).at(row));
}

SearchIndex::Searchable SearchIndex::searchable(ChannelList source)
{
    // Group titles repeat across thousands of entries: each is classified once.
    QHash<QString, bool> adultGroups;
    Searchable kept;
    kept.positions.reserve(source->size());
    kept.starts.reserve(source->size() + 1);
    for (qsizetype position = 0; position < source->size(); ++position) {
        const Channel &entry = source->at(position);
        const QString group = entry.groupTitle.value_or(QString());
        auto adult = adultGroups.find(group);
        if (adult == adultGroups.end())
            adult = adultGroups.insert(group, AdultContent::isAdultCategory(entry.groupTitle));
        if (adult.value())
            continue;
        kept.positions.append(qint32(position));
        kept.starts.append(qint32(kept.text.size()));
        kept.text.append(entry.name.toLower());
        kept.text.append(kSeparator);
    }
    kept.starts.append(qint32(kept.text.size()));
    kept.text.squeeze();
    kept.source = std::move(source);
    return kept;
}

SearchIndex::SearchIndex(ChannelList channels, ChannelList visibleMovies, ChannelList visibleSeries)
    : m_channels(searchable(std::move(channels)))
    , m_movies(searchable(std::move(visibleMovies)))
    , m_series(searchable(std::move(visibleSeries)))
{
    QHash<QString, qint32> groupOfKey;
    m_groupOfMovie.reserve(m_movies.positions.size());
    m_movieTraits.reserve(m_movies.positions.size());
    for (qint32 number = 0; number < m_movies.positions.size(); ++number) {
        const Channel &movie = entry(SearchSection::Movies, number);
        QString key = TmdbService::variantKey(movie.name);
        auto group = groupOfKey.find(key);
        if (group == groupOfKey.end())
            group = groupOfKey.insert(std::move(key), m_groupCount++);
        m_groupOfMovie.append(*group);
        const QList<int> years = TmdbService::extractAllYears(movie.name);
        m_movieTraits.append(
            {TmdbService::titleIsYear(movie.name),
             std::any_of(years.cbegin(), years.cend(), [&](int year) { return year != years.front(); }),
             movie.logoUrl && !movie.logoUrl->isEmpty()});
    }
}

QString SearchIndex::needleOf(const QString &query)
{
    return query.trimmed().toLower();
}

const SearchIndex::Searchable &SearchIndex::of(SearchSection section) const
{
    return bySection(section, m_channels, m_movies, m_series);
}

const Channel &SearchIndex::entry(SearchSection section, qint32 number) const
{
    const Searchable &searchable = of(section);
    return searchable.source->at(searchable.positions.at(number));
}

std::optional<QList<qint32>> SearchIndex::scan(const Searchable &searchable, const QString &needle,
                                               const QList<qint32> *candidates,
                                               const std::function<bool()> &superseded)
{
    const QStringView text(searchable.text);
    const qsizetype count = searchable.positions.size();
    QList<qint32> found;
    if (!candidates && !needle.contains(kSeparator)) {
        // One pass over the whole text; after a hit the scan goes on at the next name.
        const QStringMatcher matcher(needle);
        qsizetype from = 0;
        while (from < text.size()) {
            const qsizetype at = needle.isEmpty() ? from : matcher.indexIn(text, from);
            if (at < 0)
                break;
            const auto next = std::upper_bound(searchable.starts.cbegin(), searchable.starts.cend(), at);
            const qint32 number = qint32(next - searchable.starts.cbegin() - 1);
            found.append(number);
            from = *next;
            if (isSuperseded(superseded, found.size()))
                return std::nullopt;
        }
        return found;
    }
    const qsizetype checked = candidates ? candidates->size() : count;
    for (qsizetype i = 0; i < checked; ++i) {
        if (isSuperseded(superseded, i))
            return std::nullopt;
        const qint32 number = candidates ? candidates->at(i) : qint32(i);
        const qint32 start = searchable.starts.at(number);
        if (text.sliced(start, searchable.starts.at(number + 1) - start - 1).contains(needle))
            found.append(number);
    }
    return found;
}

std::optional<SearchHits> SearchIndex::hits(const QString &needle, const SearchHits *narrowing,
                                            const std::function<bool()> &superseded) const
{
    // The empty needle's hits are everything: one pass over the text beats checking each of them.
    if (narrowing && (narrowing->needle.isEmpty() || !needle.contains(narrowing->needle)))
        narrowing = nullptr;
    SearchHits hits {needle, {}, {}, {}};
    for (const auto &[section, found] :
         {std::pair {SearchSection::Channels, &hits.channels},
          std::pair {SearchSection::Movies, &hits.movies}, std::pair {SearchSection::Series, &hits.series}}) {
        const QList<qint32> *candidates = narrowing
            ? &bySection(section, narrowing->channels, narrowing->movies, narrowing->series)
            : nullptr;
        std::optional<QList<qint32>> scanned = scan(of(section), needle, candidates, superseded);
        if (!scanned)
            return std::nullopt;
        *found = std::move(*scanned);
    }
    return hits;
}

// Groups come in the order of their first copy found. Each group's representative is chosen as
// TmdbService::bestChannelForLookup chooses among the copies found, from traits worked out when the
// index was built: for a title that is only a year, the first copy naming two different years;
// otherwise the first copy with a logo; failing that, the first copy.
QList<qint32> SearchIndex::representatives(const QList<qint32> &movieHits) const
{
    QList<qint32> chosen(m_groupCount, -1);
    QList<bool> settled(m_groupCount, false);
    QList<bool> byYears(m_groupCount, false);
    QList<qint32> order;
    for (const qint32 movie : movieHits) {
        const qint32 group = m_groupOfMovie.at(movie);
        const MovieTraits &traits = m_movieTraits.at(movie);
        if (chosen.at(group) < 0) {
            order.append(group);
            chosen[group] = movie;
            byYears[group] = traits.titleIsYear;
        } else if (settled.at(group)) {
            continue;
        }
        if (byYears.at(group) ? traits.yearsDiffer : traits.hasLogo) {
            chosen[group] = movie;
            settled[group] = true;
        }
    }
    QList<qint32> representatives;
    representatives.reserve(order.size());
    for (const qint32 group : order)
        representatives.append(chosen.at(group));
    return representatives;
}

#include "ui/home/home_categories.h"

#include "services/tmdb_service.h"
#include "utils/adult_content.h"
#include "utils/worker_pool.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>

namespace HomeCategories {
namespace {

// What a group title decides for all its entries, worked out once per distinct title: catalogues
// repeat a few hundred titles over hundreds of thousands of entries.
struct GroupFacts
{
    QString name;
    bool adultCategory = false;
};

class GroupFactsCache
{
public:
    const GroupFacts &of(const std::optional<QString> &groupTitle)
    {
        const QString key = groupTitle.value_or(QString());
        auto found = m_facts.constFind(key);
        if (found == m_facts.cend())
            found = m_facts.insert(key, {displayName(groupTitle), AdultContent::isAdultCategory(groupTitle)});
        return *found;
    }

private:
    QHash<QString, GroupFacts> m_facts;
};

// Entries collected per category name in first-seen order, sorted by name at the end.
class MapBuilder
{
public:
    void add(const QString &name, const Channel &entry)
    {
        auto found = m_positions.constFind(name);
        if (found == m_positions.cend()) {
            found = m_positions.insert(name, m_lists.size());
            m_lists.append({name, {}});
        }
        m_lists[*found].second.append(entry);
    }

    CategoryMap finish()
    {
        CategoryMap map;
        map.reserve(m_lists.size());
        for (auto &[name, entries] : m_lists)
            map.append({name, makeChannelList(std::move(entries))});
        std::sort(map.begin(), map.end(),
                  [](const Category &left, const Category &right) { return left.name < right.name; });
        return map;
    }

    // Files later's entries after this builder's own: later was filled from a later part of the list.
    void absorb(MapBuilder &&later)
    {
        for (auto &[name, entries] : later.m_lists) {
            auto found = m_positions.constFind(name);
            if (found == m_positions.cend()) {
                m_positions.insert(name, m_lists.size());
                m_lists.append({name, std::move(entries)});
            } else {
                m_lists[*found].second.append(std::move(entries));
            }
        }
    }

private:
    QHash<QString, qsizetype> m_positions;
    QList<std::pair<QString, QList<Channel>>> m_lists;
};

// One pass over part of a list: the ordinary categories (neither the group nor the title adult), the
// adult ones (the group adult; the title is not consulted) and, when asked, the ordinary entries by
// title. Parts of one list are filed apart and then joined in list order.
struct Split
{
    MapBuilder ordinary;
    MapBuilder adult;
    TitleIndex titles;

    void absorb(Split &&later)
    {
        ordinary.absorb(std::move(later.ordinary));
        adult.absorb(std::move(later.adult));
        titles.absorb(std::move(later.titles));
    }
};

Split split(const QList<Channel> &entries, qsizetype begin, qsizetype end, bool indexTitles)
{
    GroupFactsCache facts;
    Split result {{}, {}, TitleIndex(entries)};
    if (indexTitles)
        result.titles.reserve(end - begin);
    for (qsizetype i = begin; i < end; ++i) {
        const Channel &entry = entries[i];
        const GroupFacts &group = facts.of(entry.groupTitle);
        if (group.adultCategory) {
            result.adult.add(group.name, entry);
        } else if (!AdultContent::isAdultName(entry.name)) {
            result.ordinary.add(group.name, entry);
            if (indexTitles)
                result.titles.add(TmdbService::normalizeForGrouping(entry.name), qint32(i));
        }
    }
    return result;
}

Split split(const QList<Channel> &entries, bool indexTitles)
{
    return split(entries, 0, entries.size(), indexTitles);
}

} // namespace

QString displayName(const std::optional<QString> &groupTitle)
{
    static const QRegularExpression prefix(QStringLiteral("^.+?\\s[Il|]\\s+"));
    const QString raw = groupTitle && !groupTitle->isEmpty() ? *groupTitle : QStringLiteral("Outros");
    const QRegularExpressionMatch match = prefix.match(raw);
    if (!match.hasMatch())
        return raw.trimmed().isEmpty() ? raw : raw.trimmed();
    const QString stripped = raw.mid(match.capturedLength()).trimmed();
    return stripped.isEmpty() ? raw : stripped;
}

CategoryMap groupBy(const QList<Channel> &entries, bool adultsOnly)
{
    Split result = split(entries, false);
    return adultsOnly ? result.adult.finish() : result.ordinary.finish();
}

bool isKids(const QString &name)
{
    static const QStringList words {"anime",    "animes",   "desenho",  "desenhos",
                                    "aventura", "animacao", "animação", "infantil"};
    const QString lower = name.toLower();
    return std::any_of(words.cbegin(), words.cend(),
                       [&](const QString &word) { return lower.contains(word); });
}

CategoryMap kidsCategories(const CategoryMap &movies, const CategoryMap &series)
{
    CategoryMap kids;
    QHash<QString, qsizetype> positions;
    for (const Category &category : movies) {
        if (isKids(category.name)) {
            positions.insert(category.name, kids.size());
            kids.append(category);
        }
    }
    for (const Category &category : series) {
        if (!isKids(category.name))
            continue;
        if (const auto found = positions.constFind(category.name); found != positions.cend())
            kids[*found] = category;
        else
            kids.append(category);
    }
    return kids;
}

HomeMaps buildHomeMaps(const QList<Channel> &visibleMovies, const QList<Channel> &visibleSeries,
                       const QList<Channel> &channels)
{
    HomeMaps maps;
    // Films are most of a catalogue: the first ones are filed on a second worker while this one
    // files the rest and the series, so both finish at about the same time.
    const qsizetype firstFilms
        = std::min(visibleMovies.size(), (visibleMovies.size() + visibleSeries.size()) / 2);
    QFuture<Split> firstFilmsDone = QtConcurrent::run(&WorkerPool::pool(), [&visibleMovies, firstFilms] {
        return split(visibleMovies, 0, firstFilms, true);
    });
    Split laterFilms = split(visibleMovies, firstFilms, visibleMovies.size(), true);
    Split series = split(visibleSeries, true);
    Split movies = firstFilmsDone.takeResult();
    movies.absorb(std::move(laterFilms));
    maps.movies = movies.ordinary.finish();
    maps.adultMovies = movies.adult.finish();
    maps.movieTitles = std::move(movies.titles);
    maps.series = series.ordinary.finish();
    maps.adultSeries = series.adult.finish();
    maps.seriesTitles = std::move(series.titles);
    maps.adultLive = groupBy(channels, true);
    maps.kids = kidsCategories(maps.movies, maps.series);
    return maps;
}

QList<Channel> TitleIndex::value(const QString &title) const
{
    QList<Channel> entries;
    for (const qint32 position : m_positions.value(title))
        entries.append(m_entries.at(position));
    return entries;
}

void TitleIndex::absorb(TitleIndex &&later)
{
    for (auto it = later.m_positions.begin(); it != later.m_positions.end(); ++it)
        m_positions[it.key()].append(std::move(it.value()));
}

const Category *find(const CategoryMap &map, const QString &name)
{
    const auto found = std::find_if(map.cbegin(), map.cend(),
                                    [&](const Category &category) { return category.name == name; });
    return found == map.cend() ? nullptr : &*found;
}

} // namespace HomeCategories

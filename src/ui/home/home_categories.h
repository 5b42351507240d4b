#pragma once

#include "models/channel.h"
#include "providers/channel_list.h"

#include <QHash>
#include <QList>
#include <QString>
#include <memory>
#include <optional>

// How the home pages file the catalogue into named categories. Pure functions: the maps are built
// on a worker from the catalogue's shared lists and handed to the UI thread finished.
namespace HomeCategories {

struct Category
{
    QString name;
    ChannelList entries;
};
// Categories in display order; names are unique.
using CategoryMap = QList<Category>;

// The name a category is listed under: "Outros" for no group, the first "<prefix> | " (also "I" or
// "l" as the bar) removed, or the title itself when nothing would be left.
QString displayName(const std::optional<QString> &groupTitle);

// The entries whose adult test equals adultsOnly, by display name, names in code-unit order and
// entries in list order. With adultsOnly only the group decides; otherwise the group or the title.
CategoryMap groupBy(const QList<Channel> &entries, bool adultsOnly = false);

// A children's category: the name holds anime, desenho, aventura, animação, infantil ...
bool isKids(const QString &name);

// The children's categories: the movie ones, then the series ones; a series category takes the place
// and entries of a movie category of the same name.
CategoryMap kidsCategories(const CategoryMap &movies, const CategoryMap &series);

// The non-adult entries by normalised title (TmdbService::normalizeForGrouping), list order kept.
// Keeps the list it indexes (shared, not copied) and positions in it rather than a copy per entry.
class TitleIndex
{
public:
    TitleIndex() = default;
    explicit TitleIndex(const QList<Channel> &entries)
        : m_entries(entries)
    {
    }

    // The entries filed under title; none for an unknown one.
    QList<Channel> value(const QString &title) const;
    void add(const QString &title, qint32 position) { m_positions[title].append(position); }
    // Files later's positions after this index's own; both index the same list.
    void absorb(TitleIndex &&later);
    void reserve(qsizetype size) { m_positions.reserve(size); }

private:
    QList<Channel> m_entries;
    QHash<QString, QList<qint32>> m_positions;
};

// Everything the home pages build from one catalogue: the six category maps, and the title indexes
// the trending banners look titles up in.
struct HomeMaps
{
    CategoryMap movies;
    CategoryMap series;
    CategoryMap adultMovies;
    CategoryMap adultSeries;
    CategoryMap adultLive;
    CategoryMap kids;
    TitleIndex movieTitles;
    TitleIndex seriesTitles;
};
using SharedHomeMaps = std::shared_ptr<const HomeMaps>;

// channels: every live channel, hidden groups included.
HomeMaps buildHomeMaps(const QList<Channel> &visibleMovies, const QList<Channel> &visibleSeries,
                       const QList<Channel> &channels);

// The category named name, or none.
const Category *find(const CategoryMap &map, const QString &name);

} // namespace HomeCategories

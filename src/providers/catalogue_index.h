#pragma once

#include "providers/channel_list.h"
#include "services/database_service.h"

#include <QHash>
#include <QSet>
#include <QStringList>

// Pure builders of the catalogue's in-memory views. They run on catalogue workers, never touch
// shared state, and return finished values the UI thread swaps in.

// Content type → hidden group titles.
using HiddenCategories = QHash<QString, QSet<QString>>;

HiddenCategories groupHiddenCategories(const QList<HiddenCategoryRow> &rows);

// Movies by variant key, storage order within a key. Keeps the movie list it was built from and
// positions in it, instead of a second copy of every movie.
class MovieVariants
{
public:
    MovieVariants() = default;
    MovieVariants(ChannelList movies, const QStringList &variantKeys);

    // The copies filed under key; none for an unknown key.
    std::optional<QList<Channel>> find(const QString &key) const;
    QStringList keys() const { return m_positions.keys(); }
    qsizetype size() const { return m_positions.size(); }

private:
    ChannelList m_movies = emptyChannelList();
    QHash<QString, QList<qint32>> m_positions;
};

struct ChannelIndex
{
    // Live channels by group title (a channel without group under the default group), storage order.
    QHash<QString, ChannelList> channelsByGroup;
    ChannelList favoriteChannels = emptyChannelList();
    MovieVariants movieVariants;
};

// variantKeys holds the key of each movie, in the order of movies.
ChannelIndex buildChannelIndex(const ChannelList &channels, const ChannelList &movies,
                               const QStringList &variantKeys);

// The variant keys of the movies named names[begin, end).
QStringList variantKeysOf(const QStringList &names, qsizetype begin, qsizetype end);
QStringList titlesOf(const QList<Channel> &entries);

ChannelList favouritesOf(const QList<Channel> &channels);

// A favourite mark as the user set it. Marks follow the entry's stream id and content type, never
// its row id, which a re-download replaces.
struct FavoriteMark
{
    QString streamId;
    QString contentType;
    bool favorite = false;

    bool matches(const Channel &entry) const
    {
        return entry.streamId == streamId && entry.contentType == contentType;
    }
};

// The lists a favourite mark changes.
struct FavoriteLists
{
    ChannelList channels = emptyChannelList();
    ChannelList movies = emptyChannelList();
    ChannelList series = emptyChannelList();
    QHash<QString, ChannelList> channelsByGroup;
    ChannelList favoriteChannels = emptyChannelList();

    // The very same lists (compared by identity).
    bool operator==(const FavoriteLists &) const = default;
};

// The lists with the marks applied in order: in the list of the mark's content type and, for a
// live channel, in its group's list, the entry is replaced by its copy with the new mark; a list
// without a change keeps its identity.
FavoriteLists withFavoriteMarks(FavoriteLists lists, const QList<FavoriteMark> &marks);

// Shares the text of repeated group titles and content types between entries: a catalogue read
// from the database holds a separate copy in every row.
void shareRepeatedTexts(QList<Channel> &entries);

struct VisibleViews
{
    QStringList visibleGroups;
    ChannelList visibleMovies = emptyChannelList();
    ChannelList visibleSeries = emptyChannelList();
};

VisibleViews buildVisibleViews(const QStringList &groups, const ChannelList &movies,
                               const ChannelList &series, const HiddenCategories &hidden);

// The entries whose group title (none counts as empty) is not in hidden; the list itself when no
// entry is hidden, so an unchanged view keeps its identity.
ChannelList withoutHiddenGroups(const ChannelList &entries, const QSet<QString> &hidden,
                                const QString &noGroup);

// The distinct groups of live channels, a missing one as kDefaultGroup, in groupSortsBefore order.
QStringList liveGroupsOf(const QList<Channel> &channels);

// Distinct group titles, a missing or empty one as "Outros", in plain code-unit order.
QStringList distinctGroupTitles(const QList<Channel> &entries);
// The film or series group an entry is listed under: its group title, "Outros" when missing or empty.
QString groupTitleOrOther(const Channel &entry);

#pragma once

#include "providers/channel_list.h"

#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class SearchIndex;

enum class SearchSection { Channels, Movies, Series };

// The one of three things, one per section, that belongs to section.
template<typename T>
const T &bySection(SearchSection section, const T &channels, const T &movies, const T &series)
{
    return section == SearchSection::Channels ? channels : section == SearchSection::Movies ? movies : series;
}

// The entries one needle finds, by their number among the index's searchable entries of each
// section (catalogue order): films before grouping, so a longer needle can narrow them down.
struct SearchHits
{
    QString needle;
    QList<qint32> channels;
    QList<qint32> movies;
    QList<qint32> series;
};

// What one query shows: live channels in catalogue order, one representative per film (its copies
// grouped), series; adult categories never. Entries are read through the index they came from.
struct SearchMatches
{
    std::shared_ptr<const SearchIndex> index;
    QList<qint32> channels;
    QList<qint32> movies;
    QList<qint32> series;

    const QList<qint32> &of(SearchSection section) const;
    const Channel &entry(SearchSection section, qsizetype row) const;
};

// The searchable catalogue, built once per catalogue so that a keystroke scans one lower-cased
// text: the live channels (hidden groups included), the visible films and series, each without
// adult categories, and the films' variant groups in the order of their first copy.
class SearchIndex
{
public:
    SearchIndex(ChannelList channels, ChannelList visibleMovies, ChannelList visibleSeries);

    // The query as matched: without leading and trailing blanks, lower-cased.
    static QString needleOf(const QString &query);

    // The entries whose lower-cased name contains the needle. With earlier hits for a needle that
    // this one contains, only those are looked at. None as soon as superseded() says a newer query
    // made this one useless (it is asked now and then).
    std::optional<SearchHits> hits(const QString &needle, const SearchHits *narrowing = nullptr,
                                   const std::function<bool()> &superseded = {}) const;
    // The same as grouping the films found by variant key and taking each group's representative.
    QList<qint32> representatives(const QList<qint32> &movieHits) const;

    const Channel &entry(SearchSection section, qint32 number) const;

private:
    struct Searchable
    {
        ChannelList source;
        QList<qint32> positions; // in source, of each searchable entry
        QString text; // every searchable name lower-cased, each followed by a separator
        QList<qint32> starts; // where each name begins in text, then text's length
    };
    // What the choice of a group's representative looks at, worked out once per film.
    struct MovieTraits
    {
        bool titleIsYear = false;
        bool yearsDiffer = false; // it names two different years
        bool hasLogo = false;
    };

    static Searchable searchable(ChannelList source);
    static std::optional<QList<qint32>> scan(const Searchable &searchable, const QString &needle,
                                             const QList<qint32> *candidates,
                                             const std::function<bool()> &superseded);
    const Searchable &of(SearchSection section) const;

    Searchable m_channels;
    Searchable m_movies;
    Searchable m_series;
    QList<qint32> m_groupOfMovie; // variant group of each searchable film
    QList<MovieTraits> m_movieTraits;
    qint32 m_groupCount = 0;
};

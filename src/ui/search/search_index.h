#pragma once

#include "providers/channel_list.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

// What one query finds: live channels in catalogue order, one representative per film (its copies
// grouped), series; adult categories never.
struct SearchMatches
{
    ChannelList channels = emptyChannelList();
    ChannelList movies = emptyChannelList();
    ChannelList series = emptyChannelList();
};

// The searchable catalogue, built once per catalogue so that a keystroke only scans lower-cased
// names: the live channels (hidden groups included), the visible films and series, each without
// adult categories, and the films' variant groups in the order of their first copy.
class SearchIndex
{
public:
    SearchIndex(const ChannelList &channels, const ChannelList &visibleMovies,
                const ChannelList &visibleSeries);

    // The entries whose lower-cased name contains the trimmed, lower-cased query. Returns none as
    // soon as superseded() says a newer query made this one useless (it is asked now and then).
    std::optional<SearchMatches> match(const QString &query,
                                       const std::function<bool()> &superseded = {}) const;

private:
    struct Searchable
    {
        QList<Channel> entries;
        QStringList lowerNames;
    };
    struct VariantGroup
    {
        qsizetype size = 0;
        Channel best; // the representative when every copy matches
    };

    static Searchable searchable(const ChannelList &source);
    std::optional<ChannelList> matchMovies(const QString &needle,
                                           const std::function<bool()> &superseded) const;

    Searchable m_channels;
    Searchable m_movies;
    Searchable m_series;
    QList<qint32> m_groupOfMovie; // variant group number of each searchable film
    QList<VariantGroup> m_groups;
};

// The index of one catalogue, built on first use by whichever worker asks first; the others wait
// for that worker, which is already running, never for queued work.
class LazySearchIndex
{
public:
    LazySearchIndex(ChannelList channels, ChannelList visibleMovies, ChannelList visibleSeries);

    const SearchIndex &get();
    bool isFor(const ChannelList &channels, const ChannelList &visibleMovies,
               const ChannelList &visibleSeries) const;

private:
    ChannelList m_channels;
    ChannelList m_movies;
    ChannelList m_series;
    std::once_flag m_once;
    std::unique_ptr<SearchIndex> m_index;
};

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

struct ChannelIndex
{
    // Live channels by group title (a channel without group under the default group), storage order.
    QHash<QString, ChannelList> channelsByGroup;
    ChannelList favoriteChannels;
    // Movies by variant key, storage order within a key.
    QHash<QString, QList<Channel>> movieVariants;
};

// variantKeys holds the key of each movie, in the order of movies.
ChannelIndex buildChannelIndex(const ChannelList &channels, const ChannelList &movies,
                               const QStringList &variantKeys);

// The variant keys of movies[begin, end).
QStringList variantKeysOf(const ChannelList &movies, qsizetype begin, qsizetype end);

ChannelList favouritesOf(const QList<Channel> &channels);

struct VisibleViews
{
    QStringList visibleGroups;
    ChannelList visibleMovies;
    ChannelList visibleSeries;
};

VisibleViews buildVisibleViews(const QStringList &groups, const ChannelList &movies,
                               const ChannelList &series, const HiddenCategories &hidden);

// The entries whose group title (none counts as empty) is not in hidden; the list itself when no
// entry is hidden, so an unchanged view keeps its identity.
ChannelList withoutHiddenGroups(const ChannelList &entries, const QSet<QString> &hidden,
                                const QString &noGroup);

// Distinct group titles, a missing or empty one as "Outros", in plain code-unit order.
QStringList distinctGroupTitles(const QList<Channel> &entries);

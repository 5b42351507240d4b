#pragma once

#include "models/channel.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>

// One title of a category screen: its copies, the copy that stands for it, and what the adult
// filters read from that copy's name (detected once, when the groups are built).
struct TitleGroup
{
    QList<Channel> variants;
    Channel representative;
    std::optional<QString> studio;
    QStringList categories;
    std::optional<QString> quality;
};

// The options chosen in the filter dialog; an empty set does not filter.
struct FilterSelection
{
    QSet<QString> studios;
    QSet<QString> categories;
    QSet<QString> qualities;

    bool isEmpty() const { return studios.isEmpty() && categories.isEmpty() && qualities.isEmpty(); }
    int count() const { return int(studios.size() + categories.size() + qualities.size()); }
    bool passes(const TitleGroup &group) const;
    friend bool operator==(const FilterSelection &, const FilterSelection &) = default;
};

// What the dialog offers, each list sorted by character code.
struct FilterOptions
{
    QStringList qualities;
    QStringList categories;
    QStringList studios;
};

namespace TitleGroups {

// Films are grouped into titles with their copies; any other entry is a title of its own. The
// filter tags are read only when asked for: only adult categories filter.
QList<TitleGroup> build(const QList<Channel> &entries, bool withFilterTags);
// The groups that pass the selection, in their order.
QList<TitleGroup> filtered(const QList<TitleGroup> &groups, const FilterSelection &selection);
// The options of the groups that pass the selection.
FilterOptions options(const QList<TitleGroup> &groups, const FilterSelection &selection);

} // namespace TitleGroups

#pragma once

#include "models/channel.h"

#include <QList>
#include <memory>

// A catalogue list that is never edited after it is built. Screens keep a list and compare by
// pointer: a different pointer means a different list, the same pointer the very same contents.
using ChannelList = std::shared_ptr<const QList<Channel>>;

inline ChannelList makeChannelList(QList<Channel> entries)
{
    return std::make_shared<const QList<Channel>>(std::move(entries));
}

// One shared empty list, so "no entries" never allocates and compares equal to itself.
inline const ChannelList &emptyChannelList()
{
    static const ChannelList empty = makeChannelList({});
    return empty;
}

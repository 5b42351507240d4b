/*
 * Answers a poster cell's roles from a catalogue entry; both picture roles read the same
 * posterFor() result, and an unknown role gives an invalid QVariant.
 */
#include "ui/poster_roles.h"

#include "utils/live_channels.h"

QVariant PosterRoles::data(const Channel &entry, int role)
{
    switch (role) {
    case NameRole:
        return entry.name;
    case ImageUrlRole:
        return LiveChannels::posterFor(entry).url;
    case ImageWholeRole:
        return LiveChannels::posterFor(entry).fromGuide;
    default:
        return {};
    }
}

QHash<int, QByteArray> PosterRoles::names()
{
    return {{NameRole, "name"}, {ImageUrlRole, "imageUrl"}, {ImageWholeRole, "imageWhole"}};
}

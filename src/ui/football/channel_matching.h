#pragma once

#include "models/channel.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <string_view>
#include <unordered_map>
#include <vector>

// Which catalogue channels carry a match, from the broadcaster names the panel gives: a channel
// matches when its normalised name contains a normalised broadcaster name or is contained in one
// ("ESPN+" finds "ESPN PLUS HD", "SporTV 2" finds "SPORTV"). Names are upper-cased, "+" reads
// " PLUS" and runs of white space one blank. Broadcasters whose names begin with "YOUTUBE" are web
// channels, never catalogue channels, and are left out.
//
// An empty name (a channel or broadcaster without letters) matches nothing: taken literally it
// would be contained in every name and list a nameless channel under every match.
namespace ChannelMatching {

QString normalize(const QString &name);
// The broadcaster names worth matching, normalised, without duplicates.
QStringList searchNames(const QStringList &broadcasters);

// The channels' normalised names, built once (a few milliseconds for 10,000 channels) and then
// matched against any number of broadcaster lists without normalising them again; a day names the
// same few broadcasters over and over, so each name is searched once. One thread at a time.
class Matcher
{
public:
    explicit Matcher(const QList<Channel> &channels);
    Matcher(const Matcher &) = delete;
    Matcher &operator=(const Matcher &) = delete;

    // Positions in the channel list of every match, ascending, each once.
    QList<qsizetype> matchingIndexes(const QStringList &broadcasters) const;

private:
    const std::vector<qsizetype> &indexesFor(const QString &name) const;

    // Every normalised name, each followed by a line break, searched at once for a broadcaster.
    QString m_text;
    std::vector<qsizetype> m_starts;
    // Views into m_text: the last channel with each whole normalised name, and from each channel
    // the one before it with the same name (-1: none).
    std::unordered_map<std::u16string_view, qsizetype> m_firstWithName;
    std::vector<qsizetype> m_nextWithName;
    qsizetype m_longestName = 0;
    mutable QHash<QString, std::vector<qsizetype>> m_found;
};

} // namespace ChannelMatching

// The channels carrying a match, in catalogue order.
QList<Channel> findMatchingChannels(const QList<Channel> &channels, const QStringList &broadcasters);

/*
 * Finds the channels for a list of broadcasters, counting a match when either normalized name
 * contains the other. Matcher joins the channel names into one text, with their start positions
 * and a map from whole names; indexesFor() searches both for one broadcaster and caches the
 * result, and matchingIndexes() merges the results. Both sides must be upper-cased and normalized
 * alike, or equal names would miss each other.
 */
#include "ui/football/channel_matching.h"

#include "ui/football/fixture_text.h"

#include <QStringMatcher>
#include <algorithm>

namespace ChannelMatching {

namespace {

// Views the string's own buffer without copying, so it is good only while that string lives
// unchanged.
std::u16string_view viewOf(const QString &text, qsizetype from, qsizetype length)
{
    return {reinterpret_cast<const char16_t *>(text.utf16()) + from, size_t(length)};
}

// Appends name with every "+" read as " PLUS" and every run of white space (Unicode's: a panel
// may send a no-break space) as one blank, without blanks at either end. One pass, no copies: the
// matcher runs it over every channel of the catalogue.
void appendNormalized(QString &out, const QString &name)
{
    bool started = false;
    bool blankPending = false;
    for (const QChar c : name) {
        if (c.isSpace()) {
            blankPending = started;
            continue;
        }
        // A blank is due before PLUS unless it starts the name, so "ESPN+ 2" and "ESPN + 2" both
        // give "ESPN PLUS 2".
        if (c == u'+')
            blankPending = started;
        if (blankPending)
            out += u' ';
        blankPending = false;
        if (c == u'+')
            out += QLatin1String("PLUS");
        else
            out += c;
        started = true;
    }
}

} // namespace

QString normalize(const QString &name)
{
    QString normalized;
    appendNormalized(normalized, name);
    return normalized;
}

QStringList searchNames(const QStringList &broadcasters)
{
    QStringList names;
    for (const QString &broadcaster : broadcasters) {
        if (FixtureText::isYouTubeName(broadcaster))
            continue;
        const QString name = normalize(broadcaster.trimmed().toUpper());
        if (!name.isEmpty() && !names.contains(name))
            names.append(name);
    }
    return names;
}

Matcher::Matcher(const QList<Channel> &channels)
    : m_nextWithName(size_t(channels.size()), -1)
{
    qsizetype letters = 0;
    for (const Channel &channel : channels)
        letters += channel.name.size() + 1;
    // The extra eighth is spare room, because a "+" can grow into five characters.
    m_text.reserve(letters + letters / 8);
    m_starts.reserve(size_t(channels.size()));
    for (const Channel &channel : channels) {
        m_starts.push_back(m_text.size());
        appendNormalized(m_text, channel.name.toUpper());
        m_text += u'\n';
    }
    m_firstWithName.reserve(size_t(channels.size()));
    // Runs only once m_text is complete: the map's keys are views into it, and further appending
    // could move the buffer.
    for (size_t i = 0; i < m_starts.size(); ++i) {
        // For the names AB and CDE the starts are 0 and 3, so the first length is 3 - 0 - 1 = 2,
        // the line break left out.
        const qsizetype length
            = (i + 1 < m_starts.size() ? m_starts[i + 1] : m_text.size()) - m_starts[i] - 1;
        if (length == 0)
            continue;
        const auto [first, added]
            = m_firstWithName.try_emplace(viewOf(m_text, m_starts[i], length), qsizetype(i));
        // Channels with the same name form a chain from last to first: for 0, 4 and 7 the map
        // holds 7, which leads to 4, then 0, then -1.
        if (!added) {
            m_nextWithName[i] = first->second;
            first->second = qsizetype(i);
        }
        m_longestName = std::max(m_longestName, length);
    }
}

const std::vector<qsizetype> &Matcher::indexesFor(const QString &name) const
{
    auto cached = m_found.constFind(name);
    if (cached != m_found.cend())
        return *cached;
    std::vector<qsizetype> found;
    // Channels whose name contains the broadcaster's: one search through every name. A name holds
    // no line break, so a hit never spans two channels.
    const QStringMatcher matcher(name);
    for (qsizetype at = matcher.indexIn(m_text); at >= 0;) {
        // The last start at or before the hit marks its channel: with starts 0 and 3, a hit at 4
        // is channel 1. The search resumes at the next start, so this loop adds a channel only
        // once.
        const auto next = std::upper_bound(m_starts.begin(), m_starts.end(), at);
        found.push_back(qsizetype(next - m_starts.begin()) - 1);
        if (next == m_starts.end())
            break;
        at = matcher.indexIn(m_text, *next);
    }
    // Channels whose whole name is a part of the broadcaster's: every part no longer than the
    // longest channel name is looked up.
    for (qsizetype from = 0; from < name.size(); ++from) {
        const qsizetype longest = std::min(m_longestName, name.size() - from);
        for (qsizetype length = 1; length <= longest; ++length) {
            const auto channel = m_firstWithName.find(viewOf(name, from, length));
            if (channel == m_firstWithName.end())
                continue;
            for (qsizetype index = channel->second; index >= 0; index = m_nextWithName[size_t(index)])
                found.push_back(index);
        }
    }
    // A channel can turn up in both searches, as when the two names are equal. The set_union in
    // matchingIndexes() also needs sorted lists.
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return *m_found.insert(name, std::move(found));
}

QList<qsizetype> Matcher::matchingIndexes(const QStringList &broadcasters) const
{
    const QStringList names = searchNames(broadcasters);
    if (names.size() == 1) {
        const std::vector<qsizetype> &found = indexesFor(names.first());
        return QList<qsizetype>(found.begin(), found.end());
    }
    std::vector<qsizetype> merged;
    for (const QString &name : names) {
        // Merged before the next name is asked for, so the reference need not outlast a change to
        // the cache.
        const std::vector<qsizetype> &found = indexesFor(name);
        std::vector<qsizetype> next;
        next.reserve(merged.size() + found.size());
        std::set_union(merged.begin(), merged.end(), found.begin(), found.end(), std::back_inserter(next));
        merged = std::move(next);
    }
    return QList<qsizetype>(merged.begin(), merged.end());
}

} // namespace ChannelMatching

QList<Channel> findMatchingChannels(const QList<Channel> &channels, const QStringList &broadcasters)
{
    // Saves indexing the whole catalogue when no broadcaster is left to search for.
    if (ChannelMatching::searchNames(broadcasters).isEmpty())
        return {};
    QList<Channel> matching;
    for (const qsizetype index : ChannelMatching::Matcher(channels).matchingIndexes(broadcasters))
        matching.append(channels[index]);
    return matching;
}

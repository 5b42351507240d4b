#pragma once

#include "models/channel.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <initializer_list>
#include <utility>

// Catalogue entries of one account named the way a re-download keeps them: by content type and
// stream id. A server numbers its live channels, films and series each on their own, so live
// channel 1 and series 1 are two entries; row ids are given anew at every download.
class EntryKeys
{
public:
    EntryKeys() = default;
    // Pairs of content type and stream id.
    EntryKeys(std::initializer_list<std::pair<QString, QString>> keys)
    {
        for (const auto &[contentType, streamId] : keys)
            insert(contentType, streamId);
    }

    void insert(const QString &contentType, const QString &streamId)
    {
        m_byType[contentType].insert(streamId);
    }

    // Asked once per stored row while a catalogue is written: no key is built for the question.
    bool contains(const Channel &entry) const
    {
        const auto streamIds = m_byType.constFind(entry.contentType);
        return streamIds != m_byType.cend() && streamIds->contains(entry.streamId);
    }

    bool isEmpty() const { return m_byType.isEmpty(); }
    // The stream ids of each content type.
    const QHash<QString, QSet<QString>> &byType() const { return m_byType; }

    friend bool operator==(const EntryKeys &, const EntryKeys &) = default;

private:
    QHash<QString, QSet<QString>> m_byType;
};

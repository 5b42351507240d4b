/*
 * Finds which strings of a list occur in a text by hashing each pair of neighbouring characters to
 * a bucket and comparing only the strings filed there. The constructor files each string's list
 * index under its first two characters and flattens the buckets into one array with start offsets.
 */
#include "utils/substring_set.h"

SubstringSet::SubstringSet(const QStringList &strings)
    : m_bucketStart(bucketCount + 1, 0)
{
    Q_ASSERT(std::size_t(strings.size()) <= maximumSize);
    std::vector<std::vector<quint8>> buckets(bucketCount);
    for (const QString &string : strings) {
        Q_ASSERT(string.size() >= 2);
        buckets[bucketOf(string.at(0), string.at(1))].push_back(quint8(m_strings.size()));
        m_strings.append(string.toStdU16String());
    }
    // For "ab", "xy", "abc" the buckets are 989, 753 and 989, so m_members becomes 1, 0, 2, and
    // bucket 989 spans offsets 1 to 3.
    for (std::size_t bucket = 0; bucket < bucketCount; ++bucket) {
        m_bucketStart[bucket] = quint16(m_members.size());
        m_members.insert(m_members.end(), buckets[bucket].cbegin(), buckets[bucket].cend());
    }
    // The extra last entry gives the final bucket its end, which findIn reads as bucket + 1.
    m_bucketStart[bucketCount] = quint16(m_members.size());
}

SubstringSet::Found SubstringSet::findIn(QStringView text) const
{
    Found found;
    const std::u16string_view whole(text.utf16(), std::size_t(text.size()));
    for (std::size_t position = 0; position + 1 < whole.size(); ++position) {
        const std::size_t bucket = bucketOf(QChar(whole[position]), QChar(whole[position + 1]));
        const std::u16string_view rest = whole.substr(position);
        for (quint16 member = m_bucketStart[bucket]; member < m_bucketStart[bucket + 1]; ++member) {
            const quint8 index = m_members[member];
            // Different pairs can share a bucket, so the full comparison decides.
            if (rest.starts_with(m_strings[index]))
                found.set(index);
        }
    }
    return found;
}

int SubstringSet::first(const Found &found)
{
    if (found.none())
        return -1;
    for (std::size_t index = 0; index < found.size(); ++index) {
        if (found.test(index))
            return int(index);
    }
    return -1;
}

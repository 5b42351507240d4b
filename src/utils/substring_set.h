#pragma once

#include <QList>
#include <QString>
#include <QStringView>
#include <bitset>
#include <vector>

// A fixed list of strings, and which of them occur in a text, found in one pass over the text
// instead of one search per string. Matching is exact (the caller folds case on both sides), and a
// string counts wherever it occurs, also inside longer words or overlapping another.
class SubstringSet
{
public:
    static constexpr std::size_t maximumSize = 256;
    // Bit i is set when the i-th string of the list occurs.
    using Found = std::bitset<maximumSize>;

    // Every string has at least two characters; at most maximumSize strings.
    explicit SubstringSet(const QStringList &strings);

    Found findIn(QStringView text) const;
    // The index in the list of the first string that occurs, or -1.
    static int first(const Found &found);

private:
    static constexpr std::size_t bucketCount = 1024;
    static std::size_t bucketOf(QChar first, QChar second)
    {
        return (std::size_t(first.unicode()) * 31u ^ std::size_t(second.unicode())) % bucketCount;
    }

    QList<std::u16string> m_strings;
    // The strings of each bucket of their first two characters, bucket after bucket: bucket b holds
    // m_members[m_bucketStart[b]] up to m_members[m_bucketStart[b + 1]].
    std::vector<quint16> m_bucketStart;
    std::vector<quint8> m_members;
};

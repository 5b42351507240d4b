/*
 * Cleans titles with single scans over UTF-16 units, mostly inside the string itself. The removing
 * and replacing functions keep a write index at or behind a read index, copy what stays and
 * truncate at the end, so the part still to be read is unchanged while they work. Text closed up
 * by a removal is not scanned again in the same pass. Year replacement is built on the year
 * search, which takes the delimiters around a year as part of its match.
 */
#include "utils/title_text.h"

#include <algorithm>

namespace TitleText {

namespace {

// Case-insensitive comparison as PCRE's caseless mode does it for ASCII tags: besides the two
// ASCII cases, the Kelvin sign matches K and the long s matches S.
constexpr char16_t foldToUpper(char16_t c)
{
    if (c >= u'a' && c <= u'z')
        return char16_t(c - (u'a' - u'A'));
    if (c == u'\u212A')
        return u'K';
    if (c == u'\u017F')
        return u'S';
    return c;
}

constexpr bool isDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

// Reads four digits at a position, and sets the year only when it returns true. The length check
// must come first, because the characters are then read through a raw pointer.
bool yearAt(QStringView text, qsizetype at, int *year)
{
    if (at + 4 > text.size())
        return false;
    const char16_t *p = text.utf16() + at;
    if (!((p[0] == u'1' && p[1] == u'9') || (p[0] == u'2' && p[1] == u'0')) || !isDigit(p[2])
        || !isDigit(p[3]))
        return false;
    *year = (p[0] - u'0') * 1000 + (p[1] - u'0') * 100 + (p[2] - u'0') * 10 + (p[3] - u'0');
    return true;
}

// Left and right delimiters are tested separately and need not pair up, so "(1999]" also counts
// with brackets allowed.
bool isLeftDelimiter(char16_t c, YearDelimiters delimiters)
{
    if (isPatternSpace(c) || c == u'-' || c == u'.')
        return true;
    return delimiters == YearDelimiters::WithBrackets && (c == u'(' || c == u'[');
}

bool isRightDelimiter(char16_t c, YearDelimiters delimiters)
{
    if (isPatternSpace(c) || c == u'-' || c == u'.')
        return true;
    return delimiters == YearDelimiters::WithBrackets && (c == u')' || c == u']');
}

// The end of a match whose year starts at `yearStart`, or -1 when nothing suitable follows it.
qsizetype matchEnd(QStringView text, qsizetype yearStart, YearDelimiters delimiters)
{
    // The delimiter after the year belongs to the match, hence one more than the year's end; at
    // the end of the text there is none to include.
    const qsizetype after = yearStart + 4;
    if (after == text.size())
        return after;
    return isRightDelimiter(text[after].unicode(), delimiters) ? after + 1 : -1;
}

} // namespace

void removeEnclosed(QString &text, char16_t open, char16_t close)
{
    qsizetype from = text.indexOf(QChar(open));
    if (from < 0)
        return;
    const qsizetype size = text.size();
    QChar *data = text.data();
    qsizetype write = from;
    qsizetype read = from;
    while (read < size) {
        const char16_t c = data[read].unicode();
        if (c == open) {
            qsizetype closeAt = read + 1;
            // A line feed ends the search. The opening character is then copied like any other and
            // scanning goes on right behind it.
            while (closeAt < size && data[closeAt].unicode() != close && data[closeAt].unicode() != u'\n')
                ++closeAt;
            if (closeAt < size && data[closeAt].unicode() == close) {
                // The first closing character wins: "[a[b]c]" leaves "c]". With equal delimiters
                // "|a|b|c" leaves "b|c", as the last bar has no partner.
                read = closeAt + 1;
                continue;
            }
        }
        data[write++] = data[read++];
    }
    text.truncate(write);
}

// Each pass sees the result of the one before, so the order matters: "[a(b]c)" loses "[a(b]" first
// and ends as "c)", where round brackets first would leave "[a".
void removeBracketedParts(QString &text)
{
    removeEnclosed(text, u'[', u']');
    removeEnclosed(text, u'(', u')');
    removeEnclosed(text, u'|', u'|');
}

TagSet::TagSet(std::initializer_list<const char *> tags)
{
    for (const char *tag : tags)
        m_tags.append(QString::fromLatin1(tag).toUpper().toStdU16String());
    // matchAt returns the first tag that fits, so this order makes the longest win: with "HD" and
    // "HDR" in the set, "HDR" goes whole instead of leaving "R".
    std::stable_sort(m_tags.begin(), m_tags.end(),
                     [](const std::u16string &a, const std::u16string &b) { return a.size() > b.size(); });
    // Each tag must have at least one character, since front() is read here; the mask keeps the
    // index inside the table.
    for (const std::u16string &tag : std::as_const(m_tags))
        m_firstChars[tag.front() & 0x7F] = true;
}

// A cheap filter before matchAt: true means only that some tag may start with this character,
// false that the position can be skipped.
bool TagSet::mayStartAt(QChar c) const
{
    const char16_t first = foldToUpper(c.unicode());
    return first < 128 && m_firstChars[first];
}

qsizetype TagSet::matchAt(QStringView text, qsizetype position) const
{
    const char16_t first = foldToUpper(text[position].unicode());
    const qsizetype remaining = text.size() - position;
    for (const std::u16string &tag : m_tags) {
        const qsizetype length = qsizetype(tag.size());
        if (length > remaining || tag.front() != first)
            continue;
        const char16_t *candidate = text.utf16() + position;
        const char16_t *wanted = tag.data();
        // The first character was already compared above, so the loop starts at the second.
        qsizetype i = 1;
        while (i < length && foldToUpper(candidate[i]) == wanted[i])
            ++i;
        if (i == length)
            return length;
    }
    return 0;
}

void TagSet::removeFrom(QString &text) const
{
    const qsizetype size = text.size();
    qsizetype read = 0;
    qsizetype length = 0;
    // Finds the first tag before anything is written, so a text without tags returns untouched and
    // data() does not detach a shared string for nothing.
    while (read < size && (!mayStartAt(text[read]) || (length = matchAt(text, read)) == 0))
        ++read;
    if (read == size)
        return;
    QChar *data = text.data();
    qsizetype write = read;
    read += length;
    while (read < size) {
        // With the tag "HD", "HHDD" becomes "HD": the match at index 1 is cut, and the pair formed
        // by the cut is not looked at again.
        length = mayStartAt(data[read]) ? matchAt(text, read) : 0;
        if (length > 0)
            read += length;
        else
            data[write++] = data[read++];
    }
    text.truncate(write);
}

std::optional<YearMatch> findYear(QStringView text, qsizetype from, YearDelimiters delimiters)
{
    const qsizetype size = text.size();
    int year = 0;
    for (qsizetype start = from; start + 4 <= size; ++start) {
        const char16_t c = text[start].unicode();
        if (c != u'1' && c != u'2'
            && (start + 1 >= size || (text[start + 1] != u'1' && text[start + 1] != u'2')))
            continue; // a year starts here or at the next character
        // This is the pattern's "^", which holds only at index 0 of the text and not at a later
        // starting point.
        if (start == 0 && yearAt(text, 0, &year)) {
            const qsizetype end = matchEnd(text, 0, delimiters);
            if (end >= 0)
                return YearMatch {0, end, year};
        }
        // In "Film (1999) x" with brackets allowed, the match starts at 5, the year at 6, and the
        // end is 11, past the closing bracket.
        if (isLeftDelimiter(c, delimiters) && yearAt(text, start + 1, &year)) {
            const qsizetype end = matchEnd(text, start + 1, delimiters);
            if (end >= 0)
                return YearMatch {start, end, year};
        }
    }
    return std::nullopt;
}

void replaceYears(QString &text)
{
    std::optional<YearMatch> match = findYear(text, 0, YearDelimiters::Plain);
    if (!match)
        return;
    QChar *data = text.data();
    const qsizetype size = text.size();
    qsizetype write = match->start;
    qsizetype read = match->start;
    while (match) {
        while (read < match->start)
            data[write++] = data[read++];
        data[write++] = QLatin1Char(' ');
        read = match->end;
        // The search resumes behind the consumed delimiter, so "a 1998 1999 b" becomes "a 1999 b":
        // the space between the years went with the first match and cannot open a second.
        match = findYear(QStringView(data, size), read, YearDelimiters::Plain);
    }
    while (read < size)
        data[write++] = data[read++];
    text.truncate(write);
}

QString collapseBlanks(const QString &text)
{
    QString result;
    result.reserve(text.size());
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size;) {
        if (!isPatternSpace(text[i])) {
            result.append(text[i++]);
            continue;
        }
        qsizetype run = i + 1;
        while (run < size && isPatternSpace(text[run]))
            ++run;
        // A single white-space character is kept as it is, so a lone tab stays a tab, while a
        // space and a tab together become one space.
        result.append(run - i >= 2 ? QChar(u' ') : text[i]);
        i = run;
    }
    return result.trimmed();
}

bool isBlank(QStringView text)
{
    // Collapsing only swaps white space for white space, so trimming the original gives the same
    // answer without building a string.
    return text.trimmed().isEmpty();
}

} // namespace TitleText

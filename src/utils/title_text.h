#pragma once

#include <QList>
#include <QString>
#include <QStringView>
#include <initializer_list>
#include <optional>
#include <string>

// Building blocks of the title rules that clean provider titles for display, lookups and grouping.
// Each one does exactly what the regular expression named in its comment does (PCRE semantics:
// "\s" is ASCII white space, "." is anything but a line feed, matches never overlap); they are
// hand-written because the catalogue index runs them over every movie title at every start.
namespace TitleText {

// PCRE's "\s" without Unicode properties: tab, line feed, vertical tab, form feed, carriage return, space.
constexpr bool isPatternSpace(QChar c)
{
    const char16_t u = c.unicode();
    return u == u' ' || (u >= u'\t' && u <= u'\r');
}

// Removes every match of "\<open>.*?\<close>": the shortest enclosed segment, delimiters included.
void removeEnclosed(QString &text, char16_t open, char16_t close);

// "\[.*?\]", then "\(.*?\)", then "\|.*?\|".
void removeBracketedParts(QString &text);

// A set of tags removed case-insensitively wherever they occur, also inside longer words; where
// several tags match at one position the longest goes.
class TagSet
{
public:
    TagSet(std::initializer_list<const char *> tags);
    void removeFrom(QString &text) const;

private:
    // The length of the longest tag at `position`, or 0.
    qsizetype matchAt(QStringView text, qsizetype position) const;
    bool mayStartAt(QChar c) const;

    QList<std::u16string> m_tags; // upper case, longest first, list order among equal lengths
    bool m_firstChars[128] = {};
};

// A year 19dd or 20dd with its delimiters.
struct YearMatch
{
    qsizetype start = 0; // first character of the match (a delimiter, or the year at the start)
    qsizetype end = 0; // one past the last character of the match
    int year = 0;
};

enum class YearDelimiters {
    // "(?:^|[\s\(\[\-\.])((19|20)\d{2})(?:[\s\)\]\-\.]|$)"
    WithBrackets,
    // "(?:^|[\s\-\.])(?:19|20)\d{2}(?:[\s\-\.]|$)"
    Plain,
};

// The first match starting at or after `from` (matches are searched as a global match would).
std::optional<YearMatch> findYear(QStringView text, qsizetype from, YearDelimiters delimiters);

// Replaces every match of the plain year pattern by one space.
void replaceYears(QString &text);

// Replaces every run of two or more "\s" by one space, then trims white space at both ends.
QString collapseBlanks(const QString &text);

// True when collapseBlanks(text) would be empty.
bool isBlank(QStringView text);

} // namespace TitleText

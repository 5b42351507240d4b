/*
 * Decides whether content is adult by looking for fixed words in its group or its name; one hit in
 * either is enough.
 */
#include "utils/adult_content.h"

#include <QStringList>
#include <algorithm>

namespace {

bool containsAny(const QString &text, const QStringList &needles)
{
    // Only the text is lowered, so the needles must be written in lower case to match.
    const QString lower = text.toLower();
    return std::any_of(needles.cbegin(), needles.cend(),
                       [&](const QString &needle) { return lower.contains(needle); });
}

} // namespace

bool AdultContent::isAdultCategory(const std::optional<QString> &group)
{
    // Words match anywhere in the group, so "adult" also finds "Adultos". A missing or empty group
    // is not adult.
    static const QStringList keywords {"xxx",     "adulto",  "adult",    "hentai",  "18+",      "+18",
                                       "porno",   "porn",    "erotic",   "erótico", "erotico",  "sex",
                                       "sexual",  "sexy",    "anal",     "milf",    "brazzers", "bangbros",
                                       "playboy", "hustler", "penthouse"};
    return group && !group->isEmpty() && containsAny(*group, keywords);
}

bool AdultContent::isAdultName(const QString &name)
{
    // The list for names is narrower: "[xxx]" counts only with its brackets.
    static const QStringList markers {"[adulto]", "[xxx]", "pornbox", "pornhub", "redtraffic", "brazzers"};
    return !name.isEmpty() && containsAny(name, markers);
}

bool AdultContent::isAdult(const std::optional<QString> &group, const QString &name)
{
    return isAdultCategory(group) || isAdultName(name);
}

// The title rules of TmdbService: cleaning, years, grouping keys, variant groups and labels.

#include "services/tmdb_service.h"
#include "utils/title_text.h"

#include <QHash>
#include <algorithm>

namespace {

using TitleText::YearDelimiters;

// Removed wherever they occur, also inside words ("Legend" cleans to "end"): the search titles and
// grouping keys of every screen follow this rule, so it stays as it is.
const TitleText::TagSet &qualityAndLanguageTags()
{
    static const TitleText::TagSet tags {"DUBLADO", "LEGENDADO", "NACIONAL", "DUAL", "FHD",
                                         "UHD",     "DUB",       "LEG",      "4K",   "HD"};
    return tags;
}

// The title without bracketed parts and quality/language tags; years still in place.
QString withoutTags(const QString &title)
{
    QString text = title;
    TitleText::removeBracketedParts(text);
    qualityAndLanguageTags().removeFrom(text);
    return text;
}

QString withoutYears(QString text)
{
    TitleText::replaceYears(text);
    return text;
}

// Keeps ASCII letters and digits and the letters U+00C0..U+024F, lower-cased. `reserve` leaves room
// for what the caller appends.
QString groupingForm(const QString &text, qsizetype reserve = 0)
{
    QString kept;
    kept.reserve(text.size() + reserve);
    bool beyondAscii = false;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if ((u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9'))
            kept.append(c);
        else if (u >= u'A' && u <= u'Z')
            kept.append(QChar(char16_t(u + (u'a' - u'A'))));
        else if (u >= 0x00C0 && u <= 0x024F) {
            kept.append(c);
            beyondAscii = true;
        }
    }
    // Full Unicode lower-casing only where it can change something beyond ASCII.
    return beyondAscii ? std::move(kept).toLower() : kept;
}

QString normalizedFromParts(const QString &tagless, const QString &yearless, qsizetype reserve = 0)
{
    QString normalized = groupingForm(yearless, reserve);
    if (normalized.isEmpty())
        normalized = groupingForm(tagless, reserve);
    return normalized;
}

} // namespace

std::optional<int> TmdbService::extractYear(const QString &title)
{
    const auto match = TitleText::findYear(title, 0, YearDelimiters::WithBrackets);
    return match ? std::optional<int>(match->year) : std::nullopt;
}

QList<int> TmdbService::extractAllYears(const QString &title)
{
    QList<int> years;
    qsizetype from = 0;
    while (const auto match = TitleText::findYear(title, from, YearDelimiters::WithBrackets)) {
        years.append(match->year);
        from = match->end;
    }
    return years;
}

QString TmdbService::cleanTitle(const QString &title)
{
    return TitleText::collapseBlanks(withoutYears(withoutTags(title)));
}

bool TmdbService::titleIsYear(const QString &title)
{
    return TitleText::isBlank(withoutYears(withoutTags(title))) && extractYear(title).has_value();
}

QString TmdbService::normalizeForGrouping(const QString &title)
{
    const QString tagless = withoutTags(title);
    return normalizedFromParts(tagless, withoutYears(tagless));
}

QString TmdbService::variantKey(const QString &title)
{
    // One pass over the tags serves the normalised title and the year-only test.
    const QString tagless = withoutTags(title);
    const QString yearless = withoutYears(tagless);
    QString key = normalizedFromParts(tagless, yearless, 5); // room for "|" and a year
    key.append(QLatin1Char('|'));

    const std::optional<int> firstYear = extractYear(title);
    if (!firstYear)
        return key;
    if (!TitleText::isBlank(yearless)) {
        key.append(QString::number(*firstYear));
        return key;
    }
    // A title made of years only ('1917 (2019)'): the first year is the name, the last one that
    // differs from it is the release year.
    const QList<int> years = extractAllYears(title);
    for (auto it = years.crbegin(); it != years.crend(); ++it) {
        if (*it != years.front()) {
            key.append(QString::number(*it));
            break;
        }
    }
    return key;
}

QList<QList<Channel>> TmdbService::groupMovieVariants(const QList<Channel> &movies)
{
    QList<QList<Channel>> groups;
    QHash<QString, qsizetype> groupOfKey;
    groupOfKey.reserve(movies.size());
    for (const Channel &movie : movies) {
        QString key = variantKey(movie.name);
        auto found = groupOfKey.find(key);
        if (found == groupOfKey.end()) {
            found = groupOfKey.insert(std::move(key), groups.size());
            groups.emplace_back();
        }
        groups[found.value()].append(movie);
    }
    return groups;
}

Channel TmdbService::bestChannelForLookup(const QList<Channel> &variants)
{
    if (titleIsYear(variants.front().name)) {
        for (const Channel &variant : variants) {
            const QList<int> years = extractAllYears(variant.name);
            if (std::any_of(years.cbegin(), years.cend(), [&](int year) { return year != years.front(); }))
                return variant;
        }
        return variants.front();
    }
    return firstWithLogo(variants);
}

Channel TmdbService::firstWithLogo(const QList<Channel> &variants)
{
    const auto withLogo = std::find_if(variants.cbegin(), variants.cend(), [](const Channel &variant) {
        return variant.logoUrl && !variant.logoUrl->isEmpty();
    });
    return withLogo != variants.cend() ? *withLogo : variants.front();
}

QStringList TmdbService::buildVariantLabels(const QList<Channel> &variants)
{
    QStringList labels;
    labels.reserve(variants.size());
    QHash<QString, int> occurrences;
    for (const Channel &variant : variants) {
        const QString text
            = variant.name.toUpper() + QLatin1Char(' ') + variant.groupTitle.value_or(QString()).toUpper();
        QStringList parts;
        if (text.contains(QLatin1String("[L]")) || text.contains(QLatin1String("LEG")))
            parts.append(QStringLiteral("LEG"));
        else if (text.contains(QLatin1String("DUB")))
            parts.append(QStringLiteral("DUB"));
        if (text.contains(QLatin1String("4K")))
            parts.append(QStringLiteral("4K"));
        else if (text.contains(QLatin1String("FHD")))
            parts.append(QStringLiteral("FHD"));
        const QString label = parts.isEmpty() ? QStringLiteral("HD") : parts.join(QLatin1Char(' '));
        labels.append(label);
        ++occurrences[label];
    }
    QHash<QString, int> numbered;
    for (QString &label : labels) {
        if (occurrences.value(label) < 2)
            continue;
        const int number = ++numbered[label];
        label += QLatin1Char(' ') + QString::number(number);
    }
    return labels;
}

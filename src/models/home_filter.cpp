/*
 * Maps a home filter to its fixed text.
 */
#include "models/home_filter.h"

QString toString(HomeFilter filter)
{
    switch (filter) {
    case HomeFilter::All:
        return QStringLiteral("HomeFilter.all");
    case HomeFilter::Movies:
        return QStringLiteral("HomeFilter.movies");
    case HomeFilter::Series:
        return QStringLiteral("HomeFilter.series");
    case HomeFilter::Kids:
        return QStringLiteral("HomeFilter.kids");
    case HomeFilter::Adult:
        return QStringLiteral("HomeFilter.adult");
    }
    // Reached only by a value outside the enumerators; having no default label lets compilers warn
    // about an unhandled one.
    return {};
}

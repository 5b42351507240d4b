#pragma once

#include <QString>

// The content types every catalogue entry carries, as stored in the "content_type" column.
namespace ContentType {
inline const QString live = QStringLiteral("live");
inline const QString movie = QStringLiteral("movie");
inline const QString series = QStringLiteral("series");
} // namespace ContentType

// The group of a stored entry without a group title.
inline const QString kDefaultGroup = QStringLiteral("Sem categoria");

// The order of live groups: UTF-16 code units (no locale, upper case first), kDefaultGroup last.
inline bool groupSortsBefore(const QString &left, const QString &right)
{
    if (left == kDefaultGroup || right == kDefaultGroup)
        return right == kDefaultGroup && left != kDefaultGroup;
    return left < right;
}

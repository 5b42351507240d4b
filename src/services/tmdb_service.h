#pragma once

#include "models/channel.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <optional>

// Title rules for grouping copies of one film, and (later) the TMDB metadata client.
class TmdbService
{
public:
    static std::optional<int> extractYear(const QString &title);
    static QList<int> extractAllYears(const QString &title);
    static QString cleanTitle(const QString &title);
    static bool titleIsYear(const QString &title);
    static QString normalizeForGrouping(const QString &title);
    // Normalised title, "|", year (empty when none).
    static QString variantKey(const QString &title);
    static QList<QList<Channel>> groupMovieVariants(const QList<Channel> &movies);
    static Channel bestChannelForLookup(const QList<Channel> &variants);
    // The first variant whose logo URL is present and non-empty, else the first one.
    static Channel firstWithLogo(const QList<Channel> &variants);
    static QStringList buildVariantLabels(const QList<Channel> &variants);
};

#pragma once

#include "models/tmdb_title_basics.h"

#include <QJsonObject>
#include <QMetaType>
#include <QString>
#include <optional>

// One entry of a TMDB trending or children's list, for the home tab's banners.
struct TmdbTrendingItem : TmdbTitleBasics
{
    Q_GADGET
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString originalTitle READ originalTitleText CONSTANT)
    Q_PROPERTY(QString releaseDate READ releaseDateText CONSTANT)

public:
    // Which list an entry comes from decides the names of its members.
    enum class Source { TrendingMovies, TrendingSeries, KidsMovies, KidsSeries };

    QString title; // "title" for films, "name" for series; empty when absent
    std::optional<QString> originalTitle; // trending lists only
    std::optional<QString> releaseDate; // "release_date" or "first_air_date"

    QString originalTitleText() const { return originalTitle.value_or(QString()); }
    QString releaseDateText() const { return releaseDate.value_or(QString()); }

    // Every entry must carry an integer "id" (not kept); throws AppException otherwise or for a
    // member of another type.
    static TmdbTrendingItem fromJson(const QJsonObject &json, Source source, const QString &imageBaseUrl);

    friend bool operator==(const TmdbTrendingItem &, const TmdbTrendingItem &) = default;
};

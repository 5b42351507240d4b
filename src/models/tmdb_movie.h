#pragma once

#include "models/tmdb_cast_member.h"

#include <QJsonObject>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <optional>

// One film's TMDB record, with its cast and director (details requested with credits).
struct TmdbMovie
{
    Q_GADGET
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString overview READ overviewText CONSTANT)
    Q_PROPERTY(double voteAverage MEMBER voteAverage CONSTANT)
    Q_PROPERTY(QString releaseDate READ releaseDateText CONSTANT)
    Q_PROPERTY(QString year READ year CONSTANT)
    Q_PROPERTY(QString runtimeFormatted READ runtimeFormatted CONSTANT)
    Q_PROPERTY(QStringList genres MEMBER genres CONSTANT)
    Q_PROPERTY(QVariantList cast READ castList CONSTANT)
    Q_PROPERTY(QString director READ directorText CONSTANT)
    Q_PROPERTY(QString posterUrl READ posterUrl CONSTANT)
    Q_PROPERTY(QString backdropUrl READ backdropUrl CONSTANT)

public:
    static constexpr int maxCast = 10;

    QString title; // empty when absent
    std::optional<QString> overview;
    std::optional<QString> backdropPath;
    std::optional<QString> posterPath;
    double voteAverage = 0;
    std::optional<QString> releaseDate;
    std::optional<int> runtime; // minutes
    QStringList genres;
    QList<TmdbCastMember> cast; // the first maxCast in TMDB's order
    std::optional<QString> director;
    QString imageBaseUrl;

    // The first four characters of the release date, or empty text.
    QString year() const;
    QString runtimeFormatted() const;
    // Empty text when there is no image.
    QString posterUrl() const;
    QString backdropUrl() const;

    QString overviewText() const { return overview.value_or(QString()); }
    QString releaseDateText() const { return releaseDate.value_or(QString()); }
    QString directorText() const { return director.value_or(QString()); }
    QVariantList castList() const;

    // A detail answer; throws AppException for a member of another type.
    static TmdbMovie fromJson(const QJsonObject &json, const QString &imageBaseUrl);

    friend bool operator==(const TmdbMovie &, const TmdbMovie &) = default;
};

#pragma once

#include <QJsonObject>
#include <QMetaType>
#include <QString>
#include <optional>

// What every TMDB title record shows: synopsis, rating, poster and backdrop.
struct TmdbTitleBasics
{
    Q_GADGET
    Q_PROPERTY(QString overview READ overviewText CONSTANT)
    Q_PROPERTY(double voteAverage MEMBER voteAverage CONSTANT)
    Q_PROPERTY(QString posterUrl READ posterUrl CONSTANT)
    Q_PROPERTY(QString backdropUrl READ backdropUrl CONSTANT)

public:
    std::optional<QString> overview;
    std::optional<QString> backdropPath;
    std::optional<QString> posterPath;
    double voteAverage = 0; // an integer or a real in the answer; 0 when absent
    QString imageBaseUrl;

    // Empty text when there is no image.
    QString posterUrl() const;
    QString backdropUrl() const;
    QString overviewText() const { return overview.value_or(QString()); }

    // Throws AppException for a member of another type.
    static TmdbTitleBasics fromJson(const QJsonObject &json, const QString &imageBaseUrl);

    friend bool operator==(const TmdbTitleBasics &, const TmdbTitleBasics &) = default;
};

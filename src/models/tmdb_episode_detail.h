#pragma once

#include <QJsonObject>
#include <QMetaType>
#include <QString>
#include <optional>

// TMDB's details of one episode of a season.
struct TmdbEpisodeDetail
{
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(QString overview READ overviewText CONSTANT)
    Q_PROPERTY(double voteAverage MEMBER voteAverage CONSTANT)
    Q_PROPERTY(QString runtimeFormatted READ runtimeFormatted CONSTANT)
    Q_PROPERTY(QString stillUrl READ stillUrl CONSTANT)

public:
    QString name; // empty when absent
    std::optional<QString> overview;
    std::optional<QString> stillPath;
    std::optional<int> runtime; // minutes
    double voteAverage = 0;
    QString imageBaseUrl;

    // Empty text without a still.
    QString stillUrl() const;
    QString runtimeFormatted() const;
    QString overviewText() const { return overview.value_or(QString()); }

    // One entry of a season's "episodes"; throws AppException for a member of another type.
    static TmdbEpisodeDetail fromJson(const QJsonObject &json, const QString &imageBaseUrl);

    friend bool operator==(const TmdbEpisodeDetail &, const TmdbEpisodeDetail &) = default;
};

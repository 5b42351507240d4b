#pragma once

#include "models/tmdb_title_basics.h"

#include <QJsonObject>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <optional>

// One series' TMDB record; its id leads to the season requests.
struct TmdbSeries : TmdbTitleBasics
{
    Q_GADGET
    Q_PROPERTY(int id MEMBER id CONSTANT)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(QString firstAirDate READ firstAirDateText CONSTANT)
    Q_PROPERTY(QString year READ year CONSTANT)
    Q_PROPERTY(int numberOfSeasons READ numberOfSeasonsOrZero CONSTANT)
    Q_PROPERTY(QStringList genres MEMBER genres CONSTANT)

public:
    int id = 0;
    QString name; // empty when absent
    std::optional<QString> firstAirDate;
    std::optional<int> numberOfSeasons;
    QStringList genres;

    // The first four characters of the first air date, or empty text.
    QString year() const;

    QString firstAirDateText() const { return firstAirDate.value_or(QString()); }
    int numberOfSeasonsOrZero() const { return numberOfSeasons.value_or(0); }

    // A detail answer; "id" is required. Throws AppException for a missing id or a member of
    // another type.
    static TmdbSeries fromJson(const QJsonObject &json, const QString &imageBaseUrl);

    friend bool operator==(const TmdbSeries &, const TmdbSeries &) = default;
};

#pragma once

#include "models/tmdb_cast_member.h"
#include "models/tmdb_title_basics.h"

#include <QJsonObject>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <optional>

// One film's TMDB record, with its cast and director (details requested with credits).
struct TmdbMovie : TmdbTitleBasics
{
    Q_GADGET
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString releaseDate READ releaseDateText CONSTANT)
    Q_PROPERTY(QString year READ year CONSTANT)
    Q_PROPERTY(QString runtimeFormatted READ runtimeFormatted CONSTANT)
    Q_PROPERTY(QStringList genres MEMBER genres CONSTANT)
    Q_PROPERTY(QVariantList cast READ castList CONSTANT)
    Q_PROPERTY(QString director READ directorText CONSTANT)

public:
    static constexpr int maxCast = 10;

    QString title; // empty when absent
    std::optional<QString> releaseDate;
    std::optional<int> runtime; // minutes
    QStringList genres;
    QList<TmdbCastMember> cast; // the first maxCast in TMDB's order
    std::optional<QString> director;

    // The first four characters of the release date, or empty text.
    QString year() const;
    QString runtimeFormatted() const;

    QString releaseDateText() const { return releaseDate.value_or(QString()); }
    QString directorText() const { return director.value_or(QString()); }
    QVariantList castList() const;

    // A detail answer; throws AppException for a member of another type.
    static TmdbMovie fromJson(const QJsonObject &json, const QString &imageBaseUrl);

    friend bool operator==(const TmdbMovie &, const TmdbMovie &) = default;
};

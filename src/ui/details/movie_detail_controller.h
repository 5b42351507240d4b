#pragma once

#include "models/tmdb_movie.h"
#include "ui/details/variant_detail_controller.h"

#include <optional>

// The film page: the copies of one film and its TMDB record, looked up once with the copy best
// suited to it (never again when another copy is chosen).
class MovieDetailController : public VariantDetailController
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString backdropUrl READ backdropUrl NOTIFY resultChanged)
    // {rating ("" unless above 0, one decimal), year, runtime, genres, director, overview,
    //  cast: [{name, character, profileUrl}]}; empty without a record.
    Q_PROPERTY(QVariantMap details READ details NOTIFY resultChanged)
    Q_PROPERTY(bool matchYearDiffers READ matchYearDiffers NOTIFY resultChanged)

public:
    explicit MovieDetailController(QObject *parent = nullptr);

    bool found() const override { return m_movie.has_value(); }
    QString title() const override;
    QString posterUrl() const override;
    QString backdropUrl() const;
    QVariantMap details() const;
    QString lookupQuery() const override;
    QString matchText() const override;
    bool matchYearDiffers() const;

protected:
    Channel chooseLookupVariant(const QList<Channel> &variants) const override;
    QStringList labelsFor(const QList<Channel> &variants) const override;
    void lookUp(const Channel &lookupVariant) override;

private:
    std::optional<TmdbMovie> m_movie;
};

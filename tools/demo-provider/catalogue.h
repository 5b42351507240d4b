#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// How many entries each list of a synthetic catalogue holds.
struct CatalogueSize
{
    int live = 0;
    int movies = 0;
    int series = 0;

    // "small", "medium", "large" or a number N (N live channels, 15 N movies, 3 N series).
    static std::optional<CatalogueSize> fromName(const QString &name);
};

// A deterministic synthetic catalogue shaped like a Brazilian reseller's: prefixed and decorated
// group names, several copies of a film, adult groups, entries without a category, ids as numbers
// and as texts. The same size and seed always give the same entries (logo URLs name the bound
// port). Lists are built on first use.
class Catalogue
{
public:
    Catalogue(CatalogueSize size, quint64 seed);

    // Logos and posters point at this server (set once the port is known).
    void setBaseUrl(const QString &baseUrl) { m_baseUrl = baseUrl.toUtf8(); }

    QByteArray liveCategories() const;
    QByteArray movieCategories() const;
    QByteArray seriesCategories() const;
    const QByteArray &liveStreams();
    const QByteArray &movies();
    const QByteArray &seriesList();
    // The "get_series_info" answer, or none for an unknown series id.
    std::optional<QByteArray> seriesInfo(const QString &seriesId) const;

private:
    QByteArray buildLive() const;
    QByteArray buildMovies() const;
    QByteArray buildSeries() const;

    CatalogueSize m_size;
    quint64 m_seed;
    QByteArray m_baseUrl;
    std::optional<QByteArray> m_live;
    std::optional<QByteArray> m_movies;
    std::optional<QByteArray> m_series;
};

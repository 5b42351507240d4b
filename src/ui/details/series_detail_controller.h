#pragma once

#include "models/channel.h"
#include "models/playlist.h"
#include "models/tmdb_episode_detail.h"
#include "models/tmdb_series.h"
#include "models/xtream_series_info.h"

#include <QMap>
#include <QObject>
#include <QSet>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <optional>

class PlaylistProvider;

// The series page: TMDB's record of the series beside the server's seasons and episodes, and
// TMDB's episode texts fetched per season, each season at most once for the life of the page.
class SeriesDetailController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // The series entry as the list models give it (Channel::toMap).
    Q_PROPERTY(QVariantMap series WRITE setSeries READ seriesMap NOTIFY seriesChanged)
    // The signed-in account is read from here when the page starts.
    Q_PROPERTY(PlaylistProvider *provider MEMBER m_provider NOTIFY seriesChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY loadedChanged)
    Q_PROPERTY(bool found READ found NOTIFY loadedChanged)
    Q_PROPERTY(QString title READ title NOTIFY loadedChanged)
    Q_PROPERTY(QString posterUrl READ posterUrl NOTIFY loadedChanged)
    Q_PROPERTY(QString backdropUrl READ backdropUrl NOTIFY loadedChanged)
    // {rating ("" unless above 0), year, seasons ("3 temp." or ""), genres, overview}; empty
    // without a TMDB record.
    Q_PROPERTY(QVariantMap details READ details NOTIFY loadedChanged)
    // [{number, name}] in the server's order.
    Q_PROPERTY(QVariantList seasons READ seasons NOTIFY loadedChanged)
    Q_PROPERTY(int selectedSeason READ selectedSeason NOTIFY episodesChanged)
    // The selected season's tiles: [{index, number, title, synopsis, image, duration, rating}].
    Q_PROPERTY(QVariantList episodes READ episodes NOTIFY episodesChanged)
    // "1 episódio", "8 episódios", or "" for a season without episodes.
    Q_PROPERTY(QString episodeCountText READ episodeCountText NOTIFY episodesChanged)
    Q_PROPERTY(bool episodesLoading READ episodesLoading NOTIFY episodesChanged)

public:
    explicit SeriesDetailController(QObject *parent = nullptr);

    void setSeries(const QVariantMap &series);
    void setSeries(Channel series);
    QVariantMap seriesMap() const { return m_series.toMap(); }
    // The account used instead of the provider's (tests).
    void setAccount(Playlist account) { m_account = std::move(account); }

    bool loading() const { return m_loading; }
    bool found() const { return m_tmdb.has_value(); }
    QString title() const;
    QString posterUrl() const;
    QString backdropUrl() const;
    QVariantMap details() const;
    QVariantList seasons() const;
    int selectedSeason() const { return m_selectedSeason; }
    QVariantList episodes() const;
    QString episodeCountText() const;
    bool episodesLoading() const { return m_episodeFetches > 0; }
    // TMDB's episode data for the player's picker, season -> episode number -> detail.
    QVariantMap episodeDetails() const;

    // Runs both lookups together; later calls do nothing.
    Q_INVOKABLE void start();
    Q_INVOKABLE void selectSeason(int season);
    // The player's arguments for the episode at that index of the selected season; empty for an
    // index that is not there.
    Q_INVOKABLE QVariantMap playArguments(int episodeIndex) const;

signals:
    void seriesChanged();
    void loadedChanged();
    void episodesChanged();

private:
    void finishLoading(std::optional<TmdbSeries> tmdb, std::optional<XtreamSeriesInfo> info);
    void fetchTmdbEpisodes(int season);
    QList<XtreamEpisode> selectedEpisodes() const;
    const TmdbEpisodeDetail *detailFor(int season, int episodeNumber) const;
    // Title and picture of a tile: TMDB's when it has them, else the server's.
    QString episodeTitle(const XtreamEpisode &episode) const;
    QString episodeImage(const XtreamEpisode &episode) const;

    Channel m_series;
    std::optional<Playlist> m_account;
    PlaylistProvider *m_provider = nullptr;
    std::optional<TmdbSeries> m_tmdb;
    std::optional<XtreamSeriesInfo> m_info;
    QMap<int, QMap<int, TmdbEpisodeDetail>> m_episodeCache;
    QSet<int> m_seasonsInFlight;
    int m_episodeFetches = 0;
    int m_selectedSeason = 1;
    bool m_loading = true;
    bool m_started = false;
};

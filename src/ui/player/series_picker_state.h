#pragma once

#include "models/xtream_series_info.h"

#include <QObject>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// The episode picker's content: the season choices and the rows of the season it shows, each row
// merged from the server's episode and, when known, the TMDB detail of that episode.
//
// episodeDetails is built by the caller from the TMDB season records, keyed by numbers written as
// text (what a JavaScript object with number keys becomes):
//   {"<season>": {"<episode number>": {"name": "", "overview": "", "stillUrl": "",
//                                      "runtimeFormatted": "", "voteAverage": 0.0}}}
// Any level may be missing; an empty text counts as unknown.
class SeriesPickerState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantMap seriesInfo WRITE setSeriesInfo READ seriesInfoMap NOTIFY contentChanged)
    Q_PROPERTY(QVariantMap episodeDetails MEMBER m_details WRITE setEpisodeDetails NOTIFY contentChanged)
    Q_PROPERTY(int playingSeason MEMBER m_playingSeason NOTIFY contentChanged)
    Q_PROPERTY(int playingIndex MEMBER m_playingIndex NOTIFY contentChanged)
    Q_PROPERTY(int shownSeason READ shownSeason WRITE setShownSeason NOTIFY shownSeasonChanged)
    // [{"number": 1, "label": "Temporada 1"}, ...]
    Q_PROPERTY(QVariantList seasons READ seasons NOTIFY contentChanged)
    Q_PROPERTY(int shownSeasonIndex READ shownSeasonIndex NOTIFY shownSeasonChanged)
    // [{"index", "number", "title", "synopsis", "thumbnail", "runtime", "isCurrent"}, ...]
    Q_PROPERTY(QVariantList episodes READ episodes NOTIFY shownSeasonChanged)

public:
    explicit SeriesPickerState(QObject *parent = nullptr);

    void setSeriesInfo(const QVariantMap &seriesInfo);
    QVariantMap seriesInfoMap() const { return m_info.toMap(); }
    void setEpisodeDetails(const QVariantMap &details);
    int shownSeason() const { return m_shownSeason; }
    void setShownSeason(int season);
    QVariantList seasons() const;
    int shownSeasonIndex() const;
    QVariantList episodes() const;

    // The shown season becomes the one playing (the picker opens on it).
    Q_INVOKABLE void showPlayingSeason() { setShownSeason(m_playingSeason); }

signals:
    void contentChanged();
    void shownSeasonChanged();

private:
    QList<int> seasonNumbers() const;
    QVariantMap detailFor(int season, int episodeNumber) const;

    XtreamSeriesInfo m_info;
    QVariantMap m_details;
    int m_playingSeason = 1;
    int m_playingIndex = 0;
    int m_shownSeason = 1;
};

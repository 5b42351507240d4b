/*
 * Turns the series info and the optional episode details into the lists a picker draws. seasons()
 * and episodes() cache nothing: they rebuild their maps from the stored members at each read, so
 * the setters only store and signal. A content change also signals the shown season, while a new
 * shown season alone leaves the season list unsignalled.
 */
#include "ui/player/series_picker_state.h"

namespace {

QString firstNonEmpty(std::initializer_list<QString> texts)
{
    for (const QString &text : texts) {
        if (!text.isEmpty())
            return text;
    }
    return {};
}

} // namespace

SeriesPickerState::SeriesPickerState(QObject *parent)
    : QObject(parent)
{
    // Rows show which episode plays, so they follow the playing season and index too.
    connect(this, &SeriesPickerState::contentChanged, this, &SeriesPickerState::shownSeasonChanged);
}

void SeriesPickerState::setSeriesInfo(const QVariantMap &seriesInfo)
{
    m_info = XtreamSeriesInfo::fromMap(seriesInfo);
    emit contentChanged();
}

void SeriesPickerState::setEpisodeDetails(const QVariantMap &details)
{
    m_details = details;
    emit contentChanged();
}

void SeriesPickerState::setShownSeason(int season)
{
    // Choosing the season already shown emits nothing, so bindings do not rebuild the rows.
    if (season == m_shownSeason)
        return;
    m_shownSeason = season;
    emit shownSeasonChanged();
}

QList<int> SeriesPickerState::seasonNumbers() const
{
    // Without season records the episode map's keys serve as numbers. With records, only their
    // seasons are listed, in their order.
    if (m_info.seasons.isEmpty())
        return m_info.episodes.keys();
    QList<int> numbers;
    for (const XtreamSeason &season : m_info.seasons)
        numbers.append(season.seasonNumber);
    return numbers;
}

QVariantList SeriesPickerState::seasons() const
{
    QVariantList list;
    for (const int number : seasonNumbers()) {
        const auto named
            = std::find_if(m_info.seasons.cbegin(), m_info.seasons.cend(),
                           [number](const XtreamSeason &season) { return season.seasonNumber == number; });
        const QString label
            = named != m_info.seasons.cend() ? named->name : QStringLiteral("Temporada %1").arg(number);
        list.append(QVariantMap {{QStringLiteral("number"), number}, {QStringLiteral("label"), label}});
    }
    return list;
}

int SeriesPickerState::shownSeasonIndex() const
{
    // -1 when the shown season is not listed; season 3 in [1, 3] gives 1.
    return int(seasonNumbers().indexOf(m_shownSeason));
}

QVariantMap SeriesPickerState::detailFor(int season, int episodeNumber) const
{
    // A missing level gives an invalid QVariant, whose toMap() is empty, so the chain ends in an
    // empty detail instead of failing.
    return m_details.value(QString::number(season)).toMap().value(QString::number(episodeNumber)).toMap();
}

QVariantList SeriesPickerState::episodes() const
{
    QVariantList rows;
    const QList<XtreamEpisode> list = m_info.episodesForSeason(m_shownSeason);
    for (qsizetype i = 0; i < list.size(); ++i) {
        const XtreamEpisode &episode = list.at(i);
        // Looked up by the episode's own number, whereas "index" and "isCurrent" use the position
        // i: in a season starting at episode 5, row 0 reads detail "5".
        const QVariantMap detail = detailFor(m_shownSeason, episode.episodeNum);
        const auto text = [&detail](const char *key) { return detail.value(QLatin1String(key)).toString(); };
        rows.append(QVariantMap {
            {QStringLiteral("index"), int(i)},
            {QStringLiteral("number"), episode.episodeNum},
            {QStringLiteral("title"),
             firstNonEmpty(
                 {text("name"), episode.title, QStringLiteral("Episódio %1").arg(episode.episodeNum)})},
            {QStringLiteral("synopsis"), firstNonEmpty({text("overview"), episode.plot.value_or(QString())})},
            {QStringLiteral("thumbnail"),
             firstNonEmpty({text("stillUrl"), episode.movieImage.value_or(QString())})},
            {QStringLiteral("runtime"),
             firstNonEmpty({text("runtimeFormatted"), episode.duration.value_or(QString())})},
            {QStringLiteral("isCurrent"), m_shownSeason == m_playingSeason && i == m_playingIndex},
        });
    }
    return rows;
}

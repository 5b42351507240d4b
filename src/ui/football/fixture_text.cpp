/*
 * Derives the display texts of a match from its state, scores, date and elapsed minutes. The
 * functions are stateless and test isLive() before isFinished() wherever the two lead to different
 * texts. toMap calls the others and gathers their results, so a change to one text also reaches
 * the map.
 */
#include "ui/football/fixture_text.h"

namespace FixtureText {

QString cardCentre(const FootballFixture &fixture)
{
    // Absent scores are filled in here but not in headerScore: a live match with neither score
    // known reads "0  -  0" on the card and "vs" in the header.
    if (fixture.isLive() || fixture.isFinished())
        return QStringLiteral("%1  -  %2")
            .arg(fixture.homeScore.value_or(0))
            .arg(fixture.awayScore.value_or(0));
    // Converted to local time first, so the hour shown follows the device's time zone.
    return fixture.date.toLocalTime().toString(QStringLiteral("HH:mm"));
}

QString headerScore(const FootballFixture &fixture)
{
    // One missing score is enough for "vs"; the dereferences below rely on both being present.
    if (!fixture.homeScore || !fixture.awayScore)
        return QStringLiteral("vs");
    return QStringLiteral("%1 \u2013 %2").arg(*fixture.homeScore).arg(*fixture.awayScore);
}

QString statusLine(const FootballFixture &fixture)
{
    if (fixture.isLive())
        return fixture.elapsed ? QStringLiteral("%1'").arg(*fixture.elapsed) : QStringLiteral("AO VIVO");
    if (fixture.isFinished())
        return QStringLiteral("Encerrado");
    return {};
}

QString kind(const FootballFixture &fixture)
{
    if (fixture.isLive())
        return QStringLiteral("live");
    return fixture.isFinished() ? QStringLiteral("finished") : QStringLiteral("upcoming");
}

bool isYouTubeName(const QString &broadcaster)
{
    // Trimming and upper-casing let " YouTube Brasil" match as well.
    return broadcaster.trimmed().toUpper().startsWith(QLatin1String("YOUTUBE"));
}

QVariantMap toMap(const FootballFixture &fixture)
{
    return {
        {QStringLiteral("leagueName"), fixture.league.name},
        {QStringLiteral("leagueLogo"), fixture.league.logo.value_or(QString())},
        {QStringLiteral("country"), fixture.league.country.value_or(QString())},
        {QStringLiteral("homeName"), fixture.homeTeam.name},
        {QStringLiteral("homeLogo"), fixture.homeTeam.logo.value_or(QString())},
        {QStringLiteral("awayName"), fixture.awayTeam.name},
        {QStringLiteral("awayLogo"), fixture.awayTeam.logo.value_or(QString())},
        {QStringLiteral("kind"), kind(fixture)},
        {QStringLiteral("centre"), cardCentre(fixture)},
        {QStringLiteral("headerScore"), headerScore(fixture)},
        {QStringLiteral("statusLine"), statusLine(fixture)},
    };
}

} // namespace FixtureText

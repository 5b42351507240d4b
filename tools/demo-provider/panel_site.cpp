/*
 * Plays the panel: configuration, login and heartbeat events, football fixtures and the version
 * service, all behind bearer tokens. The API handlers build their answers from a few members of
 * PanelSite, and the routes under /__admin/panel/ change those members while the server runs. A
 * test therefore posts a switch first and sees its effect from the next request on. Events that
 * pass the token check are kept in a list the test can read back. Fixture days come from three
 * builders, which share the Match row and one function that turns it into JSON.
 */
#include "panel_site.h"

#include "demo_routes.h"
#include "tmdb_site.h"
#include "tpdb_site.h"

#include <QDate>
#include <QDateTime>
#include <QHttpServerRequest>
#include <QHttpServerResponse>
#include <QJsonDocument>
#include <QTimeZone>

namespace {

// Used when the matching command-line option is not given.
const QString defaultPanelToken = QStringLiteral("demo-token");
const QString defaultVersionToken = QStringLiteral("demo-version-token");

// A small red badge with a play triangle, drawn once with ImageMagick.
const QByteArray logoPng = QByteArray::fromBase64(
    "iVBORw0KGgoAAAANSUhEUgAAAGAAAABgEAYAAACyCKt7AAAABGdBTUEAALGPC/"
    "xhBQAAACBjSFJNAAB6JgAAgIQAAPoAAACA6AAAdTAAAOpgAAA6mAAAF3CculE8AAAABmJLR0T///////"
    "8JWPfcAAAAB3RJTUUH6gwPDAofmGVzCAAABvRJREFUeNrt3V1sFEUAB/D/"
    "fbT0iytSQoQCRoyhKA1SSQ6qYGOLCJpgIX2xGguGSIqhRKJoNEGjQqEhsUQQ0yhowwNp0MQXQgCtQbEXFSU1lsag4bNIoNCjQD+"
    "uPR9mV7g7lt3b7t3c3v5/L5Ph2ruZY/"
    "6dvZnZFiAiIiIiIidxyW7AuXPZ2ePGoVjUJvwkSv9HoiybKMrSH0U5Tfl3X57sdpMRwZAoO9eI8ugcUbaeFmVgnSi7/"
    "IWFN29euoT2ZLcw6QEQAz73TVGrWi3KRmVA+"
    "8Ykuz2UCoI3RFl3UZQtO0Ugrm9O9CsnPABiwHtfF7WVD4lyR02iX5fSQW2zKJvaRSBCDVa/"
    "QsICIAZ+"
    "0SFRC5SI0ndPol6P0lnwqij9v4ggnFhg1TO7rW6qGPjPbRK1jnJRcuDTSKiXxh0VyvjaYtUzWzYDiIbVKB9udk1O6vtDDrX8jJgRdk8x"
    "+wwjngEiE8mBT8m0a3LkFUf8TM8AyjX+QVHrqJD9VhAB0w8rnxEMj8e4Z4DIVZ3AbNldJrolUBI5PvWZvARaqWxccd2eUom62KIut+"
    "szfAmkbGCtF7XeetldJdKX95ayoaY5XuOcAapWye4SkXHqSQNtujNA5FmdnjZR+nJkd41In7qBlj9f66yRwRlgQkCUHPhkJ+"
    "pnVPWQZSyDAfBvld0VIvPU08WxDAagzPROG5F86rH6WAYDUNomuwtE5qn3k8QyGIBp22R3gcg89UaqWAYD4PPK7gKRedp3EFp+"
    "HJrIThgAcjQGgByNASBHYwDI0RgAHcoZEgTuHzo2eJ/s1pDVGACDlg4MTO/"
    "5Fag+0P9eTyNwfvHwtaEW2a2ikTJ4GjQclt1QWdQZQMsbn3r35rwAvFLo9WW7gKxZrqWu/bJbTdHE/"
    "6MrZrwzADr0AhDti57MF30PAhV7PHszLwBYAg9Gye4FaQWAl0AWeyl/oDn4F7BwX9/+K8eBk63Dnw3FESBKLgYgQf44HC4fmgrMr+5//"
    "gqAd88O3uz9Hbh2PPz2cKfs1pGKAUiSJn8IfZOAosV973QXAF+3hX7ruwCEnwh3hxkIaRgASV5dNljU6wVKtvd1d+"
    "cD7VnDj4cKZLfKeRgAyS4uRGHYCzxd0H/"
    "waiew5vzAk9fmAZf3hOcNL5HduvTHVSAd8a4CWW1jacZTuQeA6kWeT7L6Ae8K1wzXCtnviv1wGdQk2QGI9lVmZkf+o4D/"
    "H09JxinZrbEPLoOmCe5IW4szgI5UmwG0cEf67ngJZJJdAhCNO9KReAnkMNyRNoYBSHPckb47BsBhuCMdiQFwOKfvSDMABMC5O9JcBdJh"
    "11Ugq9l9R5rLoCYxAHem/N0I2+AyKI2IOgOcej/rZME3sltjHf7OT7qjZT97nhlVCWz4LmMwdyxQUO064q4GAMyQ3TYrMQAEABh/"
    "AOdcIeDL2aNq8h8Givvc33qPAKiW3bLE4iWQw328L+NEXgg4tjpr7NgeoLjP/"
    "YP3suxWJQ9nAIdZGfAi6yyw7rL3g5xsYPRM1yz3vQC+l90yORiANDej3HXY8zewY0Xmv76pwAOT3C97HgEwCR/"
    "KblsqYADS1G2nQRdlzgRQBg9stGyZLAxAmoi5H6BXuR/A4ceg9TAANlX2uXtLxh6goTHjtbyJwMRn3aM9VbJbZT8MgM38f0/"
    "wQk9JRh2Ahdggu012xmXQFBe9A8ub4a3FGSDFOGUHNlUwAJI5dQc2VfASSBKn78CmCs4AScId2NTEACQId2DtgQGwGHdg7YUBGCHuwNo"
    "bAxAn7sCmFwbAIO7ApicGQMdtN3+XgDuwaYf7AORoDAA5GgNAjsYAkKMxAORoBgMQ7JXdUCLzgiGtRwwGoHOt7C4Qmde5RusRgwE4+"
    "pjsLhCZd3SO1iMGA9B6XnYXiMxrPa31iMEABNbK7gKReYF1Wo8YDEDXXFEGr8ruCpFxwRui7PJrfYVuAJQ/"
    "ENEuanVcDSIbqbsYOX5jxbkP0LJddpeIjGvZqfcVhgMgknS9XtRqd8vuGpG22mZlvG7W+0qTO8FNf4oyeEV2V4luUT+jNrUb/"
    "Q7dP5KnRZyTLzokah3lsrtOBEw/"
    "JH7yn1hg9DtMnwVSXqhC1CrrZXednKyyId6BrzI9A0QTM0KNsuGwa7Lst4ScYPkZMfB3TzH7DJadBo1sSGWD7LeG0lll/"
    "UgHvsqyGSCa8hnhoKgFZovSNyYp7w+lGXWxxX8s8tJ75BJ2P0DkNVnBRlHWNifuTaL0oy63F2yyeuCrEjYDaBEzQ+"
    "56UataJcrG8aL05SS7PZQK1OVL9aRBy/bIfafESXoAoim/"
    "dqRY1CYEROnfKsoy5RqvtE2U07aJ0sdf52IL6o1U6v0k6rF69XSxesiya67ekQUiIiIissx/"
    "7T7CWZ+"
    "PHccAAAAldEVYdGRhdGU6Y3JlYXRlADIwMjYtMTItMTVUMTI6MTA6MzErMDA6MDCGZJA6AAAAJXRFWHRkYXRlOm1vZGlmeQAyMDI2LTE"
    "yLTE1VDEyOjEwOjMxKzAwOjAw9zkohgAAAABJRU5ErkJggg==");

// Built by a function because two places need the same option: addOptions() registers it, and the
// constructor reads its value by the same names.
QCommandLineOption panelTokenOption()
{
    return {QStringLiteral("panel-token"), QStringLiteral("Bearer token the panel accepts."),
            QStringLiteral("TOKEN"), defaultPanelToken};
}

// Separate from the panel token, so a test can tell whether a client sends the right token to each
// service.
QCommandLineOption versionTokenOption()
{
    return {QStringLiteral("version-token"), QStringLiteral("Bearer token the version service accepts."),
            QStringLiteral("TOKEN"), defaultVersionToken};
}

// The one refusal shared by the token-checked routes: status 401 with success set to false, as
// JSON like the other API answers.
Reply unauthorised()
{
    return Reply::json(
        {{QStringLiteral("success"), false}, {QStringLiteral("error"), QStringLiteral("Unauthorized")}}, 401);
}

QString ownBaseUrl(const QHttpServerRequest &request)
{
    // Built from the Host header, so links lead back to the address and port the client itself
    // used, even when the port was chosen at start-up. The scheme is fixed, as the server is
    // reached over plain HTTP.
    return QStringLiteral("http://") + QString::fromUtf8(request.value("Host"));
}

QJsonObject team(int id, const QString &name, const QString &logo = {})
{
    // A missing logo is sent as null and not as an empty string; the key itself is present either
    // way.
    return {{QStringLiteral("id"), id},
            {QStringLiteral("name"), name},
            {QStringLiteral("logo"), logo.isEmpty() ? QJsonValue::Null : QJsonValue(logo)}};
}

QJsonObject league(int id, const QString &name, const QString &country, const QString &logo = {})
{
    // Follows the same rule as team(): no logo means null.
    return {{QStringLiteral("id"), id},
            {QStringLiteral("name"), name},
            {QStringLiteral("country"), country},
            {QStringLiteral("logo"), logo.isEmpty() ? QJsonValue::Null : QJsonValue(logo)}};
}

QJsonValue optionalNumber(std::optional<int> value)
{
    // Null keeps "no value" apart from 0, so a goalless match differs from one that has not
    // started.
    return value ? QJsonValue(*value) : QJsonValue::Null;
}

// One row of a fixture day. Rows are written as positional lists, so the order of the members is
// part of how the builders below work: moving one means changing every row.
struct Match
{
    int id;
    QDateTime kickOff;
    QString status;
    // Minute of play; empty for matches that are not running and for a live match whose minute is
    // not known.
    std::optional<int> elapsed;
    QJsonObject home;
    QJsonObject away;
    // Both scores are empty until the match starts.
    std::optional<int> homeScore;
    std::optional<int> awayScore;
    QJsonObject league;
    QStringList broadcasters;
    // The initializer lets a row leave this last member out.
    QJsonArray externals {};
};

// A kick-off on the given day, Brasília time.
QDateTime brasilia(const QDate &date, int hour, int minute)
{
    // A fixed offset of three hours behind UTC, without daylight saving: 16:00 here is 19:00 UTC.
    return QDateTime(date, QTime(hour, minute), QTimeZone(-3 * 3600));
}

QJsonObject fixture(const Match &match)
{
    // Every key is written for every match, with null for an absent minute or score. The ISO date
    // carries its offset, as in "16:00:00-03:00", so the client can place it in any time zone.
    return {
        {QStringLiteral("fixtureId"), match.id},
        {QStringLiteral("date"), match.kickOff.toString(Qt::ISODate)},
        {QStringLiteral("statusShort"), match.status},
        {QStringLiteral("elapsed"), optionalNumber(match.elapsed)},
        {QStringLiteral("homeTeam"), match.home},
        {QStringLiteral("awayTeam"), match.away},
        {QStringLiteral("homeScore"), optionalNumber(match.homeScore)},
        {QStringLiteral("awayScore"), optionalNumber(match.awayScore)},
        {QStringLiteral("league"), match.league},
        {QStringLiteral("broadcasters"), QJsonArray::fromStringList(match.broadcasters)},
        {QStringLiteral("externalBroadcasters"), match.externals},
    };
}

// The three-match day the football state's tests check: 16:00 not started, 18:00 live, 13:00
// finished, in two leagues.
QJsonArray basicDay(const QDate &date)
{
    const QJsonObject brasileirao
        = league(71, QStringLiteral("Brasileirão Série A"), QStringLiteral("Brazil"));
    const QJsonObject libertadores = league(13, QStringLiteral("Copa Libertadores"), QStringLiteral("World"));
    // The rows are not in order of kick-off, so a client has to sort them itself. The first row is
    // also the one that the score-as-text mode changes.
    return {
        fixture({1001,
                 brasilia(date, 16, 0),
                 QStringLiteral("NS"),
                 {},
                 team(1, QStringLiteral("Flamengo")),
                 team(2, QStringLiteral("Palmeiras")),
                 {},
                 {},
                 brasileirao,
                 {QStringLiteral("Premiere")}}),
        fixture({1002,
                 brasilia(date, 18, 0),
                 QStringLiteral("2H"),
                 67,
                 team(3, QStringLiteral("Corinthians")),
                 team(4, QStringLiteral("São Paulo")),
                 1,
                 0,
                 brasileirao,
                 {QStringLiteral("Demo Esportes HD")}}),
        fixture({1003,
                 brasilia(date, 13, 0),
                 QStringLiteral("FT"),
                 {},
                 team(5, QStringLiteral("Grêmio")),
                 team(6, QStringLiteral("Boca Juniors")),
                 1,
                 0,
                 libertadores,
                 {QStringLiteral("ESPN")}}),
    };
}

QJsonObject external(const QString &name, const QString &url, bool fallbackOnly = false)
{
    // The flag is written even when false, so the client finds it on every entry.
    return {{QStringLiteral("name"), name},
            {QStringLiteral("url"), url},
            {QStringLiteral("fallbackOnly"), fallbackOnly}};
}

// A whole demo day: live matches whose minutes rise while the provider runs (three of them in the
// home strip's leagues, one elsewhere), upcoming and finished ones, in priority leagues and others.
// Broadcasters name the demo's sports channels the way a panel writes them ("ESPN+" for ESPN PLUS HD, "SporTV
// 2" for SporTV), with web links.
QJsonArray demoDay(const QDate &date, const QString &base, qint64 minutesRunning)
{
    // These addresses lead to the /panel/logo/ route of this same server, which answers any name
    // with one picture.
    const auto crest
        = [&base](const QString &name) { return base + QStringLiteral("/panel/logo/") + name + ".png"; };
    const auto watch
        = [&base](int id) { return base + QStringLiteral("/panel/watch/") + QString::number(id); };
    // Live kick-offs are real instants (yesterday's, shortly after midnight), so the live matches
    // keep their order whatever the hour.
    const auto kickedOffAgo = [](qint64 minutes) {
        // The instant is computed in UTC, and the offset changes only how it is written. Going
        // back from now may cross midnight, so the date can differ from the one asked for.
        return QDateTime::currentDateTimeUtc().addSecs(-60 * minutes).toOffsetFromUtc(-3 * 3600);
    };
    // A live match kicked off `started` minutes before the provider started.
    const auto live = [&](int started) {
        // The minute stops at 90 while the kick-off is still computed from the full time. A match
        // started at 52 shows 62 after ten minutes of running, and 90 from minute 38 on.
        const int minute = int(std::min<qint64>(started + minutesRunning, 90));
        // As now and minutesRunning grow together, the kick-off stays put to within a minute: with
        // a start at 12:00, live(52) gives 11:08, and at 12:10 it is 62 minutes ago, again 11:08.
        // The half changes after minute 45, so live(18) turns to 2H once the provider has run for
        // 28 minutes.
        return std::tuple {kickedOffAgo(started + minutesRunning),
                           minute <= 45 ? QStringLiteral("1H") : QStringLiteral("2H"), minute};
    };
    const QJsonObject serieA = league(71, QStringLiteral("Brasileirão Série A"), QStringLiteral("Brazil"),
                                      crest(QStringLiteral("league-71")));
    // Leagues without a crest are sent with a null logo, so both cases occur in one day.
    const QJsonObject serieB = league(72, QStringLiteral("Brasileirão Série B"), QStringLiteral("Brazil"));
    const QJsonObject libertadores = league(13, QStringLiteral("Copa Libertadores"), QStringLiteral("World"),
                                            crest(QStringLiteral("league-13")));
    const QJsonObject premier = league(39, QStringLiteral("Premier League"), QStringLiteral("England"),
                                       crest(QStringLiteral("league-39")));
    const QJsonObject laLiga = league(140, QStringLiteral("La Liga"), QStringLiteral("Spain"));
    const QJsonObject paulista = league(475, QStringLiteral("Paulista A2"), QStringLiteral("Brazil"));
    const QJsonObject mls = league(253, QStringLiteral("Major League Soccer"), QStringLiteral("USA"));
    // The picture name is derived from the id, as in "team-121.png"; without a crest the empty
    // string becomes null in team().
    const auto club = [&crest](int id, const QString &name, bool withCrest = true) {
        return team(id, name, withCrest ? crest(QStringLiteral("team-%1").arg(id)) : QString());
    };

    // At start-up these stand at minute 52 in the second half, 18 in the first and 70 in the
    // second. The names are bound in the order of the tuple: kick-off, status, minute.
    const auto [firstKickOff, firstStatus, firstMinute] = live(52);
    const auto [secondKickOff, secondStatus, secondMinute] = live(18);
    const auto [thirdKickOff, thirdStatus, thirdMinute] = live(70);
    // Each row gives id, kick-off, status, minute, home, away, both scores, league and
    // broadcasters, then web links where there are any; {} leaves a value empty. Match 2004 is
    // live without a minute, and its kick-off is five minutes ago at every request, so it moves
    // with the clock. Match 2011 has no broadcaster at all. The links marked true are the ones
    // sent as fallback only.
    QList<Match> matches {
        {2001,
         firstKickOff,
         firstStatus,
         firstMinute,
         club(121, QStringLiteral("Flamengo")),
         club(126, QStringLiteral("Palmeiras")),
         1,
         1,
         serieA,
         {QStringLiteral("ESPN+"), QStringLiteral("SporTV 2"), QStringLiteral("YouTube CazéTV")},
         {external(QStringLiteral("CazéTV"), watch(2001)),
          external(QStringLiteral("Site da liga"), watch(9001), true)}},
        {2002,
         brasilia(date, 19, 0),
         QStringLiteral("NS"),
         {},
         club(131, QStringLiteral("Corinthians")),
         club(128, QStringLiteral("São Paulo"), false),
         {},
         {},
         serieA,
         {QStringLiteral("Premiere")}},
        {2003,
         thirdKickOff,
         thirdStatus,
         thirdMinute,
         club(435, QStringLiteral("River Plate")),
         club(451, QStringLiteral("Boca Juniors")),
         0,
         2,
         libertadores,
         {QStringLiteral("ESPN 4")}},
        {2004,
         kickedOffAgo(5),
         QStringLiteral("LIVE"),
         {},
         club(33, QStringLiteral("Manchester United")),
         club(40, QStringLiteral("Liverpool")),
         2,
         2,
         premier,
         {QStringLiteral("YouTube CazéTV")},
         {external(QStringLiteral("CazéTV"), watch(2004)),
          external(QStringLiteral("Site da liga"), watch(9004), true)}},
        {2005,
         brasilia(date, 21, 5),
         QStringLiteral("NS"),
         {},
         club(118, QStringLiteral("Bahia")),
         club(119, QStringLiteral("Internacional")),
         {},
         {},
         serieA,
         {QStringLiteral("Premiere Clubes")}},
        {2006,
         brasilia(date, 11, 0),
         QStringLiteral("FT"),
         {},
         club(124, QStringLiteral("Fluminense")),
         club(127, QStringLiteral("Vasco da Gama")),
         3,
         1,
         serieA,
         {QStringLiteral("SporTV")}},
        {2007,
         brasilia(date, 21, 30),
         QStringLiteral("NS"),
         {},
         club(1062, QStringLiteral("Atlético-MG")),
         club(120, QStringLiteral("Botafogo")),
         {},
         {},
         libertadores,
         {QStringLiteral("ESPN"), QStringLiteral("Paramount+")}},
        {2008,
         brasilia(date, 9, 0),
         QStringLiteral("FT"),
         {},
         club(42, QStringLiteral("Arsenal")),
         club(49, QStringLiteral("Chelsea")),
         0,
         0,
         premier,
         {QStringLiteral("ESPN 2")}},
        {2009,
         brasilia(date, 16, 0),
         QStringLiteral("NS"),
         {},
         club(529, QStringLiteral("Barcelona")),
         club(541, QStringLiteral("Real Madrid")),
         {},
         {},
         laLiga,
         {QStringLiteral("ESPN 3"), QStringLiteral("Disney+")}},
        {2010,
         brasilia(date, 14, 0),
         QStringLiteral("FT"),
         {},
         club(794, QStringLiteral("Sport Recife"), false),
         club(1193, QStringLiteral("Goiás"), false),
         2,
         0,
         serieB,
         {QStringLiteral("Band")}},
        {2011,
         brasilia(date, 20, 0),
         QStringLiteral("NS"),
         {},
         club(7771, QStringLiteral("XV de Piracicaba"), false),
         club(7772, QStringLiteral("Taubaté"), false),
         {},
         {},
         paulista,
         {}},
        {2012,
         secondKickOff,
         secondStatus,
         secondMinute,
         club(1600, QStringLiteral("Inter Miami")),
         club(1602, QStringLiteral("LA Galaxy")),
         0,
         0,
         mls,
         {QStringLiteral("Apple TV")}},
    };
    // Keeps the order of the rows above, which is neither by time nor by status.
    QJsonArray day;
    for (const Match &match : matches)
        day.append(fixture(match));
    return day;
}

// A heavy day for the benchmark: 300 matches over 40 leagues, a fifth of them live, each carried
// by one to three broadcasters named the way panels write them.
QJsonArray crowdedDay(const QDate &date)
{
    // There are 24 names, and the choice below wraps around this count.
    static const QStringList broadcasters {"ESPN+",
                                           "ESPN 4",
                                           "SporTV 2",
                                           "SporTV",
                                           "Premiere",
                                           "Premiere Clubes",
                                           "Band",
                                           "Globo",
                                           "TNT Sports",
                                           "Combate",
                                           "BandSports",
                                           "YouTube CazéTV",
                                           "Disney+",
                                           "Max",
                                           "Paramount+",
                                           "Amazon Prime Video",
                                           "Apple TV",
                                           "ESPN 2",
                                           "ESPN 3",
                                           "SporTV 3",
                                           "Record",
                                           "SBT",
                                           "YouTube Canal GOAT",
                                           "CazéTV"};
    QJsonArray day;
    for (int i = 0; i < 300; ++i) {
        // League ids run from 1000 to 1039. As 300 is 7 * 40 + 20, the first 20 leagues get eight
        // matches and the others seven.
        const int leagueId = 1000 + i % 40;
        // The order of the tests decides the shares: 60 matches are live, and a number such as 20,
        // which divides by both 5 and 4, counts as live. That leaves 60 finished and 180 not
        // started.
        const QString status = i % 5 == 0 ? QStringLiteral("2H")
            : i % 4 == 0                  ? QStringLiteral("FT")
                                          : QStringLiteral("NS");
        QStringList names;
        // Match 5 gets 5 % 3 + 1 = 3 names, at positions 35, 40 and 45 modulo 24: 11, 16 and 21.
        // The steps of 5 stay below 24 in total, so no name repeats within a match.
        for (int b = 0; b <= i % 3; ++b)
            names.append(broadcasters[(i * 7 + b * 5) % broadcasters.size()]);
        // Kick-offs fall between 8:00 and 22:55: match 17 is at 8 + 2 = 10 hours and 85 % 60 = 25
        // minutes. Club ids 2i and 2i + 1 are used once each, which makes 600 different clubs. The
        // minute is set only for live matches, and the scores only for those that have started.
        Match match {3000 + i,
                     brasilia(date, 8 + i % 15, (i * 5) % 60),
                     status,
                     status == QLatin1String("2H") ? std::optional<int>(50 + i % 40) : std::nullopt,
                     team(2 * i, QStringLiteral("Clube %1").arg(2 * i)),
                     team(2 * i + 1, QStringLiteral("Clube %1").arg(2 * i + 1)),
                     status == QLatin1String("NS") ? std::nullopt : std::optional<int>(i % 4),
                     status == QLatin1String("NS") ? std::nullopt : std::optional<int>(i % 3),
                     league(leagueId, QStringLiteral("Liga %1").arg(leagueId), QStringLiteral("Brazil")),
                     names};
        day.append(fixture(match));
    }
    return day;
}

} // namespace

// Call this before the parser processes the arguments; the constructor then reads the same two
// options from it.
void PanelSite::addOptions(QCommandLineParser &parser)
{
    parser.addOption(panelTokenOption());
    parser.addOption(versionTokenOption());
}

// Reads the tokens and registers the routes. The handlers capture this, so the object must stay at
// its address for as long as the server answers requests.
PanelSite::PanelSite(QHttpServer &server, const QCommandLineParser &parser)
    : m_panelToken(parser.value(panelTokenOption()).toUtf8())
    , m_versionToken(parser.value(versionTokenOption()).toUtf8())
    , m_version {{QStringLiteral("version"), QStringLiteral("1.0.0")},
                 {QStringLiteral("release_notes"), QString()},
                 {QStringLiteral("download_url"), QString()}}
{
    // Notes a request in order of arrival for the "received" command. A body that is not a JSON
    // object is kept as an empty object, so the entry still shows that the call was made.
    const auto record = [this](const QHttpServerRequest &request) {
        m_received.append(QJsonObject {
            {QStringLiteral("path"), request.url().path()},
            {QStringLiteral("query"), request.url().query(QUrl::FullyDecoded)},
            {QStringLiteral("body"), QJsonDocument::fromJson(request.body()).object()},
        });
    };

    addRoute(server, QStringLiteral("/api/config"), [this](const QHttpServerRequest &request) {
        if (!hasBearer(request, m_panelToken))
            return unauthorised();
        // The same address serves as the DNS entry and the logo host, which sends the client back
        // to this provider for its streams.
        const QString base = ownBaseUrl(request);
        QJsonObject config {
            {QStringLiteral("success"), true},
            {QStringLiteral("clientName"), QStringLiteral("Tuvora Demo")},
            {QStringLiteral("dnsEntries"),
             QJsonArray {QJsonObject {{QStringLiteral("id"), 1},
                                      {QStringLiteral("name"), QStringLiteral("Demo")},
                                      {QStringLiteral("url"), base}}}},
            {QStringLiteral("tmdbApiKey"), QString::fromLatin1(demoTmdbApiKey)},
            {QStringLiteral("tpdbApiKey"), QString::fromLatin1(demoTpdbApiKey)},
            {QStringLiteral("logoUrl"), base + QStringLiteral("/panel/logo/provider.png")},
            {QStringLiteral("renewalMessage"),
             QStringLiteral("Sua assinatura venceu. Fale com a Tuvora Demo para renovar.")},
        };
        // Laid over a fresh copy of the built-in members at each request, so nothing is lost for
        // good. Posting {"logoUrl": null, "clientName": "X"} drops the logo and renames the
        // client; posting {} brings both back.
        for (auto it = m_configOverride.begin(); it != m_configOverride.end(); ++it) {
            if (it.value().isNull())
                config.remove(it.key());
            else
                config.insert(it.key(), it.value());
        }
        return Reply::json(config);
    });

    // Both events are handled alike; the recorded path tells them apart.
    for (const QString &path : {QStringLiteral("/api/login-event"), QStringLiteral("/api/device-logout")}) {
        addRoute(server, path, [this, record](const QHttpServerRequest &request) {
            if (!hasBearer(request, m_panelToken))
                return unauthorised();
            // Comes after the token check, so refused calls do not appear among the received ones.
            record(request);
            return Reply::json({{QStringLiteral("success"), true}});
        });
    }

    addRoute(server, QStringLiteral("/api/heartbeat"), [this, record](const QHttpServerRequest &request) {
        if (!hasBearer(request, m_panelToken))
            return unauthorised();
        // Recorded before the mode is looked at, so a heartbeat that is answered with an error
        // still counts as received.
        record(request);
        // A refusal inside a successful answer: status 200 with ok set to false. The 403 mode
        // sends the same body with an error status.
        if (m_heartbeatMode == QLatin1String("revoke"))
            return Reply::json({{QStringLiteral("ok"), false}});
        // Sends the text "true" where the other modes send a boolean, which shows whether the
        // client checks the type.
        if (m_heartbeatMode == QLatin1String("text"))
            return Reply::json({{QStringLiteral("ok"), QStringLiteral("true")}});
        if (m_heartbeatMode == QLatin1String("403"))
            return Reply::json({{QStringLiteral("ok"), false}}, 403);
        // Plain text and not JSON, so the client cannot count on finding an object in it.
        if (m_heartbeatMode == QLatin1String("503"))
            return Reply::plain(503, "maintenance");
        // Reached by "ok" and by any mode not named above.
        return Reply::json({{QStringLiteral("ok"), true}});
    });

    addRoute(server, QStringLiteral("/api/football/fixtures"), [this](const QHttpServerRequest &request) {
        if (!hasBearer(request, m_panelToken))
            return unauthorised();
        // The two failure modes answer before the date is read, so they work for a request without
        // a valid date too.
        if (m_fixturesMode == QLatin1String("500"))
            return Reply::plain(500, "boom");
        // A failure reported in the body only, as the status stays 200.
        if (m_fixturesMode == QLatin1String("error"))
            return Reply::json({{QStringLiteral("success"), false},
                                {QStringLiteral("error"), QStringLiteral("Sem jogos hoje")}});
        const QString dateText = request.query().queryItemValue(QStringLiteral("date"));
        // The format is strict, and the day must exist: 30 February is refused with 400, like a
        // missing date.
        const QDate date = QDate::fromString(dateText, QStringLiteral("yyyy-MM-dd"));
        if (!date.isValid())
            return Reply::json(
                {{QStringLiteral("success"), false}, {QStringLiteral("error"), QStringLiteral("bad date")}},
                400);
        // Success without the fixtures key, which is not the same as an empty list.
        if (m_fixturesMode == QLatin1String("none"))
            return Reply::json({{QStringLiteral("success"), true}, {QStringLiteral("date"), dateText}});
        // A mode without a builder of its own gets the three-match day; this covers "ok" and
        // "score-as-text".
        QJsonArray fixtures;
        // Whole minutes since the start, rounded down: 150 seconds count as 2.
        if (m_fixturesMode == QLatin1String("day"))
            fixtures
                = demoDay(date, ownBaseUrl(request), m_started.secsTo(QDateTime::currentDateTimeUtc()) / 60);
        else if (m_fixturesMode == QLatin1String("crowded"))
            fixtures = crowdedDay(date);
        else
            fixtures = basicDay(date);
        // This mode uses the three-match day, so there is a first match to change.
        if (m_fixturesMode == QLatin1String("score-as-text")) {
            // toObject() gives a copy, so the changed match has to be put back into the array.
            QJsonObject first = fixtures.first().toObject();
            first.insert(QStringLiteral("homeScore"), QStringLiteral("2"));
            fixtures.replace(0, first);
        }
        // The date is echoed as the client wrote it.
        return Reply::json({{QStringLiteral("success"), true},
                            {QStringLiteral("date"), dateText},
                            {QStringLiteral("fixtures"), fixtures}});
    });

    // Where the demo day's web links lead.
    addPrefixRoute(server, QStringLiteral("/panel/watch/"), [](const QHttpServerRequest &) {
        // The id in the path is not looked at. The escaped bytes are the UTF-8 forms of the
        // accented letters, in line with the declared charset.
        return Reply {200, "text/html; charset=utf-8",
                      "<!doctype html><title>Tuvora Demo</title><h1>Transmiss\xc3\xa3o de "
                      "demonstra\xc3\xa7\xc3\xa3o</h1>"};
    });

    // Any file name serves the same picture, so tests can ask for any extension.
    addPrefixRoute(server, QStringLiteral("/panel/logo/"), [](const QHttpServerRequest &) {
        // The type stays image/png whatever extension was asked for.
        return Reply {200, "image/png", logoPng};
    });

    addRoute(server, QStringLiteral("/api/v1/version"), [this](const QHttpServerRequest &request) {
        // Checks the version token, so a client that sends the panel token here is refused unless
        // both were set to the same text.
        if (!hasBearer(request, m_versionToken))
            return unauthorised();
        return Reply::json(m_version);
    });

    // Switches: POST heartbeat/<ok|revoke|text|403|503>,
    // fixtures/<day|ok|crowded|error|500|none|score-as-text> (day: the full demo day, the default; ok: the
    // three-match day; crowded: 300 matches), config (members replacing the built-in ones, null removing
    // one), version (the whole answer); GET received.
    addPrefixRoute(server, QStringLiteral("/__admin/panel/"), [this](const QHttpServerRequest &request) {
        // "/__admin/panel/fixtures/none" leaves "fixtures/none", and section() then takes what
        // follows the slash: "none".
        const QString command = request.url().path().mid(QStringLiteral("/__admin/panel/").size());
        // A missing or unreadable body becomes an empty object. For config this clears the
        // overrides, and for version it makes the answer {}.
        const QJsonObject body = QJsonDocument::fromJson(request.body()).object();
        // The mode is stored without a check; a name the handler does not know leads to its
        // default answer. Each switch replaces the former value whole and leaves the other
        // switches alone.
        if (command.startsWith(QLatin1String("heartbeat/")))
            m_heartbeatMode = command.section(u'/', 1);
        else if (command.startsWith(QLatin1String("fixtures/")))
            m_fixturesMode = command.section(u'/', 1);
        else if (command == QLatin1String("config"))
            m_configOverride = body;
        else if (command == QLatin1String("version"))
            m_version = body;
        else if (command == QLatin1String("received"))
            return Reply::json({{QStringLiteral("received"), m_received}});
        else
            return Reply::plain(404);
        // Reached by the commands that stored something; "received" and unknown commands have
        // already returned.
        return Reply::plain(200);
    });
}

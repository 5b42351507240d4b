#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// One match of the day as the provider panel publishes it. A member of the wrong JSON type makes
// fromJson throw AppException, so the whole fixture list fails to load.

struct FootballTeam
{
    qint64 id = 0;
    QString name;
    std::optional<QString> logo;

    static FootballTeam fromJson(const QJsonObject &json);
};

struct FootballLeague
{
    qint64 id = 0;
    QString name;
    std::optional<QString> logo;
    std::optional<QString> country;
    std::optional<QString> flag;

    static FootballLeague fromJson(const QJsonObject &json);

    // Leagues parsed from different fixtures group together by id alone.
    friend bool operator==(const FootballLeague &a, const FootballLeague &b) { return a.id == b.id; }
};

inline size_t qHash(const FootballLeague &league, size_t seed = 0)
{
    return ::qHash(league.id, seed);
}

struct ExternalBroadcaster
{
    QString name;
    QString url;
    bool fallbackOnly = false;

    static ExternalBroadcaster fromJson(const QJsonObject &json);
};

struct FootballFixture
{
    qint64 fixtureId = 0;
    QDateTime date;
    QString statusShort = QStringLiteral("NS");
    std::optional<int> elapsed;
    FootballTeam homeTeam;
    FootballTeam awayTeam;
    std::optional<int> homeScore;
    std::optional<int> awayScore;
    FootballLeague league;
    QStringList broadcasters;
    QList<ExternalBroadcaster> externalBroadcasters;

    static FootballFixture fromAdminPanelJson(const QJsonObject &json);

    bool isLive() const;
    bool isFinished() const;
};

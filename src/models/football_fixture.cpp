/*
 * Turns the panel's JSON for a match into a FootballFixture, checking the type of each member it
 * reads. fromAdminPanelJson drives the work: it reads plain members through the small typed
 * readers and hands nested objects to the fromJson of the team, league and broadcaster types. The
 * required readers reject an absent member, while the optional ones take absent and null alike as
 * no value. Errors leave as an AppException naming the member or the unreadable date, so no
 * half-filled fixture is returned.
 */
#include "models/football_fixture.h"

#include "models/record_fields.h"
#include "utils/app_error.h"

#include <QJsonArray>
#include <cmath>

namespace {

// Being noreturn, it lets callers use the value right after their check without an else branch.
[[noreturn]] void wrongType(const QString &key, const char *expected)
{
    throw AppException(
        QStringLiteral("Partida inválida: \"%1\" não é %2.").arg(key, QString::fromUtf8(expected)));
}

bool isAbsent(const QJsonValue &value)
{
    return value.isUndefined() || value.isNull();
}

// A whole JSON number within T's range; anything else is a wrong type.
template<typename T> T wholeNumber(const QJsonValue &value, const QString &key)
{
    const double number = value.toDouble();
    const std::optional<T> whole = RecordFields::integerFromNumber<T>(number);
    if (!value.isDouble() || std::trunc(number) != number || !whole)
        wrongType(key, "um número inteiro");
    return *whole;
}

qint64 requiredInteger(const QJsonObject &json, const QString &key)
{
    // An absent key yields an undefined value, which wholeNumber rejects like any other wrong
    // type.
    return wholeNumber<qint64>(json.value(key), key);
}

std::optional<int> optionalInteger(const QJsonObject &json, const QString &key)
{
    const QJsonValue value = json.value(key);
    if (isAbsent(value))
        return std::nullopt;
    return wholeNumber<int>(value, key);
}

QString requiredText(const QJsonObject &json, const QString &key)
{
    const QJsonValue value = json.value(key);
    // Empty text is accepted; only an absent, null or non-text value fails.
    if (!value.isString())
        wrongType(key, "um texto");
    return value.toString();
}

std::optional<QString> optionalText(const QJsonObject &json, const QString &key)
{
    const QJsonValue value = json.value(key);
    if (isAbsent(value))
        return std::nullopt;
    if (!value.isString())
        wrongType(key, "um texto");
    return value.toString();
}

QJsonObject requiredObject(const QJsonObject &json, const QString &key)
{
    const QJsonValue value = json.value(key);
    if (!value.isObject())
        wrongType(key, "um objeto");
    return value.toObject();
}

QJsonArray optionalArray(const QJsonObject &json, const QString &key)
{
    const QJsonValue value = json.value(key);
    // An absent or null list reads as an empty one, so callers can loop over the result directly.
    if (isAbsent(value))
        return {};
    if (!value.isArray())
        wrongType(key, "uma lista");
    return value.toArray();
}

QDateTime parseDate(const QString &text)
{
    // Qt::ISODate takes an offset or "Z" as given and a plain date-time as local time.
    QDateTime date = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!date.isValid())
        date = QDateTime::fromString(text, Qt::ISODate);
    // Throwing here means a fixture built from JSON carries a valid date.
    if (!date.isValid())
        throw AppException(QStringLiteral("Partida inválida: data \"%1\" não reconhecida.").arg(text));
    return date;
}

} // namespace

FootballTeam FootballTeam::fromJson(const QJsonObject &json)
{
    FootballTeam team;
    team.id = requiredInteger(json, QStringLiteral("id"));
    team.name = requiredText(json, QStringLiteral("name"));
    team.logo = optionalText(json, QStringLiteral("logo"));
    return team;
}

FootballLeague FootballLeague::fromJson(const QJsonObject &json)
{
    FootballLeague league;
    league.id = requiredInteger(json, QStringLiteral("id"));
    league.name = requiredText(json, QStringLiteral("name"));
    league.logo = optionalText(json, QStringLiteral("logo"));
    league.country = optionalText(json, QStringLiteral("country"));
    league.flag = optionalText(json, QStringLiteral("flag"));
    return league;
}

ExternalBroadcaster ExternalBroadcaster::fromJson(const QJsonObject &json)
{
    ExternalBroadcaster broadcaster;
    broadcaster.name = requiredText(json, QStringLiteral("name"));
    broadcaster.url = requiredText(json, QStringLiteral("url"));
    const QJsonValue fallbackOnly = json.value(QStringLiteral("fallbackOnly"));
    // toBool(false) would quietly read text such as "true" as false, so the type is checked first;
    // absent or null does mean false.
    if (!isAbsent(fallbackOnly) && !fallbackOnly.isBool())
        wrongType(QStringLiteral("fallbackOnly"), "um booleano");
    broadcaster.fallbackOnly = fallbackOnly.toBool(false);
    return broadcaster;
}

FootballFixture FootballFixture::fromAdminPanelJson(const QJsonObject &json)
{
    FootballFixture fixture;
    fixture.fixtureId = requiredInteger(json, QStringLiteral("fixtureId"));
    fixture.date = parseDate(requiredText(json, QStringLiteral("date")));
    // An absent or null status becomes "NS", which neither isLive() nor isFinished() matches.
    fixture.statusShort = optionalText(json, QStringLiteral("statusShort")).value_or(QStringLiteral("NS"));
    fixture.elapsed = optionalInteger(json, QStringLiteral("elapsed"));
    fixture.homeTeam = FootballTeam::fromJson(requiredObject(json, QStringLiteral("homeTeam")));
    fixture.awayTeam = FootballTeam::fromJson(requiredObject(json, QStringLiteral("awayTeam")));
    // Scores stay unset when absent or null, which keeps an unknown score distinct from a score of
    // 0.
    fixture.homeScore = optionalInteger(json, QStringLiteral("homeScore"));
    fixture.awayScore = optionalInteger(json, QStringLiteral("awayScore"));
    fixture.league = FootballLeague::fromJson(requiredObject(json, QStringLiteral("league")));
    // One element of the wrong type rejects the whole fixture instead of being skipped.
    for (const QJsonValue &name : optionalArray(json, QStringLiteral("broadcasters"))) {
        if (!name.isString())
            wrongType(QStringLiteral("broadcasters"), "uma lista de textos");
        fixture.broadcasters.append(name.toString());
    }
    for (const QJsonValue &item : optionalArray(json, QStringLiteral("externalBroadcasters"))) {
        if (!item.isObject())
            wrongType(QStringLiteral("externalBroadcasters"), "uma lista de objetos");
        fixture.externalBroadcasters.append(ExternalBroadcaster::fromJson(item.toObject()));
    }
    return fixture;
}

bool FootballFixture::isLive() const
{
    // The match is exact and case-sensitive. The half-time code "HT" counts as live although no
    // play is going on.
    static const QStringList live
        = {QStringLiteral("1H"), QStringLiteral("2H"), QStringLiteral("ET"),  QStringLiteral("P"),
           QStringLiteral("HT"), QStringLiteral("BT"), QStringLiteral("LIVE")};
    return live.contains(statusShort);
}

bool FootballFixture::isFinished() const
{
    // A status in neither list makes both methods false, so a match that is not live need not be
    // finished.
    static const QStringList finished = {QStringLiteral("FT"), QStringLiteral("AET"), QStringLiteral("PEN")};
    return finished.contains(statusShort);
}

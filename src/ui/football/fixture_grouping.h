#pragma once

#include "models/football_fixture.h"

#include <QList>

// How the day's fixtures are laid out: one row per league for the football tab, and the priority
// leagues' matches for the home strip.
namespace FixtureGrouping {

struct LeagueGroup
{
    // The first league record met for the id stands for the whole group.
    FootballLeague league;
    QList<FootballFixture> fixtures;
};

// Groups fixtures (in the provider's order) by league id. Leagues with a live match come first,
// the others by name (by character code); inside a league live matches come first, then upcoming,
// then finished, each kind in its incoming order.
QList<LeagueGroup> groupFixtures(const QList<FootballFixture> &fixtures);

// The leagues the home strip shows (Brazilian, South American and the big European ones).
bool isPriorityLeague(qint64 leagueId);
// The fixtures of priority leagues, in their incoming order.
QList<FootballFixture> priorityFixtures(const QList<FootballFixture> &fixtures);

} // namespace FixtureGrouping

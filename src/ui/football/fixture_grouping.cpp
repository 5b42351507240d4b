/*
 * Turns a flat list of fixtures into league groups for the football tab, and filters the same kind
 * of list down to priority leagues. groupFixtures works in two passes: it collects fixtures by
 * league id in first-met order, then sorts inside the groups and finally the groups themselves.
 * Nothing is kept between calls; both functions build new lists and leave their input untouched.
 */
#include "ui/football/fixture_grouping.h"

#include <QHash>
#include <algorithm>

namespace FixtureGrouping {

namespace {

// Live, then upcoming, then finished.
int kindRank(const FootballFixture &fixture)
{
    if (fixture.isLive())
        return 0;
    return fixture.isFinished() ? 2 : 1;
}

bool hasLiveMatch(const LeagueGroup &group)
{
    return std::any_of(group.fixtures.begin(), group.fixtures.end(),
                       [](const FootballFixture &fixture) { return fixture.isLive(); });
}

} // namespace

QList<LeagueGroup> groupFixtures(const QList<FootballFixture> &fixtures)
{
    QList<LeagueGroup> groups;
    QHash<qint64, qsizetype> groupOfLeague;
    for (const FootballFixture &fixture : fixtures) {
        auto found = groupOfLeague.constFind(fixture.league.id);
        // A new league takes the next free position, read from groups.size() before the append:
        // the third league met gets index 2. Positions stay valid because groups only grows in
        // this loop.
        if (found == groupOfLeague.cend()) {
            found = groupOfLeague.insert(fixture.league.id, groups.size());
            groups.append({fixture.league, {}});
        }
        groups[*found].fixtures.append(fixture);
    }

    QList<std::pair<bool, LeagueGroup>> keyed;
    keyed.reserve(groups.size());
    for (LeagueGroup &group : groups) {
        // The sort must be stable, as kindRank gives equal ranks to fixtures of one kind and their
        // incoming order has to survive.
        std::stable_sort(
            group.fixtures.begin(), group.fixtures.end(),
            [](const FootballFixture &a, const FootballFixture &b) { return kindRank(a) < kindRank(b); });
        // Read before the group is moved on the next line; the stored flag also saves rescanning
        // the fixtures at each comparison.
        const bool live = hasLiveMatch(group);
        keyed.append({live, std::move(group)});
    }
    // QString's operator< compares UTF-16 code units: the order "by character code".
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto &a, const auto &b) {
        if (a.first != b.first)
            return a.first;
        return a.second.league.name < b.second.league.name;
    });

    QList<LeagueGroup> ordered;
    ordered.reserve(keyed.size());
    for (auto &entry : keyed)
        ordered.append(std::move(entry.second));
    return ordered;
}

bool isPriorityLeague(qint64 leagueId)
{
    static constexpr qint64 priority[] = {71, 72, 73, 13, 11, 2, 39, 61, 78, 94, 135, 140, 1, 9, 10, 5};
    return std::find(std::begin(priority), std::end(priority), leagueId) != std::end(priority);
}

QList<FootballFixture> priorityFixtures(const QList<FootballFixture> &fixtures)
{
    QList<FootballFixture> shown;
    std::copy_if(fixtures.begin(), fixtures.end(), std::back_inserter(shown),
                 [](const FootballFixture &fixture) { return isPriorityLeague(fixture.league.id); });
    return shown;
}

} // namespace FixtureGrouping

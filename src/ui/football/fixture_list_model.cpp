/*
 * Holds a list of fixtures and serves its values to QML by role. Data enters through setFixtures,
 * which replaces the whole list inside a model reset, and leaves through data(), where the match
 * texts come from FixtureText.
 */
#include "ui/football/fixture_list_model.h"

#include "ui/football/fixture_text.h"

void FixtureListModel::setFixtures(QList<FootballFixture> fixtures)
{
    // Compared before the move replaces the old list. The signal waits until the reset has ended,
    // so a listener reading count gets the new value.
    const bool countChanges = fixtures.size() != m_fixtures.size();
    beginResetModel();
    m_fixtures = std::move(fixtures);
    endResetModel();
    if (countChanges)
        emit countChanged();
}

int FixtureListModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : count();
}

QVariant FixtureListModel::data(const QModelIndex &index, int role) const
{
    // Rejects invalid and out-of-range indexes before the list is accessed.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const FootballFixture &fixture = m_fixtures[index.row()];
    switch (role) {
    case FixtureRole:
        return QVariant::fromValue(fixture);
    case LeagueNameRole:
        return fixture.league.name;
    case HomeNameRole:
        return fixture.homeTeam.name;
    case HomeLogoRole:
        // An absent logo becomes an empty string, so QML still receives a string.
        return fixture.homeTeam.logo.value_or(QString());
    case AwayNameRole:
        return fixture.awayTeam.name;
    case AwayLogoRole:
        return fixture.awayTeam.logo.value_or(QString());
    case KindRole:
        return FixtureText::kind(fixture);
    case CentreRole:
        return FixtureText::cardCentre(fixture);
    default:
        return {};
    }
}

QHash<int, QByteArray> FixtureListModel::roleNames() const
{
    return {{FixtureRole, "fixture"},   {LeagueNameRole, "leagueName"}, {HomeNameRole, "homeName"},
            {HomeLogoRole, "homeLogo"}, {AwayNameRole, "awayName"},     {AwayLogoRole, "awayLogo"},
            {KindRole, "kind"},         {CentreRole, "centre"}};
}

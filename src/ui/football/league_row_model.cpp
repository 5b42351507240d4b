/*
 * Presents league groups as rows, each owning a nested fixture model for its cards. setGroups
 * discards the old nested models and creates new ones inside one reset, so a pointer obtained from
 * fixturesOf or the fixtures role must not be kept across a call to it.
 */
#include "ui/football/league_row_model.h"

void LeagueRowModel::setGroups(const QList<FixtureGrouping::LeagueGroup> &groups)
{
    const bool countChanges = groups.size() != qsizetype(m_rows.size());
    beginResetModel();
    // Deletion is deferred to the event loop, as views may still refer to the old models while the
    // reset is being handled.
    for (const Row &row : m_rows)
        row.fixtures->deleteLater();
    m_rows.clear();
    for (const FixtureGrouping::LeagueGroup &group : groups) {
        // Parented to this model, which frees the nested models still present when it is destroyed
        // itself.
        auto *fixtures = new FixtureListModel(this);
        fixtures->setFixtures(group.fixtures);
        m_rows.push_back({group.league, fixtures});
    }
    endResetModel();
    if (countChanges)
        emit countChanged();
}

const FixtureListModel *LeagueRowModel::fixturesOf(int row) const
{
    // The range check comes before the cast to size_t, which would turn -1 into a huge index.
    return row >= 0 && row < count() ? m_rows[size_t(row)].fixtures : nullptr;
}

int LeagueRowModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant LeagueRowModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Row &row = m_rows[size_t(index.row())];
    switch (role) {
    case LeagueNameRole:
        return row.league.name;
    case LeagueLogoRole:
        return row.league.logo.value_or(QString());
    case CountryRole:
        // An absent country gives an empty string.
        return row.league.country.value_or(QString()).toUpper();
    case FixturesRole:
        return QVariant::fromValue(row.fixtures);
    default:
        return {};
    }
}

QHash<int, QByteArray> LeagueRowModel::roleNames() const
{
    return {{LeagueNameRole, "leagueName"},
            {LeagueLogoRole, "leagueLogo"},
            {CountryRole, "country"},
            {FixturesRole, "fixtures"}};
}

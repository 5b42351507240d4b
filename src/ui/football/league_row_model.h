#pragma once

#include "ui/football/fixture_grouping.h"
#include "ui/football/fixture_list_model.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>
#include <vector>

// The football tab's rows: one per league, with the league's header texts and its match cards.
class LeagueRowModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("League rows come from the football tab's state.")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role { LeagueNameRole = Qt::UserRole + 1, LeagueLogoRole, CountryRole, FixturesRole };

    using QAbstractListModel::QAbstractListModel;

    void setGroups(const QList<FixtureGrouping::LeagueGroup> &groups);
    int count() const { return int(m_rows.size()); }
    // The fixtures of one row; null when row is out of range.
    const FixtureListModel *fixturesOf(int row) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

private:
    struct Row
    {
        FootballLeague league;
        FixtureListModel *fixtures;
    };
    std::vector<Row> m_rows;
};

#pragma once

#include "models/football_fixture.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

// Match cards for QML: one row per fixture, with the texts of FixtureText as roles and the fixture
// itself (role "fixture") to hand to the match screen.
class FixtureListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Fixture lists come from the football views' states.")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role {
        FixtureRole = Qt::UserRole + 1,
        LeagueNameRole,
        HomeNameRole,
        HomeLogoRole,
        AwayNameRole,
        AwayLogoRole,
        KindRole,
        CentreRole,
    };

    using QAbstractListModel::QAbstractListModel;

    void setFixtures(QList<FootballFixture> fixtures);
    const QList<FootballFixture> &fixtures() const { return m_fixtures; }
    int count() const { return int(m_fixtures.size()); }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

private:
    QList<FootballFixture> m_fixtures;
};

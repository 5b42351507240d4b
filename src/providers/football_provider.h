#pragma once

#include "models/football_fixture.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>
#include <optional>

// The application-wide football state: today's fixtures from the provider panel, live matches
// first, refreshed every five minutes while the football tab lives. changed() tells every
// listener that something a screen shows has changed.
class FootballProvider : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY changed)
    // Empty text for none.
    Q_PROPERTY(QString error READ errorText NOTIFY changed)

public:
    explicit FootballProvider(QObject *parent = nullptr);
    ~FootballProvider() override;

    // Never fails: a failure ends in error() and keeps the fixtures loaded before it. Loads may
    // overlap: only the most recently started one sets the fixtures or the error (an older answer
    // arriving late changes nothing), and isLoading stays true while any load runs.
    QCoro::Task<> loadTodayFixtures();
    // Starts the periodic refresh again from now, replacing a running one.
    Q_INVOKABLE void startLiveRefresh();
    Q_INVOKABLE void stopLiveRefresh();

    const QList<FootballFixture> &fixtures() const { return m_fixtures; }
    bool isLoading() const { return m_loadsInFlight > 0; }
    const std::optional<QString> &error() const { return m_error; }
    bool isRefreshing() const { return m_refreshTimer.isActive(); }

    // Live matches first, then by kick-off time.
    static void sortFixtures(QList<FootballFixture> &fixtures);

signals:
    void changed();

private:
    QString errorText() const { return m_error.value_or(QString()); }

    QList<FootballFixture> m_fixtures;
    int m_loadsInFlight = 0;
    quint64 m_latestLoad = 0;
    std::optional<QString> m_error;
    QTimer m_refreshTimer;
};

/*
 * Loads the day's matches from the demo provider's admin panel and checks what the football
 * provider then shows: the order of the matches, the error text and the loading state. Tests
 * choose the panel's answer with admin() switches and hold requests back with fault injection.
 * Since a switch stays set in the shared demo provider, init() returns it to "ok" before each
 * test. The changed signal is recorded in several tests, so the number and order of its emissions
 * matter as well as the final state.
 */
#include "providers/football_provider.h"
#include "support/fault_injection.h"
#include "support/panel_fixture.h"
#include "utils/intervals.h"

#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace PanelFixture;

namespace {
// Keeps the provider's order, so one comparison checks both which matches are there and how they
// are sorted.
QList<qint64> fixtureIds(const FootballProvider &provider)
{
    QList<qint64> ids;
    for (const FootballFixture &fixture : provider.fixtures())
        ids.append(fixture.fixtureId);
    return ids;
}
} // namespace

class TestFootballProvider : public QObject
{
    Q_OBJECT

    std::unique_ptr<DemoProvider> m_provider;
    QTemporaryDir m_documents;

private slots:
    void initTestCase()
    {
        // Comes first so that standard paths looked up later point to Qt's test locations and not
        // to the user's own files.
        QStandardPaths::setTestModeEnabled(true);
        m_provider = std::make_unique<DemoProvider>(providerArguments());
        QVERIFY(m_provider->started());
    }

    void init()
    {
        useProvider(*m_provider, m_documents.path());
        admin(*m_provider, "fixtures/ok");
        Intervals::setScale(1.0);
    }

    // The demo day has 16:00 not started, 18:00 live and 13:00 finished.
    void liveMatchComesFirstThenKickOffTime()
    {
        FootballProvider football;
        QList<bool> loadingSeen;
        connect(&football, &FootballProvider::changed, this,
                [&] { loadingSeen.append(football.isLoading()); });

        awaitResult(football.loadTodayFixtures());

        // The exact list allows one signal at the start of a load and one at its end; an extra one
        // would fail here.
        QCOMPARE(loadingSeen, (QList<bool> {true, false}));
        // The live 18:00 match leads although it starts last; the other two follow by time, 13:00
        // before 16:00.
        QCOMPARE(fixtureIds(football), (QList<qint64> {1002, 1003, 1001}));
        QVERIFY(!football.error());
    }

    void failedLoadKeepsTheFixturesAndShowsItsText_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("error");
        QTest::newRow("panel refuses") << "error"
                                       << "Sem jogos hoje";
        QTest::newRow("server fault") << "500"
                                      << "Admin-panel error: 500";
        // A score of the wrong type fails the load with a message naming the field, rather than
        // being converted.
        QTest::newRow("score as text") << "score-as-text"
                                       << "Partida inválida: \"homeScore\" não é um número inteiro.";
    }
    void failedLoadKeepsTheFixturesAndShowsItsText()
    {
        QFETCH(QString, mode);
        QFETCH(QString, error);
        FootballProvider football;
        // Fills the list first, so that the failing load has three matches to keep.
        awaitResult(football.loadTodayFixtures());

        admin(*m_provider, "fixtures/" + mode);
        awaitResult(football.loadTodayFixtures());
        QCOMPARE(football.error().value_or(QString()), error);
        QCOMPARE(football.fixtures().size(), 3);
        QVERIFY(!football.isLoading());

        // The next load that succeeds must clear the error left by the failed one.
        admin(*m_provider, "fixtures/ok");
        awaitResult(football.loadTodayFixtures());
        QVERIFY(!football.error());
    }

    void answerWithoutFixturesIsAnEmptyDay()
    {
        admin(*m_provider, "fixtures/none");
        FootballProvider football;
        awaitResult(football.loadTodayFixtures());
        QVERIFY(football.fixtures().isEmpty());
        QVERIFY(!football.error());
    }

    // A 300-second period shortened to 300 ms: the refresh loads again until it is stopped.
    void refreshLoadsUntilStopped()
    {
        FootballProvider football;
        // Starting with a refusal gives each load a visible mark: the error proves that one ran,
        // and the matches that appear after the switch prove that a later one followed without
        // another call.
        admin(*m_provider, "fixtures/error");
        QSignalSpy changes(&football, &FootballProvider::changed);

        // Only the period is shortened: requests (the loads and the switches below) keep their
        // real time-outs, which shortened a thousandfold would expire on a busy machine.
        Intervals::setScale(0.001);
        // The period has to be worked out inside this call, since the scale is back at 1 straight
        // after it.
        football.startLiveRefresh();
        Intervals::setScale(1.0);
        QTRY_VERIFY_WITH_TIMEOUT(football.error().has_value(), 5000);
        admin(*m_provider, "fixtures/ok");
        QTRY_COMPARE_WITH_TIMEOUT(football.fixtures().size(), 3, 5000);
        QVERIFY(!football.error());

        football.stopLiveRefresh();
        // A load may still be under way when the refresh stops, and its end emits a signal, so the
        // count is taken only once loading is over.
        QTRY_VERIFY(!football.isLoading());
        const qsizetype changesWhenStopped = changes.size();
        // Longer than three periods of 300 ms, so a refresh still running would show up as further
        // signals.
        QTest::qWait(1000);
        QCOMPARE(changes.size(), changesWhenStopped);
        QVERIFY(!football.isRefreshing());
    }

    // A slow load started first and failing last neither sets its error over the newer fixtures nor
    // ends the loading state while the newer load runs.
    void olderLoadFinishingLastChangesNothing()
    {
        // The fault serves one request only: the older load is delayed and fails, while the newer
        // one gets the normal answer.
        QVERIFY(injectFault(
            *m_provider,
            QJsonObject {
                {"pathPrefix", "/api/football/fixtures"}, {"delayMs", 800}, {"status", 500}, {"count", 1}}));
        FootballProvider football;
        QList<bool> loadingSeen;
        connect(&football, &FootballProvider::changed, this,
                [&] { loadingSeen.append(football.isLoading()); });
        QCoro::Task<> older = football.loadTodayFixtures();
        // Gives the older request time to reach the server and use up the fault before the newer
        // one is sent.
        QTest::qWait(100);
        awaitResult(football.loadTodayFixtures());
        QCOMPARE(fixtureIds(football), (QList<qint64> {1002, 1003, 1001}));
        // The newer load is done, but the older one is still waiting, so loading goes on.
        QVERIFY(football.isLoading());

        awaitResult(std::move(older));
        QVERIFY(!football.isLoading());
        QVERIFY(!football.error());
        QCOMPARE(football.fixtures().size(), 3);
        QCOMPARE(loadingSeen.last(), false);
        // Loading may turn false only in the last signal; an earlier false would mean that one
        // load ended the state while the other still ran.
        QVERIFY(!loadingSeen.mid(0, loadingSeen.size() - 1).contains(false));
    }

    // A load still running when its provider goes away ends without touching it.
    void providerDestroyedDuringLoad()
    {
        auto football = std::make_unique<FootballProvider>();
        // The returned task is dropped on purpose: a QCoro task that has started runs on without
        // its handle.
        football->loadTodayFixtures();
        football.reset();
        // Keeps the event loop running so that the answer can arrive after the provider is gone.
        // There is nothing to compare; the test passes by not crashing.
        QTest::qWait(500);
    }
};

QTEST_MAIN(TestFootballProvider)
#include "tst_football_provider.moc"

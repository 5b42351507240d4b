/*
 * Checks how the programme lookup reads the guide's pages and how long it remembers an answer.
 * Lookups go to the demo provider's guide, whose request counters show whether an answer came from
 * memory or from a new request. Time for the cache comes from m_now, so a test moves the clock by
 * assigning to it instead of waiting. Before each test the clock goes back to the afternoon and
 * the cache is emptied, but the counters run on, which is why tests compare with a count taken at
 * their start.
 */
#include "app/app_config.h"
#include "services/epg_service.h"
#include "services/net/http_client.h"
#include "support/coro_test.h"
#include "support/demo_counters.h"
#include "support/demo_provider.h"
#include "support/fault_injection.h"
#include "utils/intervals.h"

#include <QJsonObject>
#include <QTest>

using namespace std::chrono_literals;
using OptionalText = std::optional<QString>;

namespace {

// 14:05 in the guide's time zone (UTC-3).
const QDateTime afternoon(QDate(2026, 12, 15), QTime(17, 5), Qt::UTC);

} // namespace

class TestEpgService : public QObject
{
    Q_OBJECT

    DemoProvider m_provider;
    QDateTime m_now = afternoon;

    // Counts by the guide's page id, not by channel name, so different spellings of one channel
    // add to the same number.
    int pageRequests(const QString &id) { return demoCounter(m_provider, "/__admin/guide/requests/" + id); }

    // The next `count` page requests for the id answer otherwise.
    void injectPageFault(const QString &id, QJsonObject fault, int count)
    {
        fault.insert("pathPrefix", "/guia/programacao/canal/" + id);
        fault.insert("count", count);
        QVERIFY(injectFault(m_provider, fault));
    }

    // Waits for the lookup to end. Tests that need two lookups under way at once call the service
    // directly instead.
    OptionalText program(const QString &name) { return awaitResult(EpgService::getCurrentProgram(name)); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_provider.started());
        AppConfig config = AppConfig::defaults();
        config.guideSiteBaseUrl = m_provider.url("/guia");
        AppConfig::setCurrent(config);
        // The guide's 10-second time-out becomes 500 ms.
        Intervals::setScale(0.05);
        // The clock reads m_now at each call, so a later assignment takes effect without setting
        // the clock again.
        EpgService::setClock([this] { return m_now; });
    }

    void init()
    {
        m_now = afternoon;
        EpgService::clearCache();
    }

    void bothPageKinds_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<OptionalText>("title");
        QTest::newRow("on-air marker") << "Globo SP HD" << OptionalText("Jornal Nacional");
        QTest::newRow("marker, entity in the title") << "A&E" << OptionalText("Crimes & Castigos");
        // This title depends on the fixed clock: 14:05 at the guide falls in the slot that starts
        // at 14h.
        QTest::newRow("time slots, Latin-1 page") << "SporTV 2" << OptionalText("Gols da Rodada (14h)");
        QTest::newRow("no rule for the name") << "Canal Desconhecido" << OptionalText();
    }
    void bothPageKinds()
    {
        QFETCH(QString, name);
        QFETCH(OptionalText, title);
        QCOMPARE(program(name), title);
    }

    void concurrentCallersShareOneRequest()
    {
        const int before = pageRequests("GLN");
        // Both lookups are started before either is awaited; awaiting the first here would let the
        // second be answered from the cache and prove nothing about sharing.
        auto first = EpgService::getCurrentProgram(QStringLiteral("Globo News"));
        auto second = EpgService::getCurrentProgram(QStringLiteral("GloboNews HD"));
        QCOMPARE(awaitResult(std::move(first)), OptionalText("Jornal das Dez"));
        QCOMPARE(awaitResult(std::move(second)), OptionalText("Jornal das Dez"));
        QCOMPARE(pageRequests("GLN"), before + 1);
        // With both callers served, a third lookup shows that the shared answer was also stored.
        QCOMPARE(program("Globo News"), OptionalText("Jornal das Dez"));
        QCOMPARE(pageRequests("GLN"), before + 1);
    }

    void foundTitleKeptThirtyMinutes()
    {
        const int before = pageRequests("SBT");
        QCOMPARE(program("SBT HD"), OptionalText("Programa do Ratinho"));
        // One second before the limit the title is still remembered; at exactly 30 minutes it is
        // asked for again.
        m_now = afternoon.addSecs(29 * 60 + 59);
        program("SBT HD");
        QCOMPARE(pageRequests("SBT"), before + 1);
        m_now = afternoon.addSecs(30 * 60);
        QCOMPARE(program("SBT HD"), OptionalText("Programa do Ratinho"));
        QCOMPARE(pageRequests("SBT"), before + 2);
    }

    void noProgrammeKeptSixtyMinutes()
    {
        // A page that loads but names no programme is a valid answer and is remembered, unlike the
        // failures tested below. The fault covers two requests: the first lookup and the one after
        // expiry.
        injectPageFault("REC", {{"body", "<html><body><p>Sem programação.</p></body></html>"}}, 2);
        const int before = pageRequests("REC");
        QCOMPARE(program("Record"), OptionalText());
        m_now = afternoon.addSecs(59 * 60);
        QCOMPARE(program("Record"), OptionalText());
        QCOMPARE(pageRequests("REC"), before + 1);
        m_now = afternoon.addSecs(60 * 60);
        program("Record");
        QCOMPARE(pageRequests("REC"), before + 2);
    }

    void failuresAreNotKept_data()
    {
        QTest::addColumn<QJsonObject>("fault");
        QTest::newRow("HTTP 500") << QJsonObject {{"status", 500}};
        // Well past the shortened time-out of 500 ms, so the lookup gives up before the answer
        // comes.
        QTest::newRow("time-out") << QJsonObject {{"delayMs", 2000}};
        // The page claims UTF-8 but carries "ã" as the single Latin-1 byte E3, which is not valid
        // UTF-8 before an "o".
        QTest::newRow("broken charset") << QJsonObject {{"contentType", "text/html; charset=utf-8"},
                                                        {"bodyLatin1", "<a title=\"Sessão\">"}};
    }
    void failuresAreNotKept()
    {
        QFETCH(QJsonObject, fault);
        // Exactly the first two lookups meet the fault. If the first failure were remembered, the
        // second would send no request and the count would stay at one.
        injectPageFault("BAN", fault, 2);
        const int before = pageRequests("BAN");
        QCOMPARE(program("Band"), OptionalText());
        QCOMPARE(program("Band"), OptionalText());
        QCOMPARE(pageRequests("BAN"), before + 2);
        // The guide answers again: the next lookup asks it instead of a remembered "none".
        QCOMPARE(program("Band"), OptionalText("Jornal da Band"));
    }

    void clearCacheAsksAgain()
    {
        const int before = pageRequests("CUL");
        QCOMPARE(program("TV Cultura"), OptionalText("Roda Viva"));
        EpgService::clearCache();
        QCOMPARE(program("TV Cultura"), OptionalText("Roda Viva"));
        QCOMPARE(pageRequests("CUL"), before + 2);
    }

    void lookupInProgressSurvivesClearCache()
    {
        // The delay keeps the first request open across the clear, yet stays below the 500 ms
        // time-out so that both lookups succeed.
        injectPageFault("DIS", {{"delayMs", 300}}, 2);
        const int before = pageRequests("DIS");
        auto first = EpgService::getCurrentProgram(QStringLiteral("Discovery Channel"));
        EpgService::clearCache();
        // The cleared request no longer counts as in progress: this one asks again.
        auto second = EpgService::getCurrentProgram(QStringLiteral("Discovery HD"));
        QCOMPARE(awaitResult(std::move(first)), OptionalText("Mestres da Sobrevivência"));
        QCOMPARE(awaitResult(std::move(second)), OptionalText("Mestres da Sobrevivência"));
        // Two requests show that the second caller did not join the one begun before the clear.
        QCOMPARE(pageRequests("DIS"), before + 2);
        // Both completed after the clear and kept their result.
        QCOMPARE(program("Discovery"), OptionalText("Mestres da Sobrevivência"));
        QCOMPARE(pageRequests("DIS"), before + 2);
    }

    void unreachableGuideGivesNone()
    {
        // The configuration set here is not put back. Qt Test runs the slots in the order they are
        // declared, so tests that need the demo guide belong above this one.
        AppConfig config = AppConfig::defaults();
        config.guideSiteBaseUrl = QStringLiteral("http://127.0.0.1:1");
        AppConfig::setCurrent(config);
        QCOMPARE(program("ESPN"), OptionalText());
    }
};

QTEST_GUILESS_MAIN(TestEpgService)
#include "tst_epg_service.moc"

/*
 * Checks how TpdbService turns a raw title into one search against the demo provider's fake and
 * reads a scene, or none, from the answer. The search is static: it finds its server through the
 * current AppConfig and its key through setApiKey, so both must be set before a test calls it.
 * Faults are tied to a word in the query and are used up by the search that follows.
 */
#include "app/app_config.h"
#include "services/net/http_client.h"
#include "services/tpdb_service.h"
#include "support/coro_test.h"
#include "support/demo_counters.h"
#include "support/demo_provider.h"
#include "support/fault_injection.h"
#include "utils/intervals.h"

#include <QJsonObject>
#include <QTest>

using namespace std::chrono_literals;

namespace {

// The key the demo provider's TPDB fake accepts.
const QString demoKey = QStringLiteral("tuvora-demo-tpdb-key");

// Answers the fake gives instead of its own.
namespace Body {
const char singleObject[] = R"({"data":{"title":"Cena Única","performers":[]}})";
const char emptyList[] = R"({"data":[]})";
const char textData[] = R"({"data":"nada"})";
const char notAnObject[] = R"([{"title":"Cena"}])";
const char malformed[] = "{\"data\":[{\"title\":\"Cena";
const char numericTitle[] = R"({"data":[{"title":42}]})";
} // namespace Body

} // namespace

class TestTpdbService : public QObject
{
    Q_OBJECT

    DemoProvider m_provider;

    // Searches refused for their key are counted too, as wrongKeyGivesNone shows, so an unchanged
    // value means that nothing was sent.
    int searches() { return demoCounter(m_provider, "/__admin/tpdb/requests"); }

    // The next search whose query contains `word` answers otherwise.
    void injectSearchFault(const QString &word, QJsonObject fault)
    {
        fault.insert("pathPrefix", "/tpdb/scenes");
        fault.insert("queryContains", word);
        fault.insert("count", 1);
        QVERIFY(injectFault(m_provider, fault));
    }

    std::optional<TpdbScene> search(const QString &title)
    {
        return awaitResult(TpdbService::searchContent(title));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_provider.started());
        AppConfig config = AppConfig::defaults();
        config.tpdbBaseUrl = m_provider.url("/tpdb");
        AppConfig::setCurrent(config);
        // At 0.05 a limit of 60 s would shrink to 3 s, so the 3000 ms delay of the time-out row
        // outlasts any shorter limit.
        Intervals::setScale(0.05);
    }

    void init() { TpdbService::setApiKey(demoKey); }

    void noRequestWithoutKeyOrQuery()
    {
        const int before = searches();
        TpdbService::setApiKey(QString());
        QVERIFY(!search(QStringLiteral("Brazzers - Scene Name")));
        TpdbService::setApiKey(demoKey);
        // Tag, year and resolution are stripped, which leaves no text to search for.
        QVERIFY(!search(QStringLiteral("[XXX] (2021) 1080p")));
        QCOMPARE(searches(), before);
    }

    void findsTheFirstSceneForTheCleanedTitle()
    {
        const auto scene = search(QStringLiteral("[XXX] Brazzers - Cena Ação & Cia (2021) 1080p"));
        QVERIFY(scene);
        // The fake names its first scene after the query it received.
        QCOMPARE(scene->title, QStringLiteral("Brazzers - Cena Ação & Cia"));
        QCOMPARE(scene->siteName, std::optional<QString>("Brazzers"));
        QCOMPARE(scene->year(), QStringLiteral("2021"));
        QCOMPARE(scene->performers, (QStringList {"Ana Demo", "Bia Demo"}));
        // "poster-full" also begins with "poster-", so the first check alone would accept the
        // other picture.
        QVERIFY(scene->posterUrl && scene->posterUrl->contains("/tpdb/images/poster-")
                && !scene->posterUrl->contains("poster-full"));
        QVERIFY(scene->backgroundUrl && scene->backgroundUrl->contains("/tpdb/images/background-"));
        QVERIFY(scene->description);
    }

    void singleObjectCountsAsList()
    {
        // Here "data" is an object where a list is usual; it is read like a list with one entry.
        injectSearchFault("Objeto", {{"body", Body::singleObject}});
        const auto scene = search(QStringLiteral("Objeto"));
        QVERIFY(scene);
        QCOMPARE(scene->title, QStringLiteral("Cena Única"));
    }

    void unusableAnswersGiveNone_data()
    {
        QTest::addColumn<QJsonObject>("fault");
        QTest::newRow("empty list") << QJsonObject {{"body", Body::emptyList}};
        QTest::newRow("data is text") << QJsonObject {{"body", Body::textData}};
        QTest::newRow("not an object") << QJsonObject {{"body", Body::notAnObject}};
        QTest::newRow("malformed JSON") << QJsonObject {{"body", Body::malformed}};
        QTest::newRow("title of another type") << QJsonObject {{"body", Body::numericTitle}};
        QTest::newRow("HTTP 500") << QJsonObject {{"status", 500}};
        QTest::newRow("time-out") << QJsonObject {{"delayMs", 3000}};
    }
    void unusableAnswersGiveNone()
    {
        QFETCH(QJsonObject, fault);
        // Without the fault the fake would answer with a scene named after the query, so a none
        // here comes from the injected answer.
        injectSearchFault("Falha", fault);
        QVERIFY(!search(QStringLiteral("Falha")));
    }

    void wrongKeyGivesNone()
    {
        TpdbService::setApiKey(QStringLiteral("chave-errada"));
        const int before = searches();
        QVERIFY(!search(QStringLiteral("Cena")));
        // Unlike an empty key, a wrong one is only noticed by the server: one request goes out and
        // its refusal ends as none, not as an exception.
        QCOMPARE(searches(), before + 1);
    }
};

QTEST_GUILESS_MAIN(TestTpdbService)
#include "tst_tpdb_service.moc"

#include "app/app_config.h"
#include "services/net/http_client.h"
#include "services/tpdb_service.h"
#include "support/coro_test.h"
#include "support/demo_provider.h"
#include "utils/intervals.h"

#include <QTest>

using namespace std::chrono_literals;

namespace {
// The key the demo provider's TPDB fake accepts.
const QString demoKey = QStringLiteral("tuvora-demo-tpdb-key");
} // namespace

class TestTpdbService : public QObject
{
    Q_OBJECT

    DemoProvider m_provider;

    int searches()
    {
        return awaitResult(Http::get(QUrl(m_provider.url("/_stats/tpdb")), {}, 5s)).body.toInt();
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
        config.tpdbBaseUrl = m_provider.url(QString());
        AppConfig::setCurrent(config);
        Intervals::setScale(0.05);
    }

    void init() { TpdbService::setApiKey(demoKey); }

    void noRequestWithoutKeyOrQuery()
    {
        const int before = searches();
        TpdbService::setApiKey(QString());
        QVERIFY(!search(QStringLiteral("Brazzers - Scene Name")));
        TpdbService::setApiKey(demoKey);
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
        QVERIFY(scene->posterUrl && scene->posterUrl->contains("/tpdb/images/poster-")
                && !scene->posterUrl->contains("poster-full"));
        QVERIFY(scene->backgroundUrl && scene->backgroundUrl->contains("/tpdb/images/background-"));
        QVERIFY(scene->description);
    }

    void singleObjectCountsAsList()
    {
        const auto scene = search(QStringLiteral("Cena unico"));
        QVERIFY(scene);
        QCOMPARE(scene->title, QStringLiteral("Cena unico"));
    }

    void unusableAnswersGiveNone_data()
    {
        QTest::addColumn<QString>("title");
        QTest::newRow("empty list") << "Cena nada";
        QTest::newRow("data is text") << "Cena texto";
        QTest::newRow("malformed JSON") << "Cena quebrado";
        QTest::newRow("title of another type") << "Cena tipo";
        QTest::newRow("HTTP 500") << "Cena falha";
    }
    void unusableAnswersGiveNone()
    {
        QFETCH(QString, title);
        QVERIFY(!search(title));
    }

    void wrongKeyGivesNone()
    {
        TpdbService::setApiKey(QStringLiteral("chave-errada"));
        const int before = searches();
        QVERIFY(!search(QStringLiteral("Cena")));
        QCOMPARE(searches(), before + 1);
    }
};

QTEST_GUILESS_MAIN(TestTpdbService)
#include "tst_tpdb_service.moc"

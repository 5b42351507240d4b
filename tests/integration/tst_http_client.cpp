/*
 * Sends real requests with Http::get to one local demo server and checks the response or the
 * exception type that comes back. The server starts once in initTestCase and is shared by the
 * whole class. A test that needs trouble injects a fault for the server to apply to matching
 * requests, then runs the request to its end with awaitResult. Faults and the interval scale
 * outlive the test body, so cleanup resets both before the next test starts.
 */
#include "services/net/http_client.h"
#include "support/coro_test.h"
#include "support/demo_provider.h"
#include "support/fault_injection.h"
#include "utils/app_error.h"
#include "utils/intervals.h"

#include <QElapsedTimer>
#include <QTest>

using namespace std::chrono_literals;

// The HTTP helper against a real local server that can be told to be slow, cut a body short or
// drop the connection.
class TestHttpClient : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<DemoProvider> m_provider;

    // Its path is the prefix that the injected faults match, so a request to another path, such as
    // /health, is answered normally while a fault is set.
    QUrl loginUrl() const
    {
        return QUrl(m_provider->url(QStringLiteral("/player_api.php?username=demo&password=demo123")));
    }

private slots:
    void initTestCase()
    {
        m_provider = std::make_unique<DemoProvider>(
            QStringList {QStringLiteral("--catalogue"), QStringLiteral("small")});
        QVERIFY(m_provider->started());
    }
    void cleanup()
    {
        // cleanup also runs after a failed test, so a scale of 0.02 cannot shorten the time-outs
        // of the tests that follow.
        Intervals::setScale(1.0);
        QVERIFY(clearFaults(*m_provider));
    }

    void answersWithStatusTypeAndBody()
    {
        const Http::Response response = awaitResult(Http::get(loginUrl(), {}, 5s));
        QCOMPARE(response.status, 200);
        QCOMPARE(response.contentType, QByteArray("application/json"));
        QVERIFY(response.text().contains(QStringLiteral("demonstração")));
    }

    void errorStatusIsAnOrdinaryAnswer()
    {
        QVERIFY(injectFault(*m_provider,
                            {{"pathPrefix", "/player_api.php"}, {"status", 503}, {"body", "ocupado"}}));
        const Http::Response response = awaitResult(Http::get(loginUrl(), {}, 5s));
        QCOMPARE(response.status, 503);
        QCOMPARE(response.body, QByteArray("ocupado"));
    }

    void declaredCharsetIsUsedEndToEnd()
    {
        // In Latin-1 the letters ç and ã are the single bytes E7 and E3, which do not form valid
        // UTF-8 in this word, so text() gets the right result only by using the declared charset.
        QVERIFY(injectFault(*m_provider,
                            {{"pathPrefix", "/player_api.php"},
                             {"contentType", "text/html; charset=ISO-8859-1"},
                             {"bodyLatin1", QStringLiteral("Programação")}}));
        QCOMPARE(awaitResult(Http::get(loginUrl(), {}, 5s)).text(), QStringLiteral("Programação"));
    }

    // A slow answer ends in a time-out error after the requested time, scaled down for the test.
    void slowAnswerTimesOut()
    {
        Intervals::setScale(0.02); // 5 s become 100 ms
        QVERIFY(
            injectFault(*m_provider, {{"pathPrefix", "/player_api.php"}, {"delayMs", 3000}, {"count", 1}}));
        QElapsedTimer clock;
        clock.start();
        QVERIFY_THROWS_EXCEPTION(TimeoutError, awaitResult(Http::get(loginUrl(), {}, 5s)));
        // The limit of 2000 ms lies between the scaled time-out of 100 ms and the server's delay
        // of 3000 ms, so a request that waited for the answer would fail here.
        QVERIFY2(clock.elapsed() < 2000, "the time-out must not wait for the slow answer");
    }

    // The delayed answer does not hold up other requests to the same server.
    void delayedAnswerDoesNotBlockOthers()
    {
        QVERIFY(
            injectFault(*m_provider, {{"pathPrefix", "/player_api.php"}, {"delayMs", 1500}, {"count", 1}}));
        auto slow = Http::get(loginUrl(), {}, 10s);
        QElapsedTimer clock;
        clock.start();
        const Http::Response quick
            = awaitResult(Http::get(QUrl(m_provider->url(QStringLiteral("/health"))), {}, 5s));
        QCOMPARE(quick.status, 200);
        QVERIFY(clock.elapsed() < 2000);
        QCOMPARE(awaitResult(std::move(slow)).status, 200);
    }

    void brokenBodyIsANetworkError_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("body cut short, connection closed") << QStringLiteral("truncateAfter");
        QTest::newRow("connection reset mid-body") << QStringLiteral("dropAfterBytes");
    }
    void brokenBodyIsANetworkError()
    {
        QFETCH(QString, kind);
        // The row's value becomes the name of the fault's key, so both rows share the same request
        // and the same 40 bytes.
        QVERIFY(injectFault(*m_provider, {{"pathPrefix", "/player_api.php"}, {kind, 40}}));
        QVERIFY_THROWS_EXCEPTION(NetworkError, awaitResult(Http::get(loginUrl(), {}, 5s)));
    }

    // A body past its ceiling fails while it is read: an endless one does not grow the process, and
    // an announced length beyond the ceiling is neither reserved nor waited for.
    void bodyPastItsCeilingFails_data()
    {
        QTest::addColumn<QJsonObject>("fault");
        QTest::newRow("endless body") << QJsonObject {{"endless", true}, {"body", "[{\"a\":1},"}};
        QTest::newRow("huge announced length")
            << QJsonObject {{"announceLength", 1e9}, {"body", "{\"user_info\":{}}"}};
    }
    void bodyPastItsCeilingFails()
    {
        QFETCH(QJsonObject, fault);
        fault.insert(QStringLiteral("pathPrefix"), QStringLiteral("/player_api.php"));
        QVERIFY(injectFault(*m_provider, fault));
        try {
            awaitResult(Http::get(loginUrl(), {}, 30s, 1 << 20));
            QFAIL("the body past the ceiling was taken");
        } catch (const NetworkError &error) {
            // A broken connection also ends in NetworkError, so the type alone would not show that
            // the ceiling stopped the read; the text does.
            QCOMPARE(error.message(),
                     QStringLiteral("A resposta do servidor passou do tamanho máximo de 1 MB."));
        }
    }

    void bodyAtItsCeilingIsTaken()
    {
        // Exactly 1,048,576 bytes, equal to the ceiling, which makes the limit inclusive. An ASCII
        // letter keeps one byte per character when the text is sent.
        const QByteArray body(1 << 20, 'x');
        QVERIFY(injectFault(*m_provider,
                            {{"pathPrefix", "/player_api.php"}, {"body", QString::fromLatin1(body)}}));
        QCOMPARE(awaitResult(Http::get(loginUrl(), {}, 30s, 1 << 20)).body, body);
    }

    void refusedConnectionIsANetworkError()
    {
        QVERIFY_THROWS_EXCEPTION(NetworkError,
                                 awaitResult(Http::get(QUrl(QStringLiteral("http://127.0.0.1:1/")), {}, 5s)));
    }
};

QTEST_GUILESS_MAIN(TestHttpClient)
#include "tst_http_client.moc"

#include "services/net/http_client.h"
#include "utils/app_error.h"

#include <QTest>

class TestHttpDecoding : public QObject
{
    Q_OBJECT

private slots:
    void decodesByDeclaredCharset_data()
    {
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("text");
        const QByteArray utf8 = "Ação 📺";
        const QByteArray latin1 = "A\xe7\xe3o";
        QTest::newRow("json without charset is utf-8")
            << QByteArray("application/json") << utf8 << QStringLiteral("Ação 📺");
        QTest::newRow("json type in capitals")
            << QByteArray("Application/JSON") << utf8 << QStringLiteral("Ação 📺");
        QTest::newRow("declared utf-8")
            << QByteArray("text/html; charset=UTF-8") << utf8 << QStringLiteral("Ação 📺");
        QTest::newRow("quoted charset")
            << QByteArray("text/plain;charset=\"utf-8\"") << utf8 << QStringLiteral("Ação 📺");
        QTest::newRow("declared latin-1 on json")
            << QByteArray("application/json; charset=ISO-8859-1") << latin1 << QStringLiteral("Ação");
        QTest::newRow("text without charset is latin-1")
            << QByteArray("text/html") << utf8 << QStringLiteral("AÃ§Ã£o ð\u009F\u0093\u00BA");
        QTest::newRow("no content type is latin-1") << QByteArray() << latin1 << QStringLiteral("Ação");
        QTest::newRow("json with parameters but no charset")
            << QByteArray("application/json; q=1") << utf8 << QStringLiteral("Ação 📺");
        QTest::newRow("a json-like type is not json")
            << QByteArray("application/jsonp") << latin1 << QStringLiteral("Ação");
        QTest::newRow("unknown charset reads as latin-1")
            << QByteArray("text/plain; charset=x-made-up") << latin1 << QStringLiteral("Ação");
        QTest::newRow("utf-8 byte order mark dropped")
            << QByteArray("application/json") << QByteArray("\xEF\xBB\xBF[1]") << QStringLiteral("[1]");
    }
    void decodesByDeclaredCharset()
    {
        QFETCH(QByteArray, contentType);
        QFETCH(QByteArray, body);
        QFETCH(QString, text);
        QCOMPARE(Http::decodeBody(contentType, body), text);
    }

    void malformedInputIsAnError_data()
    {
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("latin-1 bytes in json")
            << QByteArray("application/json") << QByteArray("[\"A\xe7\xe3o\"]");
        QTest::newRow("cut multi-byte sequence")
            << QByteArray("text/plain; charset=utf-8") << QByteArray("ok \xC3");
        QTest::newRow("overlong encoding") << QByteArray("application/json") << QByteArray("\xC0\xAF");
    }
    void malformedInputIsAnError()
    {
        QFETCH(QByteArray, contentType);
        QFETCH(QByteArray, body);
        QVERIFY_THROWS_EXCEPTION(AppException, Http::decodeBody(contentType, body));
    }
};

QTEST_GUILESS_MAIN(TestHttpDecoding)
#include "tst_http_decoding.moc"

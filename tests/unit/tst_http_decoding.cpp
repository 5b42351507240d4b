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
        QTest::newRow("valid utf-8 without charset is utf-8")
            << QByteArray("text/html") << QByteArray("S\xC3\xA9rie") << QStringLiteral("Série");
        QTest::newRow("utf-8 with a byte order mark without charset")
            << QByteArray("text/html") << QByteArray("\xEF\xBB\xBFS\xC3\xA9rie") << QStringLiteral("Série");
        QTest::newRow("other bytes without charset are latin-1")
            << QByteArray("text/html") << QByteArray("S\xE9rie \xC3") << QStringLiteral("Série Ã");
        QTest::newRow("utf-8 past the first megabyte without charset")
            << QByteArray("text/plain") << QByteArray((1 << 20) - 1, 'a') + "\xC3\xA9"
            << QString((1 << 20) - 1, u'a') + u'é';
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

#include "utils/log_redaction.h"

#include <QTest>

class TestLogRedaction : public QObject
{
    Q_OBJECT

private slots:
    void urlsKeepOnlyWhereTheyWent_data();
    void urlsKeepOnlyWhereTheyWent();
};

void TestLogRedaction::urlsKeepOnlyWhereTheyWent_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("logged");
    QTest::newRow("libVLC MRL")
        << "VLC is unable to open the MRL 'http://10.1.2.3:8080/live/ana/s3cr3t/1.ts'."
        << "VLC is unable to open the MRL 'http://10.1.2.3:8080/…'.";
    QTest::newRow("query credentials")
        << "GET https://srv.tv/player_api.php?username=ana&password=s3cr3t done"
        << "GET https://srv.tv/… done";
    QTest::newRow("user info") << "http://ana:s3cr3t@srv.tv/x"
                               << "http://srv.tv/…";
    QTest::newRow("no url") << "buffering 100%"
                            << "buffering 100%";
}

void TestLogRedaction::urlsKeepOnlyWhereTheyWent()
{
    QFETCH(QString, line);
    QFETCH(QString, logged);
    QCOMPARE(redactUrls(line), logged);
}

QTEST_GUILESS_MAIN(TestLogRedaction)
#include "tst_log_redaction.moc"

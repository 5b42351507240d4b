#include "utils/log_redaction.h"

#include <QTest>

class TestLogRedaction : public QObject
{
    Q_OBJECT

private slots:
    void urlsKeepOnlyWhereTheyWent_data();
    void urlsKeepOnlyWhereTheyWent();
    void credentialsLeaveNoLine_data();
    void credentialsLeaveNoLine();
    void everyLogLineIsRedacted();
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

void TestLogRedaction::credentialsLeaveNoLine_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("logged");
    QTest::newRow("libVLC path without scheme") << "path '127.0.0.1:8080/live/ana.silva/s3cr3t!/1.ts'"
                                                << "path '127.0.0.1:8080/live/…'";
    QTest::newRow("raw request line") << "GET /movie/ana.silva/s3cr3t!/20.mp4 HTTP/1.1"
                                      << "GET /movie/… HTTP/1.1";
    QTest::newRow("query without scheme") << "player_api.php?username=x&password=y&action=get_series"
                                          << "player_api.php?username=…&password=…&action=get_series";
    QTest::newRow("user name anywhere") << "signed in as ana.silva"
                                        << "signed in as …";
    QTest::newRow("password anywhere") << "auth failed for s3cr3t!, retrying"
                                       << "auth failed for …, retrying";
    QTest::newRow("percent-encoded password") << "opening s3cr3t%21"
                                              << "opening …";
    QTest::newRow("nothing secret") << "buffering 100%"
                                    << "buffering 100%";
}

void TestLogRedaction::credentialsLeaveNoLine()
{
    QFETCH(QString, line);
    QFETCH(QString, logged);
    LogRedaction::addSecret(QStringLiteral("ana.silva"));
    LogRedaction::addSecret(QStringLiteral("s3cr3t!"));
    LogRedaction::addSecret(QStringLiteral("ab")); // too short to cut out of ordinary words
    QCOMPARE(LogRedaction::redact(line), logged);
}

void TestLogRedaction::everyLogLineIsRedacted()
{
    LogRedaction::addSecret(QStringLiteral("ana.silva"));
    LogRedaction::installMessageHandler();
    QTest::ignoreMessage(QtWarningMsg, "[player] cannot open /live/… for …");
    qWarning("[player] cannot open /live/ana.silva/pw/7.ts for ana.silva");
}

QTEST_GUILESS_MAIN(TestLogRedaction)
#include "tst_log_redaction.moc"

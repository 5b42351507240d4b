#include "utils/power.h"

#include <QDBusConnection>
#include <QProcess>
#include <QTest>

// Stands in for the desktop's screensaver on a private session bus.
class FakeScreenSaver : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")

public:
    QStringList calls;

public slots:
    uint Inhibit(const QString &application, const QString &)
    {
        calls.append("Inhibit " + application);
        return ++m_lastCookie;
    }
    void UnInhibit(uint cookie) { calls.append("UnInhibit " + QString::number(cookie)); }

private:
    uint m_lastCookie = 40;
};

class TestPower : public QObject
{
    Q_OBJECT

    QProcess m_bus;
    FakeScreenSaver m_saver;

private slots:
    void initTestCase()
    {
        m_bus.start("dbus-daemon", {"--session", "--nofork", "--print-address=1"});
        if (!m_bus.waitForStarted(5000))
            QSKIP("dbus-daemon is not installed");
        QVERIFY(m_bus.waitForReadyRead(5000));
        const QByteArray address = m_bus.readLine().trimmed();
        // The helper connects to the session bus on first use, which is after this point.
        qputenv("DBUS_SESSION_BUS_ADDRESS", address);
        QDBusConnection fake
            = QDBusConnection::connectToBus(QString::fromLatin1(address), "fake-screensaver");
        QVERIFY(fake.isConnected());
        QVERIFY(fake.registerService("org.freedesktop.ScreenSaver"));
        QVERIFY(
            fake.registerObject("/org/freedesktop/ScreenSaver", &m_saver, QDBusConnection::ExportAllSlots));
    }

    void cleanupTestCase()
    {
        m_bus.kill();
        m_bus.waitForFinished();
    }

    void inhibitIsHeldUntilAllowed()
    {
        m_saver.calls.clear();
        preventSleep();
        QTRY_COMPARE(m_saver.calls, QStringList {"Inhibit Tuvora"});
        preventSleep(); // already held: no second request
        allowSleep();
        QTRY_COMPARE(m_saver.calls, (QStringList {"Inhibit Tuvora", "UnInhibit 41"}));
        allowSleep();
        QTest::qWait(50);
        QCOMPARE(m_saver.calls.size(), 2);
    }

    void requestWithdrawnBeforeTheAnswerIsReleased()
    {
        m_saver.calls.clear();
        preventSleep();
        allowSleep();
        QTRY_COMPARE(m_saver.calls, (QStringList {"Inhibit Tuvora", "UnInhibit 42"}));
    }
};

QTEST_GUILESS_MAIN(TestPower)
#include "tst_power.moc"

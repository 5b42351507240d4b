#include "platform/secret_protection.h"
#include "services/device_service.h"
#include "services/icon_switcher_service.h"
#include "support/coro_test.h"
#include "utils/app_error.h"
#include "utils/logo_url.h"
#include "utils/power.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

class TestPlatformHelpers : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setOrganizationName("TuvoraTest");
        QCoreApplication::setApplicationName("tst_platform_helpers");
        SecretProtection::setKeyFilePath(m_dir.filePath("keys/secret.key"));
    }

    void logoUrlFilter_data()
    {
        QTest::addColumn<std::optional<QString>>("url");
        QTest::addColumn<std::optional<QString>>("expected");
        const auto same = [](const char *url) {
            QTest::newRow(url) << std::optional<QString>(url) << std::optional<QString>(url);
        };
        const auto none = [](const char *name, std::optional<QString> url) {
            QTest::newRow(name) << url << std::optional<QString>();
        };
        same("HTTP://LOGOS.EXEMPLO/GLOBO.PNG");
        same("https://logos.exemplo/a b.jpg");
        same("http://x/svgfile.png");
        none("svg with query", QStringLiteral("https://logos.exemplo/canal.svg?v=2"));
        none("upper-case svg", QStringLiteral("http://x/a.SVG"));
        none("ftp", QStringLiteral("ftp://logos.exemplo/a.png"));
        none("leading space", QStringLiteral(" http://x/a.png"));
        none("blank", QStringLiteral(" \t"));
        none("relative", QStringLiteral("/logos/a.png"));
        none("none", std::nullopt);
    }
    void logoUrlFilter()
    {
        QFETCH(std::optional<QString>, url);
        QFETCH(std::optional<QString>, expected);
        QCOMPARE(sanitizeLogoUrl(url), expected);
    }

    void deviceIdIsStableWithinTheProcess()
    {
        const QString first = awaitResult(DeviceService::getDeviceId());
        QVERIFY(!first.isEmpty());
        QCOMPARE(awaitResult(DeviceService::getDeviceId()), first);
    }

    void storedDeviceIdIsGeneratedOnceAndKept()
    {
        QSettings().remove("device_id");
        const QString generated = DeviceService::storedDeviceId();
        QCOMPARE(QSettings().value("device_id").toString(), generated);
        QCOMPARE(DeviceService::storedDeviceId(), generated);
    }

    void generatedUuidIsVersionFour()
    {
        static const QRegularExpression form(
            "^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$");
        QSet<QString> seen;
        for (int i = 0; i < 64; ++i) {
            const QString uuid = DeviceService::generateUuid();
            QVERIFY2(form.match(uuid).hasMatch(), qPrintable(uuid));
            seen.insert(uuid);
        }
        QCOMPARE(seen.size(), 64);
    }

    void secretRoundTripAndForeignValues()
    {
        using Form = SecretProtection::StoredSecret::Form;
        const QString secret = QStringLiteral("sênha çom acentos & símbolos");
        const QString sealed = SecretProtection::protect(secret);
        QVERIFY(!sealed.contains(secret));
        QVERIFY(SecretProtection::protect(secret) != sealed); // a fresh nonce every time
        QCOMPARE(SecretProtection::unprotect(sealed).form, Form::Opened);
        QCOMPARE(SecretProtection::unprotect(sealed).text, secret);
        QCOMPARE(QFile(SecretProtection::keyFilePath()).permissions()
                     & ~(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser),
                 QFile::Permissions());

        // Another user's key (here: another key file) cannot open it, and says so.
        SecretProtection::setKeyFilePath(m_dir.filePath("other/secret.key"));
        QCOMPARE(SecretProtection::unprotect(sealed).form, Form::Unreadable);
        QCOMPARE(SecretProtection::unprotect(sealed).text, QString());
        SecretProtection::setKeyFilePath(m_dir.filePath("keys/secret.key"));
        QCOMPARE(SecretProtection::unprotect(sealed).text, secret);
    }

    // Text that is not in the protected form is the password as written, whatever the key.
    void plainValuesReadAsWritten_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::newRow("words") << "plain password";
        QTest::newRow("short Base64") << "YWJjZA==";
        QTest::newRow("empty") << "";
        QTest::newRow("accents") << "sênha";
        // Long and of the Base64 alphabet, but not Base64 as it is written here (no padding).
        QTest::newRow("long letters") << "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    }
    void plainValuesReadAsWritten()
    {
        QFETCH(QString, stored);
        const SecretProtection::StoredSecret read = SecretProtection::unprotect(stored);
        QCOMPARE(read.form, SecretProtection::StoredSecret::Form::Plain);
        QCOMPARE(read.text, stored);
    }

    // A lost key file is replaced by a new key, and what the old one sealed stays unreadable: it is
    // never taken for the password itself.
    void lostKeyLeavesSealedValuesUnreadable()
    {
        const QString path = m_dir.filePath("lost/secret.key");
        SecretProtection::setKeyFilePath(path);
        const QString sealed = SecretProtection::protect(QStringLiteral("demo123"));
        QVERIFY(QFile::remove(path));
        SecretProtection::setKeyFilePath(path);
        QCOMPARE(SecretProtection::unprotect(sealed).form, SecretProtection::StoredSecret::Form::Unreadable);
        QVERIFY(QFileInfo::exists(path));
        SecretProtection::setKeyFilePath(m_dir.filePath("keys/secret.key"));
    }

    // Only a missing key file makes a new key: one that exists but cannot be read is an error, and
    // the file stays as it was, so what it guards can be opened again once it reads.
    void unreadableKeyIsLeftAlone()
    {
        const QString damaged = m_dir.filePath("damaged/secret.key");
        QVERIFY(QDir().mkpath(m_dir.filePath("damaged")));
        QFile file(damaged);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("short");
        file.close();
        SecretProtection::setKeyFilePath(damaged);
        QVERIFY_THROWS_EXCEPTION(AppException,
                                 SecretProtection::unprotect(QStringLiteral(
                                     "YWJjZGVmZ2hpamtsbW5vcHFyc3R1dnd4eXoxMjM0NTY3ODkwMTIzNDU2")));
        QVERIFY_THROWS_EXCEPTION(AppException, SecretProtection::protect(QStringLiteral("x")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("short"));
        file.close();

        // A key path that cannot be read at all (here a folder, as root reads any file).
        const QString folder = m_dir.filePath("folder/secret.key");
        QVERIFY(QDir().mkpath(folder));
        SecretProtection::setKeyFilePath(folder);
        QVERIFY_THROWS_EXCEPTION(AppException, SecretProtection::protect(QStringLiteral("x")));
        QVERIFY(QFileInfo(folder).isDir());
        SecretProtection::setKeyFilePath(m_dir.filePath("keys/secret.key"));
    }

    void desktopHelpersChangeNothing()
    {
        QCOMPARE(awaitResult(IconSwitcherService::setAlias("red")), std::nullopt);
        // Without a screensaver service both calls are harmless, in any order and repeated.
        allowSleep();
        preventSleep();
        preventSleep();
        allowSleep();
    }
};

QTEST_GUILESS_MAIN(TestPlatformHelpers)
#include "tst_platform_helpers.moc"

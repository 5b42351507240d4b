/*
 * Checks loading, validating and rewriting the application's JSON configuration, using real files
 * in a temporary directory. Tests write a file, load it through AppConfig and compare the fields,
 * then in some cases read the file again, because loading may itself change it: a plain preset
 * password is replaced by a protected form. That protection depends on a key file whose path is
 * set for the whole process, so it is pointed at the temporary directory before the first test and
 * restored by the test that moves it.
 */
#include "app/app_config.h"
#include "platform/secret_protection.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Every key of the file; written without raw string literals, which moc misreads when they hold "//".
QByteArray fullConfig()
{
    // The second server has no id, which must be read as an absent value and not as zero. The
    // password contains dollar signs and a blank, so it also checks that such characters survive
    // protection and reopening.
    const QJsonObject profile {
        {"appToken", "tok"},
        {"appDisplayName", "Minha TV"},
        {"appAlias", "red"},
        {"dnsEntries",
         QJsonArray {QJsonObject {{"id", 1}, {"name", "Principal"}, {"url", "http://a:80"}},
                     QJsonObject {{"name", "B"}, {"url", "http://b"}}}},
        {"autoLogin", true},
        {"xtreamUsername", "ana"},
        {"xtreamPassword", "pa$$ word"},
    };
    // The values differ from the built-in defaults the tests name, such as PIN "0000" against
    // "5827", so a key that is not read is noticed. "somethingElse" is a key the loader does not
    // know; it is there to show that a rewrite keeps it.
    const QJsonObject root {
        {"profile", profile},
        {"panelBaseUrl", "http://127.0.0.1:9/panel"},
        {"versionServiceUrl", "http://v/api/v1/version"},
        {"versionToken", "vt"},
        {"tmdbApiBaseUrl", "http://t/3"},
        {"tmdbImageBaseUrl", "http://ti"},
        {"tpdbBaseUrl", "http://tp"},
        {"guideSiteBaseUrl", "http://g"},
        {"guideLogoBaseUrl", "http://gl"},
        {"defaultAdultPin", "0000"},
        {"somethingElse", 42},
    };
    return QJsonDocument(root).toJson();
}

} // namespace

// Qt Test runs all slots on one object, so the directory and the file counter last for the whole
// run. The directory and its contents are removed when the object is destroyed.
class TestAppConfig : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // Returns the path of a newly written file. Each call takes the next number, 1.json, 2.json
    // and so on, so a file rewritten by load() in one test is not picked up by another.
    QString write(const QByteArray &content)
    {
        const QString path = m_dir.filePath(QString::number(++m_files) + ".json");
        QFile file(path);
        // A short write counts as failure too. qFatal ends the whole run, since a test continuing
        // with a missing or cut file would report a misleading result.
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }
    // Content that does not parse gives an empty object, so callers must choose defaults that make
    // a missing key fail their comparison.
    static QJsonObject readJson(const QString &path)
    {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        return QJsonDocument::fromJson(file.readAll()).object();
    }
    static QByteArray readBytes(const QString &path)
    {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }
    int m_files = 0;

private slots:
    // Runs once before the other tests. It has to come before the first load of a file with a
    // password, because that load needs the key.
    void initTestCase() { SecretProtection::setKeyFilePath(m_dir.filePath("secret.key")); }

    void missingFileGivesDefaultsSilently()
    {
        // Turns any warning during this test into a failure: a missing file is a normal first
        // start, unlike a malformed one, which must be reported.
        QTest::failOnWarning(QRegularExpression(".*"));
        const AppConfig config = AppConfig::load(m_dir.filePath("absent.json"));
        QCOMPARE(config.defaultAdultPin, QStringLiteral("5827"));
        QCOMPARE(config.panelBaseUrl, AppConfig::defaults().panelBaseUrl);
        QVERIFY(!config.profile.autoLogin);
        QVERIFY(config.profile.dnsEntries.isEmpty());
    }

    void everyKeyIsRead()
    {
        const AppConfig config = AppConfig::load(write(fullConfig()));
        QCOMPARE(config.profile.appToken, QStringLiteral("tok"));
        QCOMPARE(config.profile.appDisplayName, QStringLiteral("Minha TV"));
        QCOMPARE(config.profile.appAlias, QStringLiteral("red"));
        // QCOMPARE leaves the function on a mismatch, so the size check also protects the two
        // indexed reads that follow.
        QCOMPARE(config.profile.dnsEntries.size(), 2);
        // The extra parentheses are needed: the preprocessor would otherwise split the braced
        // initialiser at its commas and pass too many arguments to QCOMPARE.
        QCOMPARE(config.profile.dnsEntries[0], (DnsEntry {1, "Principal", "http://a:80"}));
        QCOMPARE(config.profile.dnsEntries[1].id, std::nullopt);
        QVERIFY(config.profile.autoLogin);
        QCOMPARE(config.profile.xtreamUsername, QStringLiteral("ana"));
        QCOMPARE(config.profile.xtreamPassword, QStringLiteral("pa$$ word"));
        QCOMPARE(config.panelBaseUrl, QStringLiteral("http://127.0.0.1:9/panel"));
        QCOMPARE(config.versionServiceUrl, QStringLiteral("http://v/api/v1/version"));
        QCOMPARE(config.versionToken, QStringLiteral("vt"));
        QCOMPARE(config.tmdbApiBaseUrl, QStringLiteral("http://t/3"));
        QCOMPARE(config.tmdbImageBaseUrl, QStringLiteral("http://ti"));
        QCOMPARE(config.tpdbBaseUrl, QStringLiteral("http://tp"));
        QCOMPARE(config.guideSiteBaseUrl, QStringLiteral("http://g"));
        QCOMPARE(config.guideLogoBaseUrl, QStringLiteral("http://gl"));
        QCOMPARE(config.defaultAdultPin, QStringLiteral("0000"));
    }

    // Defaults apply key by key, not per file. An explicit null counts like a missing key, so
    // tpdbBaseUrl keeps its default while appToken is taken from the same file.
    void partialFileKeepsOtherDefaults()
    {
        const AppConfig config
            = AppConfig::load(write(R"({"profile": {"appToken": "x"}, "tpdbBaseUrl": null})"));
        QCOMPARE(config.profile.appToken, QStringLiteral("x"));
        QCOMPARE(config.tpdbBaseUrl, AppConfig::defaults().tpdbBaseUrl);
        QCOMPARE(config.versionToken, AppConfig::defaults().versionToken);
    }

    // Each row holds broken content and a piece of text the warning must contain. For nested
    // values this is the dotted path, such as profile.autoLogin; for a syntax error it is the word
    // "offset".
    void malformedFileIsReportedAndIgnored_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("problem");
        QTest::newRow("bad json") << QByteArray(R"({"profile": {)") << "offset";
        QTest::newRow("top level list") << QByteArray("[1]") << "top level";
        QTest::newRow("profile text") << QByteArray(R"({"profile": "x"})") << "\"profile\"";
        QTest::newRow("autoLogin text")
            << QByteArray(R"({"profile": {"autoLogin": "yes"}})") << "profile.autoLogin";
        QTest::newRow("server id text")
            << QByteArray(R"({"profile": {"dnsEntries": [{"id": "1"}]}})") << "profile.dnsEntries";
        QTest::newRow("pin number") << QByteArray(R"({"defaultAdultPin": 1234, "tpdbBaseUrl": "x"})")
                                    << "defaultAdultPin";
    }
    void malformedFileIsReportedAndIgnored()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, problem);
        const QString path = write(content);
        // ignoreMessage also demands the message: the test fails if the warning does not arrive.
        // Path and problem are escaped because the dots in a file name or key path would otherwise
        // match any character.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("Malformed configuration file "
                                                + QRegularExpression::escape(path) + ": .*"
                                                + QRegularExpression::escape(problem)));
        const AppConfig config = AppConfig::load(path);
        QCOMPARE(config.panelBaseUrl, AppConfig::defaults().panelBaseUrl);
        // In the "pin number" row the value 1234 is not converted to text; the default PIN stays
        // in force.
        QCOMPARE(config.defaultAdultPin, QStringLiteral("5827"));
        QVERIFY(config.profile.xtreamUsername.isEmpty());
    }

    void plainPresetPasswordIsProtectedInPlace()
    {
        const QString path = write(fullConfig());
        // The first load returns the clear password although it replaces it on disk, so the caller
        // sees no difference between a fresh and a protected file.
        QCOMPARE(AppConfig::load(path).profile.xtreamPassword, QStringLiteral("pa$$ word"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray rewritten = file.readAll();
        // JSON does not escape dollar signs or blanks, so a search of the raw bytes would find the
        // password if it were still there.
        QVERIFY(!rewritten.contains("pa$$ word"));
        const QJsonObject root = QJsonDocument::fromJson(rewritten).object();
        QCOMPARE(root["somethingElse"].toInt(), 42);
        QCOMPARE(root["profile"]["xtreamUsername"].toString(), QStringLiteral("ana"));
        // The second load starts from the protected form and must arrive at the same clear text.
        QCOMPARE(AppConfig::load(path).profile.xtreamPassword, QStringLiteral("pa$$ word"));
    }

    // With the key lost, the protected preset is neither the password nor text to protect again: the
    // file stays exactly as it was, start after start.
    void presetProtectedUnderALostKeyIsLeftAsWritten()
    {
        // A separate key path keeps the shared key of the other tests out of this one. The order
        // matters: the first load creates the key and protects the password, and only then can the
        // key be removed.
        const QString keyPath = m_dir.filePath("lost/secret.key");
        SecretProtection::setKeyFilePath(keyPath);
        const QString path = write(fullConfig());
        AppConfig::load(path);
        QVERIFY(QFile::remove(keyPath));
        SecretProtection::setKeyFilePath(keyPath);
        const QByteArray protectedFile = readBytes(path);

        // Two rounds are needed because a rewrite during the first start could go unnoticed until
        // the next one, for example if the protected text were protected again.
        for (int start = 0; start < 2; ++start) {
            // One call covers one message, so it stands inside the loop and requires the warning
            // at each start.
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Preset password cannot be opened here"));
            const AppConfig config = AppConfig::load(path);
            QCOMPARE(config.profile.xtreamPassword, QString());
            // The flag tells a password that cannot be opened from one that was not set, as both
            // leave xtreamPassword empty. The user name is still read normally.
            QVERIFY(config.profile.xtreamPasswordUnreadable);
            QCOMPARE(config.profile.xtreamUsername, QStringLiteral("ana"));
            QCOMPARE(readBytes(path), protectedFile);
        }
        // Later tests load files with passwords as well, so the path goes back to the one set in
        // initTestCase.
        SecretProtection::setKeyFilePath(m_dir.filePath("secret.key"));
    }

    void clearingThePresetAccountIsWrittenBack()
    {
        const QString path = write(fullConfig());
        AppConfig config = AppConfig::load(path);
        // No path is passed, so the loaded object itself has to know which file to update. The
        // fields in memory and the file must both change.
        config.clearPresetAccount();
        QVERIFY(!config.profile.autoLogin);
        QVERIFY(config.profile.xtreamPassword.isEmpty());
        const QJsonObject profile = readJson(path)["profile"].toObject();
        // The fallbacks true and "x" are the opposite of what is expected, so a key that was
        // removed instead of cleared fails here.
        QCOMPARE(profile["autoLogin"].toBool(true), false);
        QCOMPARE(profile["xtreamUsername"].toString("x"), QString());
        QCOMPARE(profile["xtreamPassword"].toString("x"), QString());
        QCOMPARE(profile["appToken"].toString(), QStringLiteral("tok"));
        // A fresh load confirms that the cleared account is not replaced by defaults and that the
        // server list survives with both entries.
        const AppConfig reloaded = AppConfig::load(path);
        QVERIFY(!reloaded.profile.autoLogin);
        QCOMPARE(reloaded.profile.dnsEntries.size(), 2);
    }
};

QTEST_GUILESS_MAIN(TestAppConfig)
#include "tst_app_config.moc"

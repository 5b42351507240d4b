// The program killed while it stores a downloaded catalogue: a copy of this test runs the sign-in or
// the sync in a process of its own, which is killed once its storing transaction has begun. The
// database must come back as it was before that transaction, and a sign-in cut short this way
// resumes its download at the next start.

#include "app/app_config.h"
#include "providers/playlist_provider.h"
#include "services/database_service.h"
#include "support/catalogue_fixture.h"
#include "support/coro_test.h"
#include "support/demo_provider.h"
#include "utils/intervals.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

using namespace CatalogueFixture;

namespace {

const char *kChildMode = "TUVORA_TEST_CHILD_MODE";
const char *kChildFolder = "TUVORA_TEST_CHILD_FOLDER";
const char *kChildServer = "TUVORA_TEST_CHILD_SERVER";
const QString kPin = QStringLiteral("1357");

// The child: signs in, or restores and syncs, and is killed on the way.
int runChild(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    DatabaseService::setDatabaseFolder(qEnvironmentVariable(kChildFolder));
    const QString server = qEnvironmentVariable(kChildServer);
    useDemoPanel(server);
    PlaylistProvider provider;
    if (qEnvironmentVariable(kChildMode) == QLatin1String("signin")) {
        awaitResult(provider.login(serverList({server}), user, password));
    } else if (awaitResult(provider.tryRestoreSession())) {
        awaitResult(provider.syncPlaylist(*provider.currentPlaylist()));
    }
    return 0;
}

} // namespace

class TestCatalogueKill : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void killDuringSyncKeepsEverything();
    void killDuringSignInResumesAtStart();

private:
    // Runs the child in that mode and kills it once it writes the catalogue; true when it was caught
    // inside the transaction.
    bool killWhileStoring(const QString &mode);

    DemoSetup m_setup;
};

void TestCatalogueKill::initTestCase()
{
    // Enough entries that storing them takes a while.
    QVERIFY(m_setup.start(QStringLiteral("medium")));
}

void TestCatalogueKill::init()
{
    forgetEveryAccount();
    awaitResult(DatabaseService::setSetting(QStringLiteral("adult_pin"), kPin));
}

bool TestCatalogueKill::killWhileStoring(const QString &mode)
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(kChildMode, mode);
    environment.insert(kChildFolder, m_setup.folder.path());
    environment.insert(kChildServer, m_setup.url());
    environment.insert("QT_LOGGING_RULES", "tuvora.catalogue.debug=true");
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {});
    if (!child.waitForStarted())
        return false;

    // The download is over; the transaction's journal appears with its first write.
    QByteArray output;
    while (!output.contains("[CatalogueLoader] Downloaded")) {
        if (!child.waitForReadyRead(30000))
            return false;
        output += child.readAll();
    }
    const QString journal = DatabaseService::databasePath() + QStringLiteral("-journal");
    QElapsedTimer waited;
    waited.start();
    bool caught = false;
    while (!caught && child.state() == QProcess::Running && waited.elapsed() < 30000) {
        caught = QFileInfo::exists(journal);
        if (!caught)
            QThread::usleep(100);
    }
    child.kill();
    child.waitForFinished();
    return caught;
}

void TestCatalogueKill::killDuringSyncKeepsEverything()
{
    {
        PlaylistProvider provider;
        awaitResult(provider.login(serverList({m_setup.url()}), user, password));
        QVERIFY2(!provider.error(), qPrintable(provider.errorText()));
        awaitResult(provider.toggleFavorite(provider.channels()->at(10)));
        awaitResult(provider.toggleFavorite(provider.series()->at(3)));
        awaitResult(provider.toggleHiddenCategory(provider.groups().first(), ContentType::live));
    }
    const StoredState before = StoredState::read();
    QVERIFY(killWhileStoring(QStringLiteral("sync")));
    QVERIFY(StoredState::read() == before);
}

void TestCatalogueKill::killDuringSignInResumesAtStart()
{
    QVERIFY(killWhileStoring(QStringLiteral("signin")));
    const StoredState cut = StoredState::read();
    QCOMPARE(cut.accounts.size(), 1);
    QVERIFY(!cut.accounts.first().lastSync);
    QVERIFY(cut.entries.isEmpty());
    QCOMPARE(cut.pin, kPin);

    PlaylistProvider restarted;
    QVERIFY(awaitResult(restarted.tryRestoreSession()));
    QCOMPARE(restarted.channels()->size(), 2000);
    QVERIFY(StoredState::read().accounts.first().lastSync);
    QCOMPARE(restarted.adultPin(), kPin);
}

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsSet(kChildMode))
        return runChild(argc, argv);
    QCoreApplication app(argc, argv);
    TestCatalogueKill test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_catalogue_kill.moc"

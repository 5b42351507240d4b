/*
 * Runs LogoPrewarmer against a fake loader that records addresses and finishes each load from a 5
 * ms timer, so no network is used. One test walks a single list holding a blank and a repeated
 * logo; the other starts a second walk while the first is still loading. Both wait for the
 * finished signal and then compare what the recorder saw.
 */
#include "ui/live/logo_prewarmer.h"

#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

// Logo pre-loading walks a list in batches of six distinct addresses, one batch at a time.
class TestLogoPrewarmer : public QObject
{
    Q_OBJECT

private slots:
    void loadsInBatchesOfSixDistinctAddresses();
    void aNewWalkReplacesTheOldOne();
};

namespace {

Channel channel(const QString &name, const QString &logo)
{
    Channel entry;
    entry.name = name;
    entry.streamId = name;
    if (!logo.isEmpty())
        entry.logoUrl = logo;
    return entry;
}

// Records every load and finishes it a little later, counting how many run at the same time.
struct RecordingLoader
{
    QStringList loaded;
    int running = 0;
    int mostAtOnce = 0;

    LogoPrewarmer::Loader loader()
    {
        return [this](const QString &url, QObject *context, std::function<void()> done) {
            loaded.append(url);
            mostAtOnce = std::max(mostAtOnce, ++running);
            // If context is destroyed within the 5 ms, Qt drops the callback, so done is not
            // called and running stays raised.
            QTimer::singleShot(5, context, [this, done] {
                // Lowered before done(), because done may start the next batch at once and a
                // finished load would then count as a seventh.
                --running;
                done();
            });
        };
    }
};

} // namespace

void TestLogoPrewarmer::loadsInBatchesOfSixDistinctAddresses()
{
    QList<Channel> channels;
    for (int i = 0; i < 20; ++i)
        channels.append(
            channel(QStringLiteral("Canal %1").arg(i), QStringLiteral("http://logos/%1.png").arg(i)));
    channels.append(channel(QStringLiteral("Sem logo"), {}));
    // Makes 22 entries with 20 distinct addresses, so the expected batches are 6, 6, 6 and 2.
    channels.append(channel(QStringLiteral("Repetido"), QStringLiteral("http://logos/3.png")));

    RecordingLoader recorder;
    LogoPrewarmer prewarmer(recorder.loader());
    QSignalSpy finished(&prewarmer, &LogoPrewarmer::finished);
    prewarmer.prewarm(channels);
    QVERIFY(finished.wait(2000));
    QCOMPARE(recorder.loaded.size(), 20);
    QCOMPARE(recorder.mostAtOnce, LogoPrewarmer::batchSize);
}

void TestLogoPrewarmer::aNewWalkReplacesTheOldOne()
{
    QList<Channel> first;
    QList<Channel> second;
    for (int i = 0; i < 12; ++i) {
        first.append(channel(QStringLiteral("A%1").arg(i), QStringLiteral("http://a/%1.png").arg(i)));
        second.append(channel(QStringLiteral("B%1").arg(i), QStringLiteral("http://b/%1.png").arg(i)));
    }
    RecordingLoader recorder;
    LogoPrewarmer prewarmer(recorder.loader());
    QSignalSpy finished(&prewarmer, &LogoPrewarmer::finished);
    prewarmer.prewarm(first);
    prewarmer.prewarm(second);
    QVERIFY(finished.wait(2000));
    // Leaves time for leftover 5 ms timers of the first walk, so a second finished signal would
    // show up in the count.
    QTest::qWait(50);
    QCOMPARE(finished.count(), 1);
    // The first walk's batch had started; nothing after it.
    QCOMPARE(recorder.loaded.filter(QStringLiteral("http://a/")).size(), 6);
    QCOMPARE(recorder.loaded.filter(QStringLiteral("http://b/")).size(), 12);
}

QTEST_MAIN(TestLogoPrewarmer)
#include "tst_logo_prewarmer.moc"

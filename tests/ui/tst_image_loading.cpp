#include "support/coro_test.h"
#include "support/demo_provider.h"
#include "support/fault_injection.h"
#include "ui/image_cache.h"
#include "utils/intervals.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTest>

// Pictures from servers that misbehave end as no picture, in bounded time and memory.
class TestImageLoading : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<DemoProvider> m_demo;

private slots:
    void initTestCase()
    {
        m_demo = std::make_unique<DemoProvider>(
            QStringList {QStringLiteral("--catalogue"), QStringLiteral("small")});
        QVERIFY(m_demo->started());
    }
    void cleanup()
    {
        Intervals::setScale(1.0);
        QVERIFY(clearFaults(*m_demo));
    }

    void aPictureArrives()
    {
        QVERIFY(
            !awaitResult(ImageCache::instance().load(QUrl(m_demo->url("/panel/logo/fine.png")))).isNull());
    }

    // The 30 s limit counts the whole exchange: a body trickled a byte at a time still ends.
    void trickledPictureTimesOut()
    {
        Intervals::setScale(0.02); // 30 s become 600 ms
        QVERIFY(injectFault(*m_demo, {{"pathPrefix", "/panel/logo/slow"}, {"trickleMs", 50}}));
        QElapsedTimer clock;
        clock.start();
        QVERIFY(awaitResult(ImageCache::instance().load(QUrl(m_demo->url("/panel/logo/slow.png")))).isNull());
        QVERIFY2(clock.elapsed() < 10000, "the trickle must be cut by the time limit");
    }

    void endlessPictureIsCutAtItsCeiling()
    {
        QVERIFY(injectFault(*m_demo, {{"pathPrefix", "/panel/logo/endless"}, {"endless", true}}));
        QVERIFY(
            awaitResult(ImageCache::instance().load(QUrl(m_demo->url("/panel/logo/endless.png")))).isNull());
    }
};

QTEST_MAIN(TestImageLoading)
#include "tst_image_loading.moc"

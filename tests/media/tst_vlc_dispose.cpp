/*
 * Checks what is left behind when a playing VlcPlayer is disposed or destroyed while a view shows
 * it: the view must let go of the player and the window must turn black. The engine and one
 * provider are set up once for the run, while the window and view are rebuilt around every test.
 * Both tests first wait until the view has a picture, since a black window at the end would
 * otherwise prove nothing.
 */
#include "media/playback_fixture.h"
#include "media/vlc_engine.h"
#include "media/vlc_player.h"
#include "media/vlc_video_view.h"
#include "support/demo_provider.h"

#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <memory>

using namespace PlaybackFixture;

// Releasing a player while libVLC's threads are busy with it. Also run under valgrind (see
// tests/media/memcheck.cmake), where a late callback into freed memory shows.
class TestVlcDispose : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(VlcEngine::initialize());
        m_provider = std::make_unique<DemoProvider>();
        QVERIFY(m_provider->started());
    }

    void init()
    {
        m_window = std::make_unique<QQuickWindow>();
        m_window->resize(320, 240);
        // The view gets the window's content item as its parent and is not deleted here, so m_view
        // must not be used after cleanup() has reset the window.
        m_view = new VlcVideoView(m_window->contentItem());
        m_view->setSize(QSizeF(320, 240));
        m_window->show();
    }

    // Runs after the test's local player is gone, so the view outlives its player in both tests.
    void cleanup() { m_window.reset(); }

    void disposeDuringPlaybackSilencesEverything()
    {
        VlcPlayer player(VlcEngine::livePlayerId, VlcEngine::standardOptions());
        m_view->setPlayer(&player);
        QVERIFY(openAndWaitForPlayback(player, liveUrl(*m_provider, 1)));
        QVERIFY(QTest::qWaitFor([&] { return m_view->hasPicture(); }, waitMs));
        QVERIFY(!isBlack(m_window->grabWindow()));

        // Attached only now so that the reports of the normal start are not counted.
        QSignalSpy playback(&player, &VlcPlayer::playbackChanged);
        QSignalSpy buffering(&player, &VlcPlayer::bufferingChanged);
        QSignalSpy positions(&player, &VlcPlayer::positionChanged);
        QSignalSpy frames(&player, &VlcPlayer::frameChanged);
        player.dispose();
        QVERIFY(player.isDisposed());
        QCOMPARE(m_view->player(), nullptr);
        QVERIFY(!VlcEngine::player(VlcEngine::livePlayerId));
        // Commands on a disposed player do nothing.
        player.open(liveUrl(*m_provider, 1));
        player.pause();
        // Reports libVLC had queued before it was released reach no one.
        QTest::qWait(300);
        // The sum covers dispose() itself as well as the wait, so one report on any of the four
        // signals fails the test.
        QCOMPARE(playback.size() + buffering.size() + positions.size() + frames.size(), 0);
        QVERIFY(isBlack(m_window->grabWindow()));

        // The number is free for a new player.
        VlcPlayer next(VlcEngine::livePlayerId, VlcEngine::standardOptions());
        // The disposed player is still in scope here, so its number must be given up by dispose()
        // and not only by the destructor.
        QCOMPARE(VlcEngine::player(VlcEngine::livePlayerId), &next);
    }

    void destroyingAPlayingPlayerLeavesTheViewBlack()
    {
        auto player
            = std::make_unique<VlcPlayer>(VlcEngine::nextPlayerScreenId(), VlcEngine::standardOptions());
        m_view->setPlayer(player.get());
        QVERIFY(openAndWaitForPlayback(*player, liveUrl(*m_provider, 1)));
        QVERIFY(QTest::qWaitFor([&] { return m_view->hasPicture(); }, waitMs));
        // Destroys the player without a dispose() call while the view still points to it; the
        // destructor alone has to detach the view.
        player.reset();
        QCOMPARE(m_view->player(), nullptr);
        QVERIFY(!m_view->hasPicture());
        QTest::qWait(300);
        QVERIFY(isBlack(m_window->grabWindow()));
    }

private:
    static bool isBlack(const QImage &image)
    {
        // Every fourth pixel in each direction is enough for a large picture: a 320x240 grab gives
        // 80 x 60 = 4800 samples. The grey limit of 16 lets near-black pass, yet pure blue, the
        // darkest bar of the pattern, has a grey value of 39 and still counts as picture.
        for (int y = 0; y < image.height(); y += 4) {
            for (int x = 0; x < image.width(); x += 4) {
                if (qGray(image.pixel(x, y)) > 16)
                    return false;
            }
        }
        return true;
    }

    std::unique_ptr<DemoProvider> m_provider;
    std::unique_ptr<QQuickWindow> m_window;
    VlcVideoView *m_view = nullptr;
};

QTEST_MAIN(TestVlcDispose)
#include "tst_vlc_dispose.moc"

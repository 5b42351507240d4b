/*
 * Plays real streams from the local demo provider through VlcPlayer and checks the pictures,
 * states and positions that come back. One provider serves the whole run, while players are local
 * to their test, so that their numbers are free again for the next one. Results arrive through the
 * event loop some time after a command, so the tests wait for a condition or a signal instead of
 * checking straight after the call.
 */
#include "media/playback_fixture.h"
#include "media/vlc_engine.h"
#include "media/vlc_player.h"
#include "support/demo_provider.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>
#include <memory>

using namespace PlaybackFixture;

class TestVlcPlayer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(VlcEngine::initialize());
        m_provider = std::make_unique<DemoProvider>();
        QVERIFY(m_provider->started());
    }

    void liveStreamPlaysAndShowsTheTrueShape()
    {
        VlcPlayer player(VlcEngine::livePlayerId, VlcEngine::standardOptions());
        QVERIFY(openAndWaitForPlayback(player, liveUrl(*m_provider, 1)));
        QVERIFY(player.isPlaying());
        QVERIFY(!player.isBuffering());
        QVERIFY(waitForPicture(player));
        // Keeps one frame for all the checks below, so that size, image and serial belong together
        // while playback goes on.
        const VideoFrame frame = player.currentFrame();
        // The decoder pads 360 lines; the picture keeps the stream's 16:9 shape all the same.
        QCOMPARE(frame.displaySize, QSize(640, 360));
        // The image may differ in size from displaySize, so it is scaled to the shown shape first.
        // At 640x360 the bars are then sampled from x = 53 to x = 586.
        const QString mismatch = patternMismatch(frame.image.scaled(frame.displaySize));
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
        // The picture moves: a later frame arrives.
        QVERIFY(waitForPicture(player, frame.serial));

        // The next player learned the padding from this one: its pictures need no rescaling.
        VlcPlayer next(VlcEngine::nextPlayerScreenId(), VlcEngine::standardOptions());
        // Opened while the first player still runs, which is why it has a number of its own.
        next.open(liveUrl(*m_provider, 1));
        QVERIFY(waitForPicture(next));
        // Checks the image buffer itself; for the first player only displaySize was certain.
        QCOMPARE(next.currentFrame().image.size(), QSize(640, 360));
        QCOMPARE(next.currentFrame().displaySize, QSize(640, 360));
    }

    // A movie's track tells its visible size before the first picture, so the first picture already has
    // the true shape and comes in a buffer without the decoder's padding (1080 lines decode as 1088).
    void movieHasItsTrueShapeFromTheFirstPicture()
    {
        VlcPlayer player(VlcEngine::nextPlayerScreenId(), VlcEngine::standardOptions());
        player.open(m_provider->url(QStringLiteral("/movie/demo/demo123/343.mp4")));
        // Returns at the first valid frame and does not wait for the playing report, so the sizes
        // below are those of an early picture.
        QVERIFY(waitForPicture(player));
        const VideoFrame frame = player.currentFrame();
        QCOMPARE(frame.image.size(), QSize(1920, 1080));
        QCOMPARE(frame.displaySize, QSize(1920, 1080));
    }

    // Anamorphic pictures (stored 480 wide, pixels 4:3 wide) are shown 640 wide.
    void nonSquarePixelsAreWidened()
    {
        const QString clip
            = qEnvironmentVariable("TUVORA_BUILD_DIR") + QStringLiteral("/test-media/anamorphic.ts");
        // Without the variable the path starts at the root directory; a missing clip fails here at
        // once instead of after the long wait for a picture.
        QVERIFY(QFile::exists(clip));
        VlcPlayer player(VlcEngine::nextPlayerScreenId(), VlcEngine::standardOptions());
        player.open(QUrl::fromLocalFile(clip).toString());
        QVERIFY(waitForPicture(player));
        // 480 stored columns x 4/3 = 640 shown columns; the 360 lines stay as they are.
        QCOMPARE(player.currentFrame().displaySize, QSize(640, 360));
        const QString mismatch = patternMismatch(player.currentFrame().image);
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    }

    void openReplacesTheStreamOnTheSamePlayer()
    {
        VlcPlayer player(VlcEngine::livePlayerId, VlcEngine::standardOptions());
        QVERIFY(openAndWaitForPlayback(player, liveUrl(*m_provider, 1)));
        QVERIFY(waitForPicture(player));
        QCOMPARE(player.currentFrame().displaySize, QSize(640, 360));

        // The helper attaches new spies on each call, so the reports of the first stream cannot
        // satisfy this wait.
        QVERIFY(openAndWaitForPlayback(player, liveUrl(*m_provider, 10)));
        // Playing and buffering are reported apart from the pictures, so the new size is waited
        // for and not compared at once.
        QVERIFY(
            QTest::qWaitFor([&] { return player.currentFrame().displaySize == QSize(1280, 720); }, waitMs));
        // The number still leads to the same object: open() changes the stream, not the player.
        QCOMPARE(VlcEngine::player(VlcEngine::livePlayerId), &player);

        // Opening the same URL again restarts it.
        const quint64 before = player.currentFrame().serial;
        // The wait below needs a serial above the old one, so serials must keep counting across
        // open() and not begin again.
        QVERIFY(openAndWaitForPlayback(player, liveUrl(*m_provider, 10)));
        QVERIFY(waitForPicture(player, before));
    }

    void silentVolumeKeepsPlaying()
    {
        VlcPlayer player(VlcEngine::nextPlayerScreenId(), VlcEngine::standardOptions());
        QVERIFY(openAndWaitForPlayback(player, liveUrl(*m_provider, 1)));
        // Attached after the start, so it records only changes that follow the volume call. No
        // report at all is fine; a report of not playing fails the loop at the end.
        QSignalSpy playback(&player, &VlcPlayer::playbackChanged);
        player.setVolume(0.0);
        const quint64 before = player.currentFrame().serial;
        QVERIFY(waitForPicture(player, before));
        QTest::qWait(300);
        QVERIFY(player.isPlaying());
        for (const QList<QVariant> &event : playback)
            QVERIFY(event[0].toBool());
    }

    void pauseReportsNotPlayingAndPlayResumesOrRestarts()
    {
        VlcPlayer player(VlcEngine::nextPlayerScreenId(), VlcEngine::standardOptions());
        QVERIFY(openAndWaitForPlayback(player, liveUrl(*m_provider, 1)));
        QSignalSpy playback(&player, &VlcPlayer::playbackChanged);
        player.pause();
        // wait() counts only signals emitted after it is called, so the report has to come through
        // the event loop and not from within pause().
        QVERIFY(playback.wait(waitMs));
        QCOMPARE(playback.last()[0].toBool(), false);
        QVERIFY(!player.isPlaying());
        player.play();
        QVERIFY(QTest::qWaitFor([&] { return player.isPlaying(); }, waitMs));

        player.stop();
        QVERIFY(QTest::qWaitFor([&] { return !player.isPlaying(); }, waitMs));
        // No open() comes between stop() and play(), so the player has to remember its URL and
        // start it again by itself.
        player.play();
        QVERIFY(QTest::qWaitFor([&] { return player.isPlaying(); }, waitMs));
    }

    void seekMovesThePositionOfAMovie()
    {
        VlcPlayer player(VlcEngine::nextPlayerScreenId(), VlcEngine::standardOptions());
        QVERIFY(openAndWaitForPlayback(player, movieUrl(*m_provider)));
        // The length may not be known yet when playback is reported, so it is waited for
        // separately.
        QVERIFY(QTest::qWaitFor([&] { return player.duration() > 0; }, waitMs));
        // Times are in milliseconds: the 60-second movie may report 59001 to 60999.
        QVERIFY2(qAbs(player.duration() - 60000) < 1000, qPrintable(QString::number(player.duration())));
        // Being below 10 s before the seek shows that the later position comes from the seek and
        // not from normal playing.
        QVERIFY(player.position() < 10000);
        QSignalSpy positions(&player, &VlcPlayer::positionChanged);
        player.seek(40000);
        // The limits allow a landing up to one second before the target, and up to ten seconds of
        // playing on before the check.
        QVERIFY(QTest::qWaitFor([&] { return player.position() >= 39000; }, waitMs));
        QVERIFY(player.position() < 50000);
        // The signal carries the duration as its second argument, and it must agree with the
        // getter.
        QCOMPARE(positions.last()[1].toLongLong(), player.duration());
    }

    // Both option lists reach the player's libVLC instance: its HTTP requests carry their user agent.
    // The server answers 404, so the player never reports playing.
    void unopenableUrlNeverPlays_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::newRow("standard") << VlcEngine::standardOptions();
        QTest::newRow("short") << VlcEngine::shortOptions();
    }
    void unopenableUrlNeverPlays()
    {
        QFETCH(QStringList, options);
        // Declared before the player and so destroyed after it: the server is still there while
        // the player shuts down.
        RecordingServer server;
        VlcPlayer player(VlcEngine::nextMatchScreenId(), options);
        QSignalSpy playback(&player, &VlcPlayer::playbackChanged);
        player.open(server.url());
        // libVLC gives up with an error report (not playing).
        QVERIFY(playback.wait(waitMs));
        // Leaves time for a late report, which the loop below would catch if it said playing.
        QTest::qWait(200);
        QVERIFY(!player.isPlaying());
        for (const QList<QVariant> &event : playback)
            QVERIFY(!event[0].toBool());
        // An empty list would let the loop below pass without checking any agent.
        QVERIFY(!server.userAgents().isEmpty());
        // libVLC appends its own version to the agent it is given.
        for (const QString &agent : server.userAgents())
            QVERIFY2(agent.startsWith(QStringLiteral("Mozilla/5.0")), qPrintable(agent));
    }

    // Owners show a spinner below 100 % only.
    void bufferingEndsAtExactlyHundred_data()
    {
        // The rows 99.9 and 100 sit on either side of the limit, and 100.5 shows that a value past
        // it also counts as finished. The tested function is static, so no player is needed.
        QTest::addColumn<double>("percent");
        QTest::addColumn<bool>("buffering");
        QTest::newRow("0") << 0.0 << true;
        QTest::newRow("99.9") << 99.9 << true;
        QTest::newRow("100") << 100.0 << false;
        QTest::newRow("above 100") << 100.5 << false;
    }
    void bufferingEndsAtExactlyHundred()
    {
        QFETCH(double, percent);
        QFETCH(bool, buffering);
        QCOMPARE(VlcPlayer::isBufferingPercent(percent), buffering);
    }

    void sweepStopsAPlayerLeftOnAComponentNumber()
    {
        auto lingering = std::make_unique<VlcPlayer>(VlcEngine::livePlayerId, VlcEngine::standardOptions());
        QVERIFY(openAndWaitForPlayback(*lingering, liveUrl(*m_provider, 1)));
        QSignalSpy disposed(lingering.get(), &VlcPlayer::disposed);
        // Disposes the player but does not delete it: the object still belongs to lingering, so
        // its state can be read afterwards.
        stopLingeringVlcPlayers();
        // Compared without waiting, so the sweep must emit the signal before it returns, and
        // exactly once.
        QCOMPARE(disposed.size(), 1);
        QVERIFY(lingering->isDisposed());
        QVERIFY(!lingering->currentFrame().isValid());
        for (int id : VlcEngine::componentPlayerIds())
            QVERIFY(!VlcEngine::player(id));
        // Also guards the loop above, which would pass unnoticed over an empty list of numbers.
        QCOMPARE(VlcEngine::componentPlayerIds().size(), 41);
    }

private:
    std::unique_ptr<DemoProvider> m_provider;
};

QTEST_MAIN(TestVlcPlayer)
#include "tst_vlc_player.moc"

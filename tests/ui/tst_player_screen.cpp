/*
 * Tests the player screen controller and the series picker state, mostly against a local demo
 * server whose streams are really decoded. Small helpers build the channel and episode maps; a
 * playing test hands one to a controller, adds variants or series data, sets the matching index
 * properties and only then calls start(). Playback is asynchronous, so results are polled with a
 * time limit while the event loop runs. The server, its injected faults and the interval scale are
 * shared between tests, so they are put back after each one.
 */
#include "media/vlc_engine.h"
#include "media/vlc_player.h"
#include "providers/playlist_provider.h"
#include "support/demo_provider.h"
#include "support/fault_injection.h"
#include "ui/player/player_screen_controller.h"
#include "ui/player/series_picker_state.h"
#include "utils/intervals.h"

#include <QJsonObject>
#include <QSignalSpy>
#include <QtTest>

// The full-window player's rules on real libVLC playing the demo provider's streams: variants,
// episodes, the seek bar's drag, and the live reconnect walk with faults injected into the stream.
class TestPlayerScreen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test calls this after each test function, also when that test failed, so a fault or a
    // shortened interval can't leak into the next one.
    void cleanup();
    void formatDuration_data();
    void formatDuration();
    void variantChips_data();
    void variantChips();
    void entryThroughJavaScript();
    void sameChipDoesNothing();
    void otherChipLoadsANewPlayer();
    void nextEpisode_data();
    void nextEpisode();
    void seasonMissingFromTheMap();
    void pickerRowsMergeDetails();
    void dragKeepsTheThumb();
    void nowWatchingFromFirstFrameToClose();
    void deadLiveStreamGivesUpAfterFiveAttempts();
    void pausedLiveChannelNeverReconnects();
    void droppedLiveStreamReconnects();

private:
    QString movieUrl(int id) const
    {
        return m_demo->url(QStringLiteral("/movie/demo/demo123/%1.mp4").arg(id));
    }
    QVariantMap movie(int id, const QString &name) const
    {
        Channel entry;
        entry.streamId = QString::number(id);
        entry.name = name;
        entry.streamUrl = movieUrl(id);
        entry.contentType = ContentType::movie;
        return entry.toMap();
    }
    // Leaves contentType at its default, which the dead stream test expects the controller to
    // treat as live.
    QVariantMap live(int id) const
    {
        Channel entry;
        entry.streamId = QString::number(id);
        entry.name = QStringLiteral("Canal %1").arg(id);
        entry.streamUrl = m_demo->url(QStringLiteral("/live/demo/demo123/%1.ts").arg(id));
        return entry.toMap();
    }

    // Created once in initTestCase and used by the tests that follow. A fault injected into it
    // stays on the server after the controller of that test is gone.
    std::unique_ptr<DemoProvider> m_demo;
};

using Seasons = QList<QPair<int, int>>;

namespace {

// An upper limit, not a delay: qWaitFor returns as soon as its condition holds, so only a failing
// wait takes the whole minute.
constexpr int playbackWaitMs = 60000;

// Seasons as "season: episode count"; every episode plays the demo series file of its number.
XtreamSeriesInfo series(const Seasons &seasons, const QString &baseUrl)
{
    XtreamSeriesInfo info;
    // Runs on across seasons instead of restarting. With {{1, 2}, {2, 2}} season 1 gets ids 100
    // and 101 and season 2 gets 102 and 103, so no two episodes share a stream address.
    int id = 100;
    for (const auto &[season, count] : seasons) {
        QList<XtreamEpisode> episodes;
        for (int number = 1; number <= count; ++number, ++id)
            episodes.append({QString::number(id), number,
                             QStringLiteral("Episódio %1x%2").arg(season).arg(number),
                             baseUrl + QStringLiteral("/series/demo/demo123/%1.mp4").arg(id), std::nullopt,
                             std::nullopt, std::nullopt});
        // A count of 0 still inserts the season, with an empty list. The "following season empty"
        // row needs exactly that: a season that exists but has nothing to play.
        info.episodes.insert(season, episodes);
    }
    return info;
}

QVariantMap episodeEntry(const XtreamSeriesInfo &info, int season, int index)
{
    // The index counts from 0 while episode numbers count from 1, so index 1 is the episode
    // numbered 2.
    const XtreamEpisode episode = info.episodesForSeason(season).value(index);
    Channel entry;
    entry.streamId = episode.id;
    entry.name = episode.title.isEmpty() ? QStringLiteral("Episódio") : episode.title;
    entry.streamUrl = episode.directSource;
    entry.contentType = ContentType::series;
    return entry.toMap();
}

bool waitForPlaying(const PlayerScreenController &controller)
{
    // Both conditions have to hold in the same check. qWaitFor keeps processing events between
    // checks, which lets queued player signals and timers reach the controller.
    return QTest::qWaitFor([&] { return controller.controls()->isPlaying() && controller.hasStarted(); },
                           playbackWaitMs);
}

} // namespace

void TestPlayerScreen::initTestCase()
{
    // A failed check here makes Qt Test skip all the test functions, so they can rely on libVLC
    // and the demo server being up.
    QVERIFY(VlcEngine::initialize());
    m_demo = std::make_unique<DemoProvider>();
    QVERIFY(m_demo->started());
}

void TestPlayerScreen::cleanup()
{
    Intervals::setScale(1.0);
    QVERIFY(clearFaults(*m_demo));
}

void TestPlayerScreen::formatDuration_data()
{
    QTest::addColumn<qint64>("milliseconds");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << qint64(0) << "00:00";
    // 307 seconds are 5 minutes and 7 seconds; below one hour both parts are padded to two digits.
    QTest::newRow("padded") << qint64(307'000) << "05:07";
    // One millisecond short of an hour. Parts of a second are cut off; rounding would turn this
    // into 1:00:00.
    QTest::newRow("59:59") << qint64(3'599'999) << "59:59";
    QTest::newRow("one hour") << qint64(3'600'000) << "1:00:00";
    // 3907 seconds are 3600 + 5 * 60 + 7. From one hour on the hours appear without padding, while
    // minutes keep two digits.
    QTest::newRow("hours unpadded") << qint64(3'907'000) << "1:05:07";
    QTest::newRow("long film") << qint64(6'330'000) << "1:45:30";
}

void TestPlayerScreen::formatDuration()
{
    QFETCH(qint64, milliseconds);
    QFETCH(QString, text);
    QCOMPARE(PlayerScreenController::formatDuration(milliseconds), text);
}

void TestPlayerScreen::variantChips_data()
{
    QTest::addColumn<int>("variantCount");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("chips");
    QTest::newRow("none given") << 0 << 0 << false;
    QTest::newRow("one") << 1 << 0 << false;
    // The chips are expected from two variants on; a single variant offers no choice.
    QTest::newRow("two, second passed") << 2 << 1 << true;
}

void TestPlayerScreen::variantChips()
{
    QFETCH(int, variantCount);
    QFETCH(int, index);
    QFETCH(bool, chips);
    const QVariantList variants {movie(1, QStringLiteral("Matrix (1999) [L]")),
                                 movie(2, QStringLiteral("Matrix (1999) 4K"))};
    PlayerScreenController controller;
    controller.setChannel(variants.value(index).toMap());
    // Cuts the list to variantCount entries. With 0 the controller gets an empty list and has to
    // take the name from the channel set above.
    controller.setVariants(variants.mid(0, variantCount));
    // Has to point at the same variant as the channel set above, since the name and the index are
    // both checked after start().
    controller.setProperty("variantIndex", index);
    controller.start();
    QCOMPARE(controller.showVariantChips(), chips);
    QCOMPARE(controller.currentVariantIndex(), index);
    if (chips)
        QCOMPARE(controller.variantLabels().size(), 2);
    QCOMPARE(controller.currentName(), variants.value(index).toMap().value("name").toString());
}

void TestPlayerScreen::entryThroughJavaScript()
{
    QVariantMap entry = movie(1, QStringLiteral("Filme"));
    // JavaScript numbers are doubles, so ids that pass through it can arrive as 7.0 instead of an
    // integer. The entry must still be accepted, with its id and name intact.
    entry.insert("playlist_id", 7.0);
    entry.insert("id", 12.0);
    PlayerScreenController controller;
    controller.setChannel(entry);
    QCOMPARE(controller.channelMap().value("playlist_id").toLongLong(), 7);
    QCOMPARE(controller.channelMap().value("name").toString(), QStringLiteral("Filme"));
}

void TestPlayerScreen::sameChipDoesNothing()
{
    const QVariantList variants {movie(1, QStringLiteral("Filme A")), movie(2, QStringLiteral("Filme A 4K"))};
    PlayerScreenController controller;
    controller.setChannel(variants.at(1).toMap());
    controller.setVariants(variants);
    // Makes the second variant the current one, so switchVariant(1) below asks for what is already
    // loaded.
    controller.setProperty("variantIndex", 1);
    controller.start();
    VlcPlayer *first = controller.controls()->player();
    // Attached after start(), so that only a player change caused by the switch is counted.
    QSignalSpy players(controller.controls(), &PlayerControls::playerChanged);
    controller.switchVariant(1);
    QCOMPARE(players.count(), 0);
    QCOMPARE(controller.controls()->player(), first);
}

void TestPlayerScreen::otherChipLoadsANewPlayer()
{
    const QVariantList variants {movie(1, QStringLiteral("Filme A")), movie(2, QStringLiteral("Filme A 4K"))};
    PlayerScreenController controller;
    controller.setChannel(variants.at(0).toMap());
    controller.setVariants(variants);
    controller.start();
    QVERIFY(waitForPlaying(controller));
    // The switch may delete the old player. QPointer then reads as null instead of dangling, and
    // the id is copied beforehand because it can't be read from a deleted player.
    const QPointer<VlcPlayer> first = controller.controls()->player();
    const int firstId = first->id();
    controller.switchVariant(1);
    QVERIFY(first.isNull() || first->isDisposed());
    // The new player is expected to carry the very next id, so a switch that used up two ids would
    // fail here.
    QCOMPARE(controller.controls()->player()->id(), firstId + 1);
    QCOMPARE(controller.currentChannelMap().value("stream_url").toString(), movieUrl(2));
    // Checked before the test waits again: the position of the old copy must be gone by the time
    // switchVariant returns, not only once the new stream reports its own.
    QCOMPARE(controller.position(), qint64(0));
    QVERIFY(waitForPlaying(controller));
}

void TestPlayerScreen::nextEpisode_data()
{
    QTest::addColumn<Seasons>("seasons");
    QTest::addColumn<int>("season");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("hasNext");
    QTest::addColumn<QString>("afterNext"); // episode label after playNextEpisode
    // The index column counts from 0 and the label from 1: season 1 with index 0 is T1 · E1, so
    // the next episode is T1 · E2.
    QTest::newRow("within the season") << Seasons {{1, 3}} << 1 << 0 << true << "T1 · E2";
    QTest::newRow("season end, next season") << Seasons {{1, 2}, {2, 2}} << 1 << 1 << true << "T2 · E1";
    // Season 2 does not exist here. The next season is the next number present in the map, 3, and
    // not the current number plus one.
    QTest::newRow("next season by sorted number") << Seasons {{1, 1}, {3, 2}} << 1 << 0 << true << "T3 · E1";
    QTest::newRow("last of the last season") << Seasons {{1, 2}, {2, 2}} << 2 << 1 << false << "T2 · E2";
    // An empty next season counts as no next episode, so the label has to stay on T1 · E2.
    QTest::newRow("following season empty") << Seasons {{1, 2}, {2, 0}} << 1 << 1 << false << "T1 · E2";
}

void TestPlayerScreen::nextEpisode()
{
    QFETCH(Seasons, seasons);
    QFETCH(int, season);
    QFETCH(int, index);
    QFETCH(bool, hasNext);
    QFETCH(QString, afterNext);
    const XtreamSeriesInfo info = series(seasons, m_demo->baseUrl().toString());
    PlayerScreenController controller;
    controller.setChannel(episodeEntry(info, season, index));
    controller.setSeriesInfo(info.toMap());
    // Season and index are set apart from the channel and must describe the same episode, because
    // the next episode is worked out from them.
    controller.setProperty("seasonNumber", season);
    controller.setProperty("episodeIndex", index);
    controller.start();
    QCOMPARE(controller.hasNextEpisode(), hasNext);
    const int playerId = controller.controls()->player()->id();
    // Called even when there is no next episode; the call must then change neither the label nor
    // the player.
    controller.playNextEpisode();
    QCOMPARE(controller.episodeLabel(), afterNext);
    // Compares two booleans: the player id must change exactly when there was a next episode.
    QCOMPARE(controller.controls()->player()->id() != playerId, hasNext);
    if (hasNext) {
        QCOMPARE(controller.isSeries(), true);
        QVERIFY(controller.currentName().startsWith(QStringLiteral("Episódio")));
    }
}

void TestPlayerScreen::seasonMissingFromTheMap()
{
    const XtreamSeriesInfo info = series({{1, 2}, {2, 2}}, m_demo->baseUrl().toString());
    Channel entry = Channel::fromMap(episodeEntry(info, 1, 0));
    PlayerScreenController controller;
    controller.setChannel(entry.toMap());
    controller.setSeriesInfo(info.toMap());
    // The series only has seasons 1 and 2. The label is still built from the two properties,
    // giving T3 · E1, but no next episode can be found from there.
    controller.setProperty("seasonNumber", 3);
    controller.setProperty("episodeIndex", 0);
    controller.start();
    QCOMPARE(controller.episodeLabel(), QStringLiteral("T3 · E1"));
    QCOMPARE(controller.hasNextEpisode(), false);

    SeriesPickerState picker;
    picker.setSeriesInfo(info.toMap());
    picker.setProperty("playingSeason", 3);
    picker.showPlayingSeason();
    QVERIFY(picker.episodes().isEmpty());
    // -1 means that the season being shown has no row in the season list.
    QCOMPARE(picker.shownSeasonIndex(), -1);
}

void TestPlayerScreen::pickerRowsMergeDetails()
{
    XtreamSeriesInfo info;
    info.seasons = {{2, QStringLiteral("Segunda")}};
    info.episodes.insert(1,
                         {{"11", 1, "Piloto", "u", QStringLiteral("http://img/1.jpg"), QStringLiteral("Plot"),
                           QStringLiteral("00:42:00")}});
    // The first episode has a detail entry below to fill its gaps. The second has none, and its
    // empty title and empty image address lead to the numbered title and a blank thumbnail.
    info.episodes.insert(2,
                         {{"21", 1, "", "u", std::nullopt, std::nullopt, std::nullopt},
                          {"22", 2, "", "u", QStringLiteral(""), std::nullopt, std::nullopt}});
    // Keyed by season number and then by episode number, both as strings. "2" and "1" therefore
    // match the episode numbered 1 in season 2, whose id is "21" and whose row index is 0.
    const QVariantMap details {{"2",
                                QVariantMap {{"1",
                                              QVariantMap {{"name", "Retorno"},
                                                           {"overview", "Volta"},
                                                           {"stillUrl", "http://tmdb/s.jpg"},
                                                           {"runtimeFormatted", "45min"},
                                                           {"voteAverage", 7.5}}}}}};
    SeriesPickerState picker;
    picker.setSeriesInfo(info.toMap());
    picker.setEpisodeDetails(details);
    picker.setProperty("playingSeason", 2);
    picker.setProperty("playingIndex", 1);
    picker.showPlayingSeason();

    // Only season 2 is listed by the server, under its own name.
    QCOMPARE(picker.seasons().size(), 1);
    QCOMPARE(picker.seasons().at(0).toMap().value("label").toString(), QStringLiteral("Segunda"));
    const QVariantList rows = picker.episodes();
    QCOMPARE(rows.size(), 2);
    const QVariantMap withDetail = rows.at(0).toMap();
    QCOMPARE(withDetail.value("title").toString(), QStringLiteral("Retorno"));
    QCOMPARE(withDetail.value("synopsis").toString(), QStringLiteral("Volta"));
    // The server gave this episode no image, plot or runtime, so these values can only come from
    // the details.
    QCOMPARE(withDetail.value("thumbnail").toString(), QStringLiteral("http://tmdb/s.jpg"));
    QCOMPARE(withDetail.value("runtime").toString(), QStringLiteral("45min"));
    QCOMPARE(withDetail.value("isCurrent").toBool(), false);
    const QVariantMap bare = rows.at(1).toMap();
    QCOMPARE(bare.value("title").toString(), QStringLiteral("Episódio 2"));
    QCOMPARE(bare.value("synopsis").toString(), QString());
    QCOMPARE(bare.value("thumbnail").toString(), QString());
    // playingIndex is 1 and counts from 0, so the second row is the current one.
    QCOMPARE(bare.value("isCurrent").toBool(), true);

    // Season 1 is not in the server's season list, so the list keeps to season 2; its episodes still
    // come from the server data when shown.
    picker.setShownSeason(1);
    const QVariantMap server = picker.episodes().at(0).toMap();
    QCOMPARE(server.value("title").toString(), QStringLiteral("Piloto"));
    QCOMPARE(server.value("thumbnail").toString(), QStringLiteral("http://img/1.jpg"));
    // Season 1 has no details, so the server's runtime is shown as it came, without turning it
    // into the "45min" form.
    QCOMPARE(server.value("runtime").toString(), QStringLiteral("00:42:00"));

    // Without a season list from the server the seasons are taken from the episode map. Its keys 1
    // and 2 give two rows, named by number because no name is known.
    info.seasons.clear();
    picker.setSeriesInfo(info.toMap());
    QCOMPARE(picker.seasons().size(), 2);
    QCOMPARE(picker.seasons().at(0).toMap().value("label").toString(), QStringLiteral("Temporada 1"));
}

void TestPlayerScreen::dragKeepsTheThumb()
{
    PlayerScreenController controller;
    controller.setChannel(movie(1, QStringLiteral("Filme")));
    controller.start();
    // Waits until the film reports positions by itself; otherwise the checks below could pass
    // simply because nothing tried to move the thumb.
    QVERIFY(QTest::qWaitFor([&] { return controller.duration() > 0 && controller.position() > 0; },
                            playbackWaitMs));
    QSignalSpy reports(controller.controls()->player(), &VlcPlayer::positionChanged);
    controller.beginDrag();
    controller.dragTo(30'000);
    // The player goes on reporting its own position during the drag. After three such reports the
    // controller must still show the dragged 30000 ms.
    QVERIFY(QTest::qWaitFor([&] { return reports.count() >= 3; }, playbackWaitMs));
    QCOMPARE(controller.position(), qint64(30000));
    // Takes a fractional value, unlike the whole milliseconds used elsewhere. The check below
    // accepts 30000 ms or more, which leaves about 400 ms of room under the release point.
    controller.endDrag(30'400.4);
    QCOMPARE(controller.isDragging(), false);
    QVERIFY(QTest::qWaitFor([&] { return controller.position() >= 30'000; }, playbackWaitMs));
}

void TestPlayerScreen::nowWatchingFromFirstFrameToClose()
{
    // Declared outside the inner block so that it outlives the controller, whose destructor still
    // has to clear the name in it.
    PlaylistProvider provider;
    const QVariantList variants {movie(1, QStringLiteral("Filme A")), movie(2, QStringLiteral("Filme A 4K"))};
    {
        PlayerScreenController controller;
        controller.setProperty("provider", QVariant::fromValue(&provider));
        controller.setChannel(variants.at(0).toMap());
        controller.setVariants(variants);
        controller.start();
        QCOMPARE(provider.nowWatchingName(), QString());
        // start() alone reports nothing, as the check above shows. The report is a separate call,
        // made directly here so that the test need not wait for playback.
        controller.reportNowWatching();
        QCOMPARE(provider.nowWatchingName(), QStringLiteral("Filme A"));
        QCOMPARE(provider.nowWatchingType(), ContentType::movie);
        // Another copy does not change what was reported.
        controller.switchVariant(1);
        controller.reportNowWatching();
        QCOMPARE(provider.nowWatchingName(), QStringLiteral("Filme A"));
        QPointer<VlcPlayer> player = controller.controls()->player();
        QVERIFY(player);
        // Going away without close(): the destructor releases everything.
    }
    // The block has ended, so the controller is destroyed and the name it reported must be gone.
    QCOMPARE(provider.nowWatchingName(), QString());
}

void TestPlayerScreen::deadLiveStreamGivesUpAfterFiveAttempts()
{
    Intervals::setScale(0.05); // stall 500 ms, 150 ms before each reopen
    // The fault has to outlast the first open and all five reopens, so unlike in the dropped
    // stream test it carries no count. It stays until clearFaults.
    QVERIFY(injectFault(*m_demo, {{"pathPrefix", "/live/"}, {"status", 503}}));
    PlayerScreenController controller;
    controller.setChannel(live(1));
    QStringList shown;
    // The signal can arrive more than once for the same attempt, so each text is kept only the
    // first time. The list then shows the order of the attempts and would reveal a skipped one.
    connect(&controller, &PlayerScreenController::reconnectChanged, this, [&] {
        if (controller.reconnecting() && !shown.contains(controller.reconnectText()))
            shown.append(controller.reconnectText());
    });
    controller.start();
    QVERIFY(controller.isLive());
    QVERIFY(QTest::qWaitFor([&] { return controller.showGiveUp(); }, playbackWaitMs));
    QCOMPARE(shown,
             (QStringList {"Reconectando... (1/5)", "Reconectando... (2/5)", "Reconectando... (3/5)",
                           "Reconectando... (4/5)", "Reconectando... (5/5)"}));
    QCOMPARE(controller.reconnectAttempts(), 5);
    QCOMPARE(controller.controls()->isPlaying(), false);

    // "Tentar novamente" starts a new round at 1/5; with the stream back, playback resumes.
    QVERIFY(clearFaults(*m_demo));
    controller.retry();
    // Checked right after retry(), before any wait: the counter goes from 5 back to 1 within the
    // call, and the give-up state is left at the same time.
    QCOMPARE(controller.reconnectText(), QStringLiteral("Reconectando... (1/5)"));
    QVERIFY(controller.reconnecting());
    QVERIFY(!controller.showGiveUp());
    QVERIFY(waitForPlaying(controller));
    // Successful playback resets the counter, so a later drop gets all five attempts again.
    QCOMPARE(controller.reconnectAttempts(), 0);
    QVERIFY(!controller.reconnecting());
}

void TestPlayerScreen::pausedLiveChannelNeverReconnects()
{
    Intervals::setScale(0.05);
    PlayerScreenController controller;
    controller.setChannel(live(1));
    controller.start();
    QVERIFY(waitForPlaying(controller));
    controller.togglePlayPause();
    QVERIFY(controller.userPaused());
    // The pause reaches the player asynchronously, so the quiet period below is timed only from
    // when playback has really stopped.
    QVERIFY(QTest::qWaitFor([&] { return !controller.controls()->isPlaying(); }, playbackWaitMs));
    // At this scale a stall takes 500 ms and a reopen 150 ms, so 2000 ms would hold three full
    // rounds if the pause were taken for a stall.
    QTest::qWait(2000); // several stall and reconnect intervals at this scale
    QCOMPARE(controller.reconnectAttempts(), 0);
    QVERIFY(!controller.reconnecting());
    controller.togglePlayPause();
    QVERIFY(waitForPlaying(controller));
}

void TestPlayerScreen::droppedLiveStreamReconnects()
{
    Intervals::setScale(0.05);
    // The first connection breaks after about three seconds of the 1 Mbit/s stream.
    QVERIFY(injectFault(*m_demo, {{"pathPrefix", "/live/"}, {"dropAfterBytes", 400000}, {"count", 1}}));
    PlayerScreenController controller;
    controller.setChannel(live(1));
    // Keeps the peak, because the counter drops back to 0 once the stream recovers and a poll
    // could miss the short time in between.
    int highestAttempt = 0;
    connect(&controller, &PlayerScreenController::reconnectChanged, this,
            [&] { highestAttempt = std::max(highestAttempt, controller.reconnectAttempts()); });
    controller.start();
    QVERIFY(waitForPlaying(controller));
    // 400000 bytes are 3.2 Mbit, so at 1 Mbit/s the break comes after roughly 3.2 seconds. The
    // count of 1 lets the reopened connection run on.
    QVERIFY(QTest::qWaitFor([&] { return highestAttempt >= 1; }, playbackWaitMs));
    QVERIFY(waitForPlaying(controller));
    // waitForPlaying does not look at the reconnect state, so this waits until the player is
    // playing and the reconnect has ended as well.
    QVERIFY(QTest::qWaitFor([&] { return !controller.reconnecting() && controller.controls()->isPlaying(); },
                            playbackWaitMs));
    QCOMPARE(controller.reconnectAttempts(), 0);
    QVERIFY(!controller.showGiveUp());
}

// Creates the application object that the timers and waits above depend on. The moc include has to
// follow because the Q_OBJECT class is declared in this source and not in a header.
QTEST_MAIN(TestPlayerScreen)
#include "tst_player_screen.moc"

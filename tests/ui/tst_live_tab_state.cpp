#include "ui/live/channel_carousel_state.h"
#include "ui/live/group_bar_state.h"
#include "ui/live/live_player_controller.h"
#include "utils/intervals.h"

#include <QSignalSpy>
#include <QtTest>

// The live tab's key, drag and index rules, which the QML views only draw.
class TestLiveTabState : public QObject
{
    Q_OBJECT

private slots:
    void groupBarDragSteps_data();
    void groupBarDragSteps();
    void groupBarKeys();
    void groupBarIndexFollowsSelection();
    void carouselDragSteps_data();
    void carouselDragSteps();
    void carouselKeys();
    void carouselChips_data();
    void carouselChips();
    void carouselJumpTarget();
    void controlRowLimits_data();
    void controlRowLimits();
    void controlRowClosedKeys();
    void controlRowFullscreenKeys();
    void muteRestoresVolume_data();
    void muteRestoresVolume();
    void overlayHidesAfterTimer();
    void fullscreenRoundTrip();
};

namespace {

// A group bar whose selection requests are honoured at once, as the catalogue state does.
struct GroupBar
{
    GroupBarState state;
    QStringList requested;

    explicit GroupBar(int groups, const QString &selected = {})
    {
        QStringList keys;
        for (int i = 0; i < groups; ++i)
            keys.append(QStringLiteral("G%1").arg(i));
        state.setKeys(keys);
        state.setSelectedKey(selected);
        QObject::connect(&state, &GroupBarState::groupRequested, [this](const QString &key) {
            requested.append(key);
            state.setSelectedKey(key);
        });
    }
};

} // namespace

void TestLiveTabState::groupBarDragSteps_data()
{
    QTest::addColumn<QList<qreal>>("moves");
    QTest::addColumn<int>("index");
    QTest::addColumn<qreal>("leftOver");

    QTest::newRow("100 left: next group, 20 kept") << QList<qreal> {-60, -40} << 3 << qreal(-20);
    QTest::newRow("79 left: nothing") << QList<qreal> {-79} << 2 << qreal(-79);
    QTest::newRow("170 right in one move: two back") << QList<qreal> {170} << 0 << qreal(10);
    QTest::newRow("left at the last group stays") << QList<qreal> {-80, -80, -80} << 4 << qreal(0);
}

void TestLiveTabState::groupBarDragSteps()
{
    QFETCH(QList<qreal>, moves);
    GroupBar bar(5, QStringLiteral("G2"));
    for (qreal dx : moves)
        bar.state.dragBy(dx);
    QTEST(bar.state.currentIndex(), "index");
    QTEST(bar.state.dragDistance(), "leftOver");

    // Releasing clears what was kept, so a new short drag selects nothing.
    const int before = bar.state.currentIndex();
    bar.state.endDrag();
    bar.state.dragBy(-50);
    QCOMPARE(bar.state.currentIndex(), before);
    QCOMPARE(bar.state.dragDistance(), qreal(-50));
}

void TestLiveTabState::groupBarKeys()
{
    GroupBar bar(3);
    QSignalSpy carousel(&bar.state, &GroupBarState::carouselFocusRequested);
    QSignalSpy player(&bar.state, &GroupBarState::playerFocusRequested);

    QVERIFY(!bar.state.handleKey(Qt::Key_Left)); // first group: left to the focus system
    QVERIFY(bar.requested.isEmpty());
    QVERIFY(bar.state.handleKey(Qt::Key_Right));
    QCOMPARE(bar.state.direction(), 1);
    QVERIFY(bar.state.handleKey(Qt::Key_Right));
    QVERIFY(bar.state.handleKey(Qt::Key_Right)); // last group: handled, nothing moves
    QCOMPARE(bar.requested, (QStringList {"G1", "G2"}));
    QVERIFY(bar.state.handleKey(Qt::Key_Left));
    QCOMPARE(bar.state.direction(), -1);

    QVERIFY(bar.state.handleKey(Qt::Key_Down)); // no channels: handled, the focus stays
    QCOMPARE(carousel.count(), 0);
    bar.state.setProperty("hasChannels", true);
    QVERIFY(bar.state.handleKey(Qt::Key_Down));
    QCOMPARE(carousel.count(), 1);
    QVERIFY(bar.state.handleKey(Qt::Key_Up));
    QCOMPARE(player.count(), 1);
    QVERIFY(!bar.state.handleKey(Qt::Key_Return));
}

void TestLiveTabState::groupBarIndexFollowsSelection()
{
    GroupBar bar(4, QStringLiteral("G3"));
    QCOMPARE(bar.state.currentIndex(), 3);
    bar.state.setSelectedKey(QStringLiteral("not a group"));
    QCOMPARE(bar.state.currentIndex(), 0);
    bar.state.setSelectedKey({});
    QCOMPARE(bar.state.currentIndex(), 0);
    bar.state.selectIndex(7); // outside the list: ignored
    QVERIFY(bar.requested.isEmpty());
    QCOMPARE(GroupBarState::followingLabelOpacity(0), 0.55);
    QVERIFY(qAbs(GroupBarState::followingLabelOpacity(6) - 0.08) < 1e-9);
}

void TestLiveTabState::carouselDragSteps_data()
{
    QTest::addColumn<QList<qreal>>("moves");
    QTest::addColumn<int>("index");
    QTest::addColumn<qreal>("leftOver");

    QTest::newRow("250 right: two back, 10 kept") << QList<qreal> {100, 150} << 3 << qreal(10);
    QTest::newRow("120 left: one forward") << QList<qreal> {-120} << 6 << qreal(0);
    QTest::newRow("119 left: nothing") << QList<qreal> {-119} << 5 << qreal(-119);
    QTest::newRow("far right stops at the first") << QList<qreal> {-30, 900} << 0 << qreal(30);
}

void TestLiveTabState::carouselDragSteps()
{
    QFETCH(QList<qreal>, moves);
    ChannelCarouselState carousel;
    carousel.setTarget(5);
    carousel.start(10);
    for (qreal dx : moves)
        carousel.dragBy(dx);
    QTEST(carousel.index(), "index");
    QTEST(carousel.dragDistance(), "leftOver");
    carousel.endDrag();
    QCOMPARE(carousel.dragDistance(), qreal(0));
}

void TestLiveTabState::carouselKeys()
{
    ChannelCarouselState carousel;
    carousel.start(2);
    QSignalSpy play(&carousel, &ChannelCarouselState::playRequested);
    QSignalSpy up(&carousel, &ChannelCarouselState::upRequested);

    QVERIFY(!carousel.handleKey(Qt::Key_Left)); // first channel: left to the focus system
    QVERIFY(carousel.handleKey(Qt::Key_Right));
    QVERIFY(carousel.handleKey(Qt::Key_Right)); // last channel: handled, nothing moves
    QCOMPARE(carousel.index(), 1);
    QVERIFY(carousel.handleKey(Qt::Key_Return));
    QVERIFY(carousel.handleKey(Qt::Key_Enter));
    QCOMPARE(play.count(), 2);
    QCOMPARE(play.at(1).at(0).toInt(), 1);
    QVERIFY(carousel.handleKey(Qt::Key_Up));
    QCOMPARE(up.count(), 1);
    QVERIFY(!carousel.handleKey(Qt::Key_Down));
}

void TestLiveTabState::carouselChips_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("chips");
    QTest::addColumn<bool>("back");
    QTest::addColumn<bool>("forward");

    QTest::newRow("one channel") << 1 << 0 << 0 << false << false;
    QTest::newRow("length - 3") << 10 << 7 << 2 << true << true;
    QTest::newRow("many after") << 10 << 0 << 5 << false << true;
    QTest::newRow("last") << 10 << 9 << 0 << true << false;
}

void TestLiveTabState::carouselChips()
{
    QFETCH(int, count);
    QFETCH(int, index);
    ChannelCarouselState carousel;
    carousel.setTarget(index);
    QVERIFY(carousel.start(count));
    QCOMPARE(carousel.index(), index);
    QTEST(carousel.chipCount(), "chips");
    QTEST(carousel.canGoBack(), "back");
    QTEST(carousel.canGoForward(), "forward");
}

void TestLiveTabState::carouselJumpTarget()
{
    ChannelCarouselState carousel;
    carousel.setTarget(12);
    QVERIFY(!carousel.start(10)); // a target outside the list is not taken
    QCOMPARE(carousel.index(), 0);

    carousel.setTarget(4);
    QCOMPARE(carousel.index(), 4);
    carousel.centreChip(2); // the third chip: three places on, not played
    QCOMPARE(carousel.index(), 7);

    // A new list jumps to the target again while it fits, otherwise to the first channel.
    carousel.replaceList(6);
    QCOMPARE(carousel.index(), 4);
    carousel.replaceList(3);
    QCOMPARE(carousel.index(), 0);
    carousel.setTarget(-1);
    carousel.replaceList(10);
    QCOMPARE(carousel.index(), 0);

    QCOMPARE(ChannelCarouselState::chipOpacity(0), 0.28);
    QVERIFY(qAbs(ChannelCarouselState::chipOpacity(4) - 0.04) < 1e-9);
    QCOMPARE(ChannelCarouselState::widthFor(true), 240.0);
    QCOMPARE(ChannelCarouselState::widthFor(false), 180.0);
}

void TestLiveTabState::controlRowLimits_data()
{
    QTest::addColumn<bool>("fullscreen");
    QTest::addColumn<int>("last");
    QTest::newRow("wide box") << false << 4;
    QTest::newRow("full screen") << true << 3;
}

void TestLiveTabState::controlRowLimits()
{
    QFETCH(bool, fullscreen);
    PlayerControlRow row;
    row.setFullscreen(fullscreen);
    row.setHasChannel(true);
    QVERIFY(row.handleKey(Qt::Key_Return, false));
    QVERIFY(row.active());
    for (int i = 0; i < 5; ++i)
        QVERIFY(row.handleKey(Qt::Key_Right, false));
    QTEST(row.index(), "last");
    for (int i = 0; i < 6; ++i)
        QVERIFY(row.handleKey(Qt::Key_Left, false));
    QCOMPARE(row.index(), 0);
    QVERIFY(row.handleKey(Qt::Key_Up, false)); // swallowed
    QVERIFY(row.handleKey(Qt::Key_Down, false));
    QVERIFY(row.active());
    QVERIFY(!row.handleKey(Qt::Key_A, false));
}

void TestLiveTabState::controlRowClosedKeys()
{
    PlayerControlRow row;
    QSignalSpy groupBar(&row, &PlayerControlRow::groupBarFocusRequested);
    QSignalSpy mute(&row, &PlayerControlRow::muteRequested);
    QSignalSpy fullscreen(&row, &PlayerControlRow::fullscreenToggleRequested);

    QVERIFY(!row.handleKey(Qt::Key_Return, false)); // no channel: the row stays closed
    QVERIFY(!row.active());
    QVERIFY(row.handleKey(Qt::Key_Down, false));
    QCOMPARE(groupBar.count(), 1);

    row.setHasChannel(true);
    QVERIFY(!row.handleKey(Qt::Key_Return, true)); // an auto-repeat does not open it
    QVERIFY(!row.active());
    QVERIFY(row.handleKey(Qt::Key_Return, false));
    QVERIFY(row.active());

    // Controls 0 to 2 keep the row open; the last one closes it.
    QVERIFY(row.handleKey(Qt::Key_Right, false));
    QVERIFY(row.handleKey(Qt::Key_Right, false));
    QVERIFY(row.handleKey(Qt::Key_Return, false));
    QCOMPARE(mute.count(), 1);
    QVERIFY(row.active());
    QVERIFY(row.handleKey(Qt::Key_Right, false));
    QVERIFY(row.handleKey(Qt::Key_Right, false));
    QVERIFY(row.handleKey(Qt::Key_Return, false));
    QVERIFY(!row.active());
    QCOMPARE(row.index(), 0);
    QCOMPARE(fullscreen.count(), 0);

    QVERIFY(row.handleKey(Qt::Key_Return, false));
    QVERIFY(row.handleKey(Qt::Key_Right, false));
    row.collapse(); // losing the focus closes the row and keeps the highlight
    QVERIFY(!row.active());
    QCOMPARE(row.index(), 1);
    QVERIFY(row.handleKey(Qt::Key_Return, false));
    QVERIFY(row.handleKey(Qt::Key_Escape, false));
    QVERIFY(!row.active());
}

void TestLiveTabState::controlRowFullscreenKeys()
{
    PlayerControlRow row;
    row.setFullscreen(true);
    QSignalSpy pin(&row, &PlayerControlRow::overlayPinRequested);
    QSignalSpy toggle(&row, &PlayerControlRow::fullscreenToggleRequested);

    QVERIFY(row.handleKey(Qt::Key_Left, true)); // no channel: handled, nothing opens
    QVERIFY(!row.active());
    row.setHasChannel(true);
    QVERIFY(row.handleKey(Qt::Key_Up, true));
    QVERIFY(row.active());
    QCOMPARE(pin.count(), 1);
    QVERIFY(row.handleKey(Qt::Key_Escape, false));
    QVERIFY(!row.active());
    QCOMPARE(toggle.count(), 0);
    QVERIFY(row.handleKey(Qt::Key_Escape, false)); // row closed: leaves full screen
    QCOMPARE(toggle.count(), 1);

    QVERIFY(row.handleKey(Qt::Key_Return, false));
    for (int i = 0; i < 3; ++i)
        row.handleKey(Qt::Key_Right, false);
    QVERIFY(row.handleKey(Qt::Key_Return, false)); // "Sair"
    QVERIFY(!row.active());
    QCOMPARE(toggle.count(), 2);
}

void TestLiveTabState::muteRestoresVolume_data()
{
    QTest::addColumn<qreal>("start");
    QTest::addColumn<QList<qreal>>("afterEachToggle");
    QTest::newRow("mute twice restores 0.4") << qreal(0.4) << QList<qreal> {0, 0.4};
    QTest::newRow("slider at 0, never muted") << qreal(0) << QList<qreal> {0.7, 0};
}

void TestLiveTabState::muteRestoresVolume()
{
    QFETCH(qreal, start);
    QFETCH(QList<qreal>, afterEachToggle);
    LivePlayerController player;
    QCOMPARE(player.volume(), 1.0);
    player.setVolume(start);
    for (qreal expected : afterEachToggle) {
        player.toggleMute();
        QCOMPARE(player.volume() + 1, expected + 1);
    }
}

void TestLiveTabState::overlayHidesAfterTimer()
{
    Intervals::setScale(0.01);
    LivePlayerController player;
    player.showOverlay();
    QVERIFY(player.overlayVisible());
    QTRY_VERIFY_WITH_TIMEOUT(!player.overlayVisible(), 1000);

    // A pinned overlay has no timer until the next tap starts one.
    player.showOverlay();
    player.pinOverlay();
    QTest::qWait(100);
    QVERIFY(player.overlayVisible());
    Intervals::setScale(1);
}

void TestLiveTabState::fullscreenRoundTrip()
{
    LivePlayerController player;
    QSignalSpy requested(&player, &LivePlayerController::fullscreenRequested);
    PlayerControlRow *row = player.controlRow();
    row->setHasChannel(true);
    row->handleKey(Qt::Key_Return, false);
    for (int i = 0; i < 3; ++i)
        row->handleKey(Qt::Key_Right, false);
    row->handleKey(Qt::Key_Return, false); // "Tela cheia"
    QVERIFY(player.isFullscreen());
    QVERIFY(!row->active());
    QCOMPARE(row->index(), 0);
    QCOMPARE(row->controlCount(), 4);

    player.exitFullscreen(); // the window already left: it is not asked again
    QVERIFY(!player.isFullscreen());
    QCOMPARE(requested.count(), 1);
    QCOMPARE(requested.at(0).at(0).toBool(), true);
    QCOMPARE(row->controlCount(), 5);
}

QTEST_MAIN(TestLiveTabState)
#include "tst_live_tab_state.moc"

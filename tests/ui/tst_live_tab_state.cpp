/*
 * Drives the state objects behind the live tab directly, without QML: drags, keys and list changes
 * go in, and indexes, leftover distances and signals are read back. Two fixtures stand in for the
 * surroundings, one answering the group bar's selection requests and one joining a carousel to a
 * list model. The player tests use the control row both alone and as part of its controller, where
 * opening and closing the row also steers the overlay and full screen. The password mask is a
 * plain function, checked from a table.
 */
#include "providers/channel_list_model.h"
#include "ui/live/channel_carousel_state.h"
#include "ui/live/group_bar_state.h"
#include "ui/live/live_player_controller.h"
#include "utils/password_mask.h"
#include "utils/intervals.h"

#include <QSignalSpy>
#include <QtTest>

// The live tab's key, drag and index rules, which the QML views only draw.
class TestLiveTabState : public QObject
{
    Q_OBJECT

private slots:
    // The bodies follow further down because they use the fixtures of the unnamed namespace. A
    // slot ending in _data supplies the rows for the slot of the same name, so the two names must
    // stay in step.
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
    void carouselFollowsReplacedList();
    void streamAddressMasksPassword_data();
    void streamAddressMasksPassword();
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
    // The keys asked for, in order. The selection made by the constructor is not recorded, since
    // the connection is made after it.
    QStringList requested;

    // Makes the groups G0, G1 and so on. The keys are set before the selection, so the selected
    // key can be found among them; without one the bar stands at index 0.
    explicit GroupBar(int groups, const QString &selected = {})
    {
        QStringList keys;
        for (int i = 0; i < groups; ++i)
            keys.append(QStringLiteral("G%1").arg(i));
        state.setKeys(keys);
        state.setSelectedKey(selected);
        // The lambda holds this, so the fixture must stay where it was built. The connection ends
        // with state, which is a member of the same object.
        QObject::connect(&state, &GroupBarState::groupRequested, [this](const QString &key) {
            requested.append(key);
            // The bar's index follows its selected key, so the request has to be fed back.
            // Otherwise the bar would stay on its group and the second press of a key would ask
            // for the same group again.
            state.setSelectedKey(key);
        });
    }
};

// count channels named prefix0, prefix1 ... with their stream ids, as a shared list.
ChannelList channels(int count, const QString &prefix = QStringLiteral("C"))
{
    QList<Channel> list;
    for (int i = 0; i < count; ++i) {
        Channel channel;
        // The ids run from 1 whatever the prefix is, so two lists of equal length carry the same
        // ids. What tells them apart is the stream id, the name and the address.
        channel.id = i + 1;
        channel.streamId = prefix + QString::number(i);
        channel.name = prefix + QString::number(i);
        channel.streamUrl = QStringLiteral("http://127.0.0.1:9/") + channel.streamId;
        list.append(channel);
    }
    return makeChannelList(std::move(list));
}

// A carousel over its own list model.
struct Carousel
{
    // Declared before state, so it is destroyed after it and the carousel never outlives the list
    // it reads.
    ChannelListModel model;
    ChannelCarouselState state;

    // A target of -1 means no channel to jump to. It is set before the model is attached, so the
    // carousel knows it when start() is called.
    explicit Carousel(int count, int target = -1)
    {
        model.setList(channels(count));
        state.setTarget(target);
        state.setChannels(&model);
    }
};

} // namespace

// One group takes 80 units of dragging, and a drag to the left, with negative values, moves
// forward. Starting from group 2, moves of -60 and -40 add up to -100, which is one step with -20
// kept; 170 is two steps back with 10 kept.
void TestLiveTabState::groupBarDragSteps_data()
{
    QTest::addColumn<QList<qreal>>("moves");
    QTest::addColumn<int>("index");
    QTest::addColumn<qreal>("leftOver");

    QTest::newRow("100 left: next group, 20 kept") << QList<qreal> {-60, -40} << 3 << qreal(-20);
    QTest::newRow("79 left: nothing") << QList<qreal> {-79} << 2 << qreal(-79);
    QTest::newRow("170 right in one move: two back") << QList<qreal> {170} << 0 << qreal(10);
    // Three full steps are dragged but just two groups remain. The third step is used up at the
    // end instead of being stored, so a drag back starts from 0.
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
    // In the row that ends with -79, a distance that survived the release would make -129 here and
    // select the next group. This is where a forgotten reset shows.
    bar.state.dragBy(-50);
    QCOMPARE(bar.state.currentIndex(), before);
    QCOMPARE(bar.state.dragDistance(), qreal(-50));
}

// At the first group the left key is refused so that the focus can leave the bar, but at the last
// group the right key is accepted and swallowed. The direction tells which way the latest move
// went.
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
    // Set by its property name. The down key hands the focus to the carousel just when there are
    // channels to receive it.
    bar.state.setProperty("hasChannels", true);
    QVERIFY(bar.state.handleKey(Qt::Key_Down));
    QCOMPARE(carousel.count(), 1);
    QVERIFY(bar.state.handleKey(Qt::Key_Up));
    QCOMPARE(player.count(), 1);
    QVERIFY(!bar.state.handleKey(Qt::Key_Return));
}

// A key that is unknown or empty falls back to the first group, so the index stays valid for a
// list that has groups.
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
    // Compared with a small tolerance, since the value may come out of floating-point arithmetic
    // and need not equal 0.08 to the last bit.
    QVERIFY(qAbs(GroupBarState::followingLabelOpacity(6) - 0.08) < 1e-9);
}

// One channel takes 120 units, and the start is index 5. Moves of 100 and 150 make 250, two steps
// back to index 3 with 10 kept.
void TestLiveTabState::carouselDragSteps_data()
{
    QTest::addColumn<QList<qreal>>("moves");
    QTest::addColumn<int>("index");
    QTest::addColumn<qreal>("leftOver");

    QTest::newRow("250 right: two back, 10 kept") << QList<qreal> {100, 150} << 3 << qreal(10);
    QTest::newRow("120 left: one forward") << QList<qreal> {-120} << 6 << qreal(0);
    QTest::newRow("119 left: nothing") << QList<qreal> {-119} << 5 << qreal(-119);
    // The moves add up to 870, which is seven steps of 120 and 30 over. Five steps reach the first
    // channel; the two beyond it are used up without effect, so 30 is left and not 270.
    QTest::newRow("far right stops at the first") << QList<qreal> {-30, 900} << 0 << qreal(30);
}

void TestLiveTabState::carouselDragSteps()
{
    QFETCH(QList<qreal>, moves);
    Carousel fixture(10);
    ChannelCarouselState &carousel = fixture.state;
    // Index 5 of ten leaves room on both sides, so a row meets an end of the list just when it
    // means to.
    carousel.setTarget(5);
    carousel.start();
    for (qreal dx : moves)
        carousel.dragBy(dx);
    QTEST(carousel.index(), "index");
    QTEST(carousel.dragDistance(), "leftOver");
    carousel.endDrag();
    QCOMPARE(carousel.dragDistance(), qreal(0));
}

// With two channels, one press reaches the end, so both limits are covered quickly. As on the
// group bar, the left key is refused at the start and the right key swallowed at the end.
void TestLiveTabState::carouselKeys()
{
    Carousel fixture(2);
    ChannelCarouselState &carousel = fixture.state;
    carousel.start();
    QSignalSpy play(&carousel, &ChannelCarouselState::playRequested);
    QSignalSpy up(&carousel, &ChannelCarouselState::upRequested);

    QVERIFY(!carousel.handleKey(Qt::Key_Left)); // first channel: left to the focus system
    QVERIFY(carousel.handleKey(Qt::Key_Right));
    QVERIFY(carousel.handleKey(Qt::Key_Right)); // last channel: handled, nothing moves
    QCOMPARE(carousel.index(), 1);
    QVERIFY(carousel.handleKey(Qt::Key_Return));
    QVERIFY(carousel.handleKey(Qt::Key_Enter));
    QCOMPARE(play.count(), 2);
    // The signal carries the channel as a map. The name C1 shows that the centred channel is
    // played, not the first one.
    QCOMPARE(play.at(1).at(0).toMap().value(QStringLiteral("name")).toString(), QStringLiteral("C1"));
    QVERIFY(carousel.handleKey(Qt::Key_Up));
    QCOMPARE(up.count(), 1);
    QVERIFY(!carousel.handleKey(Qt::Key_Down));
}

// The chips are the channels after the centred one, five at most. With ten channels, index 7
// leaves 2 chips and index 0 leaves 9, cut to 5. The arrows depend on whether a neighbour exists
// on that side.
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
    Carousel fixture(count, index);
    ChannelCarouselState &carousel = fixture.state;
    // start() returns true when the target was taken, so the checks that follow really are about
    // the index given in the row.
    QVERIFY(carousel.start());
    QCOMPARE(carousel.index(), index);
    QTEST(carousel.chipCount(), "chips");
    QTEST(carousel.canGoBack(), "back");
    QTEST(carousel.canGoForward(), "forward");
    QCOMPARE(carousel.chips().size(), carousel.chipCount());
}

void TestLiveTabState::carouselJumpTarget()
{
    Carousel fixture(10, 12);
    ChannelCarouselState &carousel = fixture.state;
    QVERIFY(!carousel.start()); // a target outside the list is not taken
    QCOMPARE(carousel.index(), 0);

    carousel.setTarget(4);
    QCOMPARE(carousel.index(), 4);
    // Chips count from the channel after the centre, so from index 4 chip 0 is 5 and chip 2 is 7.
    carousel.centreChip(2); // the third chip: three places on, not played
    QCOMPARE(carousel.index(), 7);

    // A new list jumps to the target again while it fits, otherwise to the first channel.
    fixture.model.setList(channels(6));
    QCOMPARE(carousel.index(), 4);
    fixture.model.setList(channels(3));
    QCOMPARE(carousel.index(), 0);
    carousel.setTarget(-1);
    // Ten channels would have room for the old target 4. Staying at 0 proves that setting -1
    // really cleared it.
    fixture.model.setList(channels(10));
    QCOMPARE(carousel.index(), 0);

    QCOMPARE(ChannelCarouselState::chipOpacity(0), 0.28);
    QVERIFY(qAbs(ChannelCarouselState::chipOpacity(4) - 0.04) < 1e-9);
    QCOMPARE(ChannelCarouselState::widthFor(true), 240.0);
    QCOMPARE(ChannelCarouselState::widthFor(false), 180.0);
}

// Another group of the same length at the same index: neither count nor index changes, yet the
// card, the chips, the arrows and what Enter plays all come from the new list.
void TestLiveTabState::carouselFollowsReplacedList()
{
    Carousel fixture(7);
    ChannelCarouselState &carousel = fixture.state;
    carousel.start();
    // The spies are made after start(), so what they record comes from the new list alone.
    QSignalSpy shown(&carousel, &ChannelCarouselState::shownChanged);
    QSignalSpy play(&carousel, &ChannelCarouselState::playRequested);

    fixture.model.setList(channels(7, QStringLiteral("Next")));
    QVERIFY(!shown.isEmpty());
    QCOMPARE(carousel.centred().value(QStringLiteral("name")).toString(), QStringLiteral("Next0"));
    QCOMPARE(carousel.chips().first().toMap().value(QStringLiteral("name")).toString(),
             QStringLiteral("Next1"));
    carousel.handleKey(Qt::Key_Return);
    QCOMPARE(play.at(0).at(0).toMap().value(QStringLiteral("stream_id")).toString(), QStringLiteral("Next0"));

    // From one channel to many at index 0: the chips and the right arrow are announced at once.
    fixture.model.setList(channels(1));
    QVERIFY(!carousel.canGoForward());
    shown.clear();
    fixture.model.setList(channels(9, QStringLiteral("Big")));
    // Exactly one signal, although the chips and the right arrow both change, so a view refreshes
    // once per list.
    QCOMPARE(shown.count(), 1);
    QCOMPARE(carousel.chipCount(), ChannelCarouselState::maxChips);
    QVERIFY(carousel.canGoForward());

    // A changed mark keeps the rows and the index, and the card reads its channel again.
    carousel.advance(2);
    // This copies the list, so setting the mark does not alter the shared one the model still
    // holds. The model has to learn of the change through updateList.
    QList<Channel> marked = *fixture.model.list();
    marked[2].isFavorite = true;
    shown.clear();
    // updateList, not setList: a new list would send the carousel back to its target or the first
    // channel, while here index 2 has to survive.
    fixture.model.updateList(makeChannelList(std::move(marked)));
    QCOMPARE(carousel.index(), 2);
    QCOMPARE(shown.count(), 1);
    QCOMPARE(carousel.centred().value(QStringLiteral("is_favorite")).toInt(), 1);
}

// The same password can be written in several encodings within an address, and each must be found.
// The mask is eight asterisks whatever the length of the password, so it does not give that length
// away.
void TestLiveTabState::streamAddressMasksPassword_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("masked");

    const QString masked = QStringLiteral("http://h:80/live/u/********/7.ts");
    QTest::newRow("plain") << "demo123"
                           << "http://h:80/live/u/demo123/7.ts" << masked;
    // Here one reserved character stands bare while two are percent-encoded, so comparing with
    // just the raw or just the fully encoded form would miss it.
    QTest::newRow("reserved characters encoded in part")
        << "s3nh@#Forte/1"
        << "http://h:80/live/u/s3nh@%23Forte%2F1/7.ts" << masked;
    QTest::newRow("encoded in full, lower-case hex") << "s3nh@#Forte/1"
                                                     << "http://h:80/live/u/s3nh%40%23Forte%2f1/7.ts"
                                                     << "http://h:80/live/u/********/7.ts";
    QTest::newRow("space as %20") << "minha senha"
                                  << "http://h:80/live/u/minha%20senha/7.ts" << masked;
    // In a query a space may be written as a plus sign, so this form has to match as well as %20.
    QTest::newRow("space as +") << "minha senha"
                                << "http://h:80/get.php?password=minha+senha"
                                << "http://h:80/get.php?password=********";
    QTest::newRow("accented, UTF-8 encoded") << "sé"
                                             << "http://h:80/live/u/s%C3%A9/7.ts" << masked;
    // Taken as a pattern, the dot would match the x and mask an unrelated part of the address. The
    // address must come back unchanged.
    QTest::newRow("regex characters stay literal") << "a.b"
                                                   << "http://h:80/live/u/axb/7.ts"
                                                   << "http://h:80/live/u/axb/7.ts";
    // An empty search text matches at every position, so an empty password must leave the address
    // alone instead of filling it with masks.
    QTest::newRow("no password") << ""
                                 << "http://h:80/live/u/p/7.ts"
                                 << "http://h:80/live/u/p/7.ts";
}

void TestLiveTabState::streamAddressMasksPassword()
{
    QFETCH(QString, password);
    QFETCH(QString, url);
    QTEST(maskPassword(url, password), "masked");
}

// There are five controls in the box, 0 to 4, and four in full screen, 0 to 3.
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
    // The second argument says whether the key press is an auto-repeat. The first press just opens
    // the row and leaves the highlight at 0.
    QVERIFY(row.handleKey(Qt::Key_Return, false));
    QVERIFY(row.active());
    // Five presses are one more than the widest row needs, so at least the last one hits the end.
    // It must still be handled, or the focus would leave the open row.
    for (int i = 0; i < 5; ++i)
        QVERIFY(row.handleKey(Qt::Key_Right, false));
    QTEST(row.index(), "last");
    for (int i = 0; i < 6; ++i)
        QVERIFY(row.handleKey(Qt::Key_Left, false));
    QCOMPARE(row.index(), 0);
    QVERIFY(row.handleKey(Qt::Key_Up, false)); // swallowed
    QVERIFY(row.handleKey(Qt::Key_Down, false));
    QVERIFY(row.active());
    // A key the row has no use for is passed on even while the row is open.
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
    // The down key works on a closed row without a channel, so the focus can always get from the
    // player to the group bar.
    QVERIFY(row.handleKey(Qt::Key_Down, false));
    QCOMPARE(groupBar.count(), 1);

    row.setHasChannel(true);
    QVERIFY(!row.handleKey(Qt::Key_Return, true)); // an auto-repeat does not open it
    QVERIFY(!row.active());
    QVERIFY(row.handleKey(Qt::Key_Return, false));
    QVERIFY(row.active());

    // Controls 0 to 2 keep the row open; the last one closes it.
    QVERIFY(row.handleKey(Qt::Key_Right, false));
    // Two steps from 0 reach control 2, which is mute. Using it does not close the row, so the
    // volume can be switched again at once.
    QVERIFY(row.handleKey(Qt::Key_Right, false));
    QVERIFY(row.handleKey(Qt::Key_Return, false));
    QCOMPARE(mute.count(), 1);
    QVERIFY(row.active());
    QVERIFY(row.handleKey(Qt::Key_Right, false));
    QVERIFY(row.handleKey(Qt::Key_Right, false));
    QVERIFY(row.handleKey(Qt::Key_Return, false));
    QVERIFY(!row.active());
    QCOMPARE(row.index(), 0);
    // The highlight passed over control 3 on its way to 4. Moving across a control must not set it
    // off.
    QCOMPARE(fullscreen.count(), 0);

    QVERIFY(row.handleKey(Qt::Key_Return, false));
    QVERIFY(row.handleKey(Qt::Key_Right, false));
    row.collapse(); // losing the focus closes the row and keeps the highlight
    QVERIFY(!row.active());
    // Unlike the closing control, which puts the highlight back to 0, collapse() leaves it at 1.
    QCOMPARE(row.index(), 1);
    QVERIFY(row.handleKey(Qt::Key_Return, false));
    QVERIFY(row.handleKey(Qt::Key_Escape, false));
    QVERIFY(!row.active());
}

// In full screen an arrow key opens the row, even as an auto-repeat, whereas in the box a repeated
// Return is refused. Opening also asks for the overlay to stay visible.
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
    // Escape works in two stages: the first press closes the open row and the next one leaves full
    // screen. The toggle count of 0 in between shows that one press never does both.
    QVERIFY(row.handleKey(Qt::Key_Escape, false));
    QVERIFY(!row.active());
    QCOMPARE(toggle.count(), 0);
    QVERIFY(row.handleKey(Qt::Key_Escape, false)); // row closed: leaves full screen
    QCOMPARE(toggle.count(), 1);

    QVERIFY(row.handleKey(Qt::Key_Return, false));
    // Three steps reach index 3, the last control in full screen. It closes the row and asks for
    // the toggle.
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
    // With the slider at 0 there is no earlier volume to return to, so the first toggle goes to
    // 0.7. The second one mutes again.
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
        // QCOMPARE judges floating-point values by their relative difference, which is of no use
        // next to 0. Adding 1 to both sides keeps the tolerance meaningful for the muted rows.
        QCOMPARE(player.volume() + 1, expected + 1);
    }
}

void TestLiveTabState::overlayHidesAfterTimer()
{
    // Shortens the hide timer so that the test need not wait its real length. The scale applies to
    // the whole process, so the last line sets it back for the tests that follow.
    Intervals::setScale(0.01);
    LivePlayerController player;
    player.showOverlay();
    QVERIFY(player.overlayVisible());
    QTRY_VERIFY_WITH_TIMEOUT(!player.overlayVisible(), 1000);

    // The full-screen row pins the overlay while it is open; closing it (Escape) starts the timer,
    // so the veil does not stay over the picture for a keyboard user.
    PlayerControlRow *row = player.controlRow();
    row->setHasChannel(true);
    row->setFullscreen(true);
    QVERIFY(row->handleKey(Qt::Key_Right, false));
    QVERIFY(row->active());
    // The wait has to outlast the shortened hide timer. If it were shorter, the overlay would
    // still be visible without being pinned and the check would prove nothing.
    QTest::qWait(100);
    QVERIFY(player.overlayVisible());
    QVERIFY(row->handleKey(Qt::Key_Escape, false));
    QVERIFY(!row->active());
    // Closing the row does not hide the overlay at once; it merely lets the timer run again.
    QVERIFY(player.overlayVisible());
    QTRY_VERIFY_WITH_TIMEOUT(!player.overlayVisible(), 1000);
    Intervals::setScale(1);
}

// Enters full screen through the row, as a keyboard user would, and leaves it as the window does.
// The row has to follow both ways: its control count goes from 5 to 4 and back.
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
    // The single request is the one made on entering, with true. A second one on leaving would ask
    // the window for a change it has already made.
    QCOMPARE(requested.count(), 1);
    QCOMPARE(requested.at(0).at(0).toBool(), true);
    QCOMPARE(row->controlCount(), 5);
}

QTEST_MAIN(TestLiveTabState)
#include "tst_live_tab_state.moc"

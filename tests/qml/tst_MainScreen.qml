import QtQuick
import QtQuick.Controls
import QtTest
import Tuvora

// The main screen: width rules, the clock, the PIN gate of "+18", and keyboard routing.
Item {
    id: root
    width: 1280
    height: 800

    property var gateAnswers: []
    property int gateAsked: 0

    Component {
        id: mainComponent
        MainScreen {
            anchors.fill: parent
        }
    }

    TestCase {
        id: test
        name: "MainScreen"
        when: windowShown

        property var screen: null

        function init() {
            root.width = 1280
            root.gateAsked = 0
            screen = createTemporaryObject(mainComponent, root)
            tryVerify(() => screen.sidebarItem(0) && screen.sidebarItem(0).activeFocus)
        }

        // A test on the slow server runs with real time-outs; the next one finds the usual account.
        property bool onSlowServer: false
        function useSlowServer() {
            onSlowServer = true
            testEnvironment.setIntervalScale(1)
            verify(testEnvironment.restoreLiveCatalogueOnSlowServer(3000))
        }
        function cleanup() {
            if (!onSlowServer)
                return
            onSlowServer = false
            testEnvironment.setIntervalScale(0.01)
            tryVerify(() => !PlaylistProvider.isLoading, 20000)
            verify(testEnvironment.restoreLiveCatalogue())
        }

        // The gate answers from a queue instead of asking a person.
        function answerGate(answers) {
            root.gateAnswers = answers
            screen.pinGate = done => {
                root.gateAsked++
                done(root.gateAnswers.shift())
            }
        }

        function press(index) {
            screen.sidebarItem(index).forceActiveFocus()
            keyClick(Qt.Key_Return)
        }

        function test_widthRules_data() {
            return [
                { tag: "1000", window: 1000, content: 856, margin: 0 },
                { tag: "1280", window: 1280, content: 1136, margin: 0 },
                { tag: "2000", window: 2000, content: 1280, margin: 288 }
            ]
        }
        function test_widthRules(data) {
            root.width = data.window
            compare(screen.contentWidth, data.content)
            compare(screen.sideMargin, data.margin)
            const content = findChild(screen, "contentColumn")
            compare(content.width, data.content)
            compare(content.x, data.margin + 144)
            compare(findChild(screen, "sidebar").x, data.margin)
        }

        function test_clockShowsPortugueseWeekday() {
            const bar = findChild(screen, "topBar")
            bar.clock.fixedNow = new Date(2026, 2, 5, 9, 7, 3)
            compare(findChild(bar, "clockTime").text, "09:07:03")
            compare(findChild(bar, "clockDate").text, "Qui, 05/03/2026")
            bar.clock.fixedNow = new Date(2026, 2, 8, 23, 59, 59)
            compare(findChild(bar, "clockDate").text, "Dom, 08/03/2026")
        }

        function test_adultTabNeedsThePinEveryTime() {
            answerGate([false, true, true])
            press(6)
            compare(root.gateAsked, 1)
            compare(screen.currentIndex, 0)
            const stack = findChild(screen, "tabStack")
            verify(!stack.isActivated(6))
            verify(screen.sidebarItem(0).current)

            press(6)
            compare(screen.currentIndex, 6)
            press(6) // already current: no question
            compare(root.gateAsked, 2)

            press(1)
            compare(screen.currentIndex, 1)
            press(6)
            compare(root.gateAsked, 3)
            compare(screen.currentIndex, 6)
        }

        function test_adultGateDismissedByAClickOutside() {
            press(6)
            const dialog = findChild(Overlay.overlay, "pinGateDialog")
            verify(dialog)
            tryVerify(() => dialog.opened)
            mouseClick(root, 5, 5)
            tryVerify(() => !findChild(Overlay.overlay, "pinGateDialog"))
            compare(screen.currentIndex, 0)
        }

        // Both icon fonts must resolve the ligature: a missing font spells the name out instead.
        function test_sidebarIconFilledOnlyWhenCurrent() {
            const films = findChild(screen.sidebarItem(1), "sidebarIcon")
            verify(films.outlined)
            verify(films.paintedWidth <= films.size * 1.2)
            press(1)
            verify(!films.outlined)
            verify(films.paintedWidth <= films.size * 1.2)
            verify(findChild(screen.sidebarItem(0), "sidebarIcon").outlined)
        }

        function test_builtTabsKeepTheirState() {
            press(1)
            const films = findChild(screen, "tabStack").itemAt(1)
            films.objectName = "remembered"
            press(2)
            press(1)
            compare(findChild(screen, "tabStack").itemAt(1).objectName, "remembered")
            verify(!findChild(screen, "tabStack").isActivated(5))
        }

        function test_arrowLeftReturnsToTheSidebar() {
            press(4)
            const live = findChild(screen, "tabStack").itemAt(4)
            tryVerify(() => live.layoutItem.playerBox.activeFocus)
            keyClick(Qt.Key_Left)
            verify(screen.sidebarItem(4).activeFocus)
            // From the top bar's first action as well: Left never leaves the column sideways.
            findChild(screen, "searchButton").forceActiveFocus()
            keyClick(Qt.Key_Left)
            verify(screen.sidebarItem(4).activeFocus)
        }

        // Up from the top of a tab reaches the top bar, Left/Right move along it, Down returns.
        function test_topBarByArrows() {
            press(4)
            const live = findChild(screen, "tabStack").itemAt(4)
            tryVerify(() => live.layoutItem.playerBox.activeFocus && !PlaylistProvider.isLoading)
            keyClick(Qt.Key_Up)
            verify(findChild(screen, "searchButton").activeFocus)
            for (const name of ["syncButton", "profileButton", "logoutButton"]) {
                keyClick(Qt.Key_Right)
                verify(findChild(screen, name).activeFocus, name)
            }
            keyClick(Qt.Key_Down)
            verify(live.layoutItem.playerBox.activeFocus)
        }

        // Right from the sidebar enters the tab at its default focus, whatever had the focus
        // last in the content column; Escape in the tab leads back out to the sidebar item.
        function test_rightFromSidebarEntersTheTabAndEscapeLeavesIt() {
            press(4)
            const live = findChild(screen, "tabStack").itemAt(4)
            tryVerify(() => live.layoutItem.playerBox.activeFocus)
            findChild(screen, "logoutButton").forceActiveFocus()
            for (let i = 0; i < 4; ++i)
                keyClick(Qt.Key_Left)
            verify(screen.sidebarItem(4).activeFocus)
            keyClick(Qt.Key_Right)
            verify(live.layoutItem.playerBox.activeFocus)
            for (const item of [live.layoutItem.playerBox, live.layoutItem.groupBar]) {
                item.forceActiveFocus()
                keyClick(Qt.Key_Escape)
                verify(screen.sidebarItem(4).activeFocus)
            }
        }

        function test_logoutAsksFirst() {
            const spy = createTemporaryQmlObject("import QtTest; SignalSpy { signalName: 'loggedOut' }", test)
            spy.target = screen
            let answer = false
            screen.confirmLogout = done => done(answer)
            mouseClick(findChild(screen, "logoutButton"))
            wait(50)
            compare(spy.count, 0)
            answer = true
            mouseClick(findChild(screen, "logoutButton"))
            spy.wait(5000)
            compare(spy.count, 1)
        }

        function test_logoutDialogDismissedCountsAsCancel() {
            const spy = createTemporaryQmlObject("import QtTest; SignalSpy { signalName: 'loggedOut' }", test)
            spy.target = screen
            mouseClick(findChild(screen, "logoutButton"))
            tryVerify(() => findChild(Overlay.overlay, "confirmButton") !== null)
            keyClick(Qt.Key_Escape)
            wait(100)
            compare(spy.count, 0)
        }

        // The safe answer has the focus: Enter twice does not sign the user out.
        function test_logoutDialogFocusesCancel() {
            const spy = createTemporaryQmlObject("import QtTest; SignalSpy { signalName: 'loggedOut' }", test)
            spy.target = screen
            findChild(screen, "logoutButton").forceActiveFocus()
            keyClick(Qt.Key_Return)
            tryVerify(() => findChild(Overlay.overlay, "cancelButton")?.activeFocus ?? false)
            keyClick(Qt.Key_Return)
            keyClick(Qt.Key_Return)
            wait(100)
            compare(spy.count, 0)
            verify(!findChild(Overlay.overlay, "cancelButton"))
        }

        // Enter on the sync button starts a sync that runs for seconds: the button keeps the focus,
        // a second Enter starts nothing, and the arrows go on moving along the top bar.
        function test_busySyncButtonKeepsTheArrows() {
            useSlowServer()
            const sync = findChild(screen, "syncButton")
            const clicks = createTemporaryQmlObject("import QtTest; SignalSpy { signalName: 'clicked' }", test)
            clicks.target = sync
            sync.forceActiveFocus()
            keyClick(Qt.Key_Return)
            verify(PlaylistProvider.isLoading)
            verify(sync.busy && sync.activeFocus)
            keyClick(Qt.Key_Return)
            compare(clicks.count, 1)
            keyClick(Qt.Key_Right)
            verify(findChild(screen, "profileButton").activeFocus)
            keyClick(Qt.Key_Left)
            verify(sync.activeFocus)
            keyClick(Qt.Key_Left)
            verify(findChild(screen, "searchButton").activeFocus)
            verify(PlaylistProvider.isLoading)
        }

        // The stored account's server is a closed port: the sync fails and the screen says so.
        function test_failedSyncIsShown() {
            verify(testEnvironment.restoreLiveCatalogue())
            const notice = findChild(screen, "syncNotice")
            verify(!notice.shown)
            mouseClick(findChild(screen, "syncButton"))
            tryVerify(() => notice.shown, 20000)
            verify(notice.text.startsWith("A sincronização falhou: "), notice.text)
            verify(notice.text.length > "A sincronização falhou: ".length)
        }

        function test_liveTabFullScreenHidesSidebarAndTopBar() {
            press(4)
            const live = findChild(screen, "tabStack").itemAt(4)
            live.controller.player.toggleFullscreen()
            verify(screen.fullscreen)
            verify(!findChild(screen, "sidebar").visible)
            verify(!findChild(screen, "topBar").visible)
            compare(findChild(screen, "contentColumn").width, screen.width)
            live.controller.player.toggleFullscreen()
            verify(!screen.fullscreen)
            verify(findChild(screen, "sidebar").visible)
        }

        // The full-window player plays alone: the live tab's channel stops as when leaving the tab.
        function test_openingThePlayerStopsTheLiveTab() {
            press(4)
            const live = findChild(screen, "tabStack").itemAt(4)
            live.playChannel({ id: 1, playlist_id: 1, stream_id: "1", name: "Canal 1", logo_url: null,
                               group_title: "Notícias", stream_url: "http://127.0.0.1:9/live/1.ts",
                               is_favorite: false, content_type: "live", added_year: null })
            verify(live.controller.hasChannel)
            verify(live.controller.player.player !== null)
            Navigation.playerOpening()
            verify(!live.controller.hasChannel)
            compare(live.controller.player.player, null)
        }

        function test_sidebarArrowsMoveBetweenItems() {
            keyClick(Qt.Key_Down)
            verify(screen.sidebarItem(1).activeFocus)
            keyClick(Qt.Key_Up)
            verify(screen.sidebarItem(0).activeFocus)
            compare(screen.currentIndex, 0)
        }
    }
}

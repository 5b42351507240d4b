import QtQuick
import QtQuick.Controls
import QtTest
import Tuvora

// The settings tab's rows, the PIN change dialog and the hidden-categories screen on the real
// catalogue state (a small stored live catalogue, never synchronised), driven by keys.
Item {
    id: root
    width: 1280
    height: 800

    Component {
        id: tabComponent
        SettingsTab { anchors.fill: parent }
    }
    Component {
        id: pinComponent
        PinChangeDialog {}
    }
    Component {
        id: hiddenComponent
        HiddenCategoriesScreen { anchors.fill: parent }
    }
    SignalSpy { id: logoutSpy; signalName: "logoutConfirmed" }

    TestCase {
        name: "SettingsTab"
        when: windowShown

        function initTestCase() {
            verify(testEnvironment.restoreLiveCatalogue())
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
        function setHidden(group, hidden) {
            if (PlaylistProvider.isHiddenCategory(group, "live") !== hidden)
                PlaylistProvider.startToggleHiddenCategory(group, "live")
            tryVerify(() => PlaylistProvider.isHiddenCategory(group, "live") === hidden)
        }
        function rowValue(tab, name) {
            return findChild(findChild(tab, name), "rowValue").text
        }

        function test_rowsFollowTheCatalogueState() {
            const tab = createTemporaryObject(tabComponent, root)
            compare(findChild(tab, "settingsUsername").text, "demo")
            compare(rowValue(tab, "serverUrlRow"), "http://127.0.0.1")
            // The stored account finished its download: "Última sincronização" shows its time.
            verify(findChild(tab, "lastSyncRow").visible)
            compare(rowValue(tab, "hiddenCategoriesRow"), "Nenhuma categoria oculta")
            verify(findChild(tab, "hiddenChevron").visible)
            verify(!findChild(tab, "hiddenBadge").visible)

            setHidden("Esportes", true)
            compare(rowValue(tab, "hiddenCategoriesRow"), "1 categoria oculta")
            verify(findChild(tab, "hiddenBadge").visible)
            compare(findChild(tab, "hiddenBadge").text, "1")
            verify(!findChild(tab, "hiddenChevron").visible)
            setHidden("Esportes", false)
        }

        function test_keysWalkTheRowsAndLogoutAsks() {
            const tab = createTemporaryObject(tabComponent, root)
            logoutSpy.target = tab
            logoutSpy.clear()
            let answers = [false, true]
            tab.confirmLogout = done => done(answers.shift())
            tab.resetFocus()
            verify(findChild(tab, "serverUrlRow").activeFocus)
            for (const name of ["syncListsButton", "hiddenCategoriesRow", "pinRow", "logoutAccountButton"]) {
                keyClick(Qt.Key_Down)
                verify(findChild(tab, name).activeFocus, name)
            }
            keyClick(Qt.Key_Return)
            compare(logoutSpy.count, 0)
            keyClick(Qt.Key_Return)
            compare(logoutSpy.count, 1)
        }

        // "Sincronizar listas" keeps the focus while its sync runs for seconds: Down and Up go on
        // moving between the rows.
        function test_busySyncKeepsTheArrows() {
            useSlowServer()
            const tab = createTemporaryObject(tabComponent, root)
            const sync = findChild(tab, "syncListsButton")
            tab.resetFocus()
            keyClick(Qt.Key_Down)
            verify(sync.activeFocus)
            keyClick(Qt.Key_Return)
            tryVerify(() => sync.busy)
            verify(sync.activeFocus)
            keyClick(Qt.Key_Down)
            verify(findChild(tab, "hiddenCategoriesRow").activeFocus)
            keyClick(Qt.Key_Up)
            verify(sync.activeFocus)
            verify(sync.busy)
        }

        function test_pinChangeNeedsTheGate() {
            const tab = createTemporaryObject(tabComponent, root)
            let asked = 0
            tab.pinGate = done => { asked++; done(false) }
            findChild(tab, "pinRow").forceActiveFocus()
            keyClick(Qt.Key_Return)
            compare(asked, 1)
            verify(findChild(root.Window.window.contentItem, "pinChangeDialog") === null)
        }

        function test_threeDigitsKeepTheDialogOpen() {
            const dialog = createTemporaryObject(pinComponent, root)
            dialog.open()
            tryVerify(() => dialog.opened)
            for (let i = 0; i < 4; i++)
                verify(!dialog.box(i).activeFocus)
            keyClick("1")
            keyClick("2")
            keyClick("3")
            compare(dialog.enteredPin(), "123")
            verify(dialog.box(3).activeFocus)
            dialog.save()
            verify(dialog.incomplete)
            verify(dialog.visible)
            verify(findChild(dialog.contentItem, "incompleteMessage").visible)
            keyClick("4")
            verify(!dialog.incomplete)
            verify(!findChild(dialog.contentItem, "incompleteMessage").visible)
            compare(dialog.enteredPin(), "1234")
            // The fourth digit saves nothing by itself; Down reaches "Salvar".
            compare(PlaylistProvider.adultPin, "5827")
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Return)
            tryCompare(PlaylistProvider, "adultPin", "1234")
            tryVerify(() => !dialog.visible)
            PlaylistProvider.startSetAdultPin("5827")
            tryCompare(PlaylistProvider, "adultPin", "5827")
        }

        function test_hiddenCategoriesScreenByKeys() {
            const screen = createTemporaryObject(hiddenComponent, root)
            verify(findChild(screen, "hiddenTab0").activeFocus)
            const list = findChild(screen, "hiddenListlive")
            verify(!findChild(list, "hiddenBand").visible)
            keyClick(Qt.Key_Down)
            verify(list.list.activeFocus)
            compare(list.model.data(list.model.index(0, 0), 257), "Abertos")
            keyClick(Qt.Key_Return)
            tryVerify(() => PlaylistProvider.isHiddenCategory("Abertos", "live"))
            verify(findChild(list, "hiddenBand").visible)
            compare(list.model.bandText, "1 categoria oculta")
            // The live tab's groups lose it at once.
            verify(PlaylistProvider.visibleGroups.indexOf("Abertos") < 0)
            keyClick(Qt.Key_Return)
            tryVerify(() => !PlaylistProvider.isHiddenCategory("Abertos", "live"))
            verify(!findChild(list, "hiddenBand").visible)
            keyClick(Qt.Key_Up)
            verify(findChild(screen, "hiddenTab0").activeFocus)
            keyClick(Qt.Key_Right)
            compare(screen.currentTab, 1)
            // No films in this catalogue.
            compare(findChild(screen, "hiddenListmovie").model.count, 0)
        }
    }
}

import QtQuick
import QtTest
import Tuvora

// The home pages' keys and focus on the real catalogue state (a small stored catalogue of films,
// series and channels).
Item {
    id: root
    width: 1100
    height: 760

    Component {
        id: tabComponent
        HomeTab { anchors.fill: parent }
    }

    SignalSpy { id: openSpy; target: ContentOpener; signalName: "opened" }

    TestCase {
        name: "HomeTab"
        when: windowShown

        property var tab

        function initTestCase() {
            testEnvironment.restoreHomeCatalogue()
        }
        function makeTab(filter) {
            tab = createTemporaryObject(tabComponent, root, { filter: filter })
            verify(tab)
            tryVerify(() => !tab.controller.loading, 5000)
            openSpy.clear()
            return tab
        }
        function press(key) { testEnvironment.pressKey(root.Window.window, key, false) }
        function section(kind) {
            for (let i = 0; i < tab.page.count; ++i) {
                const item = tab.page.itemAtIndex(i)
                if (item && item.kind === kind)
                    return item.item
            }
            return null
        }
        function focused() { return root.Window.window.activeFocusItem }

        function test_startFocusesTheFirstSection() {
            makeTab("all")
            tab.resetFocus()
            verify(tab.activeFocus)
            verify(focused() !== tab, "a section has the focus: " + focused())
        }
    }
}

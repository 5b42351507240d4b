import QtQuick
import QtQuick.Controls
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

    // Pages opened from the tab go over it here.
    StackView {
        id: stack
        anchors.fill: parent
        initialItem: Item {}
    }

    TestCase {
        name: "HomeTab"
        when: windowShown

        property var tab

        function initTestCase() {
            testEnvironment.restoreHomeCatalogue()
            Navigation.stack = stack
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

        function sectionAt(key) {
            // The maps of an earlier test's catalogue stay on show until this one's are built.
            tryVerify(() => tab.controller.page.indexOfKey(key) >= 0, 5000, "no section " + key)
            const index = tab.controller.page.indexOfKey(key)
            tab.page.positionViewAtIndex(index, ListView.Contain)
            tab.page.forceLayout()
            const section = tab.page.itemAtIndex(index)
            verify(section, "section " + key + " not built")
            // Rows are built over a few frames.
            tryVerify(() => section.item !== null, 5000, "section " + key + " not loaded")
            return section.item
        }

        function test_startFocusesTheFirstSection() {
            makeTab("all")
            tab.resetFocus()
            // No trending list offline and no featured title yet: the football strip is first when
            // an earlier test left today's matches in the football state, else the streaming row.
            const football = findChild(tab, "footballCarousel")
            if (football && football.visible)
                verify(football.activeFocus)
            else
                verify(sectionAt("streaming:").list.activeFocus)
        }

        function test_rowKeysAndOpening() {
            makeTab("all")
            const row = sectionAt("row:movies:Comédia")
            row.takeFocus(false)
            verify(row.list.activeFocus)
            // Left on the first card is left to the main screen.
            press(Qt.Key_Left)
            compare(row.currentIndex, 0)
            verify(row.list.activeFocus)
            for (let i = 0; i < 12; ++i)
                press(Qt.Key_Right)
            // Ten posters, then the see-all card, where Right changes nothing.
            compare(row.currentIndex, 10)
            press(Qt.Key_Left)
            press(Qt.Key_Return)
            compare(openSpy.count, 1)
            compare(openSpy.signalArguments[0][0].page, "movie")
            compare(openSpy.signalArguments[0][0].channel.name, "Comédia 10 (2010)")
            compare(Navigation.depth, 2)
            compare(stack.currentItem.objectName, "movieDetailScreen")
            // Closing the page gives the focus back to the poster that opened the title.
            Navigation.pop()
            tryCompare(Navigation, "depth", 1)
            verify(row.list.activeFocus)
            compare(row.currentIndex, 9)
            press(Qt.Key_Up)
            verify(row.titleLine.activeFocus)
            press(Qt.Key_Down)
            press(Qt.Key_Down)
            verify(!row.list.activeFocus, "Down leaves the row")
        }

        // The title line and the see-all card open the category screen with the row's name and the
        // whole category, on a page with a selector too; Escape comes back to the same focus.
        function test_rowOpensItsCategoryScreen_data() {
            return [
                { tag: "Home, title", filter: "all", key: "row:movies:Comédia", seeAll: false,
                  name: "Comédia", count: "12 títulos", adult: false },
                { tag: "Filmes, see-all", filter: "movies", key: "row:movies:Comédia", seeAll: true,
                  name: "Comédia", count: "12 títulos", adult: false },
                { tag: "+18, adult only by the group's prefix", filter: "adult",
                  key: "row:adultMovies:Amadoras", seeAll: true, name: "Amadoras", count: "1 título",
                  adult: true },
            ]
        }
        function test_rowOpensItsCategoryScreen(data) {
            makeTab(data.filter)
            const row = sectionAt(data.key)
            row.takeFocus(!data.seeAll)
            if (data.seeAll) {
                while (row.currentIndex < row.cardCount)
                    press(Qt.Key_Right)
            }
            const opener = focused()
            press(Qt.Key_Return)
            compare(Navigation.depth, 2)
            const screen = stack.currentItem
            compare(screen.objectName, "categoryScreen")
            compare(screen.categoryName, data.name)
            tryCompare(screen.controller, "loading", false)
            compare(findChild(screen, "countText").text, data.count)
            compare(findChild(screen, "filterButton").visible, data.adult)
            verify(tab.controller.openCategory === "", "the page's own grid stays closed")
            press(Qt.Key_Escape)
            tryCompare(Navigation, "depth", 1)
            compare(focused(), opener)
            compare(row.currentIndex, data.seeAll ? row.cardCount : 0)
        }

        function test_selectorOpensAndClosesTheGrid() {
            makeTab("movies")
            const selector = sectionAt("selector:")
            selector.takeFocus(true)
            compare(tab.controller.selectorNames[0], "Todas")
            press(Qt.Key_Right)
            compare(tab.controller.openCategory, "Ação")
            // Only the selector and the grid are left; Down goes into the grid.
            compare(tab.controller.page.count, 2)
            verify(selector.activeFocus)
            // The names after the selected one follow it; a click on one selects it.
            const names = tab.controller.selectorNames
            verify(names.length > 3)
            verify(!findChild(selector, "followingName1").visible)
            const following = findChild(selector, "followingName3")
            verify(following.visible)
            compare(following.text, names[3])
            mouseClick(following)
            compare(tab.controller.openCategory, names[3])
            verify(!findChild(selector, "followingName2").visible)
            press(Qt.Key_Left)
            press(Qt.Key_Left)
            compare(tab.controller.openCategory, "Ação")
            press(Qt.Key_Down)
            const grid = sectionAt("grid:")
            verify(grid.view.activeFocus)
            press(Qt.Key_Left)
            verify(grid.view.activeFocus, "Left in the first column is not handled by the grid")
            press(Qt.Key_Up)
            verify(selector.activeFocus)
            press(Qt.Key_Left)
            compare(tab.controller.openCategory, "")
            verify(tab.controller.page.count > 2, "the banner and the rows are back")
        }
    }
}

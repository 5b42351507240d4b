import QtQuick
import QtQuick.Controls
import QtTest
import Tuvora

// The search page over the real catalogue state (a small stored live catalogue), driven by keys:
// typing, chips, grid moves, opening a live channel, and Escape.
Item {
    id: root
    width: 1280
    height: 800

    property var played: null

    StackView {
        id: stack
        anchors.fill: parent
        initialItem: Item {
            Button { id: opener; objectName: "opener"; text: "Pesquisar" }
        }
    }
    Component {
        id: searchComponent
        SearchPage {}
    }

    Component {
        id: otherPage
        Item {}
    }

    TestCase {
        name: "SearchPage"
        when: windowShown

        property var page
        property var previousStack

        function initTestCase() {
            verify(testEnvironment.restoreLiveCatalogue())
            previousStack = Navigation.stack
            Navigation.stack = stack
        }
        function cleanupTestCase() {
            Navigation.stack = previousStack
        }
        function init() {
            root.played = null
            opener.forceActiveFocus()
            page = Navigation.push(searchComponent, { onLiveChannel: channel => root.played = channel })
            tryVerify(() => page.field.activeFocus)
        }
        function cleanup() {
            while (stack.depth > 1)
                Navigation.pop()
        }
        function type(text) {
            for (const c of text)
                keyClick(c)
            tryVerify(() => !page.controller.searching && page.controller.resultsQuery === page.field.text)
        }
        function cellName(row, column) {
            return page.controller.entryAt(row, column).name
        }

        function test_hintUntilTyping() {
            verify(findChild(page, "searchHint").visible)
            verify(!page.results.visible)
            type("e")
            verify(!findChild(page, "searchHint").visible)
            verify(page.results.visible)
        }

        function test_keysFromFieldToChipsToGridAndBack() {
            type("sp")
            // "ESPN XXX" sits in an adult group: never found.
            compare(page.controller.rows.rowCount(), 3)
            compare(page.controller.cellCount(1), 3)
            compare(cellName(1, 0), "Globo SP")
            compare(cellName(1, 1), "ESPN Brasil")
            compare(cellName(1, 2), "SporTV")

            keyClick(Qt.Key_Down)
            verify(findChild(page, "chip0").activeFocus)
            keyClick(Qt.Key_Right)
            verify(findChild(page, "chip1").activeFocus)
            keyClick(Qt.Key_Return)
            compare(page.controller.category, 1)
            // "CANAIS" has no header row.
            compare(page.controller.rows.rowCount(), 2)
            keyClick(Qt.Key_Down)
            verify(page.results.list.activeFocus)
            compare(page.results.cursorRow, 0)
            keyClick(Qt.Key_Right)
            keyClick(Qt.Key_Right)
            keyClick(Qt.Key_Right)
            compare(page.results.cursorColumn, 2)
            keyClick(Qt.Key_Up)
            verify(findChild(page, "chip1").activeFocus)
            keyClick(Qt.Key_Up)
            verify(page.field.activeFocus)

            // Back into the grid where it was and open the channel on the left: the page closes and
            // the live tab plays it.
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Left)
            keyClick(Qt.Key_Return)
            compare(stack.depth, 1)
            compare(root.played.name, "ESPN Brasil")
            verify(opener.activeFocus)
        }

        function test_tapOnACellOpensThatCell() {
            type("sp")
            const list = page.results.list
            tryVerify(() => !stack.busy && list.itemAtIndex(1) !== null)
            const row = list.itemAtIndex(1)
            // The middle of the second cell's picture.
            mouseClick(row, row.cellWidth * 1.5 + row.spacing, row.cellWidth / 2)
            compare(root.played.name, "ESPN Brasil")
        }

        function test_emptyTextNamesTheQuery() {
            type("zzz")
            const empty = findChild(page, "searchEmpty")
            verify(empty.visible)
            compare(findChild(page, "searchEmptyText").text, "Nenhum resultado para \"zzz\"")
        }

        function test_enterOnEmptyFieldShowsEverything() {
            keyClick(Qt.Key_Return)
            verify(page.results.visible)
            tryVerify(() => !page.controller.searching)
            // Ten channels outside the adult group: two grid rows under the header.
            compare(page.controller.cellCount(1) + page.controller.cellCount(2), 10)
        }

        function test_escapeClearsThenCloses() {
            type("globo")
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Escape)
            compare(page.field.text, "")
            verify(page.field.activeFocus)
            compare(stack.depth, 2)
            keyClick(Qt.Key_Escape)
            compare(stack.depth, 1)
            verify(opener.activeFocus)
            compare(root.played, null)
        }

        function test_pageKeepsQueryAndCategoryUnderAnotherPage() {
            type("es")
            page.controller.category = 1
            Navigation.push(otherPage)
            compare(stack.depth, 3)
            Navigation.pop()
            compare(page.field.text, "es")
            compare(page.controller.category, 1)
            compare(page.controller.resultsQuery, "es")
        }
    }
}

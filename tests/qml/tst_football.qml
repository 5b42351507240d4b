import QtQuick
import QtQuick.Controls
import QtTest
import Tuvora

// The Futebol tab, the home strip and the match screen on the demo panel's day and the small
// stored catalogue, driven by keys as a user would.
Item {
    id: root
    width: 1200
    height: 800

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }

    Component {
        id: tabPage
        StackView {
            anchors.fill: parent
            initialItem: FootballTabTv {}
            Component.onCompleted: Navigation.stack = this
        }
    }
    Component {
        id: carouselComponent
        Flickable {
            width: 1000
            height: 300
            contentHeight: 900
            property alias carousel: carousel
            FootballCarousel {
                id: carousel
                y: 500
                width: 1000
            }
        }
    }

    SignalSpy {
        id: providerChanges
        target: FootballProvider
        signalName: "changed"
    }

    TestCase {
        name: "Football"
        when: windowShown

        function initTestCase() {
            verify(testEnvironment.restoreLiveCatalogue())
        }
        function cleanupTestCase() {
            testEnvironment.useOfflinePanel()
        }

        function openTab(mode) {
            verify(testEnvironment.useDemoPanel(mode))
            providerChanges.clear()
            const stack = createTemporaryObject(tabPage, root)
            const tab = stack.currentItem
            // The tab's own load: started after its first frame, then finished.
            tryVerify(() => providerChanges.count >= 2 && !FootballProvider.isLoading, 5000)
            tab.requestFocus()
            return tab
        }
        function findByName(item, name) {
            if (item.objectName === name)
                return item
            for (let i = 0; i < item.children.length; ++i) {
                const found = findByName(item.children[i], name)
                if (found)
                    return found
            }
            return null
        }
        function save(item, name) {
            const image = grabImage(item)
            image.save(testEnvironment.screenshotPath(name))
        }

        function test_tabMovesThroughRowsAndOpensAMatch() {
            const tab = openTab("day")
            compare(tab.body, "rows")
            tryCompare(tab.rowList, "count", 7, 5000)
            save(tab, "football-tab.png")

            keyClick(Qt.Key_Right)
            keyClick(Qt.Key_Down)
            compare(tab.tabState.focusedLeague, 1)
            compare(tab.tabState.focusedMatch, 0)
            keyClick(Qt.Key_Up)
            keyClick(Qt.Key_Up)
            compare(tab.tabState.focusedLeague, 0)
            verify(tab.activeFocus)

            keyClick(Qt.Key_Return)
            tryCompare(Navigation, "depth", 2)
            tryCompare(Navigation.stack, "busy", false)
            const screen = Navigation.stack.currentItem
            compare(screen.objectName, "matchDetailScreen")
            verify(screen.activeFocus)
            tryVerify(() => screen.screenState.playback.player !== null, 5000)
            compare(findByName(screen, "activeChannelName").text, "SporTV")
            verify(/^\d+'$/.test(findByName(screen, "matchStatusLine").text))
            save(screen, "football-match.png")
            keyClick(Qt.Key_Return)
            verify(findByName(screen, "matchControlBar").visible)
            save(screen, "football-match-bar.png")

            keyClick(Qt.Key_Escape) // closes the bar
            verify(!findByName(screen, "matchControlBar").visible)
            compare(Navigation.depth, 2)
            keyClick(Qt.Key_Escape)
            tryCompare(Navigation, "depth", 1)
            verify(tab.activeFocus)
        }

        // Rows scrolled out are taken over by the leagues scrolling in: each league keeps its own
        // strip position, a league never scrolled starts at its first card.
        function test_rowsKeepTheirStripPositionWhenScrolledAway() {
            const tab = openTab("crowded")
            tryCompare(tab.rowList, "count", 40, 5000)
            for (let i = 0; i < 6; ++i)
                keyClick(Qt.Key_Right)
            const first = tab.rowList.itemAtIndex(0)
            tryVerify(() => first.strip.contentX > 0, 2000)
            wait(400)
            const scrolled = first.strip.contentX
            for (let i = 0; i < 15; ++i)
                keyClick(Qt.Key_Down)
            compare(tab.tabState.focusedLeague, 15)
            tryVerify(() => tab.rowList.itemAtIndex(15) !== null, 2000)
            compare(tab.rowList.itemAtIndex(15).strip.contentX, 0)
            for (let i = 0; i < 15; ++i)
                keyClick(Qt.Key_Up)
            compare(tab.tabState.focusedLeague, 0)
            tryVerify(() => {
                const row = tab.rowList.itemAtIndex(0)
                return row !== null && Math.abs(row.strip.contentX - scrolled) < 1
            }, 2000, "the first league's strip is back at " + scrolled)
        }

        function test_errorOffersRetryAndEmptyDaySaysSo() {
            const tab = openTab("500")
            compare(tab.body, "error")
            compare(findByName(tab, "footballError").visible, true)
            verify(testEnvironment.useDemoPanel("none"))
            keyClick(Qt.Key_Return) // "Tentar novamente"
            tryCompare(tab, "body", "empty", 5000)
            compare(findByName(tab, "footballEmpty").visible, true)
        }

        function test_carouselCountsLivePriorityMatches() {
            openTab("day")
            const page = createTemporaryObject(carouselComponent, root)
            const carousel = page.carousel
            tryVerify(() => !FootballProvider.isLoading && carousel.carouselState.fixtures.count === 10, 5000)
            compare(findByName(carousel, "liveCountText").text, "3 AO VIVO")
            carousel.forceActiveFocus()
            tryVerify(() => page.contentY > 0) // scrolled into view
            keyClick(Qt.Key_Right)
            compare(carousel.carouselState.focusedIndex, 1)
            keyClick(Qt.Key_Left)
            keyClick(Qt.Key_Left)
            compare(carousel.carouselState.focusedIndex, 0)
            save(carousel, "football-carousel.png")

            openTab("none")
            tryCompare(carousel, "implicitHeight", 0, 5000)
            verify(!carousel.visible)
        }
    }
}

import QtQuick
import QtQuick.Controls
import QtTest
import Tuvora

// The detail pages and the category screen driven by keys only, opened through Navigation over
// another page. TMDB and TPDB are unreachable here (their lookups fail at once): the pages show the
// catalogue's own data. Screenshots are kept in build/screenshots/details_*.png.
Item {
    id: root
    width: 1280
    height: 720

    StackView {
        id: stack
        anchors.fill: parent
        initialItem: Item {
            property alias opener: openerButton
            Button { id: openerButton; objectName: "opener"; text: "Abrir" }
        }
    }

    TestCase {
        name: "DetailScreens"
        when: windowShown

        function initTestCase() {
            verify(testEnvironment.restoreLiveCatalogue())
            Navigation.stack = stack
        }
        function init() {
            stack.currentItem.opener.forceActiveFocus()
        }
        function cleanup() {
            while (Navigation.depth > 1)
                Navigation.pop()
            tryCompare(Navigation, "depth", 1)
        }

        function movie(id, name, group) {
            return { id: null, playlist_id: 1, stream_id: String(id), name: name, logo_url: null,
                     group_title: group || "Filmes", stream_url: "http://127.0.0.1:9/movie/demo/demo123/" + id + ".mp4",
                     is_favorite: false, content_type: "movie", added_year: 2023 }
        }
        function focused() { return root.Window.window.activeFocusItem }
        function shot(name) {
            tryCompare(stack, "busy", false)
            wait(300) // the focus frames' and sheets' animations
            const image = grabImage(root)
            image.save(testEnvironment.screenshotPath("details_" + name + ".png"))
        }

        function test_movie_page_by_keys() {
            const page = Navigation.openMovie([movie(1, "Filme Demo (2020) [DUB]"), movie(2, "Filme Demo (2020) [LEG]")])
            tryCompare(page.controller, "loading", false, 20000)
            tryVerify(() => focused() && focused().objectName === "playButton")
            shot("movie")
            keyClick(Qt.Key_Up)
            tryVerify(() => focused().objectName.startsWith("variantChip"))
            keyClick(Qt.Key_Right)
            keyClick(Qt.Key_Left)
            keyClick(Qt.Key_Right)
            compare(focused().objectName, "variantChip1")
            keyClick(Qt.Key_Return)
            compare(page.controller.selectedIndex, 1)
            // To the information button and its sheet, then back to it with Escape.
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Right)
            compare(focused().objectName, "infoButton")
            keyClick(Qt.Key_Return)
            const sheet = findChild(page, "streamInfoSheet")
            tryCompare(sheet, "opened", true)
            tryVerify(() => focused().objectName === "sheetCloseButton")
            shot("movie_sheet")
            keyClick(Qt.Key_Down)
            tryVerify(() => focused().objectName === "copyUrlButton")
            keyClick(Qt.Key_Escape)
            tryCompare(sheet, "visible", false)
            tryVerify(() => focused().objectName === "infoButton")
            keyClick(Qt.Key_Escape)
            tryCompare(Navigation, "depth", 1)
            compare(focused().objectName, "opener")
        }

        function test_single_variant_has_no_versions() {
            const page = Navigation.openMovie([movie(3, "Filme Único (2021)")])
            tryCompare(page.controller, "loading", false, 20000)
            compare(findChild(page, "variantChip0"), null)
            compare(findChild(page, "title").text, "Filme Único (2021)")
        }

        function test_series_page_without_answers() {
            const series = movie(500000, "Série Demo (2019)", "Séries")
            series.content_type = "series"
            const page = Navigation.openSeries(series)
            tryCompare(page.controller, "loading", false, 20000)
            compare(findChild(page, "title").text, "Série Demo (2019)")
            compare(findChild(page, "episodeCount").visible, false)
            tryVerify(() => focused() && focused().objectName === "backButton")
            shot("series_empty")
            keyClick(Qt.Key_Escape)
            tryCompare(Navigation, "depth", 1)
        }

        function test_adult_page_without_scene() {
            const page = Navigation.openAdult([movie(4, "[XXX] Cena Demo 1080p", "XXX Adultos")])
            tryCompare(page.controller, "loading", false, 20000)
            compare(findChild(page, "title").text, "[XXX] Cena Demo 1080p")
            compare(findChild(page, "performersLine").visible, false)
            tryVerify(() => focused().objectName === "playButton")
            shot("adult")
            keyClick(Qt.Key_Right)
            keyClick(Qt.Key_Return)
            const sheet = findChild(page, "streamInfoSheet")
            tryCompare(sheet, "opened", true)
            compare(findChild(sheet.contentItem, "matchRow").visible, false)
            keyClick(Qt.Key_Escape)
            tryCompare(sheet, "visible", false)
        }

        function test_category_grid_keys() {
            const screen = Navigation.openCategory("Esportes", "live")
            tryCompare(screen.controller, "loading", false, 20000)
            compare(screen.controller.count, 4)
            compare(findChild(screen, "countText").text, "4 títulos")
            compare(findChild(screen, "filterButton").visible, false)
            verify(screen.grid.activeFocus)
            keyClick(Qt.Key_Right)
            compare(screen.focusedIndex, 1)
            keyClick(Qt.Key_Right)
            keyClick(Qt.Key_Right)
            keyClick(Qt.Key_Right)
            compare(screen.focusedIndex, 3)
            keyClick(Qt.Key_Down)
            compare(screen.focusedIndex, 3)
            verify(screen.grid.activeFocus)
            shot("category")
            // Up on the first row lets the focus leave the grid for the header.
            keyClick(Qt.Key_Up)
            verify(!screen.grid.activeFocus)
            keyClick(Qt.Key_Escape)
            tryCompare(Navigation, "depth", 1)
        }

        function test_adult_category_filter_dialog() {
            const screen = Navigation.openCategory("XXX Adultos", "movie", [
                movie(10, "Brazzers - Noite (2020) 4K", "XXX Adultos"),
                movie(11, "Vixen - Tarde (2021) HD", "XXX Adultos")])
            tryCompare(screen.controller, "loading", false, 20000)
            compare(findChild(screen, "countText").text, "2 títulos")
            const button = findChild(screen, "filterButton")
            verify(button.visible)
            keyClick(Qt.Key_Up)
            keyClick(Qt.Key_Right)
            compare(focused(), button)
            keyClick(Qt.Key_Return)
            const dialog = findChild(screen, "filterDialog")
            tryCompare(dialog, "opened", true)
            tryVerify(() => focused() && focused().objectName.startsWith("filterChip_"))
            const chip = focused().objectName
            keyClick(Qt.Key_Return)
            tryVerify(() => dialog.filters.hasSelection)
            tryVerify(() => focused() && focused().objectName === chip)
            shot("filter_dialog")
            findChild(dialog.contentItem, "applyButton").activated()
            tryCompare(dialog, "visible", false)
            compare(screen.controller.selectionCount, 1)
            tryCompare(screen.controller, "count", 1)
            compare(findChild(button, "filterBadge").visible, true)
            tryVerify(() => focused() === button)
            // Enter on a cell the filter removed does nothing harmful.
            screen.focusedIndex = 5
            screen.grid.forceActiveFocus()
            keyClick(Qt.Key_Return)
            compare(Navigation.depth, 2)
        }
    }
}

import QtQuick
import QtQuick.Controls
import QtTest
import Tuvora

// The full-window player opened through Navigation over another page, driven by keys only, on the
// demo provider's real streams; screenshots are kept in build/screenshots/player_*.png.
Item {
    id: root
    width: 1280
    height: 720

    StackView {
        id: stack
        anchors.fill: parent
        initialItem: Item {
            property alias opener: openerButton
            Button {
                id: openerButton
                objectName: "opener"
                text: "Assistir"
            }
        }
    }

    TestCase {
        name: "PlayerScreen"
        when: windowShown

        property string base
        property var screen

        function initTestCase() {
            base = testEnvironment.demoProviderUrl()
            verify(base !== "")
            Navigation.stack = stack
        }
        function init() {
            // Controls stay up while the keys walk them (the hide timer is tested on its own).
            testEnvironment.setIntervalScale(100)
            stack.currentItem.opener.forceActiveFocus()
        }
        function cleanup() {
            if (Navigation.depth > 1)
                Navigation.pop()
            tryCompare(Navigation, "depth", 1)
            testEnvironment.setIntervalScale(0.01)
        }

        function entry(kind, path, name) {
            return { id: null, playlist_id: 1, stream_id: path, name: name, logo_url: null,
                     group_title: null, stream_url: base + path, is_favorite: false,
                     content_type: kind, added_year: null }
        }
        function movie(id, name) { return entry("movie", "/movie/demo/demo123/" + id + ".mp4", name) }
        function seriesInfo() {
            const episodes = season => [1, 2, 3].map(n => ({
                id: String(season * 100 + n), episode_num: n, title: "Capítulo " + n,
                direct_source: base + "/series/demo/demo123/" + (season * 100 + n) + ".mp4",
                movie_image: null, plot: "Sinopse do capítulo " + n, duration: "00:4" + n + ":00" }))
            return { seasons: [{ season_number: 1, name: "Temporada 1" }, { season_number: 2, name: "Temporada 2" }],
                     episodes: { "1": episodes(1), "2": episodes(2) } }
        }
        function open(args) {
            screen = Navigation.openPlayer(args)
            verify(screen)
            tryVerify(() => screen.controls.isPlaying && screen.playback.hasStarted, 60000)
            return screen
        }
        function focused() { return root.Window.window.activeFocusItem }
        function shot(name) {
            wait(300)
            grabImage(root.Window.window.contentItem).save(testEnvironment.screenshotPath("player_" + name + ".png"))
        }

        function test_variantSwitchByKeysAndBackRestoresFocus() {
            open({ channel: movie(1, "Matrix (1999) [L]"),
                   variants: [movie(1, "Matrix (1999) [L]"), movie(2, "Matrix (1999) 4K")], variantIndex: 0 })
            const chips = findChild(screen, "variantChips")
            verify(chips.visible)
            compare(chips.count, 2)
            verify(findChild(screen, "variantChip0").current)
            verify(!findChild(screen, "variantChip1").current)
            shot("movie_controls")

            // Down reaches the button row; Up climbs to the seek bar, then to the chips.
            keyClick(Qt.Key_Down)
            compare(focused().objectName, "playPauseButton")
            keyClick(Qt.Key_Up)
            compare(focused().objectName, "seekBar")
            keyClick(Qt.Key_Up)
            compare(focused().objectName, "variantChip0")
            const firstPlayer = screen.controls.player.id
            keyClick(Qt.Key_Right)
            compare(focused().objectName, "variantChip1")
            keyClick(Qt.Key_Return)
            compare(screen.playback.currentVariantIndex, 1)
            verify(findChild(screen, "variantChip1").current)
            compare(screen.controls.player.id, firstPlayer + 1)
            tryVerify(() => screen.controls.isPlaying, 60000)
            shot("movie_variant_switched")

            // Enter on the copy already playing changes nothing.
            keyClick(Qt.Key_Return)
            compare(screen.controls.player.id, firstPlayer + 1)

            // Hidden controls keep no focus: Enter toggles playback instead of choosing a chip.
            screen.controls.hideOverlay()
            compare(focused().objectName, "pictureKeys")
            keyClick(Qt.Key_Return)
            verify(screen.playback.userPaused)
            compare(screen.playback.currentVariantIndex, 1)

            keyClick(Qt.Key_Escape)
            tryCompare(Navigation, "depth", 1)
            compare(focused(), stack.currentItem.opener)
        }

        function test_keysSeekPlayAndShowHiddenControls() {
            open({ channel: movie(3, "Filme") })
            verify(!findChild(screen, "variantChips").visible)
            tryVerify(() => screen.playback.duration > 0, 30000)
            // A hide timer of 0.9 s: long enough to see the controls shown by the key, short for the test.
            testEnvironment.setIntervalScale(0.3)
            screen.controls.hideOverlay()
            const before = screen.playback.position
            keyClick(Qt.Key_Right)
            verify(screen.controls.overlayVisible)
            verify(screen.playback.position >= before + 9000)
            tryVerify(() => !screen.controls.overlayVisible, 3000)
            keyClick(Qt.Key_Space)
            tryVerify(() => !screen.controls.isPlaying && screen.playback.userPaused, 10000)
            keyClick(Qt.Key_Space)
            tryVerify(() => screen.controls.isPlaying, 10000)
        }

        function test_episodePickerByKeys() {
            const info = seriesInfo()
            const first = info.episodes["1"][0]
            open({ channel: entry("series", "/series/demo/demo123/101.mp4", first.title), seriesInfo: info,
                   seasonNumber: 1, episodeIndex: 0,
                   episodeDetails: { "1": { "2": { name: "O Retorno", overview: "Tudo volta ao começo.",
                                                   stillUrl: "", runtimeFormatted: "45min", voteAverage: 8 } } } })
            compare(findChild(screen, "playerEpisodeLabel").text, "T1 · E1")
            verify(findChild(screen, "nextEpisodeButton").visible)

            keyClick(Qt.Key_Down)
            compare(focused().objectName, "playPauseButton")
            keyClick(Qt.Key_Right)
            compare(focused().objectName, "nextEpisodeButton")
            keyClick(Qt.Key_Right)
            compare(focused().objectName, "episodesButton")
            keyClick(Qt.Key_Return)
            const picker = screen.picker
            tryVerify(() => picker.opened)
            verify(findChild(picker.contentItem, "seasonDropDown").visible)
            compare(picker.pickerState.episodes.length, 3)
            compare(picker.pickerState.episodes[1].title, "O Retorno")
            shot("series_picker")

            // Escape closes the picker, not the screen.
            keyClick(Qt.Key_Escape)
            tryVerify(() => !picker.visible)
            compare(Navigation.depth, 2)
            compare(focused().objectName, "episodesButton")

            keyClick(Qt.Key_Return)
            tryVerify(() => picker.opened)
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Return)
            tryVerify(() => !picker.visible)
            compare(screen.playback.seriesEpisodeIndex, 1)
            compare(findChild(screen, "playerEpisodeLabel").text, "T1 · E2")
            compare(screen.playback.currentName, "Capítulo 2")
            tryVerify(() => screen.controls.isPlaying, 60000)

            // Next episode from the last of season 1 goes to season 2.
            screen.playback.selectEpisode(1, 2)
            findChild(screen, "nextEpisodeButton").forceActiveFocus()
            keyClick(Qt.Key_Return)
            compare(findChild(screen, "playerEpisodeLabel").text, "T2 · E1")
            tryVerify(() => screen.controls.isPlaying, 60000)
            shot("series_next_season")
        }

        function test_liveGiveUpAndRetryByKeys() {
            testEnvironment.setIntervalScale(0.01)
            // Wrong credentials in the address: the stream answers 403 and never starts.
            screen = Navigation.openPlayer({ channel: entry("live", "/live/demo/wrong/1.ts", "Canal Mudo") })
            tryVerify(() => findChild(screen, "reconnectText").visible, 10000)
            tryVerify(() => findChild(screen, "giveUpPanel").visible, 20000)
            compare(focused().objectName, "retryButton")
            verify(findChild(screen, "closeButton") !== null)
            shot("live_give_up")
            keyClick(Qt.Key_Return)
            compare(screen.playback.reconnectText, "Reconectando... (1/5)")
            verify(!findChild(screen, "giveUpPanel").visible)
        }
    }
}

import QtQuick
import QtTest
import Tuvora
import "pixels.js" as Pixels

// The live tab's keys, focus and layouts on the real catalogue state (a small stored catalogue).
Item {
    id: root
    width: 1000
    height: 760

    Component {
        id: tabComponent
        ChannelsTab { anchors.fill: parent }
    }

    SignalSpy { id: fullscreenSpy; signalName: "fullscreenChangeRequested" }
    SignalSpy { id: playSpy; signalName: "currentChannelChanged" }

    TestCase {
        name: "ChannelsTab"
        when: windowShown

        property var tab

        function initTestCase() {
            verify(testEnvironment.restoreLiveCatalogue())
        }

        function init() {
            root.width = 1000
            tab = createTemporaryObject(tabComponent, root)
            verify(tab)
            tryVerify(() => tab.controller.selectedKey !== "" && !PlaylistProvider.isLoading, 3000)
            fullscreenSpy.target = tab
            fullscreenSpy.clear()
            playSpy.target = tab.controller
            playSpy.clear()
        }
        function cleanup() {
            tab.stopEmbeddedPlayer()
            PlaylistProvider.selectedGroup = ""
        }
        function wide() { return tab.layoutItem }
        function press(key, autoRepeat) { testEnvironment.pressKey(root.Window.window, key, autoRepeat) }
        function selectGroup(key) {
            tab.controller.selectGroup(key)
            tryVerify(() => wide().carousel !== null && wide().carousel.state.count === tab.controller.channels.count)
        }

        function test_layoutByWidth_data() {
            return [{ tag: "600 is wide", width: 600, wide: true },
                    { tag: "599.9 is narrow", width: 599.9, wide: false }]
        }
        function test_layoutByWidth(data) {
            root.width = data.width
            tryCompare(tab, "wideLayout", data.wide)
            compare(wide().playerBox !== undefined, data.wide)
        }

        function test_startsOnFavouritesWithTheGroupBarFocused() {
            compare(tab.controller.selectedKey, "__favorites__")
            compare(tab.controller.groups,
                    ["__favorites__", "Sem categoria", "Abertos", "Esportes", "Infantil", "Filmes 24H"])
            tab.forceActiveFocus()
            verify(wide().groupBar.activeFocus)
        }

        function test_enterWithoutChannelKeepsRowClosed() {
            tab.requestDefaultFocus()
            verify(wide().playerBox.activeFocus)
            press(Qt.Key_Return, false)
            verify(!tab.controller.player.controlRow.active)
            press(Qt.Key_Down, false)
            verify(wide().groupBar.activeFocus)
        }

        function test_autoRepeatEnterOnClosedRowDoesNothing() {
            selectGroup("Esportes")
            wide().carousel.forceActiveFocus()
            press(Qt.Key_Return, false)
            compare(playSpy.count, 1)
            tab.requestDefaultFocus()
            press(Qt.Key_Return, true)
            verify(!tab.controller.player.controlRow.active)
            press(Qt.Key_Return, false)
            verify(tab.controller.player.controlRow.active)
        }

        function test_heldEnterOnCarouselReplays() {
            selectGroup("Esportes")
            wide().carousel.forceActiveFocus()
            press(Qt.Key_Return, false)
            press(Qt.Key_Return, true)
            press(Qt.Key_Return, true)
            compare(playSpy.count, 3)
            compare(tab.controller.playingStreamId, tab.controller.channels.get(0).stream_id)
        }

        function card() { return findChild(wide().carousel, "channelCard") }
        function chipNames() {
            const chips = findChild(wide().carousel, "chips")
            const names = []
            for (let i = 0; i < chips.count; ++i)
                names.push(chips.itemAt(i).name)
            return names
        }

        // The steps that once left the card on the previous group's channel and played another:
        // a group, moves in its carousel back to the first channel, then the next group.
        function test_carouselShowsAndPlaysTheNewGroup() {
            tab.forceActiveFocus()
            tab.requestDefaultFocus()
            press(Qt.Key_Down, false) // group bar
            press(Qt.Key_Right, false)
            press(Qt.Key_Right, false)
            compare(tab.controller.selectedKey, "Abertos")
            press(Qt.Key_Down, false) // carousel
            verify(wide().carousel.activeFocus)
            for (const key of [Qt.Key_Right, Qt.Key_Right, Qt.Key_Left, Qt.Key_Left])
                press(key, false)
            compare(card().name, "Globo SP")
            press(Qt.Key_Up, false)
            press(Qt.Key_Right, false)
            compare(tab.controller.selectedKey, "Esportes")
            tryVerify(() => wide().carousel && card())
            compare(card().name, "ESPN Brasil")
            compare(chipNames(), ["SporTV", "Premiere", "Combate"])
            verify(wide().carousel.state.canGoForward)
            press(Qt.Key_Down, false)
            press(Qt.Key_Return, false)
            compare(PlaylistProvider.nowWatchingName, "ESPN Brasil")
        }

        // The now-playing favourite and the information dialog by keys: Left from the first
        // channel, Enter on each, and the dialog gives the focus back when it closes.
        function test_nowPlayingPanelByKeys() {
            selectGroup("Esportes")
            wide().carousel.forceActiveFocus()
            press(Qt.Key_Return, false)
            press(Qt.Key_Left, false)
            const favourite = findChild(wide().nowPlaying, "nowPlayingFavorite")
            verify(favourite.activeFocus)
            press(Qt.Key_Return, false)
            tryVerify(() => tab.controller.currentIsFavorite)
            press(Qt.Key_Return, false)
            tryVerify(() => !tab.controller.currentIsFavorite)
            press(Qt.Key_Down, false)
            const info = findChild(wide().nowPlaying, "infoButton")
            verify(info.activeFocus)
            press(Qt.Key_Return, false)
            const dialog = findChild(tab, "channelInfoDialog")
            tryVerify(() => dialog.opened)
            // As tall as its record: no empty band above "Fechar".
            verify(dialog.height <= dialog.implicitHeight)
            tryVerify(() => findChild(dialog.footer, "closeInfoButton").activeFocus)
            press(Qt.Key_Return, false)
            tryVerify(() => !dialog.visible)
            verify(info.activeFocus)
            press(Qt.Key_Right, false)
            verify(wide().groupBar.activeFocus)
        }

        // A tap on a star only marks the favourite: nothing plays, the group stays, and over the
        // picture no veil appears.
        function test_starTapOnlyTogglesTheFavourite() {
            selectGroup("Esportes")
            const star = findChild(card(), "favoriteStar")
            mouseClick(star)
            tryCompare(card(), "isFavorite", true)
            compare(playSpy.count, 0)
            compare(tab.controller.selectedKey, "Esportes")
            mouseClick(star)
            tryCompare(card(), "isFavorite", false)
            compare(playSpy.count, 0)

            // The star over the picture marks the channel playing without showing the veil.
            wide().carousel.forceActiveFocus()
            press(Qt.Key_Return, false)
            const bandStar = findChild(wide().playerBox, "bandStar")
            mouseClick(bandStar)
            tryVerify(() => tab.controller.currentIsFavorite)
            verify(!tab.controller.player.overlayVisible)
            mouseClick(bandStar)
            tryVerify(() => !tab.controller.currentIsFavorite)
            // So does the speaker button: the slider, and no veil.
            const speaker = findChild(wide().playerBox, "speakerButton")
            mouseClick(speaker)
            verify(tab.controller.player.volumeSliderVisible)
            verify(!tab.controller.player.overlayVisible)
            mouseClick(speaker)
            verify(!tab.controller.player.volumeSliderVisible)
        }

        // The narrow layout by keys alone: groups, channels, the picture and the search.
        function test_narrowLayoutKeyboardRoute() {
            root.width = 560
            tryVerify(() => !tab.wideLayout && tab.layoutItem.groupColumn !== undefined)
            const narrow = tab.layoutItem
            tab.forceActiveFocus()
            tab.requestDefaultFocus()
            verify(narrow.groupColumn.activeFocus)
            compare(tab.controller.selectedKey, "__favorites__")
            press(Qt.Key_Down, false)
            press(Qt.Key_Down, false)
            compare(tab.controller.selectedKey, "Abertos")
            press(Qt.Key_Right, false)
            verify(narrow.channelList.activeFocus)
            press(Qt.Key_Down, false)
            press(Qt.Key_Return, false)
            compare(PlaylistProvider.nowWatchingName, "SBT")
            press(Qt.Key_Left, false)
            verify(narrow.groupColumn.activeFocus)
            press(Qt.Key_Up, false)
            press(Qt.Key_Up, false)
            compare(tab.controller.selectedKey, "__favorites__")
            press(Qt.Key_Up, false) // past the first group: the picture
            verify(!narrow.groupColumn.activeFocus)
            press(Qt.Key_Down, false)
            verify(narrow.groupColumn.activeFocus)

            // Up from the first channel reaches the search; Escape closes it.
            press(Qt.Key_Right, false)
            press(Qt.Key_Up, false)
            press(Qt.Key_Return, false)
            verify(tab.controller.searchMode)
            tryVerify(() => narrow.searchField.activeFocus)
            keyClick("s")
            keyClick("p")
            compare(tab.controller.searchText, "sp")
            press(Qt.Key_Down, false)
            verify(narrow.channelList.activeFocus)
            press(Qt.Key_Up, false)
            verify(narrow.searchField.activeFocus)
            press(Qt.Key_Escape, false)
            verify(!tab.controller.searchMode)
        }

        // A search typed in the narrow layout does not follow into the wide one, which has no field.
        function test_searchEndsWithTheNarrowLayout() {
            root.width = 560
            tryVerify(() => !tab.wideLayout)
            tab.controller.searchMode = true
            tab.controller.searchText = "espn"
            root.width = 1000
            tryVerify(() => tab.wideLayout)
            verify(!tab.controller.searchMode)
            compare(tab.controller.searchText, "")
        }

        function test_streamAddressHidesThePassword() {
            compare(tab.controller.maskedStreamUrl("http://127.0.0.1/live/demo/demo123/7.ts"),
                    "http://127.0.0.1/live/demo/********/7.ts")
        }

        function test_oneChannelHasNoArrowsNorChips() {
            selectGroup("Filmes 24H")
            const state = wide().carousel.state
            compare(state.count, 1)
            compare(state.chipCount, 0)
            verify(!state.canGoBack)
            verify(!state.canGoForward)
        }

        function test_playingFromFavouritesSelectsItsGroupAndCentresIt() {
            compare(tab.controller.channels.count, 1)
            wide().carousel.forceActiveFocus()
            press(Qt.Key_Return, false)
            compare(tab.controller.selectedKey, "Abertos")
            tryCompare(wide().carousel.state, "index", 1)
            compare(tab.controller.channels.get(wide().carousel.state.index).name, "SBT")
            compare(PlaylistProvider.nowWatchingName, "SBT")
        }

        function test_dragAcrossGroupBar() {
            selectGroup("Abertos")
            const bar = wide().groupBar
            const y = bar.height / 2
            mousePress(bar, 400, y)
            for (let x = 390; x >= 300; x -= 10)
                mouseMove(bar, x, y)
            compare(tab.controller.selectedKey, "Esportes")
            compare(bar.state.dragDistance, -20)
            mouseRelease(bar, 300, y)
            compare(bar.state.dragDistance, 0)
        }

        function test_muteTwiceRestoresVolume() {
            selectGroup("Esportes")
            wide().carousel.forceActiveFocus()
            press(Qt.Key_Return, false)
            tab.requestDefaultFocus()
            const player = tab.controller.player
            player.volume = 0.4
            press(Qt.Key_Return, false)
            press(Qt.Key_Right, false)
            press(Qt.Key_Right, false)
            press(Qt.Key_Return, false)
            compare(player.volume, 0)
            press(Qt.Key_Return, false)
            compare(player.volume, 0.4)
            verify(player.controlRow.active)
        }

        function test_controlRowLimits() {
            selectGroup("Esportes")
            wide().carousel.forceActiveFocus()
            press(Qt.Key_Return, false)
            tab.requestDefaultFocus()
            const row = tab.controller.player.controlRow
            press(Qt.Key_Return, false)
            for (let i = 0; i < 5; ++i)
                press(Qt.Key_Right, false)
            compare(row.index, 4)
            press(Qt.Key_Left, false)
            press(Qt.Key_Return, false) // "Tela cheia"
            verify(tab.isFullscreen)
            compare(fullscreenSpy.count, 1)
            press(Qt.Key_Right, false) // opens the full-screen row
            verify(row.active)
            for (let i = 0; i < 5; ++i)
                press(Qt.Key_Right, false)
            compare(row.index, 3)
            press(Qt.Key_Escape, false)
            verify(!row.active)
            press(Qt.Key_Escape, false)
            verify(!tab.isFullscreen)
            tryVerify(() => wide().playerBox.activeFocus)
        }

        // The box (in window pixels) of what `painted` accepts where `item` is (its part `inset`).
        function paintedBox(item, painted, inset) {
            return Pixels.paintedBox(grabImage(root), Pixels.areaOf(item, root, inset), painted)
        }
        function playFirstSportsChannel() {
            selectGroup("Esportes")
            wide().carousel.forceActiveFocus()
            press(Qt.Key_Return, false)
            verify(tab.controller.player.player !== null)
        }

        // In full screen the name and the "AO VIVO" badge keep well clear of the screen's edges,
        // and the name goes with the overlay even while the control row stays open.
        function test_fullScreenBandsAndOverlay() {
            playFirstSportsChannel()
            const playback = tab.controller.player
            playback.toggleFullscreen()
            // After any pointer movement of earlier tests has run its timer.
            wait(200)
            playback.pinOverlay()
            const name = paintedBox(root, Pixels.bright, Qt.rect(0, 0, root.width, 90))
            verify(name.width > 20, "the name is shown")
            verify(name.left >= 24 && name.top >= 24, `name at ${name.left},${name.top}`)
            const badge = paintedBox(root, Pixels.red, Qt.rect(0, root.height - 100, 300, 100))
            verify(badge.width > 20, "the badge is shown")
            verify(badge.left >= 24 && root.height - 1 - badge.bottom >= 24,
                   `badge at ${badge.left}, ${root.height - 1 - badge.bottom} from the bottom`)

            press(Qt.Key_Right, false) // opens the row with the overlay
            verify(playback.controlRow.active)
            playback.showOverlay() // a pointer movement: the overlay's timer runs again
            tryVerify(() => !playback.overlayVisible)
            wait(100)
            verify(playback.controlRow.active)
            const after = paintedBox(root, Pixels.bright, Qt.rect(0, 0, root.width, 90))
            verify(after.width <= 0, "no name band without the overlay")
            press(Qt.Key_Escape, false)
            playback.toggleFullscreen()
        }

        // The focused group bar and the focused card wear a white border, not a faint lightening.
        function test_focusedGroupBarAndCardHaveAWhiteBorder() {
            selectGroup("Esportes")
            wide().groupBar.forceActiveFocus()
            wait(Theme.focusAnimationMs + 100)
            const bar = wide().groupBar
            const barEdge = paintedBox(bar, Pixels.bright, Qt.rect(0, 0, bar.width, 2))
            verify(barEdge.width > bar.width / 2, `group bar border ${barEdge.width} of ${bar.width}`)
            wide().carousel.forceActiveFocus()
            wait(Theme.focusAnimationMs + 100)
            const focusedCard = card()
            const cardEdge = paintedBox(focusedCard, Pixels.bright, Qt.rect(0, 12, 2, focusedCard.height - 24))
            verify(cardEdge.height > focusedCard.height / 2, `card border ${cardEdge.height}`)
            const barAfter = paintedBox(bar, Pixels.bright, Qt.rect(0, 0, bar.width, 2))
            verify(barAfter.width <= 0, "the group bar lost its border")
        }

        // Group names that do not fit fade out at the right edge instead of being cut mid-word.
        function test_groupLabelsFadeAtTheEdge() {
            root.width = 700
            selectGroup("Sem categoria")
            wait(400)
            const labels = findChild(wide().groupBar, "groupLabels")
            const lit = colour => colour.r > 0.25
            const text = paintedBox(labels, lit)
            verify(text.right > labels.mapToItem(root, 0, 0).x + labels.width - 60, "the names reach the edge")
            const edge = paintedBox(labels, lit, Qt.rect(labels.width - 3, 0, 3, labels.height))
            verify(edge.width <= 0, "nothing drawn at the very edge")
        }

        // Under the picture, the group bar and the carousel sit in the middle of what the picture
        // leaves: no empty band piles up under them (the tab's size in a 1600x900 and a 744 px wide
        // window).
        function test_noBandUnderTheCarousel_data() {
            return [{ tag: "1600x900", width: ShellLayout.contentWidth(1600), height: 787 },
                    { tag: "744 wide", width: ShellLayout.contentWidth(744), height: 787 }]
        }
        function test_noBandUnderTheCarousel(data) {
            root.width = data.width
            root.height = data.height
            selectGroup("Esportes")
            wait(100)
            const pictureBottom = wide().playerBox.y + wide().playerBox.height
            const barTop = wide().groupBar.mapToItem(tab, 0, 0).y
            const carouselBottom = wide().carousel.mapToItem(tab, 0, 0).y + wide().carousel.height
            const below = tab.height - carouselBottom
            verify(below <= barTop - pictureBottom + 2, `band below ${below}, above ${barTop - pictureBottom}`)
            if (data.tag === "1600x900")
                verify(below <= 24, `band below ${below}`)
            grabImage(root).save(testEnvironment.screenshotPath("live_tab_" + data.tag + ".png"))
            root.height = 760
        }

        function findPicture(item) {
            for (let i = 0; i < item.children.length; ++i) {
                const child = item.children[i]
                if (child.objectName === "livePicture" && child.visible)
                    return child
                const found = findPicture(child)
                if (found)
                    return found
            }
            return null
        }

        // A live channel of the demo provider really plays in the tab, in both layouts and full
        // screen; the pictures stay in the build folder.
        function test_demoLiveChannelPlays() {
            const base = testEnvironment.demoProviderUrl()
            verify(base.length > 0, "demo provider")
            selectGroup("Esportes")
            const channel = tab.controller.channels.get(1)
            channel.stream_url = base + "/live/demo/demo123/1.ts"
            tab.playChannel(channel)
            const player = tab.controller.player
            tryVerify(() => player.isPlaying && !player.isBuffering, 60000)
            tryVerify(() => findPicture(wide().playerBox)?.hasPicture ?? false, 30000)
            compare(tab.controller.selectedKey, "Esportes")
            compare(wide().carousel.state.index, 1)
            compare(PlaylistProvider.nowWatchingName, channel.name)
            wait(200)
            grabImage(root).save(testEnvironment.screenshotPath("live_tab_wide.png"))

            player.toggleFullscreen()
            tryVerify(() => findPicture(root)?.hasPicture ?? false, 30000)
            player.pinOverlay()
            wait(200)
            grabImage(root).save(testEnvironment.screenshotPath("live_tab_fullscreen.png"))
            player.toggleFullscreen()

            root.width = 560
            tryVerify(() => findPicture(root)?.hasPicture ?? false, 30000)
            wait(200)
            grabImage(root).save(testEnvironment.screenshotPath("live_tab_narrow.png"))
        }

        function test_leavingTheTabInFullScreen() {
            selectGroup("Esportes")
            wide().carousel.forceActiveFocus()
            press(Qt.Key_Return, false)
            verify(tab.controller.player.player !== null)
            tab.controller.player.toggleFullscreen()
            verify(tab.isFullscreen)
            tab.stopEmbeddedPlayer()
            verify(!tab.isFullscreen)
            compare(fullscreenSpy.count, 2)
            compare(fullscreenSpy.signalArguments[1][0], false)
            compare(tab.controller.player.player, null)
            verify(!tab.controller.hasChannel)
            compare(PlaylistProvider.nowWatchingName, "")
        }
    }
}

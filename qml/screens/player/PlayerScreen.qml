import QtQuick
import QtQuick.Controls
import Tuvora

// The full-window player, opened through Navigation.openPlayer over whatever screen asked for it.
//
// Arguments (fixed for the screen's life):
//   channel        the entry to play first, a catalogue entry map (the list models' get() form)
//   variants       the copies of a film (two or more) as entry maps, or [] for none
//   variantIndex   index of channel within variants (0 without variants)
//   seriesInfo     the series of an episode (XtreamSeriesInfo's map form), or {} for none
//   seasonNumber   season of the first episode (1 when not an episode)
//   episodeIndex   index of the first episode within its season (0 when not an episode)
//   episodeDetails TMDB episode data for the picker, season -> episode number -> detail:
//                  { "1": { "5": { name, overview, stillUrl, runtimeFormatted, voteAverage } } },
//                  or {} for none (see SeriesPickerState)
//
// Keys: Escape/Back closes the picker first, then the screen. Enter and Space toggle playback, or
// activate the focused button or chip. Any arrow shows the controls; while they are hidden,
// Left/Right seek ten seconds on films and episodes. Up/Down move between the top bar, the variant
// chips, the seek bar and the button row; Left/Right move along a row and seek on the seek bar.
FocusScope {
    id: screen
    objectName: "playerScreen"

    property var channel: ({})
    property var variants: []
    property int variantIndex: 0
    property var seriesInfo: ({})
    property int seasonNumber: 1
    property int episodeIndex: 0
    property var episodeDetails: ({})
    readonly property alias playback: controller
    readonly property PlayerControls controls: controller.controls
    readonly property alias picker: pickerSheet

    function close() {
        pickerSheet.close()
        controller.close()
        Navigation.pop()
    }
    function openPicker() {
        // The picker holds the controls while open; closing it starts their hide timer again.
        controls.pinOverlay()
        pickerSheet.open()
    }

    // Every focusable row, top to bottom, as shown now.
    function _rows() {
        return [topBar.backButton].concat(bottomBar.rows())
    }
    function _rowOf(item) {
        const rows = _rows()
        for (let i = 0; i < rows.length; ++i) {
            for (let node = item; node; node = node.parent) {
                if (node === rows[i])
                    return i
            }
        }
        return -1
    }
    function _focusRow(row) {
        if (row === topBar.backButton)
            row.forceActiveFocus()
        else
            bottomBar.focusRow(row)
    }
    function _moveRow(delta) {
        const rows = _rows()
        const at = _rowOf(screen.Window.activeFocusItem)
        if (at < 0) {
            bottomBar.focusRow(bottomBar.buttonRow)
            return
        }
        const target = at + delta
        if (target >= 0 && target < rows.length)
            _focusRow(rows[target])
    }

    // The picture takes the keys while no control has the focus (hidden controls keep none). Giving
    // the focus to the screen itself would hand it back to the control that had it last.
    function focusPicture() {
        pictureKeys.forceActiveFocus()
    }

    function _togglePlayback() {
        controller.togglePlayPause()
        controls.showOverlay()
    }

    Keys.onPressed: event => {
        if (KeyMap.isBack(event.key)) {
            if (!event.isAutoRepeat)
                screen.close()
            event.accepted = true
            return
        }
        // Enter or Space that no focused control took (nothing focused, or the seek bar).
        if (KeyMap.isActivate(event.key)) {
            if (!event.isAutoRepeat)
                screen._togglePlayback()
            event.accepted = true
            return
        }
        const arrow = event.key === Qt.Key_Left || event.key === Qt.Key_Right
            || event.key === Qt.Key_Up || event.key === Qt.Key_Down
        if (!arrow)
            return
        event.accepted = true
        if (!controls.overlayVisible) {
            controls.showOverlay()
            if (event.key === Qt.Key_Left || event.key === Qt.Key_Right)
                controller.seekBy(event.key === Qt.Key_Left ? -10000 : 10000)
            return
        }
        if (event.key === Qt.Key_Up || event.key === Qt.Key_Down)
            _moveRow(event.key === Qt.Key_Up ? -1 : 1)
        else if (pictureKeys.activeFocus)
            bottomBar.focusRow(bottomBar.buttonRow)
    }

    PlayerScreenController {
        id: controller
        channel: screen.channel
        variants: screen.variants
        variantIndex: screen.variantIndex
        seriesInfo: screen.seriesInfo
        seasonNumber: screen.seasonNumber
        episodeIndex: screen.episodeIndex
        provider: PlaylistProvider
        window: screen.Window.window
    }
    Connections {
        target: screen.controls
        function onOverlayVisibleChanged() {
            // Hidden controls keep no focus: the screen takes the keys until they show again.
            if (!screen.controls.overlayVisible && !pickerSheet.visible)
                screen.focusPicture()
        }
    }

    Component.onCompleted: {
        controller.start()
        screen.focusPicture()
        console.log("[PlayerScreen] Opened " + controller.currentName)
    }
    // What is watched is told once the screen's first frame is out.
    Connections {
        id: firstFrame
        target: screen.Window.window
        ignoreUnknownSignals: true
        function onFrameSwapped() {
            firstFrame.enabled = false
            controller.reportNowWatching()
        }
    }

    Rectangle {
        anchors.fill: parent
        color: "black"
    }
    VlcVideoView {
        objectName: "playerPicture"
        anchors.fill: parent
        visible: screen.controls.player !== null
        player: screen.controls.player
    }
    MouseArea {
        anchors.fill: parent
        onClicked: screen.controls.toggleOverlay()
    }
    // Keys it gets go on to the screen's own handler.
    Item {
        id: pictureKeys
        objectName: "pictureKeys"
        focus: true
    }

    // Spinner (with the reconnect text while reconnecting).
    Column {
        anchors.centerIn: parent
        spacing: 14
        visible: !controller.showGiveUp
                 && (screen.controls.player === null || controller.reconnecting || screen.controls.isBuffering)
        Spinner {
            anchors.horizontalCenter: parent.horizontalCenter
            size: 56
        }
        Text {
            objectName: "reconnectText"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: controller.reconnecting
            text: controller.reconnectText
            color: Theme.text
            font.pixelSize: 17
        }
    }

    ReconnectPanel {
        objectName: "giveUpPanel"
        anchors.centerIn: parent
        visible: controller.showGiveUp
        onRetry: {
            controller.retry()
            screen.focusPicture()
        }
    }

    PlayerTopBar {
        id: topBar
        width: parent.width
        visible: screen.controls.overlayVisible
        playback: controller
        onBackRequested: screen.close()
    }
    PlayerBottomBar {
        id: bottomBar
        anchors.bottom: parent.bottom
        width: parent.width
        visible: screen.controls.overlayVisible
        playback: controller
        onCloseRequested: screen.close()
        onEpisodesRequested: screen.openPicker()
    }

    SeriesPickerSheet {
        id: pickerSheet
        objectName: "seriesPicker"
        seriesInfo: screen.seriesInfo
        episodeDetails: screen.episodeDetails
        playingSeason: controller.seriesSeasonNumber
        playingIndex: controller.seriesEpisodeIndex
        onEpisodeChosen: (season, index) => {
            pickerSheet.close()
            controller.selectEpisode(season, index)
        }
        onClosed: {
            // A picker closed with the screen finds the player released: nothing to show again.
            if (screen.controls.player === null)
                return
            screen.controls.showOverlay()
            if (screen.controls.overlayVisible)
                bottomBar.episodesButton.forceActiveFocus()
            else
                screen.focusPicture()
        }
    }
}

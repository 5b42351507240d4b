import QtQuick
import QtQuick.Controls
import Tuvora

// The episode picker: a sheet from the bottom (opens at 85 % of the screen, the handle drags it
// between 50 % and 95 %), a season drop-down when there are two or more, and the shown season's
// episodes. Choosing one reports (season, index); the player then closes the sheet.
Popup {
    id: sheet

    property alias seriesInfo: pickerModel.seriesInfo
    property alias episodeDetails: pickerModel.episodeDetails
    property alias playingSeason: pickerModel.playingSeason
    property alias playingIndex: pickerModel.playingIndex
    readonly property alias pickerState: pickerModel
    property real screenHeight: parent ? parent.height : 800
    property real heightShare: 0.85
    signal episodeChosen(int season, int index)

    parent: Overlay.overlay
    x: 0
    y: screenHeight - height
    width: parent ? parent.width : 0
    height: screenHeight * heightShare
    modal: true
    focus: true
    padding: 0
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    palette.window: Theme.surface
    palette.base: Theme.surface
    palette.button: Theme.surfaceHigh
    palette.buttonText: Theme.text
    palette.text: Theme.text
    palette.windowText: Theme.text
    palette.highlight: Theme.primary
    palette.highlightedText: Theme.text
    onAboutToShow: {
        heightShare = 0.85
        pickerModel.showPlayingSeason()
    }
    onOpened: list.focusPlaying()

    enter: Transition { NumberAnimation { property: "y"; from: sheet.screenHeight; duration: 250; easing.type: Easing.OutCubic } }
    exit: Transition { NumberAnimation { property: "y"; to: sheet.screenHeight; duration: 200; easing.type: Easing.InCubic } }
    Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.5) }

    SeriesPickerState { id: pickerModel }

    background: Rectangle {
        color: Theme.panel
        radius: 18
        // Only the top corners are rounded.
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: parent.radius
            color: parent.color
        }
    }

    contentItem: Item {
        // A remote's Back closes the sheet as Escape does.
        Keys.onPressed: event => {
            if (KeyMap.isBack(event.key)) {
                sheet.close()
                event.accepted = true
            }
        }

        Item {
            id: handle
            width: parent.width
            height: 28
            Rectangle {
                anchors.centerIn: parent
                width: 44
                height: 5
                radius: 3
                color: Theme.textFaint
            }
            DragHandler {
                target: null
                yAxis.enabled: true
                xAxis.enabled: false
                property real startShare: 0.85
                onActiveChanged: if (active) startShare = sheet.heightShare
                onTranslationChanged: {
                    const share = startShare - translation.y / sheet.screenHeight
                    sheet.heightShare = Math.max(0.5, Math.min(0.95, share))
                }
            }
        }

        ComboBox {
            id: seasons
            objectName: "seasonDropDown"
            visible: pickerModel.seasons.length >= 2
            anchors.top: handle.bottom
            x: 16
            width: Math.min(280, parent.width - 32)
            model: pickerModel.seasons
            textRole: "label"
            currentIndex: pickerModel.shownSeasonIndex
            onActivated: index => pickerModel.shownSeason = pickerModel.seasons[index].number
            KeyNavigation.down: list
            FocusFrame { anchors.margins: -3; shown: seasons.activeFocus }
        }

        DesktopListView {
            id: list
            objectName: "episodeList"
            anchors.top: seasons.visible ? seasons.bottom : handle.bottom
            anchors.topMargin: 8
            anchors.bottom: parent.bottom
            width: parent.width
            model: pickerModel.episodes
            keyNavigationEnabled: true
            highlightFollowsCurrentItem: false
            KeyNavigation.up: seasons.visible ? seasons : null

            function focusPlaying() {
                const rows = pickerModel.episodes
                const at = rows.findIndex(row => row.isCurrent)
                currentIndex = Math.max(0, at)
                positionViewAtIndex(currentIndex, ListView.Center)
                if (rows.length > 0)
                    forceActiveFocus()
                else if (seasons.visible)
                    seasons.forceActiveFocus()
            }

            delegate: EpisodeRow {
                required property var modelData
                width: ListView.view.width
                focus: ListView.isCurrentItem
                episode: modelData
                onClicked: sheet.episodeChosen(pickerModel.shownSeason, modelData.index)
            }
        }
    }
}

import QtQuick
import Tuvora

// One episode of the series page: still, number, duration, rating, title and synopsis, merged
// from TMDB and the server (SeriesDetailController.episodes). Enter or a click plays it.
Rectangle {
    id: tile
    // {index, number, title, synopsis, image, duration, rating}
    property var episode: ({})
    readonly property bool isEpisodeTile: true
    signal play()

    activeFocusOnTab: true
    height: 110
    radius: 10
    color: activeFocus || hover.hovered ? Qt.rgba(1, 1, 1, 0.08) : "transparent"
    border.width: activeFocus ? 2 : 0
    border.color: Theme.focusBorder

    Keys.onPressed: event => {
        if (KeyMap.isActivate(event.key) && !event.isAutoRepeat) {
            tile.play()
            event.accepted = true
        }
    }

    NetImage {
        id: still
        x: 10; anchors.verticalCenter: parent.verticalCenter
        width: 160; height: 90
        radius: 8
        url: tile.episode.image || ""
        placeholderIcon: "tv"
        placeholderColor: Theme.surface
    }
    Column {
        anchors { left: still.right; leftMargin: 16; right: playIcon.left; rightMargin: 12; verticalCenter: parent.verticalCenter }
        spacing: 4
        Row {
            spacing: 10
            Rectangle {
                width: numberText.implicitWidth + 12; height: 20; radius: 4; color: Theme.surfaceHigh
                Text { id: numberText; anchors.centerIn: parent; text: "E" + tile.episode.number; color: Theme.text; font.pixelSize: 12; font.bold: true }
            }
            Text { visible: text !== ""; text: tile.episode.duration || ""; color: Theme.textMuted; font.pixelSize: 13; anchors.verticalCenter: parent.verticalCenter }
            InfoBadge { icon: "star"; iconColor: Theme.accent; text: tile.episode.rating || ""; anchors.verticalCenter: parent.verticalCenter }
        }
        Text {
            objectName: "episodeTitle"
            width: parent.width
            text: tile.episode.title || ""
            color: Theme.text; font.pixelSize: 16; font.bold: true
            wrapMode: Text.WordWrap; maximumLineCount: 2; elide: Text.ElideRight
        }
        Text {
            objectName: "episodeSynopsis"
            visible: text !== ""
            width: parent.width
            text: tile.episode.synopsis || ""
            color: Theme.textMuted; font.pixelSize: 13
            wrapMode: Text.WordWrap; maximumLineCount: 2; elide: Text.ElideRight
        }
    }
    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.divider }
    Icon { id: playIcon; name: "play_circle_outline"; size: 36; color: Theme.text; anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter } }
    HoverHandler { id: hover; cursorShape: Qt.PointingHandCursor }
    TapHandler { onTapped: { tile.forceActiveFocus(); tile.play() } }
}

import QtQuick
import Tuvora

// One row of the narrow layout's channel list.
Rectangle {
    id: tile

    property string name
    property string logoUrl
    property bool isFavorite: false
    property bool playing: false
    signal tapped()
    signal favoriteToggled()

    implicitHeight: 68
    color: playing ? Qt.rgba(0.9, 0.04, 0.08, 0.18) : (hover.hovered || activeFocus ? Theme.surface : "transparent")
    Behavior on color { ColorAnimation { duration: Theme.focusAnimationMs } }
    border.width: activeFocus ? 2 : 0
    border.color: Theme.focusBorder

    HoverHandler { id: hover; cursorShape: Qt.PointingHandCursor }
    TapHandler { onTapped: tile.tapped() }
    Keys.onPressed: event => {
        if (KeyMap.isSelect(event.key)) {
            event.accepted = true
            if (!event.isAutoRepeat)
                tile.tapped()
        }
    }

    ChannelLogo {
        id: logo
        anchors.left: parent.left
        anchors.leftMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        width: 52
        height: 52
        channelName: tile.name
        logoUrl: tile.logoUrl
        border.width: tile.playing ? 2 : 0
        border.color: Theme.primary
    }
    Column {
        anchors.left: logo.right
        anchors.leftMargin: 10
        anchors.right: star.left
        anchors.rightMargin: 6
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2
        Text {
            width: parent.width
            text: tile.name
            color: Theme.text
            font.pixelSize: 15
            font.bold: tile.playing
            elide: Text.ElideRight
            maximumLineCount: 1
        }
        ProgrammeText {
            width: parent.width
            channelName: tile.name
            pendingText: "Buscando programação..."
        }
    }
    StarButton {
        id: star
        anchors.right: parent.right
        anchors.rightMargin: 6
        anchors.verticalCenter: parent.verticalCenter
        favorite: tile.isFavorite
        onToggled: tile.favoriteToggled()
    }
}

import QtQuick
import Tuvora

// The name and programme of the channel playing, over a dark fade, with an optional star.
Rectangle {
    id: band

    required property ChannelsTabController controller
    property real nameSize: 18
    property bool showStar: true
    // Distance of the name from the picture's edges (larger on a full screen).
    property real edgeMargin: 10

    implicitHeight: column.implicitHeight + 2 * edgeMargin
    gradient: Gradient {
        GradientStop { position: 0.0; color: Qt.rgba(0, 0, 0, 0.75) }
        GradientStop { position: 1.0; color: "transparent" }
    }

    Column {
        id: column
        anchors.left: parent.left
        anchors.right: star.left
        anchors.top: parent.top
        anchors.margins: band.edgeMargin
        spacing: 2
        Text {
            width: parent.width
            text: band.controller.currentChannel.name ?? ""
            color: Theme.text
            font.bold: true
            font.pixelSize: band.nameSize
            elide: Text.ElideRight
            maximumLineCount: 1
        }
        ProgrammeText {
            width: parent.width
            channelName: band.controller.currentChannel.name ?? ""
            font.pixelSize: Math.round(band.nameSize * 0.7)
        }
    }
    StarButton {
        id: star
        objectName: "bandStar"
        visible: band.showStar
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 4
        favorite: band.controller.currentIsFavorite
        tooltip: favorite ? "Remover dos favoritos" : "Adicionar aos favoritos"
        onToggled: band.controller.toggleCurrentFavorite()
    }
}

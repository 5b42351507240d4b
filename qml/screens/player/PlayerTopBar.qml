import QtQuick
import Tuvora

// Back button, the entry's name and, for an episode, "T2 · E5", over a dark gradient.
Item {
    id: bar

    required property PlayerScreenController playback
    property alias backButton: back
    signal backRequested()

    implicitHeight: 110

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.rgba(0, 0, 0, 0.85) }
            GradientStop { position: 1; color: "transparent" }
        }
    }
    Row {
        x: 16
        y: 16
        width: parent.width - 32
        spacing: 12

        PlayerIconButton {
            id: back
            objectName: "playerBack"
            iconName: "arrow_back"
            toolTipText: "Voltar"
            onClicked: bar.backRequested()
        }
        Column {
            anchors.verticalCenter: back.verticalCenter
            width: parent.width - back.width - parent.spacing
            spacing: 2
            Text {
                objectName: "playerTitle"
                width: parent.width
                text: bar.playback.currentName
                color: Theme.text
                font.pixelSize: 20
                font.bold: true
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            Text {
                objectName: "playerEpisodeLabel"
                visible: text !== ""
                text: bar.playback.episodeLabel
                color: Theme.textMuted
                font.pixelSize: 15
            }
        }
    }
}

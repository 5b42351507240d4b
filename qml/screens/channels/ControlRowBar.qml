import QtQuick
import Tuvora

// The keyboard control row of the player: icons over labels, the highlighted one in amber; the
// hint under it names the keys.
Column {
    id: bar

    required property ChannelsTabController controller
    readonly property LivePlayerController playback: controller.player
    readonly property PlayerControlRow row: playback.controlRow
    property string hint

    spacing: 6

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 10
        Repeater {
            model: bar.row.controlCount
            delegate: Rectangle {
                id: control
                required property int index
                readonly property bool highlighted: bar.row.index === index
                readonly property var look: {
                    switch (index) {
                    case 0:
                        return bar.playback.isPlaying ? ["pause", "Pausar"] : ["play_arrow", "Reproduzir"]
                    case 1:
                        return bar.controller.currentIsFavorite ? ["star", "Favorito"] : ["star_border", "Favoritar"]
                    case 2:
                        return bar.playback.volume === 0 ? ["volume_off", "Mudo"] : ["volume_up", "Volume"]
                    case 3:
                        return bar.row.fullscreen ? ["fullscreen_exit", "Sair"] : ["fullscreen", "Tela cheia"]
                    default:
                        return ["close", "Sair"]
                    }
                }
                width: 84
                height: 58
                radius: 8
                // A dark backing keeps the labels readable over a bright picture.
                color: highlighted ? Qt.rgba(0.2, 0.2, 0.2, 0.85) : Qt.rgba(0, 0, 0, 0.6)
                border.width: highlighted ? 2 : 0
                border.color: Theme.accent
                Behavior on color { ColorAnimation { duration: 120 } }

                Column {
                    anchors.centerIn: parent
                    spacing: 2
                    Icon {
                        anchors.horizontalCenter: parent.horizontalCenter
                        name: control.look[0]
                        size: 24
                        color: control.highlighted ? Theme.accent : Theme.textMuted
                        Behavior on color { ColorAnimation { duration: 120 } }
                    }
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: control.look[1]
                        font.pixelSize: 12
                        color: control.highlighted ? Theme.accent : Theme.textMuted
                        Behavior on color { ColorAnimation { duration: 120 } }
                    }
                }
            }
        }
    }
    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        text: bar.hint
        color: Theme.textMuted
        font.pixelSize: 12
        style: Text.Outline
        styleColor: "black"
    }
}

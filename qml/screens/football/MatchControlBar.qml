import QtQuick
import Tuvora

// The match player's keyboard bar: play/pause, volume, full screen and back, the selected one
// highlighted, and the keys under them.
Column {
    id: bar

    required property MatchScreenState screenState

    spacing: 6

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 10
        Repeater {
            model: 4
            delegate: Rectangle {
                id: control
                required property int index
                readonly property bool selected: bar.screenState.selectedControl === index
                readonly property var look: {
                    const state = bar.screenState
                    switch (index) {
                    case 0:
                        return state.playback.isPlaying ? ["pause", "Pausar"] : ["play_arrow", "Reproduzir"]
                    case 1:
                        return state.playback.volume === 0 ? ["volume_off", "Mudo"] : ["volume_up", "Volume"]
                    case 2:
                        return state.fullscreen ? ["fullscreen_exit", "Sair tela cheia"] : ["fullscreen", "Tela cheia"]
                    default:
                        return ["arrow_back", "Voltar"]
                    }
                }
                width: 104
                height: 58
                radius: 8
                color: selected ? Qt.rgba(1, 1, 1, 0.16) : "transparent"
                border.width: selected ? 2 : 0
                border.color: Theme.accent
                Behavior on color { ColorAnimation { duration: 120 } }

                Column {
                    anchors.centerIn: parent
                    spacing: 2
                    Icon {
                        anchors.horizontalCenter: parent.horizontalCenter
                        name: control.look[0]
                        size: 24
                        color: control.selected ? Theme.accent : Theme.textMuted
                    }
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: control.look[1]
                        font.pixelSize: 12
                        color: control.selected ? Theme.accent : Theme.textMuted
                    }
                }
                TapHandler { onTapped: bar.screenState.activateControl(control.index) }
            }
        }
    }
    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        text: "← → Navegar  ·  ↵ Confirmar  ·  Esc Fechar"
        color: Theme.textMuted
        font.pixelSize: 12
    }
}

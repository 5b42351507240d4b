import QtQuick
import Tuvora

// The wide layout's player: the picture with the channel's name on top and, at the bottom, either
// the live mark with volume and full-screen buttons or the keyboard control row (Enter opens it).
FocusScope {
    id: box

    required property ChannelsTabController controller
    readonly property LivePlayerController playback: controller.player
    readonly property PlayerControlRow row: playback.controlRow
    signal groupBarFocusRequested()

    Keys.onPressed: event => { event.accepted = box.row.handleKey(event.key, event.isAutoRepeat) }
    onActiveFocusChanged: {
        if (!activeFocus)
            row.collapse()
    }
    Connections {
        target: box.row
        function onGroupBarFocusRequested() {
            if (box.activeFocus)
                box.groupBarFocusRequested()
        }
    }

    PictureArea {
        anchors.fill: parent
        playback: box.playback
    }
    TapHandler { onTapped: box.forceActiveFocus() }
    Text {
        anchors.centerIn: parent
        visible: !box.controller.hasChannel
        text: "Selecione um canal para assistir"
        color: Theme.textMuted
        font.pixelSize: 16
    }
    PlayerBand {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        visible: box.controller.hasChannel
        controller: box.controller
    }
    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        visible: box.controller.hasChannel
        height: box.row.active ? 110 : 52
        gradient: Gradient {
            GradientStop { position: 0.0; color: "transparent" }
            GradientStop { position: 1.0; color: Qt.rgba(0, 0, 0, 0.8) }
        }
        Row {
            visible: !box.row.active
            anchors.left: parent.left
            anchors.leftMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            spacing: 10
            LiveBadge { anchors.verticalCenter: parent.verticalCenter }
        }
        Row {
            visible: !box.row.active
            anchors.right: parent.right
            anchors.rightMargin: 6
            anchors.verticalCenter: parent.verticalCenter
            VolumeControls { playback: box.playback; sliderWidth: 90 }
            IconButton {
                icon: "fullscreen"
                enabledButton: box.controller.hasChannel
                onClicked: box.playback.toggleFullscreen()
            }
        }
        ControlRowBar {
            visible: box.row.active
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 8
            controller: box.controller
            hint: "← → Navegar  ·  ↵ Confirmar  ·  Esc/Sair Fechar"
        }
    }
    Rectangle {
        anchors.fill: parent
        color: "transparent"
        border.width: box.row.active || box.activeFocus ? 2 : 0
        border.color: box.row.active ? Theme.accent : (box.activeFocus ? Theme.focusBorder : "transparent")
        Behavior on border.color { ColorAnimation { duration: Theme.focusAnimationMs } }
    }
}

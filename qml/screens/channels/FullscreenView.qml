import QtQuick
import Tuvora

// The whole window for the picture. The overlay (name, programme, controls) shows on a tap or a
// pointer movement; any arrow or Enter opens the control row, Escape or Back leaves full screen.
FocusScope {
    id: view

    required property ChannelsTabController controller
    readonly property LivePlayerController playback: controller.player
    readonly property PlayerControlRow row: playback.controlRow
    readonly property bool showOverlay: controller.hasChannel && playback.overlayVisible

    Keys.onPressed: event => { event.accepted = view.row.handleKey(event.key, event.isAutoRepeat) }

    PictureArea {
        anchors.fill: parent
        playback: view.playback
    }
    HoverHandler {
        property point last
        onPointChanged: {
            if (point.position !== last) {
                last = point.position
                view.playback.showOverlay()
            }
        }
    }
    Text {
        anchors.centerIn: parent
        visible: !view.controller.hasChannel
        text: "Selecione um canal para assistir"
        color: Theme.textMuted
        font.pixelSize: 20
    }
    PlayerBand {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        visible: view.showOverlay
        controller: view.controller
        nameSize: 26
        showStar: false
        edgeMargin: 32
    }
    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        visible: view.showOverlay || (view.controller.hasChannel && view.row.active)
        height: view.row.active ? 130 : 84
        gradient: Gradient {
            GradientStop { position: 0.0; color: "transparent" }
            GradientStop { position: 1.0; color: Qt.rgba(0, 0, 0, 0.85) }
        }
        LiveBadge {
            visible: !view.row.active
            anchors.left: parent.left
            anchors.leftMargin: 32
            anchors.verticalCenter: parent.verticalCenter
        }
        Row {
            visible: !view.row.active
            anchors.right: parent.right
            anchors.rightMargin: 24
            anchors.verticalCenter: parent.verticalCenter
            VolumeControls { playback: view.playback; sliderWidth: 100 }
            IconButton {
                icon: "fullscreen_exit"
                onClicked: view.playback.toggleFullscreen()
            }
        }
        ControlRowBar {
            visible: view.row.active
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 10
            controller: view.controller
            hint: "← → Navegar  ·  ↵ Confirmar  ·  Esc/Voltar Fechar"
        }
    }
}

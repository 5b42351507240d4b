import QtQuick
import Tuvora

// The tab's picture: black until a channel plays, a spinner while buffering, and on a tap a dark
// veil with a play/pause button that hides again after a few seconds.
Rectangle {
    id: area

    required property PlayerControls playback
    readonly property bool hasPlayer: playback.player !== null

    color: "black"
    clip: true

    VlcVideoView {
        objectName: "livePicture"
        anchors.fill: parent
        visible: area.hasPlayer
        player: area.playback.player
    }
    TapHandler { onTapped: area.playback.showOverlay() }
    Spinner {
        anchors.centerIn: parent
        visible: area.hasPlayer && area.playback.isBuffering
    }
    Rectangle {
        anchors.fill: parent
        visible: area.hasPlayer && area.playback.overlayVisible
        color: Qt.rgba(0, 0, 0, 0.45)

        Rectangle {
            anchors.centerIn: parent
            width: 64
            height: 64
            radius: 32
            color: Qt.rgba(0, 0, 0, 0.6)
            border.color: Qt.rgba(1, 1, 1, 0.6)
            border.width: 1
            Icon {
                anchors.centerIn: parent
                name: area.playback.isPlaying ? "pause" : "play_arrow"
                size: 40
            }
            HoverHandler { cursorShape: Qt.PointingHandCursor }
            TapHandler {
                onTapped: {
                    area.playback.togglePlayPause()
                    area.playback.showOverlay()
                }
            }
        }
    }
}

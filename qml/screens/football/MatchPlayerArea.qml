import QtQuick
import QtQuick.Controls
import Tuvora

// The match screen's picture: a spinner until the first channel plays (a football when none
// carries the match), then the video with the channel's name and programme on top, the live
// badge and the volume and full-screen buttons at the bottom, and the keyboard bar when open.
// Moving the mouse over it or clicking shows the play/pause overlay for three seconds.
Rectangle {
    id: area

    required property MatchScreenState screenState
    readonly property bool hasPlayer: screenState.player !== null
    readonly property bool hasChannels: screenState.channels.count > 0

    color: "black"
    clip: true

    VlcVideoView {
        objectName: "matchPicture"
        anchors.fill: parent
        visible: area.hasPlayer
        player: area.screenState.player
    }
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        onPositionChanged: area.screenState.showOverlay()
        onClicked: area.screenState.showOverlay()
    }
    Spinner {
        objectName: "matchSpinner"
        anchors.centerIn: parent
        visible: area.screenState.matching || (area.hasChannels && (!area.hasPlayer || area.screenState.buffering))
    }
    Icon {
        objectName: "matchNoChannel"
        anchors.centerIn: parent
        visible: !area.screenState.matching && !area.hasChannels
        name: "sports_soccer"
        size: 72
        color: Theme.textFaint
    }

    Rectangle {
        anchors.fill: parent
        visible: area.hasPlayer && area.screenState.overlayVisible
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
                name: area.screenState.playing ? "pause" : "play_arrow"
                size: 40
            }
            HoverHandler { cursorShape: Qt.PointingHandCursor }
            TapHandler {
                onTapped: {
                    area.screenState.togglePlayPause()
                    area.screenState.showOverlay()
                }
            }
        }
    }

    Rectangle {
        width: parent.width
        height: 76
        visible: area.hasChannels && !area.screenState.matching
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.rgba(0, 0, 0, 0.75) }
            GradientStop { position: 1; color: "transparent" }
        }
        Column {
            x: 16
            y: 12
            width: parent.width - 32
            Text {
                objectName: "matchChannelTitle"
                width: parent.width
                text: area.screenState.activeChannel.name || ""
                elide: Text.ElideRight
                color: Theme.text
                font.pixelSize: 16
                font.bold: true
            }
            ProgrammeText {
                width: parent.width
                channelName: area.screenState.activeChannel.name || ""
            }
        }
    }

    Item {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 12
        height: 40
        visible: area.hasChannels && !area.screenState.controlsOpen

        LiveBadge {
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
        }
        Row {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4
            Slider {
                anchors.verticalCenter: parent.verticalCenter
                width: 90
                visible: area.screenState.showVolumeSlider
                from: 0
                to: 1
                value: area.screenState.volume
                onMoved: area.screenState.volume = value
            }
            IconButton {
                anchors.verticalCenter: parent.verticalCenter
                icon: area.screenState.volume === 0 ? "volume_off" : "volume_up"
                onClicked: area.screenState.toggleVolumeSlider()
            }
            IconButton {
                anchors.verticalCenter: parent.verticalCenter
                icon: area.screenState.fullscreen ? "fullscreen_exit" : "fullscreen"
                onClicked: area.screenState.toggleFullscreen()
            }
        }
    }

    MatchControlBar {
        objectName: "matchControlBar"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 12
        visible: area.screenState.controlsOpen
        screenState: area.screenState
    }
}

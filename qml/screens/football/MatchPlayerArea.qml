import QtQuick
import Tuvora

// The match screen's picture: a spinner until the first channel plays (a football when none
// carries the match), then the video with the channel's name and programme on top, the live
// badge and the volume and full-screen buttons at the bottom, and the keyboard bar when open.
// Moving the mouse over it or clicking shows the play/pause overlay for three seconds.
Item {
    id: area

    required property MatchScreenState screenState
    readonly property PlayerControls playback: screenState.playback
    readonly property bool hasPlayer: playback.player !== null
    readonly property bool hasChannels: screenState.channels.count > 0

    clip: true

    PictureArea {
        objectName: "matchPicture"
        anchors.fill: parent
        playback: area.playback
    }
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.NoButton
        onPositionChanged: area.playback.showOverlay()
    }
    Spinner {
        objectName: "matchSpinner"
        anchors.centerIn: parent
        visible: area.screenState.matching || (area.hasChannels && !area.hasPlayer)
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
            VolumeControls {
                anchors.verticalCenter: parent.verticalCenter
                playback: area.playback
            }
            IconButton {
                anchors.verticalCenter: parent.verticalCenter
                icon: area.screenState.fullscreen ? "fullscreen_exit" : "fullscreen"
                onClicked: area.screenState.toggleFullscreen()
            }
        }
    }

    // The bar stays readable over a bright picture.
    Rectangle {
        anchors.fill: controlBar
        anchors.margins: -10
        visible: controlBar.visible
        radius: 12
        color: Qt.rgba(0, 0, 0, 0.7)
    }
    MatchControlBar {
        id: controlBar
        objectName: "matchControlBar"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 12
        visible: area.screenState.controlsOpen
        screenState: area.screenState
    }
}

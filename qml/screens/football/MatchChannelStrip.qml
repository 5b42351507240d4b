import QtQuick
import Tuvora

// Under the match screen's player: the playing channel between chevrons that step through the
// matching channels, the following ones fading out to the right, then the web links. Without
// matching channels only the links.
Item {
    id: strip

    required property MatchScreenState screenState
    readonly property int channelCount: screenState.channels.count
    readonly property int activeIndex: screenState.activeIndex

    height: 72

    Row {
        id: channelPart
        anchors.verticalCenter: parent.verticalCenter
        visible: strip.channelCount > 0
        width: visible ? strip.width - links.width - (links.width > 0 ? 12 : 0) : 0
        spacing: 6

        HoverArrow {
            objectName: "matchPreviousChannel"
            anchors.verticalCenter: parent.verticalCenter
            enabledArrow: strip.activeIndex > 0
            onActivated: strip.screenState.switchChannel(strip.activeIndex - 1)
        }
        ActiveChannelCard {
            anchors.verticalCenter: parent.verticalCenter
            name: strip.screenState.activeChannel.name || ""
            logoUrl: strip.screenState.activeChannel.logo_url || ""
            hasPlayer: strip.screenState.playback.player !== null
        }
        Item {
            id: ghosts
            width: Math.max(0, channelPart.width - 2 * 30 - 180 - 4 * channelPart.spacing)
            height: 64
            anchors.verticalCenter: parent.verticalCenter
            clip: true
            Row {
                Repeater {
                    model: strip.screenState.channels
                    delegate: MatchGhostChip {
                        required property int index
                        readonly property int position: index - strip.activeIndex - 1
                        visible: position >= 0
                        opacity: 0.28 - 0.24 * Math.min(position / 4, 1)
                        onClicked: strip.screenState.switchChannel(index)
                    }
                }
            }
        }
        HoverArrow {
            objectName: "matchNextChannel"
            anchors.verticalCenter: parent.verticalCenter
            pointsRight: true
            enabledArrow: strip.activeIndex < strip.channelCount - 1
            onActivated: strip.screenState.switchChannel(strip.activeIndex + 1)
        }
    }

    Row {
        id: links
        anchors.right: strip.channelCount > 0 ? parent.right : undefined
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8
        Repeater {
            model: strip.screenState.externals
            delegate: ExternalChip {
                required property var modelData
                name: modelData.name
                onClicked: strip.screenState.openExternal(modelData.url)
            }
        }
    }
}

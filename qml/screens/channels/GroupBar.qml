import QtQuick
import Tuvora

// The wide layout's group bar: arrows, the current group's label sliding in from the side it came
// from, and the following labels fading out to the right. Left/Right change the group, Down goes
// to the carousel, Up to the player; a horizontal drag steps one group per 80 units.
FocusScope {
    id: bar

    required property ChannelsTabController controller
    readonly property alias state: barState
    signal carouselFocusRequested()
    signal playerFocusRequested()

    implicitHeight: 52

    GroupBarState {
        id: barState
        keys: bar.controller.groups
        selectedKey: bar.controller.selectedKey
        hasChannels: bar.controller.channels.count > 0
        onGroupRequested: key => bar.controller.selectGroup(key)
        onCarouselFocusRequested: bar.carouselFocusRequested()
        onPlayerFocusRequested: bar.playerFocusRequested()
        onCurrentIndexChanged: slideIn.restart()
    }

    function labelOf(key) {
        return key === "__favorites__" ? "★  Favoritos" : bar.controller.displayGroup(key)
    }

    Keys.onPressed: event => { event.accepted = barState.handleKey(event.key) }

    FocusFrame { radius: 8 }
    DragHandler {
        target: null
        yAxis.enabled: false
        property real lastX: 0
        onActiveChanged: {
            lastX = 0
            if (!active)
                barState.endDrag()
        }
        onTranslationChanged: {
            barState.dragBy(translation.x - lastX)
            lastX = translation.x
        }
    }

    HoverArrow {
        id: leftArrow
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        enabledArrow: barState.currentIndex > 0
        onActivated: barState.selectIndex(barState.currentIndex - 1)
    }
    Item {
        id: labels
        objectName: "groupLabels"
        anchors.left: leftArrow.right
        anchors.leftMargin: 8
        anchors.right: rightArrow.left
        anchors.rightMargin: 8
        height: parent.height
        clip: true

        Text {
            id: current
            anchors.verticalCenter: parent.verticalCenter
            text: bar.labelOf(barState.keys[barState.currentIndex] ?? "__favorites__")
            color: Theme.text
            font.pixelSize: 20
            font.bold: true
            maximumLineCount: 1
            width: Math.min(implicitWidth, labels.width)
            elide: Text.ElideRight

            ParallelAnimation {
                id: slideIn
                NumberAnimation {
                    target: current
                    property: "x"
                    from: 40 * barState.direction
                    to: 0
                    duration: 220
                    easing.type: Easing.OutCubic
                }
                NumberAnimation {
                    target: current
                    property: "opacity"
                    from: 0
                    to: 1
                    duration: 220
                }
            }
        }
        Row {
            anchors.left: current.right
            anchors.leftMargin: 24
            anchors.verticalCenter: parent.verticalCenter
            spacing: 24
            Repeater {
                model: Math.max(0, Math.min(barState.followingLabels, barState.keys.length - barState.currentIndex - 1))
                delegate: Text {
                    required property int index
                    readonly property int keyIndex: barState.currentIndex + 1 + index
                    text: bar.labelOf(barState.keys[keyIndex])
                    color: Theme.text
                    font.pixelSize: 16
                    font.bold: true
                    opacity: barState.followingLabelOpacity(index)
                    HoverHandler { cursorShape: Qt.PointingHandCursor }
                    TapHandler { onTapped: barState.selectIndex(keyIndex) }
                }
            }
        }
        EdgeFade {
            anchors.right: parent.right
            height: parent.height
        }
    }
    HoverArrow {
        id: rightArrow
        pointsRight: true
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        enabledArrow: barState.currentIndex < barState.keys.length - 1
        onActivated: barState.selectIndex(barState.currentIndex + 1)
    }
}

import QtQuick
import QtQuick.Controls
import Tuvora

// The position of a film or episode. While the user drags, the thumb stays under the pointer and
// the player's own position reports wait; releasing seeks. Left and Right seek ten seconds.
Slider {
    id: bar

    required property PlayerScreenController playback
    readonly property bool known: playback.duration > 0

    from: 0
    to: known ? playback.duration : 1
    value: known ? Math.max(0, Math.min(playback.position, playback.duration)) : 0
    enabled: known
    focusPolicy: Qt.StrongFocus
    live: true
    implicitHeight: 28

    onPressedChanged: {
        if (pressed)
            playback.beginDrag()
        else
            playback.endDrag(value)
    }
    onMoved: playback.dragTo(value)
    Keys.onPressed: event => {
        if (event.key === Qt.Key_Left || event.key === Qt.Key_Right) {
            playback.seekBy(event.key === Qt.Key_Left ? -10000 : 10000)
            event.accepted = true
        }
    }

    FocusFrame {
        anchors.margins: -2
        shown: bar.activeFocus
    }
    background: Item {
        x: bar.leftPadding
        y: bar.topPadding + bar.availableHeight / 2 - height / 2
        width: bar.availableWidth
        height: bar.activeFocus ? 6 : 4
        Rectangle {
            anchors.fill: parent
            radius: height / 2
            color: Qt.rgba(1, 1, 1, 0.25)
        }
        Rectangle {
            width: bar.visualPosition * parent.width
            height: parent.height
            radius: height / 2
            color: Theme.primary
        }
    }
    handle: Rectangle {
        x: bar.leftPadding + bar.visualPosition * (bar.availableWidth - width)
        y: bar.topPadding + bar.availableHeight / 2 - height / 2
        width: bar.pressed || bar.activeFocus ? 18 : 14
        height: width
        radius: width / 2
        visible: bar.known
        color: Theme.primary
        border.width: bar.activeFocus ? 2 : 0
        border.color: Theme.focusBorder
        Behavior on width { NumberAnimation { duration: Theme.focusAnimationMs } }
    }
}

import QtQuick
import QtQuick.Controls
import Tuvora

// An indeterminate progress spinner in the theme's colours.
BusyIndicator {
    id: spinner
    property color color: Theme.primary
    property int size: 40
    // Time between two steps of the turn; a full turn takes 900 ms whatever the step.
    property int stepMs: 33

    implicitWidth: size
    implicitHeight: size
    // The style's padding would shrink a small spinner to a dot.
    padding: 0
    running: visible
    contentItem: Item {
        id: wheel
        // Turned in timed steps rather than by an animator, which redraws the window at every
        // screen refresh: a software-rendered desktop repaints the whole window for each step, and
        // 30 steps a second look the same as 60 at a spinner's size for half the work.
        Timer {
            interval: spinner.stepMs
            repeat: true
            running: spinner.running
            onTriggered: wheel.rotation = (wheel.rotation + 360 * interval / 900) % 360
        }
        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: "transparent"
            border.width: Math.max(2, spinner.size / 10)
            border.color: Qt.rgba(spinner.color.r, spinner.color.g, spinner.color.b, 0.25)
        }
        Rectangle {
            width: Math.max(2, spinner.size / 10) * 1.6
            height: width
            radius: width / 2
            color: spinner.color
            x: parent.width / 2 - width / 2
            y: 0
        }
    }
}

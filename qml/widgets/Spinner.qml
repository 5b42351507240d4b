import QtQuick
import QtQuick.Controls
import Tuvora

// An indeterminate progress spinner in the theme's colours.
BusyIndicator {
    id: spinner
    property color color: Theme.primary
    property int size: 40

    implicitWidth: size
    implicitHeight: size
    // The style's padding would shrink a small spinner to a dot.
    padding: 0
    running: visible
    contentItem: Item {
        RotationAnimator on rotation {
            from: 0; to: 360; duration: 900
            loops: Animation.Infinite
            running: spinner.running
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

import QtQuick
import QtQuick.Controls
import Tuvora

// The red full-width action button; while busy it is inert and shows a white spinner.
TvButton {
    id: button

    implicitHeight: 52
    font.pixelSize: 17
    font.bold: true
    contentItem: Item {
        Text {
            anchors.centerIn: parent
            visible: !button.busy
            text: button.text
            font: button.font
            color: Theme.textOnPrimary
        }
        Spinner {
            objectName: "buttonSpinner"
            anchors.centerIn: parent
            visible: button.busy
            size: 24
            color: "white"
        }
    }
    background: Rectangle {
        radius: 12
        color: button.busy ? Theme.primaryDark : button.down ? Theme.primaryDark : Theme.primary
        border.width: button.activeFocus ? 2 : 0
        border.color: Theme.focusBorder
        Behavior on border.width { NumberAnimation { duration: Theme.focusAnimationMs } }
    }
}

import QtQuick
import QtQuick.Controls
import Tuvora

// The red full-width action button; while busy it is disabled and shows a white spinner.
Button {
    id: button
    property bool busy: false

    enabled: !busy
    implicitHeight: 52
    font.pixelSize: 17
    font.bold: true
    Keys.onPressed: event => {
        if (KeyMap.isActivate(event.key) && !event.isAutoRepeat && button.enabled) {
            button.clicked()
            event.accepted = true
        }
    }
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

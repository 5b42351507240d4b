import QtQuick
import QtQuick.Controls
import Tuvora

// A flat text button for dialogs; `filled` makes it the red primary action.
Button {
    id: button
    property bool filled: false
    property string iconName

    implicitHeight: 44
    leftPadding: 18
    rightPadding: 18
    font.pixelSize: 15
    font.bold: true
    Keys.onPressed: event => {
        if (KeyMap.isSelect(event.key) && !event.isAutoRepeat) {
            button.clicked()
            event.accepted = true
        }
    }
    contentItem: Row {
        spacing: 8
        Icon {
            visible: button.iconName !== ""
            name: button.iconName
            size: 20
            color: button.filled ? Theme.textOnPrimary : Theme.primary
            anchors.verticalCenter: parent.verticalCenter
        }
        Text {
            text: button.text
            font: button.font
            color: button.filled ? Theme.textOnPrimary : Theme.primary
            anchors.verticalCenter: parent.verticalCenter
        }
    }
    background: Rectangle {
        radius: 10
        color: button.filled ? (button.down ? Theme.primaryDark : Theme.primary) : "transparent"
        FocusFrame { shown: button.activeFocus }
    }
}

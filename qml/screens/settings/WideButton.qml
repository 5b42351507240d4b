import QtQuick
import QtQuick.Controls
import Tuvora

// A full-width button of the settings tab with an icon, or a spinner while `busy` (then inert).
TvButton {
    id: button
    property string iconName
    property color tint: Theme.primary

    width: parent ? parent.width : 0
    implicitHeight: 56
    font.pixelSize: 16
    font.bold: true
    contentItem: Item {
        Row {
            anchors.centerIn: parent
            spacing: 10
            Icon {
                visible: !button.busy
                name: button.iconName
                size: 22
                color: button.tint
                anchors.verticalCenter: parent.verticalCenter
            }
            Spinner {
                objectName: "wideButtonSpinner"
                visible: button.busy
                size: 20
                anchors.verticalCenter: parent.verticalCenter
            }
            Text {
                text: button.text
                font: button.font
                color: button.enabled || button.busy ? Theme.text : Theme.textFaint
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }
    background: Rectangle {
        radius: 12
        color: button.down ? Theme.surfaceHigh : Theme.surface
        border.width: 1
        border.color: Qt.rgba(button.tint.r, button.tint.g, button.tint.b, 0.5)
        FocusFrame { shown: button.activeFocus; radius: 12 }
    }
}

import QtQuick
import QtQuick.Controls
import Tuvora

// A round icon button of the top bar with its tooltip; `busy` swaps the icon for a spinner.
TvButton {
    id: button
    property string iconName
    property string tooltip

    implicitWidth: 48
    implicitHeight: 48
    padding: 0
    activeFocusOnTab: true
    hoverEnabled: true
    ToolTip.visible: (hovered || activeFocus) && tooltip !== ""
    ToolTip.text: tooltip
    ToolTip.delay: 500

    contentItem: Item {
        Icon {
            anchors.centerIn: parent
            visible: !button.busy
            name: button.iconName
            size: 26
            color: button.hovered || button.activeFocus ? Theme.text : Theme.textMuted
        }
        Spinner {
            objectName: "busySpinner"
            anchors.centerIn: parent
            visible: button.busy
            size: 22
        }
    }
    background: Rectangle {
        radius: width / 2
        color: button.hovered ? Theme.surface : "transparent"
        FocusFrame { shown: button.activeFocus; radius: parent.radius }
    }
}

import QtQuick
import QtQuick.Controls
import Tuvora

// A round icon button of the top bar with its tooltip; `busy` swaps the icon for a spinner.
AbstractButton {
    id: button
    property string iconName
    property string tooltip
    property bool busy: false

    enabled: !busy
    width: 48
    height: 48
    activeFocusOnTab: true
    hoverEnabled: true
    ToolTip.visible: (hovered || activeFocus) && tooltip !== ""
    ToolTip.text: tooltip
    ToolTip.delay: 500

    Keys.onPressed: event => {
        if (KeyMap.isActivate(event.key) && !event.isAutoRepeat && button.enabled) {
            button.clicked()
            event.accepted = true
        }
    }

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

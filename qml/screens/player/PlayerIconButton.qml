import QtQuick
import QtQuick.Controls
import Tuvora

// A round icon button of the player's bars, reachable with the arrow keys: Enter activates it on
// the press (Space too); the focus frame shows where the keys are.
AbstractButton {
    id: button

    property string iconName
    property real iconSize: 28
    property string toolTipText

    implicitWidth: iconSize + 20
    implicitHeight: iconSize + 20
    focusPolicy: Qt.StrongFocus
    hoverEnabled: true
    Keys.onPressed: event => {
        if (KeyMap.isActivate(event.key)) {
            if (!event.isAutoRepeat)
                button.clicked()
            event.accepted = true
        }
    }
    ToolTip.visible: hovered && toolTipText !== ""
    ToolTip.text: toolTipText
    ToolTip.delay: 500

    background: Rectangle {
        radius: width / 2
        color: button.down ? Qt.rgba(1, 1, 1, 0.2) : button.hovered ? Qt.rgba(1, 1, 1, 0.12) : "transparent"
        FocusFrame {
            radius: width / 2
            shown: button.activeFocus
        }
    }
    contentItem: Icon {
        name: button.iconName
        size: button.iconSize
    }
}

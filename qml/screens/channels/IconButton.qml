import QtQuick
import Tuvora

// A round, flat icon button of the player bands. Its mouse area takes the press, so the picture
// under it does not also show or hide its overlay.
Item {
    id: button

    property string icon
    property real size: 24
    property color color: Theme.text
    property bool enabledButton: true
    signal clicked()

    implicitWidth: size + 14
    implicitHeight: size + 14
    opacity: enabledButton ? 1.0 : 0.35

    // Reachable by keys where a layout routes the focus to it.
    Keys.onPressed: event => {
        if (KeyMap.isActivate(event.key) && !event.isAutoRepeat && button.enabledButton) {
            button.clicked()
            event.accepted = true
        }
    }
    FocusFrame { radius: width / 2 }

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: mouse.containsMouse && button.enabledButton ? Qt.rgba(1, 1, 1, 0.12) : "transparent"
    }
    Icon {
        anchors.centerIn: parent
        name: button.icon
        size: button.size
        color: button.color
    }
    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: button.enabledButton ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: if (button.enabledButton) button.clicked()
    }
}

import QtQuick
import Tuvora

// A round, flat icon button of the player bands.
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

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: hover.hovered && button.enabledButton ? Qt.rgba(1, 1, 1, 0.12) : "transparent"
    }
    Icon {
        anchors.centerIn: parent
        name: button.icon
        size: button.size
        color: button.color
    }
    HoverHandler { id: hover; cursorShape: button.enabledButton ? Qt.PointingHandCursor : Qt.ArrowCursor }
    TapHandler {
        enabled: button.enabledButton
        onTapped: button.clicked()
    }
}

import QtQuick
import Tuvora

// A round chevron button at one end of a strip of cards.
Rectangle {
    id: button

    property bool pointsRight: false
    signal clicked()

    width: 36
    height: 36
    radius: 18
    color: hover.hovered ? Qt.rgba(0, 0, 0, 0.85) : Qt.rgba(0, 0, 0, 0.65)
    border.width: 1
    border.color: Qt.rgba(1, 1, 1, 0.25)

    Icon {
        anchors.centerIn: parent
        name: button.pointsRight ? "chevron_right" : "chevron_left"
        size: 26
    }
    HoverHandler { id: hover; cursorShape: Qt.PointingHandCursor }
    TapHandler { onTapped: button.clicked() }
}

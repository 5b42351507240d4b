import QtQuick
import Tuvora

// A round chevron button over the edge of a row or a banner: brighter under the mouse, faint and
// inert while there is nothing that way.
Item {
    id: chevron
    property bool pointsRight: false
    property bool active: true
    property int diameter: 44
    signal clicked()

    width: diameter
    height: diameter
    opacity: active ? 1 : 0.25
    Behavior on opacity { NumberAnimation { duration: Theme.focusAnimationMs } }

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: hover.hovered && chevron.active ? Qt.rgba(0, 0, 0, 0.85) : Qt.rgba(0, 0, 0, 0.55)
        border.width: 1
        border.color: Qt.rgba(1, 1, 1, hover.hovered && chevron.active ? 0.6 : 0.2)
        Behavior on color { ColorAnimation { duration: Theme.focusAnimationMs } }
    }
    Icon {
        anchors.centerIn: parent
        name: chevron.pointsRight ? "chevron_right" : "chevron_left"
        size: chevron.diameter * 0.62
    }
    HoverHandler {
        id: hover
        cursorShape: chevron.active ? Qt.PointingHandCursor : Qt.ArrowCursor
    }
    TapHandler {
        enabled: chevron.active
        onTapped: chevron.clicked()
    }
}

import QtQuick
import Tuvora

// A chevron that steps a row of groups or channels; faint and inert while disabled.
Item {
    id: arrow

    property bool pointsRight: false
    property bool enabledArrow: true
    signal activated()

    implicitWidth: 30
    implicitHeight: 30

    Icon {
        anchors.centerIn: parent
        name: arrow.pointsRight ? "chevron_right" : "chevron_left"
        size: 30
        opacity: !arrow.enabledArrow ? 0.12 : (hover.hovered ? 1.0 : 0.5)
    }
    HoverHandler {
        id: hover
        cursorShape: arrow.enabledArrow ? Qt.PointingHandCursor : Qt.ArrowCursor
    }
    TapHandler {
        enabled: arrow.enabledArrow
        onTapped: arrow.activated()
    }
}

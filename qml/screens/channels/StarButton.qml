import QtQuick
import Tuvora

// A favourite star: filled amber for a favourite, outlined grey otherwise. A mouse area, not a tap
// handler: it takes the press, so the card, row or picture under the star does not also act on it.
Item {
    id: button

    property bool favorite: false
    property real size: 24
    property string tooltip: ""
    signal toggled()

    implicitWidth: size + 12
    implicitHeight: size + 12

    Icon {
        anchors.centerIn: parent
        name: button.favorite ? "star" : "star_border"
        size: button.size
        color: button.favorite ? Theme.accent : Theme.textMuted
    }
    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: button.toggled()
    }
    ToolTipText { shown: mouse.containsMouse && button.tooltip.length > 0; text: button.tooltip }
}

import QtQuick
import Tuvora

// A favourite star: filled amber for a favourite, outlined grey otherwise.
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
    HoverHandler { id: hover; cursorShape: Qt.PointingHandCursor }
    TapHandler { onTapped: button.toggled() }
    ToolTipText { shown: hover.hovered && button.tooltip.length > 0; text: button.tooltip }
}

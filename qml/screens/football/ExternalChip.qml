import QtQuick
import Tuvora

// A web link where the match can be watched: opens in the browser when clicked.
Rectangle {
    id: chip

    property string name
    signal clicked()

    height: 36
    width: row.implicitWidth + 24
    radius: 18
    color: hover.hovered ? Theme.surfaceHigh : Theme.surface
    border.width: 1
    border.color: Theme.divider

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 6
        Icon {
            anchors.verticalCenter: parent.verticalCenter
            name: "open_in_new"
            size: 16
            color: Theme.textMuted
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: chip.name
            color: Theme.text
            font.pixelSize: 13
        }
    }
    HoverHandler { id: hover; cursorShape: Qt.PointingHandCursor }
    TapHandler { onTapped: chip.clicked() }
}

import QtQuick
import Tuvora

// A titled group of the settings tab: the label in capitals after a short red bar, then its rows.
Column {
    id: section
    property string label
    default property alias rows: body.data

    spacing: 10

    Row {
        spacing: 10
        Rectangle { width: 4; height: 18; radius: 2; color: Theme.primary; anchors.verticalCenter: parent.verticalCenter }
        Text {
            text: section.label.toUpperCase()
            color: Theme.textMuted
            font.pixelSize: 14
            font.bold: true
            font.letterSpacing: 1.2
        }
    }
    Column {
        id: body
        width: section.width
        spacing: 6
    }
}

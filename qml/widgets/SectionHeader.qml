import QtQuick
import Tuvora

// A section's title in capitals after a short coloured bar.
Row {
    property string title
    property color accent: Theme.primary

    spacing: 10
    height: 28
    Rectangle {
        width: 4
        height: 22
        radius: 2
        color: parent.accent
        anchors.verticalCenter: parent.verticalCenter
    }
    Text {
        text: parent.title.toUpperCase()
        color: Theme.text
        font.pixelSize: 18
        font.bold: true
        font.letterSpacing: 1
        anchors.verticalCenter: parent.verticalCenter
    }
}

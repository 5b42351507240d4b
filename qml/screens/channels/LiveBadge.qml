import QtQuick
import Tuvora

// The red "AO VIVO" mark of a live stream.
Rectangle {
    property bool small: false

    implicitWidth: label.implicitWidth + (small ? 10 : 14)
    implicitHeight: label.implicitHeight + (small ? 4 : 6)
    radius: 3
    color: Theme.primary

    Text {
        id: label
        anchors.centerIn: parent
        text: "AO VIVO"
        color: Theme.text
        font.bold: true
        font.pixelSize: parent.small ? 10 : 12
    }
}

import QtQuick
import Tuvora

// The red "AO VIVO" mark of a live stream (the full-window player labels it "LIVE").
Rectangle {
    id: badge
    property bool small: false
    property string text: "AO VIVO"

    implicitWidth: label.implicitWidth + (small ? 10 : 14)
    implicitHeight: label.implicitHeight + (small ? 4 : 6)
    radius: 3
    color: Theme.primary

    Text {
        id: label
        anchors.centerIn: parent
        text: badge.text
        color: Theme.text
        font.bold: true
        font.pixelSize: badge.small ? 10 : 12
    }
}

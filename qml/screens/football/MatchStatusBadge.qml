import QtQuick
import Tuvora

// Under a match card's score: red "AO VIVO" while live, grey "ENCERRADO" once finished, nothing
// before the kick-off.
Rectangle {
    id: badge

    property string kind
    property bool small: false

    visible: kind === "live" || kind === "finished"
    implicitWidth: label.implicitWidth + (small ? 10 : 14)
    implicitHeight: label.implicitHeight + (small ? 3 : 5)
    radius: 3
    color: kind === "live" ? Theme.primary : Qt.rgba(1, 1, 1, 0.18)

    Text {
        id: label
        anchors.centerIn: parent
        text: badge.kind === "live" ? "AO VIVO" : "ENCERRADO"
        color: Theme.text
        font.bold: true
        font.pixelSize: badge.small ? 9 : 11
        font.letterSpacing: 0.5
    }
}

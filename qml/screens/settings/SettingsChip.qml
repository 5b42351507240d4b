import QtQuick
import Tuvora

// A small coloured label at the right of a settings row ("Copiar", "Editar", a count).
Rectangle {
    property alias text: label.text
    property color tint: Theme.textMuted

    width: Math.max(height, label.implicitWidth + 20)
    height: 26
    radius: 13
    color: Qt.rgba(tint.r, tint.g, tint.b, 0.16)
    Text {
        id: label
        anchors.centerIn: parent
        color: parent.tint
        font.pixelSize: 12
        font.bold: true
    }
}

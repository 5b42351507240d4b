import QtQuick
import Tuvora

// A tab whose content is not built yet: a short "Em breve" note. It has nothing to focus, so its
// focus calls leave the focus on the sidebar item.
Item {
    id: tab
    objectName: "emptyTab"

    function resetFocus() {}
    function requestFocus() {}

    Column {
        anchors.centerIn: parent
        spacing: 12
        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: "construction"
            size: 48
            color: Theme.textFaint
        }
        Text {
            objectName: "comingSoon"
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Em breve"
            color: Theme.textMuted
            font.pixelSize: 20
            font.bold: true
        }
    }
}

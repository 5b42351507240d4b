import QtQuick
import QtQuick.Controls

ApplicationWindow {
    id: window
    title: "Tuvora"
    width: 1280
    height: 800
    minimumWidth: 860
    minimumHeight: 800
    visible: true
    color: Theme.background

    Label {
        anchors.centerIn: parent
        text: "Tuvora"
        color: Theme.primary
        font.pixelSize: 48
        font.bold: true
    }
}

import QtQuick
import Tuvora

// The picture behind a detail page, darkened from the left so the texts stay readable.
Item {
    property string url
    anchors.fill: parent

    Rectangle { anchors.fill: parent; color: Theme.surface; visible: parent.url === "" }
    NetImage {
        anchors.fill: parent
        visible: parent.url !== ""
        url: parent.url
        placeholderColor: Theme.surface
    }
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0.0; color: Qt.rgba(0, 0, 0, 0.95) }
            GradientStop { position: 0.55; color: Qt.rgba(0, 0, 0, 0.75) }
            GradientStop { position: 1.0; color: Qt.rgba(0, 0, 0, 0.20) }
        }
    }
}

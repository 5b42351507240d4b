import QtQuick
import QtQuick.Controls
import Tuvora

// A short floating notice at the bottom of the window.
Rectangle {
    id: notice
    objectName: "notice"
    property alias text: label.text

    function show(message, durationMs) {
        label.text = message
        timer.interval = durationMs
        timer.restart()
        shown = true
    }
    property bool shown: false

    anchors.horizontalCenter: parent.horizontalCenter
    anchors.bottom: parent.bottom
    anchors.bottomMargin: 32
    width: label.implicitWidth + 48
    height: 48
    radius: 10
    color: Theme.surfaceHigh
    border.color: Theme.divider
    opacity: shown ? 1 : 0
    visible: opacity > 0
    z: 1000
    Behavior on opacity { NumberAnimation { duration: 200 } }

    Label {
        id: label
        anchors.centerIn: parent
        color: Theme.text
        font.pixelSize: 15
    }
    Timer {
        id: timer
        onTriggered: notice.shown = false
    }
}

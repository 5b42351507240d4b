import QtQuick
import Tuvora

// One category chip of the search results: red with white text when selected, faint otherwise;
// the change fades in 200 ms.
Rectangle {
    id: chip
    property string text
    property bool selected: false
    signal activated()

    implicitWidth: label.implicitWidth + 36
    implicitHeight: 38
    radius: height / 2
    color: selected ? Theme.primary : Qt.rgba(1, 1, 1, 0.08)
    Behavior on color { ColorAnimation { duration: 200 } }

    Keys.onPressed: event => {
        if (KeyMap.isActivate(event.key) && !event.isAutoRepeat) {
            chip.activated()
            event.accepted = true
        }
    }

    Text {
        id: label
        anchors.centerIn: parent
        text: chip.text
        color: chip.selected ? "white" : Theme.textMuted
        font.pixelSize: 14
        font.bold: true
        font.letterSpacing: 0.5
        Behavior on color { ColorAnimation { duration: 200 } }
    }
    FocusFrame { radius: chip.radius }
    TapHandler { onTapped: chip.activated() }
}

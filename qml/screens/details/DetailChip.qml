import QtQuick
import Tuvora

// A focusable chip or small button of the detail pages: red while selected (or when `primary`),
// dim otherwise, with the white focus border. Enter, Space or a click activate it.
Rectangle {
    id: chip
    property string text
    property string icon
    property bool selected: false
    property bool primary: false
    property bool bold: selected
    property int fontSize: 14
    signal activated()

    activeFocusOnTab: true
    implicitWidth: icon && !text ? 44 : row.implicitWidth + 28
    implicitHeight: icon && !text ? 44 : 36
    radius: 10
    color: selected || primary ? (hover.hovered ? Theme.primaryDark : Theme.primary)
                               : (hover.hovered ? Theme.surfaceHigh : Qt.rgba(1, 1, 1, 0.08))
    border.width: activeFocus ? 2 : 1
    border.color: activeFocus ? Theme.focusBorder : Qt.rgba(1, 1, 1, 0.15)
    Behavior on border.color { ColorAnimation { duration: Theme.focusAnimationMs } }
    Behavior on color { ColorAnimation { duration: Theme.focusAnimationMs } }

    Keys.onPressed: event => {
        if (KeyMap.isActivate(event.key) && !event.isAutoRepeat) {
            chip.activated()
            event.accepted = true
        }
    }

    // The glow around the focused chip.
    Rectangle {
        anchors.fill: parent
        anchors.margins: -4
        radius: chip.radius + 4
        color: "transparent"
        border.width: 4
        border.color: Qt.rgba(1, 1, 1, 0.22)
        visible: chip.activeFocus
    }
    Row {
        id: row
        anchors.centerIn: parent
        spacing: 6
        Icon {
            visible: chip.icon !== ""
            name: chip.icon
            size: chip.text ? 18 : 22
            color: chip.selected || chip.primary ? "white" : Theme.text
            anchors.verticalCenter: parent.verticalCenter
        }
        Text {
            visible: chip.text !== ""
            text: chip.text
            color: chip.selected || chip.primary ? "white" : Theme.textMuted
            font.pixelSize: chip.fontSize
            font.bold: chip.bold
            anchors.verticalCenter: parent.verticalCenter
        }
    }
    HoverHandler { id: hover; cursorShape: Qt.PointingHandCursor }
    TapHandler { onTapped: { chip.forceActiveFocus(); chip.activated() } }
}

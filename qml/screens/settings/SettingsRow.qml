import QtQuick
import Tuvora

// One row of the settings tab: an icon, a label, a value or subtitle under it, and whatever sits
// at its right (a chip, a badge, a chevron). Focusable; Enter, Space or a click activates it.
FocusScope {
    id: row
    property string iconName
    property color iconColor: Theme.textMuted
    property string label
    property string value
    property color valueColor: Theme.textMuted
    property bool interactive: true
    default property alias trailing: trailingSlot.data

    signal activated()

    width: parent ? parent.width : 0
    height: 64
    activeFocusOnTab: interactive

    Keys.onPressed: event => {
        if (interactive && KeyMap.isActivate(event.key) && !event.isAutoRepeat) {
            row.activated()
            event.accepted = true
        }
    }

    Rectangle {
        anchors.fill: parent
        radius: 12
        color: Theme.surface
        FocusFrame { shown: row.activeFocus; radius: 12 }
    }
    Icon {
        id: icon
        anchors.left: parent.left
        anchors.leftMargin: 18
        anchors.verticalCenter: parent.verticalCenter
        name: row.iconName
        color: row.iconColor
        size: 24
    }
    Column {
        anchors.left: icon.right
        anchors.leftMargin: 16
        anchors.right: trailingSlot.left
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        spacing: 3
        Text {
            text: row.label
            color: Theme.text
            font.pixelSize: 15
            font.bold: true
        }
        Text {
            objectName: "rowValue"
            width: parent.width
            visible: text !== ""
            text: row.value
            color: row.valueColor
            font.pixelSize: 13
            elide: Text.ElideRight
        }
    }
    Item {
        id: trailingSlot
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        width: childrenRect.width
        height: childrenRect.height
    }
    TapHandler {
        enabled: row.interactive
        onTapped: {
            row.forceActiveFocus()
            row.activated()
        }
    }
}

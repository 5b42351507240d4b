import QtQuick
import Tuvora

// One tab of the main screen's sidebar: its icon (the four "KIDS" letters for Kids, a lock for
// +18), red and filled when current, grey and outlined otherwise, with the focus frame while focused.
Item {
    id: item
    required property int index
    required property string iconName
    property bool current: false
    property bool compact: false

    signal activated(int index)

    readonly property int iconSize: compact ? 26 : 34
    readonly property int padding: compact ? 10 : 16

    objectName: "sidebarItem" + index
    width: iconSize + 2 * padding
    height: width
    activeFocusOnTab: true

    Keys.onPressed: event => {
        if (KeyMap.isActivate(event.key)) {
            item.activated(item.index)
            event.accepted = true
        }
    }

    FocusFrame { shown: item.activeFocus; radius: 14 }

    Icon {
        objectName: "sidebarIcon"
        anchors.centerIn: parent
        visible: item.index !== 3
        name: item.index === 6 ? "lock" : item.iconName
        outlined: !item.current
        size: item.iconSize
        color: item.current ? Theme.primary : Theme.textFaint
    }

    Row {
        anchors.centerIn: parent
        visible: item.index === 3
        spacing: 0
        Repeater {
            model: [["K", "#E53935"], ["I", "#8E24AA"], ["D", "#00ACC1"], ["S", "#43A047"]]
            delegate: Text {
                required property var modelData
                text: modelData[0]
                color: modelData[1]
                opacity: item.current ? 1 : 0.45
                font.pixelSize: item.iconSize * 0.62
                font.weight: Font.Black
            }
        }
    }

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: item.activated(item.index)
    }
}

import QtQuick
import QtQuick.Controls
import Tuvora

// One copy of the film in the variant row; the copy playing is red and bold.
AbstractButton {
    id: chip

    property bool current: false

    implicitHeight: 34
    implicitWidth: label.implicitWidth + 28
    focusPolicy: Qt.StrongFocus
    hoverEnabled: true
    Keys.onPressed: event => {
        if (KeyMap.isActivate(event.key)) {
            if (!event.isAutoRepeat)
                chip.clicked()
            event.accepted = true
        }
    }

    background: Rectangle {
        radius: height / 2
        color: chip.current ? Theme.primary : chip.hovered ? Qt.rgba(1, 1, 1, 0.18) : Qt.rgba(1, 1, 1, 0.1)
        border.width: 1
        border.color: chip.current ? Theme.primary : Qt.rgba(1, 1, 1, 0.25)
        FocusFrame {
            radius: parent.radius
            anchors.margins: -3
            shown: chip.activeFocus
        }
    }
    contentItem: Text {
        id: label
        text: chip.text
        color: Theme.text
        font.pixelSize: 14
        font.bold: chip.current
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}

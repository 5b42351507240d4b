import QtQuick
import Tuvora

// The white "Assistir" button of the banners, with an optional small line under the label.
Rectangle {
    id: button
    property string subtitle
    signal clicked()

    width: content.implicitWidth + 36
    height: subtitle !== "" ? 52 : 44
    radius: 8
    color: hover.hovered || activeFocus ? "white" : "#EDEDED"
    border.width: activeFocus ? 3 : 0
    border.color: Theme.primary
    activeFocusOnTab: true

    Keys.onPressed: event => {
        if (KeyMap.isActivate(event.key) && !event.isAutoRepeat) {
            button.clicked()
            event.accepted = true
        }
    }
    Row {
        id: content
        anchors.centerIn: parent
        spacing: 8
        Icon { name: "play_arrow"; size: 26; color: "black"; anchors.verticalCenter: parent.verticalCenter }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            Text { text: "Assistir"; color: "black"; font.pixelSize: 16; font.bold: true }
            Text {
                visible: button.subtitle !== ""
                text: button.subtitle
                color: "#555555"
                font.pixelSize: 11
            }
        }
    }
    HoverHandler { id: hover; cursorShape: Qt.PointingHandCursor }
    TapHandler { onTapped: button.clicked() }
}

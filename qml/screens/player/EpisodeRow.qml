import QtQuick
import QtQuick.Controls
import Tuvora

// One episode of the picker, over a thin divider: thumbnail (a play mark over the one playing), "E5" badge with the
// running time, title and synopsis on up to two lines each.
AbstractButton {
    id: row

    required property var episode
    readonly property bool current: episode.isCurrent

    implicitHeight: 92
    focusPolicy: Qt.StrongFocus
    hoverEnabled: true
    Keys.onPressed: event => {
        if (KeyMap.isActivate(event.key)) {
            if (!event.isAutoRepeat)
                row.clicked()
            event.accepted = true
        }
    }

    background: Rectangle {
        color: row.hovered ? Qt.rgba(1, 1, 1, 0.05) : "transparent"
        Rectangle {
            x: 12
            anchors.bottom: parent.bottom
            width: parent.width - 24
            height: 1
            color: Theme.divider
        }
        FocusFrame {
            radius: 8
            shown: row.activeFocus
        }
    }
    contentItem: Item {
        NetImage {
            id: thumbnail
            x: 12
            anchors.verticalCenter: parent.verticalCenter
            width: 120
            height: 68
            radius: 6
            url: row.episode.thumbnail
            placeholderIcon: "tv"
            Rectangle {
                anchors.fill: parent
                visible: row.current
                color: Qt.rgba(0, 0, 0, 0.55)
                Icon {
                    anchors.centerIn: parent
                    name: "play_arrow"
                    size: 36
                }
            }
        }
        Column {
            anchors.left: thumbnail.right
            anchors.leftMargin: 14
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4
            Row {
                spacing: 8
                Rectangle {
                    width: badge.implicitWidth + 12
                    height: badge.implicitHeight + 4
                    radius: 4
                    color: row.current ? Theme.primary : Theme.surfaceHigh
                    Text {
                        id: badge
                        anchors.centerIn: parent
                        text: "E" + row.episode.number
                        color: Theme.text
                        font.pixelSize: 12
                        font.bold: true
                    }
                }
                Text {
                    visible: text !== ""
                    text: row.episode.runtime
                    color: Theme.textMuted
                    font.pixelSize: 12
                }
            }
            Text {
                width: parent.width
                text: row.episode.title
                color: row.current ? Theme.primary : Theme.text
                font.pixelSize: 15
                font.bold: row.current
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
            Text {
                width: parent.width
                visible: text !== ""
                text: row.episode.synopsis
                color: Theme.textMuted
                font.pixelSize: 13
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
        }
    }
}

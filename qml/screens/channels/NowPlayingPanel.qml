import QtQuick
import Tuvora

// Left of the group bar in the wide layout: the channel playing with its logo, favourite, live
// mark and an info button; a faint TV icon when nothing plays. By keys: the favourite and the info
// button, Up and Down between them, Enter acts, Right leaves for the group bar.
FocusScope {
    id: panel

    required property ChannelsTabController controller
    readonly property var entry: controller.nowPlayingEntry
    signal infoRequested(var entry)
    signal rightRequested()

    function focusFirst() {
        favoriteRow.forceActiveFocus()
    }

    Keys.onPressed: event => {
        if (event.key === Qt.Key_Down && favoriteRow.activeFocus)
            infoButton.forceActiveFocus()
        else if (event.key === Qt.Key_Up && infoButton.activeFocus)
            favoriteRow.forceActiveFocus()
        else if (event.key === Qt.Key_Right)
            panel.rightRequested()
        else
            return
        event.accepted = true
    }

    implicitWidth: 186

    Rectangle {
        anchors.right: parent.right
        width: 1
        height: parent.height
        color: Qt.rgba(1, 1, 1, 0.1)
    }
    Icon {
        anchors.centerIn: parent
        visible: !panel.controller.hasChannel
        name: "live_tv"
        size: 48
        color: Theme.textMuted
        opacity: 0.25
    }
    Column {
        visible: panel.controller.hasChannel
        anchors.centerIn: parent
        width: parent.width - 16
        spacing: 4

        ChannelLogo {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 58
            height: 58
            channelName: panel.entry.name ?? ""
            logoUrl: panel.entry.logo_url ?? ""
        }
        // The favourite mark, a button by pointer and by keys.
        Item {
            id: favoriteRow
            objectName: "nowPlayingFavorite"
            readonly property bool favorite: panel.entry.is_favorite === 1
            anchors.horizontalCenter: parent.horizontalCenter
            implicitWidth: favoriteContent.implicitWidth + 12
            implicitHeight: favoriteContent.implicitHeight + 6
            Keys.onPressed: event => {
                if (KeyMap.isSelect(event.key) && !event.isAutoRepeat) {
                    panel.controller.toggleFavorite(panel.entry)
                    event.accepted = true
                }
            }
            FocusFrame { radius: 6 }
            Row {
                id: favoriteContent
                anchors.centerIn: parent
                spacing: 4
                Icon {
                    name: favoriteRow.favorite ? "star" : "star_border"
                    size: 16
                    color: favoriteRow.favorite ? Theme.accent : Theme.textMuted
                }
                Text {
                    text: favoriteRow.favorite ? "Favorito" : "Favoritar"
                    color: favoriteRow.favorite ? Theme.accent : Theme.textMuted
                    font.pixelSize: 12
                }
            }
            HoverHandler { cursorShape: Qt.PointingHandCursor }
            TapHandler { onTapped: panel.controller.toggleFavorite(panel.entry) }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 6
            LiveBadge { small: true; anchors.verticalCenter: parent.verticalCenter }
            IconButton {
                id: infoButton
                objectName: "infoButton"
                anchors.verticalCenter: parent.verticalCenter
                icon: "info_outline"
                size: 18
                color: Theme.textMuted
                onClicked: panel.infoRequested(panel.entry)
            }
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: panel.entry.name ?? ""
            color: Theme.text
            font.bold: true
            font.pixelSize: 13
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
    }
}

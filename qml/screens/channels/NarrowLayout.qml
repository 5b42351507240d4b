import QtQuick
import QtQuick.Controls
import Tuvora

// The layout below 600 px: the picture on top, then the group column and the channel list with
// its search field.
FocusScope {
    id: narrow

    required property ChannelsTabController controller
    readonly property LivePlayerController playback: controller.player
    readonly property bool loading: controller.provider ? controller.provider.isLoading : false

    Column {
        anchors.fill: parent

        Item {
            id: playerArea
            width: parent.width
            height: Math.min(width * 9 / 16, 340)

            PictureArea {
                anchors.fill: parent
                playback: narrow.playback
            }
            Rectangle {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                height: 48
                visible: narrow.controller.hasChannel && narrow.playback.overlayVisible
                color: Qt.rgba(0, 0, 0, 0.6)
                LiveBadge {
                    anchors.left: parent.left
                    anchors.leftMargin: 10
                    anchors.verticalCenter: parent.verticalCenter
                }
                Row {
                    anchors.right: parent.right
                    anchors.rightMargin: 6
                    anchors.verticalCenter: parent.verticalCenter
                    VolumeControls { playback: narrow.playback; sliderWidth: 80 }
                    IconButton {
                        icon: "fullscreen"
                        onClicked: narrow.playback.toggleFullscreen()
                    }
                }
            }
        }

        Item {
            id: header
            width: parent.width
            height: 44
            Text {
                anchors.left: parent.left
                anchors.leftMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                width: 135
                text: "CATEGORIAS"
                color: Theme.textMuted
                font.bold: true
                font.pixelSize: 12
            }
            Text {
                x: 155
                anchors.verticalCenter: parent.verticalCenter
                text: "CANAIS"
                color: Theme.textMuted
                font.bold: true
                font.pixelSize: 12
            }
            Row {
                anchors.right: parent.right
                anchors.rightMargin: 4
                anchors.verticalCenter: parent.verticalCenter
                IconButton {
                    icon: narrow.controller.searchMode ? "search_off" : "search"
                    color: narrow.controller.searchMode ? Theme.primary : Theme.text
                    onClicked: narrow.controller.searchMode = !narrow.controller.searchMode
                }
                Item {
                    width: 38
                    height: 38
                    IconButton {
                        anchors.fill: parent
                        visible: !narrow.loading
                        icon: "sync"
                        onClicked: narrow.controller.provider.startSync()
                    }
                    Spinner {
                        anchors.centerIn: parent
                        size: 22
                        visible: narrow.loading
                    }
                }
            }
        }

        Item {
            width: parent.width
            height: parent.height - playerArea.height - header.height

            Spinner {
                anchors.centerIn: parent
                visible: narrow.loading
            }
            GroupColumn {
                id: groupColumn
                visible: !narrow.loading
                width: 145
                height: parent.height
                controller: narrow.controller
            }
            Column {
                visible: !narrow.loading
                anchors.left: groupColumn.right
                anchors.right: parent.right
                height: parent.height

                TextField {
                    id: searchField
                    width: parent.width - 8
                    visible: narrow.controller.searchMode
                    placeholderText: "Buscar canal..."
                    text: narrow.controller.searchText
                    onTextEdited: narrow.controller.searchText = text
                    onVisibleChanged: if (visible) forceActiveFocus()
                    rightPadding: clear.visible ? clear.width + 4 : 8
                    IconButton {
                        id: clear
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        visible: searchField.text.length > 0
                        icon: "clear"
                        size: 18
                        onClicked: narrow.controller.searchText = ""
                    }
                }
                DesktopListView {
                    id: list
                    width: parent.width
                    height: parent.height - (searchField.visible ? searchField.height : 0)
                    model: narrow.controller.channels
                    reuseItems: true
                    delegate: ChannelTile {
                        required property int index
                        required property var model
                        width: ListView.view.width
                        name: model.name
                        logoUrl: model.logoUrl
                        isFavorite: model.isFavorite
                        playing: model.streamId === narrow.controller.playingStreamId
                        focus: ListView.isCurrentItem
                        onTapped: narrow.controller.playChannel(narrow.controller.channels.get(index))
                        onFavoriteToggled: narrow.controller.toggleFavorite(narrow.controller.channels.get(index))
                    }
                    ScrollBar.vertical: ScrollBar {}
                }
            }
            Text {
                x: groupColumn.width + (parent.width - groupColumn.width - width) / 2
                anchors.verticalCenter: parent.verticalCenter
                visible: !narrow.loading && narrow.controller.channels.count === 0
                text: narrow.controller.emptyText
                color: Theme.textMuted
                font.pixelSize: 14
            }
        }
    }
}

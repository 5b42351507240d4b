import QtQuick
import QtQuick.Controls
import Tuvora

// The layout below 600 px: the picture on top, then the group column and the channel list with
// its search field. Keys: Up and Down pick a group in the column, Right (or Enter) goes to its
// channels, Enter plays one, Left goes back to the column; Up from the first group reaches the
// picture (Enter: full screen), Up from the first channel the search. Escape closes the search;
// anything else it leaves alone leads out of the tab as the main screen routes it.
FocusScope {
    id: narrow

    required property ChannelsTabController controller
    readonly property LivePlayerController playback: controller.player
    readonly property bool loading: controller.provider ? controller.provider.isLoading : false
    readonly property alias groupColumn: groupColumn
    readonly property alias channelList: list
    readonly property alias searchField: searchField

    function focusDefault() {
        groupColumn.forceActiveFocus()
    }
    // Into the channel list at the row it was on, or its first row for a list that is shorter now.
    function focusChannels() {
        if (list.count === 0)
            return
        if (list.currentIndex < 0 || list.currentIndex >= list.count)
            list.currentIndex = 0
        list.forceActiveFocus()
    }
    function closeSearch() {
        controller.searchMode = false
        searchButton.forceActiveFocus()
    }

    Component.onCompleted: groupColumn.focus = true
    // The wide layout has no search field: a search typed here ends with this layout.
    Component.onDestruction: if (controller) controller.searchMode = false

    // Every move between the parts in one place (KeyNavigation would add reverse moves of its own).
    Keys.onPressed: event => {
        const key = event.key
        if (groupColumn.activeFocus && (key === Qt.Key_Right || KeyMap.isSelect(key)))
            focusChannels()
        else if (groupColumn.activeFocus && key === Qt.Key_Up)
            playerArea.forceActiveFocus()
        else if (list.activeFocus && key === Qt.Key_Left)
            groupColumn.forceActiveFocus()
        else if (list.activeFocus && key === Qt.Key_Up)
            (searchField.visible ? searchField : searchButton).forceActiveFocus()
        else if (playerArea.activeFocus && key === Qt.Key_Down)
            groupColumn.forceActiveFocus()
        else if (searchButton.activeFocus && key === Qt.Key_Right)
            syncButton.forceActiveFocus()
        else if ((searchButton.activeFocus || syncButton.activeFocus) && key === Qt.Key_Up)
            playerArea.forceActiveFocus()
        else if (searchButton.activeFocus && key === Qt.Key_Left)
            groupColumn.forceActiveFocus()
        else if (syncButton.activeFocus && key === Qt.Key_Left)
            searchButton.forceActiveFocus()
        else if (searchButton.activeFocus && key === Qt.Key_Down && searchField.visible)
            searchField.forceActiveFocus()
        else if ((searchButton.activeFocus || syncButton.activeFocus || searchField.activeFocus)
                 && (key === Qt.Key_Down || key === Qt.Key_Tab))
            focusChannels()
        else if (searchField.activeFocus && key === Qt.Key_Up)
            searchButton.forceActiveFocus()
        else
            return
        event.accepted = true
    }

    Column {
        anchors.fill: parent

        FocusScope {
            id: playerArea
            width: parent.width
            height: Math.min(width * 9 / 16, 340)
            Keys.onPressed: event => {
                if (KeyMap.isSelect(event.key) && !event.isAutoRepeat && narrow.controller.hasChannel) {
                    narrow.playback.toggleFullscreen()
                    event.accepted = true
                }
            }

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
            Rectangle {
                anchors.fill: parent
                color: "transparent"
                border.width: 2
                border.color: playerArea.activeFocus ? Theme.focusBorder : "transparent"
                Behavior on border.color { ColorAnimation { duration: Theme.focusAnimationMs } }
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
                    id: searchButton
                    objectName: "narrowSearchButton"
                    icon: narrow.controller.searchMode ? "search_off" : "search"
                    color: narrow.controller.searchMode ? Theme.primary : Theme.text
                    onClicked: narrow.controller.searchMode = !narrow.controller.searchMode
                }
                Item {
                    width: 38
                    height: 38
                    IconButton {
                        id: syncButton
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
                    Keys.onPressed: event => {
                        if (KeyMap.isBack(event.key)) {
                            narrow.closeSearch()
                            event.accepted = true
                        }
                    }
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

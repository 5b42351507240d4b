import QtQuick
import Tuvora

// The layout from 600 px: the player box on top; under it the now-playing panel beside the group
// bar and the channel carousel. The group bar takes the focus when the layout first shows.
FocusScope {
    id: wide

    required property ChannelsTabController controller
    readonly property bool loading: controller.provider ? controller.provider.isLoading : false
    readonly property alias playerBox: playerBox
    readonly property alias groupBar: groupBar
    readonly property alias nowPlaying: nowPlaying
    readonly property Item carousel: carouselLoader.item
    signal infoRequested(var entry)

    // The group bar holds the layout's focus without taking it from wherever it is now.
    Component.onCompleted: groupBar.focus = true
    function focusDefault() {
        playerBox.forceActiveFocus()
    }

    // Left from the first group or the first channel reaches the now-playing panel while a
    // channel plays; otherwise it is left to the main screen (the sidebar).
    Keys.onPressed: event => {
        if (event.key === Qt.Key_Left && controller.hasChannel
                && (groupBar.activeFocus || (carousel && carousel.activeFocus))) {
            nowPlaying.focusFirst()
            event.accepted = true
        }
    }

    Column {
        anchors.fill: parent

        PlayerBox {
            id: playerBox
            width: parent.width
            // As large as the width allows while the bar and the carousel still fit under it.
            height: Math.min(width * 9 / 16, Math.max(100, wide.height - 153))
            controller: wide.controller
            onGroupBarFocusRequested: groupBar.forceActiveFocus()
        }
        Row {
            width: parent.width
            height: parent.height - playerBox.height

            NowPlayingPanel {
                id: nowPlaying
                width: 186
                height: parent.height
                controller: wide.controller
                onInfoRequested: entry => wide.infoRequested(entry)
                onRightRequested: groupBar.forceActiveFocus()
            }
            Column {
                width: parent.width - nowPlaying.width
                // Centred in what the picture leaves, so a narrow window has no band under it.
                topPadding: Math.max(6, (parent.height - 136) / 2)
                spacing: 12

                GroupBar {
                    id: groupBar
                    width: parent.width - 8
                    height: 52
                    controller: wide.controller
                    onCarouselFocusRequested: carouselLoader.item?.forceActiveFocus()
                    onPlayerFocusRequested: playerBox.forceActiveFocus()
                }
                Item {
                    width: parent.width - 8
                    height: 72

                    Spinner {
                        anchors.centerIn: parent
                        visible: wide.loading
                    }
                    Text {
                        anchors.centerIn: parent
                        visible: !wide.loading && wide.controller.channels.count === 0
                        text: "Nenhum canal encontrado"
                        color: Theme.textMuted
                        font.pixelSize: 14
                    }
                    Loader {
                        id: carouselLoader
                        anchors.fill: parent
                        active: !wide.loading && wide.controller.channels.count > 0
                        sourceComponent: ChannelCarousel {
                            controller: wide.controller
                            onUpRequested: groupBar.forceActiveFocus()
                        }
                    }
                }
            }
        }
    }
}

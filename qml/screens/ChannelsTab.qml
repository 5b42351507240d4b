import QtQuick
import Tuvora

// The live TV tab: channels by group with favourites and a search, a player that plays inside the
// tab, and a full-screen view. The main screen calls playChannel, stopEmbeddedPlayer,
// exitFullscreen and requestDefaultFocus, reads isFullscreen and follows
// fullscreenChangeRequested to switch the window.
FocusScope {
    id: tab

    // The signed-in account (the catalogue state loads its channels).
    property var playlist
    readonly property bool isFullscreen: controller.player.isFullscreen
    readonly property alias controller: controller
    readonly property bool wideLayout: controller.isWideLayout(width)
    signal fullscreenChangeRequested(bool fullscreen)

    function playChannel(channel) {
        controller.playChannel(channel)
    }
    function stopEmbeddedPlayer() {
        controller.stopEmbeddedPlayer()
    }
    function exitFullscreen() {
        controller.player.exitFullscreen()
    }
    function requestDefaultFocus() {
        if (layout.item && layout.item.playerBox)
            layout.item.playerBox.forceActiveFocus()
        else
            layout.forceActiveFocus()
    }

    ChannelsTabController {
        id: controller
        provider: PlaylistProvider
    }
    Connections {
        target: controller.player
        function onFullscreenRequested(fullscreen) {
            tab.fullscreenChangeRequested(fullscreen)
        }
        function onFullscreenLeft() {
            Qt.callLater(tab.requestDefaultFocus)
        }
    }
    // The catalogue loads after the first frame, so the tab shows at once.
    Component.onCompleted: Qt.callLater(controller.start)

    Loader {
        id: layout
        anchors.fill: parent
        visible: !tab.isFullscreen
        focus: !tab.isFullscreen
        sourceComponent: tab.wideLayout ? wideComponent : narrowComponent
    }
    Component {
        id: wideComponent
        WideLayout {
            controller: controller
            onInfoRequested: entry => {
                infoDialog.entry = entry
                infoDialog.open()
            }
        }
    }
    Component {
        id: narrowComponent
        NarrowLayout { controller: controller }
    }
    Loader {
        anchors.fill: parent
        active: tab.isFullscreen
        focus: tab.isFullscreen
        sourceComponent: FullscreenView {
            controller: controller
            Component.onCompleted: forceActiveFocus()
        }
    }
    ChannelInfoDialog {
        id: infoDialog
        parent: tab
        controller: controller
    }
}

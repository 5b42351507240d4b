import QtQuick
import Tuvora

// The live TV tab: channels by group with favourites and a search, a player that plays inside the
// tab, and a full-screen view. The main screen calls playChannel, stopEmbeddedPlayer,
// exitFullscreen and requestDefaultFocus, reads isFullscreen and follows
// fullscreenChangeRequested to switch the window.
FocusScope {
    id: tab
    objectName: "channelsTab"

    readonly property bool isFullscreen: tabController.player.isFullscreen
    readonly property alias controller: tabController
    // The wide or the narrow layout, whichever the width chose.
    readonly property Item layoutItem: layout.item
    readonly property bool wideLayout: tabController.isWideLayout(width)
    signal fullscreenChangeRequested(bool fullscreen)

    function playChannel(channel) {
        tabController.playChannel(channel)
    }
    function stopEmbeddedPlayer() {
        tabController.stopEmbeddedPlayer()
    }
    function exitFullscreen() {
        tabController.player.exitFullscreen()
    }
    function requestDefaultFocus() {
        if (layoutItem && layoutItem.playerBox)
            layoutItem.playerBox.forceActiveFocus()
        else
            layout.forceActiveFocus()
    }

    ChannelsTabController {
        id: tabController
        provider: PlaylistProvider
    }
    Connections {
        target: tabController.player
        function onFullscreenRequested(fullscreen) {
            tab.fullscreenChangeRequested(fullscreen)
        }
        function onFullscreenLeft() {
            Qt.callLater(tab.requestDefaultFocus)
        }
    }
    // The catalogue loads after the first frame, so the tab shows at once.
    Component.onCompleted: Qt.callLater(tabController.start)

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }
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
            controller: tabController
            onInfoRequested: entry => {
                infoDialog.entry = entry
                infoDialog.open()
            }
        }
    }
    Component {
        id: narrowComponent
        NarrowLayout { controller: tabController }
    }
    Loader {
        anchors.fill: parent
        active: tab.isFullscreen
        focus: tab.isFullscreen
        sourceComponent: FullscreenView {
            controller: tabController
            Component.onCompleted: forceActiveFocus()
        }
    }
    ChannelInfoDialog {
        id: infoDialog
        parent: tab
        controller: tabController
    }
}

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
        if (layoutItem)
            layoutItem.focusDefault()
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
    Component.onCompleted: {
        Qt.callLater(tabController.start)
        _reportFirstChannels()
    }

    // One log line when channels first show: start-up figures and end-to-end runs wait for it.
    readonly property bool showingChannels: tabController.channels.count > 0
                                            && !(tabController.provider?.isLoading ?? false)
    property bool _firstChannelsReported: false
    onShowingChannelsChanged: _reportFirstChannels()
    function _reportFirstChannels() {
        if (!showingChannels || _firstChannelsReported)
            return
        _firstChannelsReported = true
        console.log("[ChannelsTab] Channels shown: " + tabController.channels.count)
    }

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
            focus: true
            controller: tabController
            onInfoRequested: entry => infoDialog.show(entry)
        }
    }
    Component {
        id: narrowComponent
        NarrowLayout {
            focus: true
            controller: tabController
        }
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
        objectName: "channelInfoDialog"
        parent: tab
        controller: tabController
    }
}

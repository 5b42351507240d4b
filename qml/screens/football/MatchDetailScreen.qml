import QtQuick
import QtQuick.Window
import Tuvora

// One match over the main screen: its header, a player on the first catalogue channel that
// carries it, a strip to switch channels and the match's web links. Keys: Enter or Up opens the
// player's bar, Left and Right switch channels, Escape closes the bar, leaves full screen or goes
// back. Everything it plays is released when it closes.
FocusScope {
    id: screen
    objectName: "matchDetailScreen"

    required property var fixture
    readonly property alias screenState: screenState

    function leave() {
        Navigation.pop()
    }

    focus: true
    Component.onCompleted: forceActiveFocus()
    Component.onDestruction: {
        if (screenState.fullscreen)
            screen._showFullScreen(false)
    }

    function _showFullScreen(on) {
        const window = screen.Window.window
        if (!window)
            return
        if (on)
            window.showFullScreen()
        else if (window.visibility === Window.FullScreen)
            window.showNormal()
    }

    MatchScreenState {
        id: screenState
        fixture: screen.fixture
        onLeaveRequested: screen.leave()
        onFullscreenChanged: screen._showFullScreen(fullscreen)
    }

    // Channels are looked for once the screen has drawn its first frame.
    Timer {
        interval: 0
        running: true
        onTriggered: screenState.start()
    }

    Keys.onPressed: event => {
        event.accepted = screenState.handleKey(event.key, event.isAutoRepeat)
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }

    Flickable {
        id: page
        anchors.fill: parent
        visible: !screenState.fullscreen
        contentHeight: content.height + 24
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: content
            y: 12
            width: page.width
            spacing: 14

            MatchHeader {
                x: 24
                width: parent.width - 48
                screenState: screenState
                onBackClicked: screen.leave()
            }
            Item {
                id: playerSlot
                width: parent.width
                height: Math.min(width * 9 / 16, 522)
            }
            MatchChannelStrip {
                objectName: "matchChannelStrip"
                x: 24
                width: parent.width - 48
                visible: screenState.channels.count > 0 || screenState.externals.length > 0
                screenState: screenState
            }
        }
    }

    MatchPlayerArea {
        objectName: "matchPlayerArea"
        screenState: screenState
        // Full screen shows the player alone, filling the window.
        parent: screenState.fullscreen ? screen : playerSlot
        anchors.fill: parent
    }
}

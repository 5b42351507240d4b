import QtQuick
import Tuvora

// The live TV tab's stand-in until the channel browser lands: it offers the calls the main screen
// makes on the live tab. The main screen follows isFullscreen.
FocusScope {
    id: tab
    objectName: "channelsTab"
    property var playlist
    property bool isFullscreen: false

    function playChannel(channel) {}
    function stopEmbeddedPlayer() {}
    function exitFullscreen() {
        isFullscreen = false
    }
    function requestDefaultFocus() {
        tab.forceActiveFocus()
    }

    EmptyTab { anchors.fill: parent }
}

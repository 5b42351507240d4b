import QtQuick
import Tuvora

// A live channel found by search: its logo by the logo rule in a rounded square (the guide's logo
// on white with a 10-pixel margin) and its name on one line.
Item {
    id: cell
    property string name
    property string logoUrl
    property bool focused: false

    Rectangle {
        id: square
        width: cell.width
        height: width
        radius: 10
        clip: true
        color: logo.logo.fromGuide ? "white" : Theme.surface

        ChannelLogo {
            id: logo
            anchors.fill: parent
            // The logo itself keeps 4 pixels from its white box; 6 more make the 10 of this grid.
            anchors.margins: logo.logo.fromGuide ? 6 : 8
            channelName: cell.name
            logoUrl: cell.logoUrl
            iconSize: square.width * 0.4
        }
    }
    Text {
        anchors.top: square.bottom
        anchors.topMargin: 6
        width: cell.width
        text: cell.name
        color: cell.focused ? Theme.text : Theme.textMuted
        font.pixelSize: 13
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        maximumLineCount: 1
    }
}

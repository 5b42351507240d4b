import QtQuick
import Tuvora

// A channel after the playing one on the match screen (a delegate of the matching channels):
// small logo, name and programme, faint; a click plays it.
Item {
    id: chip

    required property string name
    required property string logoUrl
    signal clicked()

    implicitWidth: row.implicitWidth + 16
    height: 64

    Row {
        id: row
        x: 8
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8
        ChannelLogo {
            width: 28
            height: 28
            anchors.verticalCenter: parent.verticalCenter
            channelName: chip.name
            logoUrl: chip.logoUrl
            whiteGuideBackground: false
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            Text {
                text: chip.name
                color: Theme.text
                font.pixelSize: 13
            }
            ProgrammeText {
                width: Math.min(implicitWidth, 160)
                channelName: chip.name
                font.pixelSize: 10
            }
        }
    }
    HoverHandler { cursorShape: Qt.PointingHandCursor }
    TapHandler { onTapped: chip.clicked() }
}

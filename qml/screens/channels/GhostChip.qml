import QtQuick
import Tuvora

// A channel trailing the centred one: its logo and name, faint; tapping centres it.
Item {
    id: chip

    property string name
    property string logoUrl
    signal tapped()

    implicitWidth: row.implicitWidth
    implicitHeight: 72

    Row {
        id: row
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8
        ChannelLogo {
            width: 28
            height: 28
            channelName: chip.name
            logoUrl: chip.logoUrl
            whiteGuideBackground: false
            anchors.verticalCenter: parent.verticalCenter
        }
        Text {
            text: chip.name
            color: Theme.text
            font.pixelSize: 14
            wrapMode: Text.NoWrap
            anchors.verticalCenter: parent.verticalCenter
        }
    }
    HoverHandler { cursorShape: Qt.PointingHandCursor }
    TapHandler { onTapped: chip.tapped() }
}

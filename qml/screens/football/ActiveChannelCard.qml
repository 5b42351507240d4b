import QtQuick
import Tuvora

// The channel playing on the match screen: logo, name and the programme on air, with a red left
// edge and a red name while a player exists.
Rectangle {
    id: card

    property string name
    property string logoUrl
    property bool hasPlayer: false

    width: 180
    height: 64
    radius: 8
    color: Theme.surface
    clip: true

    Rectangle {
        width: 4
        height: parent.height
        color: Theme.primary
        visible: card.hasPlayer
    }
    Row {
        x: 12
        anchors.verticalCenter: parent.verticalCenter
        spacing: 10
        ChannelLogo {
            width: 44
            height: 44
            anchors.verticalCenter: parent.verticalCenter
            channelName: card.name
            logoUrl: card.logoUrl
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: card.width - 12 - 44 - 10 - 8
            spacing: 2
            Text {
                objectName: "activeChannelName"
                width: parent.width
                text: card.name
                elide: Text.ElideRight
                color: card.hasPlayer ? Theme.primary : Theme.text
                font.pixelSize: 14
                font.bold: true
            }
            ProgrammeText {
                width: parent.width
                channelName: card.name
                font.pixelSize: 11
            }
        }
    }
}

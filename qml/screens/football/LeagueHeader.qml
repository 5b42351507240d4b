import QtQuick
import Tuvora

// Above a league's row: its logo (a trophy when the picture fails), a short green bar, the name,
// and the country in capitals at the right.
Item {
    id: header

    property string name
    property string logo
    property string country

    implicitHeight: 30

    Row {
        anchors.verticalCenter: parent.verticalCenter
        spacing: 10
        Item {
            visible: header.logo !== ""
            width: 26
            height: 26
            anchors.verticalCenter: parent.verticalCenter
            Image {
                id: picture
                anchors.fill: parent
                source: ImageCache.source(header.logo)
                sourceSize.width: 52
                fillMode: Image.PreserveAspectFit
                asynchronous: true
                visible: status === Image.Ready
            }
            Icon {
                anchors.centerIn: parent
                visible: picture.status === Image.Error
                name: "emoji_events"
                size: 22
                color: Theme.accent
            }
        }
        Rectangle {
            width: 4
            height: 18
            radius: 2
            color: "#43A047"
            anchors.verticalCenter: parent.verticalCenter
        }
        Text {
            text: header.name
            color: Theme.text
            font.pixelSize: 17
            font.bold: true
            anchors.verticalCenter: parent.verticalCenter
        }
    }
    Text {
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        visible: header.country !== ""
        text: header.country
        color: Theme.textMuted
        font.pixelSize: 12
        font.letterSpacing: 1
    }
}

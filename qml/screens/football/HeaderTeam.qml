import QtQuick
import Tuvora

// A club in the match screen's header: crest (a football when missing or failing) and name.
Row {
    id: team

    property string name
    property string logo
    property bool crestFirst: true

    spacing: 10
    layoutDirection: crestFirst ? Qt.LeftToRight : Qt.RightToLeft

    Item {
        width: 40
        height: 40
        anchors.verticalCenter: parent.verticalCenter
        Image {
            id: crest
            anchors.fill: parent
            source: ImageCache.source(team.logo)
            sourceSize.width: 80
            fillMode: Image.PreserveAspectFit
            asynchronous: true
            visible: status === Image.Ready
        }
        Icon {
            anchors.centerIn: parent
            visible: crest.status !== Image.Ready
            name: "sports_soccer"
            size: 30
            color: Theme.textMuted
        }
    }
    Text {
        anchors.verticalCenter: parent.verticalCenter
        text: team.name
        color: Theme.text
        font.pixelSize: 17
        font.bold: true
        elide: Text.ElideRight
        width: Math.min(implicitWidth, 200)
    }
}

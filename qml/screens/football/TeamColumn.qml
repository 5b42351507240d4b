import QtQuick
import Tuvora

// One side of a match card: the club's crest (a shield while it loads, fails or is missing) and
// its name on one line.
Column {
    id: column

    property string name
    property string logo
    property int crestSize: 48
    property int nameWidth: 72

    spacing: 6

    Item {
        anchors.horizontalCenter: parent.horizontalCenter
        width: column.crestSize
        height: column.crestSize
        Image {
            id: crest
            anchors.fill: parent
            source: ImageCache.source(column.logo)
            sourceSize.width: 2 * column.crestSize
            fillMode: Image.PreserveAspectFit
            asynchronous: true
            visible: status === Image.Ready
        }
        Icon {
            anchors.centerIn: parent
            visible: crest.status !== Image.Ready
            name: "shield"
            size: column.crestSize * 0.8
            color: Qt.rgba(1, 1, 1, 0.55)
        }
    }
    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(implicitWidth, column.nameWidth)
        text: column.name
        elide: Text.ElideRight
        maximumLineCount: 1
        horizontalAlignment: Text.AlignHCenter
        color: Theme.text
        font.pixelSize: column.crestSize > 40 ? 13 : 11
        font.weight: Font.Medium
    }
}

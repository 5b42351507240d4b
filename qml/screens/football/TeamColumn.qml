import QtQuick
import Tuvora

// One side of a match card: the club's crest (a shield while it loads, fails or is missing) and
// its name on one line. Kept to a few items: a day's rows create hundreds of these.
Item {
    id: column

    property string name
    property string logo
    property int crestSize: 48
    property int nameWidth: 72

    implicitWidth: Math.max(crestSize, nameLabel.width)
    implicitHeight: crestSize + 6 + nameLabel.implicitHeight

    Image {
        id: crest
        anchors.horizontalCenter: parent.horizontalCenter
        width: column.crestSize
        height: column.crestSize
        source: ImageCache.source(column.logo)
        sourceSize.width: 2 * column.crestSize
        fillMode: Image.PreserveAspectFit
        asynchronous: true
        visible: status === Image.Ready
    }
    Icon {
        anchors.centerIn: crest
        visible: crest.status !== Image.Ready
        name: "shield"
        size: column.crestSize * 0.8
        color: Qt.rgba(1, 1, 1, 0.55)
    }
    Text {
        id: nameLabel
        anchors.horizontalCenter: parent.horizontalCenter
        y: column.crestSize + 6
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

import QtQuick
import Tuvora

// A title of the category grid: its poster (or a grey box with a film icon) and its name in at
// most two lines; a white border while it is the focused cell of the focused grid.
Item {
    id: card
    property string name
    property string logoUrl
    property bool highlighted: false
    signal clicked()

    Rectangle {
        id: frame
        width: parent.width
        height: parent.height - 40
        radius: 8
        color: Theme.surface
        border.width: card.highlighted ? 3 : 0
        border.color: "white"
        NetImage {
            anchors.fill: parent
            anchors.margins: card.highlighted ? 3 : 0
            url: card.logoUrl
            radius: 6
            placeholderIcon: "movie"
            placeholderColor: Theme.surfaceHigh
        }
    }
    Text {
        anchors { top: frame.bottom; topMargin: 4; left: parent.left; right: parent.right }
        text: card.name
        color: card.highlighted ? Theme.text : Theme.textMuted
        font.pixelSize: 12
        wrapMode: Text.WordWrap; maximumLineCount: 2; elide: Text.ElideRight
    }
    TapHandler { onTapped: card.clicked() }
    HoverHandler { cursorShape: Qt.PointingHandCursor }
}

import QtQuick
import Tuvora

// One poster of a row or a grid: the picture and, under it, the name in two lines at most; a white
// border while it is the focused cell.
Item {
    id: cell
    property string name
    property string imageUrl
    property bool imageWhole: false
    property bool focused: false
    property real imageHeight: height - 44
    signal clicked()

    PosterImage {
        id: picture
        width: parent.width
        height: cell.imageHeight
        url: cell.imageUrl
        whole: cell.imageWhole
    }
    Rectangle {
        anchors.fill: picture
        anchors.margins: -3
        radius: 10
        color: "transparent"
        border.width: 3
        border.color: cell.focused ? "white" : "transparent"
        visible: border.color.a > 0
        Behavior on border.color { ColorAnimation { duration: Theme.focusAnimationMs } }
    }
    Text {
        anchors.top: picture.bottom
        anchors.topMargin: 6
        width: parent.width
        text: cell.name
        color: cell.focused ? Theme.text : Theme.textMuted
        font.pixelSize: 13
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
    }
    TapHandler { onTapped: cell.clicked() }
    HoverHandler { cursorShape: Qt.PointingHandCursor }
}

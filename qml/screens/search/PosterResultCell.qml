import QtQuick
import Tuvora

// A film or series found by search: the poster across the cell's width (a movie icon until it
// loads, or without one) and the name on at most two lines.
Item {
    id: cell
    property string name
    property string logoUrl
    property bool focused: false
    readonly property int nameHeight: 38

    NetImage {
        id: poster
        width: cell.width
        height: cell.height - cell.nameHeight
        url: cell.logoUrl
        radius: 10
        placeholderIcon: "movie"
    }
    Text {
        anchors.top: poster.bottom
        anchors.topMargin: 4
        width: cell.width
        text: cell.name
        color: cell.focused ? Theme.text : Theme.textMuted
        font.pixelSize: 13
        wrapMode: Text.Wrap
        elide: Text.ElideRight
        maximumLineCount: 2
    }
}

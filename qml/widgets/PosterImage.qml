import QtQuick
import Tuvora

// A catalogue title's picture: a live channel's guide logo whole on white, any other picture
// cropped to fill, a dark tile with a film icon when there is none.
Item {
    id: poster
    property string url
    // The guide's clean logo of a live channel.
    property bool whole: false
    property real radius: 8
    // The placeholder's icon when there is no picture.
    property string icon: "movie"

    Rectangle {
        anchors.fill: parent
        radius: poster.radius
        color: poster.whole ? "white" : "#151515"
    }
    NetImage {
        anchors.fill: parent
        anchors.margins: poster.whole ? parent.width * 0.12 : 0
        url: poster.url
        radius: poster.radius
        fillMode: poster.whole ? Image.PreserveAspectFit : Image.PreserveAspectCrop
        placeholderIcon: poster.icon
        placeholderColor: poster.whole ? "white" : "#151515"
    }
}

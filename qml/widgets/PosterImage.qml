import QtQuick
import Tuvora

// A catalogue title's picture: a live channel's guide logo whole on white, any other picture
// cropped to fill, a dark tile with a film icon when there is none.
NetImage {
    // The guide's clean logo of a live channel.
    property bool whole: false

    radius: 8
    inset: whole ? width * 0.12 : 0
    fillMode: whole ? Image.PreserveAspectFit : Image.PreserveAspectCrop
    placeholderIcon: "movie"
    placeholderColor: whole ? "white" : "#151515"
    backgroundColor: placeholderColor
}

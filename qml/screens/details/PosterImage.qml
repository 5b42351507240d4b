import QtQuick
import Tuvora

// A detail page's poster: rounded, with its slot's placeholder icon when there is no picture.
NetImage {
    property string icon: "movie"
    radius: 14
    placeholderIcon: icon
    placeholderColor: Theme.surfaceHigh
    layer.enabled: true
}

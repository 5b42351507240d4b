import QtQuick
import Tuvora

// A picture from the network through the shared image cache, on its own tile: the placeholder's
// colour and icon while it loads, when it fails and when there is none. The one way every screen
// shows a remote picture; a poster grid builds dozens in one frame, so it stays three items.
Rectangle {
    id: root
    property string url
    property int fillMode: Image.PreserveAspectCrop
    property string placeholderIcon: "image"
    property color placeholderColor: Theme.surface
    // The tile's colour once the picture is in (a logo shown whole keeps its white tile).
    property color backgroundColor: "transparent"
    // Room around the picture inside the tile.
    property real inset: 0
    readonly property bool ready: image.status === Image.Ready
    // Pictures are read at 1.5 times the item's size, so they stay sharp when scaled up.
    readonly property real sourceScale: 1.5
    // A cropped picture with a radius comes from the image reader already cut to the item's rounded
    // shape (clip only cuts rectangles), so it is asked for at the item's exact proportions.
    readonly property bool cutCorners: radius > 0 && fillMode === Image.PreserveAspectCrop
                                       && image.width > 0 && image.height > 0

    color: ready ? backgroundColor : placeholderColor

    Icon {
        anchors.centerIn: image
        visible: !root.ready
        name: root.placeholderIcon
        size: Math.max(16, Math.min(image.width, image.height) * 0.35)
        color: Theme.textFaint
    }
    Image {
        id: image
        anchors.fill: parent
        anchors.margins: root.inset
        // A cropped picture overflows its item unless it comes cut to the item's shape.
        clip: root.fillMode === Image.PreserveAspectCrop && !root.cutCorners
        asynchronous: true
        fillMode: root.fillMode
        source: ImageCache.source(root.url, root.cutCorners ? root.radius * root.sourceScale : 0)
        sourceSize.width: width > 0 ? Math.ceil(width * root.sourceScale) : undefined
        sourceSize.height: root.cutCorners ? Math.ceil(height * root.sourceScale) : undefined
        opacity: root.ready ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 150 } }
    }
}

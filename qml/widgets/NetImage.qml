import QtQuick
import Tuvora

// A picture from the network through the shared image cache, with a placeholder while it loads
// and when it fails. The one way every screen shows a remote picture.
Item {
    id: root
    property string url
    property int fillMode: Image.PreserveAspectCrop
    property string placeholderIcon: "image"
    property color placeholderColor: Theme.surface
    property real radius: 0
    readonly property bool ready: image.status === Image.Ready
    // Pictures are read at 1.5 times the item's size, so they stay sharp when scaled up.
    readonly property real sourceScale: 1.5
    // A cropped picture with a radius comes from the image reader already cut to the item's rounded
    // shape (clip only cuts rectangles), so it is asked for at the item's exact proportions.
    readonly property bool cutCorners: radius > 0 && fillMode === Image.PreserveAspectCrop
                                       && width > 0 && height > 0

    clip: true

    Rectangle {
        anchors.fill: parent
        visible: !root.ready
        color: root.placeholderColor
        radius: root.radius
        Icon {
            anchors.centerIn: parent
            name: root.placeholderIcon
            size: Math.max(16, Math.min(parent.width, parent.height) * 0.35)
            color: Theme.textFaint
        }
    }

    Image {
        id: image
        anchors.fill: parent
        asynchronous: true
        fillMode: root.fillMode
        source: ImageCache.source(root.url, root.cutCorners ? root.radius * root.sourceScale : 0)
        sourceSize.width: root.width > 0 ? Math.ceil(root.width * root.sourceScale) : undefined
        sourceSize.height: root.cutCorners ? Math.ceil(root.height * root.sourceScale) : undefined
        opacity: root.ready ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 150 } }
    }
}

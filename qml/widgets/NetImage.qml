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
        source: ImageCache.source(root.url)
        sourceSize.width: root.width > 0 ? Math.ceil(root.width * 1.5) : undefined
        opacity: root.ready ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 150 } }
    }
}

import QtQuick
import Tuvora

// A channel's picture by the logo rule: the guide's logo on white, else the channel's own logo,
// else a TV icon (also while loading and when the picture fails).
Rectangle {
    id: box

    property string channelName
    property string logoUrl
    property real iconSize: width * 0.5
    property bool whiteGuideBackground: true
    readonly property var logo: LiveTv.logoFor(channelName, logoUrl)

    color: logo.fromGuide && whiteGuideBackground ? "white" : "transparent"
    radius: 6
    clip: true

    Image {
        id: picture
        anchors.fill: parent
        anchors.margins: box.logo.fromGuide && box.whiteGuideBackground ? 4 : 0
        source: ImageCache.source(box.logo.url)
        fillMode: Image.PreserveAspectFit
        asynchronous: true
        smooth: true
        sourceSize.width: 2 * box.width
        visible: status === Image.Ready
    }
    Icon {
        anchors.centerIn: parent
        visible: picture.status !== Image.Ready
        name: "live_tv"
        size: box.iconSize
        color: Theme.textMuted
        opacity: 0.6
    }
}

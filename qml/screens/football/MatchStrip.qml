import QtQuick
import Tuvora

// A horizontal strip of match cards with round chevrons at the ends that can still scroll: a
// click scrolls one page (pageStep) over 350 ms. Keys scroll it with scrollTo.
Item {
    id: strip

    property alias model: list.model
    property alias delegate: list.delegate
    property alias spacing: list.spacing
    property alias contentX: list.contentX
    property real pageStep: 816
    readonly property bool canScrollLeft: list.contentX > 0.5
    readonly property bool canScrollRight: list.contentX < list.contentWidth - list.width - 0.5
    readonly property ListView view: list

    // The strip came to rest at x, after a drag or a scroll.
    signal settled(real x)

    // Moves the strip to x (clamped to its extent) over duration ms.
    function scrollTo(x, duration) {
        const target = Math.max(0, Math.min(x, list.contentWidth - list.width))
        scroll.stop()
        scroll.duration = duration
        scroll.to = target
        scroll.start()
    }

    DesktopListView {
        id: list
        anchors.fill: parent
        orientation: ListView.Horizontal
        // Glows may reach past the cards.
        clip: false
        // One card ahead: its crests are in before it scrolls in, and a new row stays cheap to build.
        cacheBuffer: 280
        reuseItems: true
        onMovementEnded: strip.settled(contentX)
        NumberAnimation on contentX {
            id: scroll
            running: false
            easing.type: Easing.InOutQuad
            onFinished: strip.settled(list.contentX)
        }
    }

    StripChevron {
        anchors.left: parent.left
        anchors.leftMargin: 4
        anchors.verticalCenter: parent.verticalCenter
        visible: strip.canScrollLeft
        onClicked: strip.scrollTo(list.contentX - strip.pageStep, 350)
    }
    StripChevron {
        anchors.right: parent.right
        anchors.rightMargin: 4
        anchors.verticalCenter: parent.verticalCenter
        pointsRight: true
        visible: strip.canScrollRight
        onClicked: strip.scrollTo(list.contentX + strip.pageStep, 350)
    }
}

import QtQuick
import QtQuick.Window
import Tuvora

// The banners at the top of a home page: this week's trending titles found in the catalogue, one
// page each, turning every five seconds while the banner does not have the focus. Without banners
// the featured title stands alone; with neither, the banner takes no space.
FocusScope {
    id: carousel
    property BannerListModel banners
    // "name", "logoUrl", "groupTitle" of the featured title; empty for none.
    property var featured: ({})
    property var leave: direction => false
    signal openBanner(int index)
    signal playFeatured()
    signal focusEntered()

    readonly property int count: banners ? banners.count : 0
    readonly property bool hasFeatured: count === 0 && featured.name !== undefined
    readonly property real bannerHeight: Math.max(0, Math.min(380, (Window.width > 0 ? Window.width : width) * 9 / 16 + 72 - 50))
    readonly property alias pages: pages
    readonly property alias rotation: rotation
    readonly property int currentIndex: pages.currentIndex

    implicitHeight: count > 0 || hasFeatured ? bannerHeight : 0

    function takeFocus(fromAbove) {
        if (count > 0)
            pages.forceActiveFocus()
        else if (hasFeatured)
            heroLoader.item.takeFocus()
        else
            return false
        return true
    }
    function goToPage(page, duration) {
        pages.highlightMoveDuration = duration
        pages.currentIndex = page
    }

    onActiveFocusChanged: if (activeFocus) carousel.focusEntered()
    // A list view filled after it was made stays without a current page.
    onCountChanged: if (count > 0 && pages.currentIndex < 0) pages.currentIndex = 0

    BannerRotation {
        id: rotation
        count: carousel.count
        focused: pages.activeFocus
        onScreen: carousel.visible
        currentIndex: pages.currentIndex
        onAdvanceRequested: page => carousel.goToPage(page, 500)
    }

    DesktopListView {
        id: pages
        objectName: "bannerPages"
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        visible: carousel.count > 0
        orientation: ListView.Horizontal
        snapMode: ListView.SnapOneItem
        highlightRangeMode: ListView.StrictlyEnforceRange
        highlightMoveVelocity: -1
        keyNavigationEnabled: false
        boundsBehavior: Flickable.StopAtBounds
        model: carousel.banners
        delegate: BannerPage {
            width: pages.width
            height: pages.height
            onPlayClicked: carousel.openBanner(index)
        }
        Keys.onPressed: event => {
            if (KeyMap.isSelect(event.key)) {
                carousel.openBanner(pages.currentIndex)
                event.accepted = true
            } else if (event.key === Qt.Key_Up || event.key === Qt.Key_Down) {
                event.accepted = carousel.leave(event.key === Qt.Key_Up ? -1 : 1)
            } else {
                const target = HomeKeys.pagerKey(event.key, pages.currentIndex, carousel.count)
                if (target === HomeKeys.Unhandled)
                    return
                if (target !== pages.currentIndex)
                    carousel.goToPage(target, 400)
                event.accepted = true
            }
        }

        Rectangle {
            anchors.fill: parent
            radius: 14
            color: "transparent"
            border.width: 2
            border.color: pages.activeFocus ? Theme.focusBorder : "transparent"
            Behavior on border.color { ColorAnimation { duration: Theme.focusAnimationMs } }
        }
    }

    RoundChevron {
        objectName: "bannerLeft"
        visible: carousel.count > 1
        active: pages.currentIndex > 0
        x: 28
        anchors.verticalCenter: pages.verticalCenter
        onClicked: carousel.goToPage(pages.currentIndex - 1, 400)
    }
    RoundChevron {
        objectName: "bannerRight"
        visible: carousel.count > 1
        pointsRight: true
        active: pages.currentIndex < carousel.count - 1
        anchors.right: pages.right
        anchors.rightMargin: 12
        anchors.verticalCenter: pages.verticalCenter
        onClicked: carousel.goToPage(pages.currentIndex + 1, 400)
    }
    Row {
        objectName: "bannerDots"
        visible: carousel.count > 1
        anchors.right: pages.right
        anchors.rightMargin: 24
        anchors.bottom: pages.bottom
        anchors.bottomMargin: 18
        spacing: 6
        Repeater {
            model: carousel.count
            delegate: Rectangle {
                required property int index
                readonly property bool current: index === pages.currentIndex
                height: 6
                radius: 3
                width: current ? 18 : 6
                color: current ? (pages.activeFocus ? Theme.primary : "white") : Qt.rgba(1, 1, 1, 0.3)
                Behavior on width { NumberAnimation { duration: 300 } }
                Behavior on color { ColorAnimation { duration: 300 } }
            }
        }
    }

    Loader {
        id: heroLoader
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        active: carousel.hasFeatured
        sourceComponent: HeroBanner {
            entry: carousel.featured
            onPlayClicked: carousel.playFeatured()
            leave: carousel.leave
        }
    }
}

import QtQuick
import Tuvora

// "FUTEBOL HOJE" on the home page: today's matches of the main leagues in one strip, with the
// number of live ones. It takes no room when none of the day's matches is in those leagues. The
// whole strip is one focus stop: Left and Right move the card, Enter opens the match, Up and Down
// leave through the page's leave(direction) (-1 up, 1 down); a key the page does not take goes on.
FocusScope {
    id: carousel
    objectName: "footballCarousel"

    property var leave: direction => false
    readonly property alias carouselState: carouselState
    readonly property alias strip: strip

    // The page's way in: false while the day has no match to show.
    function takeFocus(fromAbove) {
        if (!visible)
            return false
        forceActiveFocus()
        return true
    }
    function openMatch(fixture) {
        Navigation.push(matchComponent, { fixture: fixture })
    }
    function _scrollToFocused(duration) {
        strip.scrollTo(carouselState.scrollTarget(carouselState.focusedIndex), duration)
    }
    // The page around the strip scrolls it into view (300 ms) when it takes the focus.
    function _revealInPage() {
        let flickable = carousel.parent
        while (flickable && !(flickable instanceof Flickable))
            flickable = flickable.parent
        if (!flickable)
            return
        const top = carousel.mapToItem(flickable.contentItem, 0, 0).y
        const target = Math.max(flickable.contentY, top + carousel.height - flickable.height)
        reveal.target = flickable
        reveal.to = Math.max(0, Math.min(top < flickable.contentY ? top : target,
                                         flickable.contentHeight - flickable.height))
        reveal.restart()
    }

    visible: carouselState.fixtures.count > 0
    implicitHeight: visible ? column.implicitHeight : 0
    activeFocusOnTab: true

    FootballCarouselState {
        id: carouselState
        onMatchRequested: fixture => carousel.openMatch(fixture)
        onFocusedIndexChanged: carousel._scrollToFocused(300)
    }

    Timer {
        interval: 0
        running: true
        onTriggered: carouselState.start()
    }

    onActiveFocusChanged: {
        if (activeFocus)
            _revealInPage()
    }

    Keys.onPressed: event => {
        switch (carouselState.handleKey(event.key, event.isAutoRepeat)) {
        case FootballCarouselState.Handled:
            event.accepted = true
            break
        case FootballCarouselState.MoveUp:
            event.accepted = carousel.leave(-1)
            break
        case FootballCarouselState.MoveDown:
            event.accepted = carousel.leave(1)
            break
        default:
            break
        }
    }

    NumberAnimation {
        id: reveal
        property: "contentY"
        duration: 300
        easing.type: Easing.InOutQuad
    }

    Column {
        id: column
        width: parent.width
        spacing: 12

        Row {
            spacing: 10
            Rectangle {
                width: 4
                height: 20
                radius: 2
                color: "#43A047"
                anchors.verticalCenter: parent.verticalCenter
            }
            Text {
                text: "FUTEBOL HOJE"
                color: Theme.text
                font.pixelSize: 18
                font.bold: true
                font.letterSpacing: 1
                anchors.verticalCenter: parent.verticalCenter
            }
            Rectangle {
                objectName: "liveCountBadge"
                visible: carouselState.liveCount > 0
                anchors.verticalCenter: parent.verticalCenter
                width: liveText.implicitWidth + 14
                height: liveText.implicitHeight + 6
                radius: 3
                color: Theme.primary
                Text {
                    id: liveText
                    objectName: "liveCountText"
                    anchors.centerIn: parent
                    text: carouselState.liveCount + " AO VIVO"
                    color: Theme.text
                    font.bold: true
                    font.pixelSize: 12
                }
            }
        }

        MatchStrip {
            id: strip
            width: parent.width
            height: 138
            spacing: 10
            pageStep: 660
            model: carouselState.fixtures
            delegate: MatchCard {
                required property int index
                required property var fixture
                compact: true
                focused: carousel.activeFocus && carouselState.focusedIndex === index
                onClicked: carousel.openMatch(fixture)
            }
        }
    }

    Component {
        id: matchComponent
        MatchDetailScreen {}
    }
}

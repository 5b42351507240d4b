import QtQuick
import Tuvora

// The wide layout's one-line channel carousel: the centred channel as a card between two arrows,
// the next few trailing as fading chips. Left/Right move, Enter plays (also on auto-repeat), Up
// goes back to the group bar; a horizontal drag moves one channel per 120 units.
FocusScope {
    id: carousel

    required property ChannelsTabController controller
    readonly property var channels: controller.channels
    readonly property alias state: carouselState
    // Bumped when a mark of the shown rows changes, so the centred card reads its channel again.
    property int revision: 0
    readonly property var centred: {
        revision
        return carouselState.count > 0 ? channels.get(Math.min(carouselState.index, carouselState.count - 1)) : null
    }
    signal upRequested()

    implicitHeight: 72

    ChannelCarouselState {
        id: carouselState
        target: carousel.controller.carouselTarget
        onPlayRequested: index => carousel.controller.playChannel(carousel.channels.get(index))
        onUpRequested: carousel.upRequested()
    }
    Connections {
        target: carousel.controller
        function onListReplaced() { carouselState.replaceList(carousel.channels.count) }
    }
    // A favourite mark changed: the rows stay, the centred card reads its channel again.
    Connections {
        target: carousel.channels
        function onDataChanged() { carousel.revision++ }
    }
    Component.onCompleted: {
        if (carouselState.start(channels.count))
            Qt.callLater(() => carousel.controller.carouselTarget = -1)
    }

    Rectangle {
        anchors.fill: parent
        radius: 8
        color: carousel.activeFocus ? Qt.rgba(1, 1, 1, 0.07) : "transparent"
        Behavior on color { ColorAnimation { duration: Theme.focusAnimationMs } }
    }
    Keys.onPressed: event => { event.accepted = carouselState.handleKey(event.key) }

    DragHandler {
        id: drag
        target: null
        xAxis.enabled: true
        yAxis.enabled: false
        property real lastX: 0
        onActiveChanged: {
            lastX = 0
            if (!active)
                carouselState.endDrag()
        }
        onTranslationChanged: {
            carouselState.dragBy(translation.x - lastX)
            lastX = translation.x
        }
    }

    HoverArrow {
        id: leftArrow
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        enabledArrow: carouselState.canGoBack
        onActivated: carouselState.advance(-1)
    }
    Item {
        id: track
        anchors.left: leftArrow.right
        anchors.leftMargin: 4
        anchors.right: rightArrow.left
        anchors.rightMargin: 4
        height: parent.height
        clip: true

        ChannelCard {
            id: card
            visible: carousel.centred !== null
            name: carousel.centred?.name ?? ""
            logoUrl: carousel.centred?.logo_url ?? ""
            isFavorite: (carousel.centred?.is_favorite ?? 0) === 1
            playing: carousel.centred !== null && carousel.centred.stream_id === carousel.controller.playingStreamId
            cardWidth: carouselState.widthFor(playing)
            onTapped: carousel.controller.playChannel(carousel.centred)
            onFavoriteToggled: carousel.controller.toggleFavorite(carousel.centred)
        }
        Row {
            anchors.left: card.right
            anchors.leftMargin: 16
            height: parent.height
            spacing: 16
            Repeater {
                model: carouselState.chipCount
                delegate: GhostChip {
                    required property int index
                    readonly property var channel: {
                        carousel.revision
                        return carousel.channels.get(carouselState.index + 1 + index)
                    }
                    name: channel.name ?? ""
                    logoUrl: channel.logo_url ?? ""
                    opacity: carouselState.chipOpacity(index)
                    onTapped: carouselState.centreChip(index)
                }
            }
        }
    }
    HoverArrow {
        id: rightArrow
        pointsRight: true
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        enabledArrow: carouselState.canGoForward
        onActivated: carouselState.advance(1)
    }
}

import QtQuick
import Tuvora

// The wide layout's one-line channel carousel: the centred channel as a card between two arrows,
// the next few trailing as fading chips. Left/Right move, Enter plays (also on auto-repeat), Up
// goes back to the group bar; a horizontal drag moves one channel per 120 units.
FocusScope {
    id: carousel

    required property ChannelsTabController controller
    readonly property alias state: carouselState
    readonly property var centred: carouselState.count > 0 ? carouselState.centred : null
    signal upRequested()

    implicitHeight: 72

    ChannelCarouselState {
        id: carouselState
        channels: carousel.controller.channels
        target: carousel.controller.carouselTarget
        onPlayRequested: channel => carousel.controller.playChannel(channel)
        onUpRequested: carousel.upRequested()
    }
    Component.onCompleted: {
        if (carouselState.start())
            Qt.callLater(() => carousel.controller.carouselTarget = -1)
    }

    FocusFrame { radius: 8 }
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
            objectName: "channelCard"
            visible: carousel.centred !== null
            name: carousel.centred?.name ?? ""
            logoUrl: carousel.centred?.logo_url ?? ""
            isFavorite: (carousel.centred?.is_favorite ?? 0) === 1
            playing: carousel.centred !== null && carousel.centred.stream_id === carousel.controller.playingStreamId
            cardWidth: carouselState.widthFor(playing)
            focused: carousel.activeFocus
            onTapped: carousel.controller.playChannel(carousel.centred)
            onFavoriteToggled: carousel.controller.toggleFavorite(carousel.centred)
        }
        Row {
            anchors.left: card.right
            anchors.leftMargin: 16
            height: parent.height
            spacing: 16
            Repeater {
                objectName: "chips"
                model: carouselState.chips
                delegate: GhostChip {
                    required property int index
                    required property var modelData
                    name: modelData.name ?? ""
                    logoUrl: modelData.logo_url ?? ""
                    opacity: carouselState.chipOpacity(index)
                    onTapped: carouselState.centreChip(index)
                }
            }
        }
        EdgeFade {
            anchors.right: parent.right
            height: parent.height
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

import QtQuick
import Tuvora

// The carousel's centred channel: logo, name, programme and favourite star.
Rectangle {
    id: card

    property string name
    property string logoUrl
    property bool isFavorite: false
    property bool playing: false
    // The carousel has the focus: the card wears the focus border, so Enter's target is plain.
    property bool focused: false
    signal tapped()
    signal favoriteToggled()

    // Set by the carousel: wider for the channel playing.
    property real cardWidth: 180
    width: cardWidth
    Behavior on width { NumberAnimation { duration: 120 } }
    height: 72
    radius: 6
    clip: true
    color: playing ? Qt.rgba(0.9, 0.04, 0.08, hover.hovered ? 0.28 : 0.18)
                   : Qt.rgba(1, 1, 1, hover.hovered ? 0.12 : 0.05)
    border.width: 2
    border.color: focused ? Theme.focusBorder : "transparent"
    Behavior on border.color { ColorAnimation { duration: Theme.focusAnimationMs } }

    HoverHandler { id: hover; cursorShape: Qt.PointingHandCursor }
    TapHandler { onTapped: card.tapped() }

    Rectangle {
        id: bar
        width: 3
        height: parent.height
        color: card.playing ? Theme.primary : Theme.textMuted
    }
    ChannelLogo {
        id: logo
        anchors.left: bar.right
        anchors.leftMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        width: 44
        height: 44
        channelName: card.name
        logoUrl: card.logoUrl
    }
    Column {
        anchors.left: logo.right
        anchors.leftMargin: 8
        anchors.right: star.left
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2
        Text {
            width: parent.width
            text: card.name
            color: card.playing ? "#FF8A80" : Theme.text
            font.bold: card.playing
            font.pixelSize: 13
            wrapMode: Text.Wrap
            elide: Text.ElideRight
            maximumLineCount: card.playing ? 4 : 2
        }
        ProgrammeText {
            width: parent.width
            channelName: card.name
            font.pixelSize: 11
            opacity: 0.8
        }
    }
    StarButton {
        id: star
        objectName: "favoriteStar"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        size: 20
        favorite: card.isFavorite
        onToggled: card.favoriteToggled()
    }
}

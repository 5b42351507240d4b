import QtQuick
import Tuvora

// A match on a small pitch: the league, both clubs with the score (or the kick-off time) between
// them and the live or finished badge. Green while it can still be watched, grey once finished;
// brighter and glowing while focused or hovered, with a white border when focused. The football
// tab's cards are large, the home strip's compact.
Item {
    id: card

    required property string leagueName
    required property string homeName
    required property string homeLogo
    required property string awayName
    required property string awayLogo
    required property string kind
    required property string centre
    property bool focused: false
    property bool compact: false
    readonly property bool hovered: hover.hovered
    readonly property bool finished: kind === "finished"
    readonly property bool lit: focused || hovered

    signal clicked()

    implicitWidth: compact ? 210 : 260
    implicitHeight: compact ? 138 : 160

    // The glow: a faint ring around the card, only while lit.
    Rectangle {
        anchors.fill: parent
        anchors.margins: -4
        radius: 16
        color: "transparent"
        border.width: 4
        border.color: card.finished ? Qt.rgba(1, 1, 1, 0.10) : Qt.rgba(0.4, 0.9, 0.45, 0.22)
        opacity: card.lit ? 1 : 0
        visible: opacity > 0
        Behavior on opacity { NumberAnimation { duration: Theme.focusAnimationMs } }
    }

    Rectangle {
        id: pitch
        anchors.fill: parent
        radius: 12
        clip: true
        color: card.finished ? (card.lit ? "#4A4A4A" : "#333333") : (card.lit ? "#2E7D32" : "#1B5E20")
        border.width: card.focused ? 2 : 0
        border.color: Theme.focusBorder
        Behavior on color { ColorAnimation { duration: Theme.focusAnimationMs } }

        PitchMarkings { anchors.fill: parent }

        Text {
            id: league
            x: 12
            y: card.compact ? 8 : 10
            width: parent.width - 24
            text: card.leagueName
            elide: Text.ElideRight
            maximumLineCount: 1
            horizontalAlignment: Text.AlignHCenter
            color: Qt.rgba(1, 1, 1, 0.75)
            font.pixelSize: card.compact ? 10 : 11
            font.weight: Font.Medium
        }

        TeamColumn {
            id: home
            anchors.top: league.bottom
            anchors.topMargin: card.compact ? 6 : 8
            x: 10
            width: card.compact ? 64 : 72
            name: card.homeName
            logo: card.homeLogo
            crestSize: card.compact ? 38 : 48
            nameWidth: card.compact ? 64 : 72
            opacity: card.finished ? 0.4 : 1
        }
        Text {
            objectName: "matchCentre"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.verticalCenter: home.verticalCenter
            anchors.verticalCenterOffset: -8
            text: card.centre
            color: Theme.text
            font.pixelSize: card.compact ? 18 : 22
            font.bold: true
        }
        TeamColumn {
            anchors.top: home.top
            anchors.right: parent.right
            anchors.rightMargin: 10
            width: home.width
            name: card.awayName
            logo: card.awayLogo
            crestSize: home.crestSize
            nameWidth: home.nameWidth
            opacity: home.opacity
        }

        MatchStatusBadge {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: home.bottom
            anchors.topMargin: card.compact ? 4 : 8
            kind: card.kind
            small: card.compact
        }
    }

    HoverHandler {
        id: hover
        cursorShape: Qt.PointingHandCursor
    }
    TapHandler { onTapped: card.clicked() }
}

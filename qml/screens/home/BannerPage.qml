import QtQuick
import Tuvora

// One trending title: the backdrop darkened towards the text, the poster, rating, title, synopsis
// and "Assistir". Windows narrower than 600 get the compact layout at the lower left.
Item {
    id: page
    required property int index
    required property string title
    required property string overview
    required property real rating
    required property string posterUrl
    required property string backdropUrl
    signal playClicked()

    readonly property bool wide: width >= 600
    readonly property string ratingText: rating > 0 ? rating.toFixed(1) : ""

    clip: true

    Rectangle { anchors.fill: parent; color: "black"; radius: 14 }
    NetImage {
        x: parent.width * (page.wide ? 0.4 : 0.3)
        width: parent.width - x
        height: parent.height
        url: page.backdropUrl
        placeholderIcon: "movie"
        placeholderColor: "#101010"
    }
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: "black" }
            GradientStop { position: page.wide ? 0.45 : 0.35; color: Qt.rgba(0, 0, 0, 0.85) }
            GradientStop { position: 1; color: "transparent" }
        }
    }
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.55; color: "transparent" }
            GradientStop { position: 1; color: Qt.rgba(0, 0, 0, 0.9) }
        }
    }

    // Wide: poster, then the text column.
    Row {
        visible: page.wide
        x: 36
        anchors.verticalCenter: parent.verticalCenter
        spacing: 32
        NetImage {
            visible: page.posterUrl !== ""
            width: page.height * 0.6
            height: page.height * 0.9 * 0.9
            anchors.verticalCenter: parent.verticalCenter
            url: page.posterUrl
            radius: 10
            placeholderIcon: "movie"
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(520, page.width * 0.5)
            spacing: 12
            Row {
                visible: page.ratingText !== ""
                spacing: 6
                Icon { name: "star"; size: 20; color: Theme.accent }
                Text { text: page.ratingText; color: Theme.text; font.pixelSize: 16; font.bold: true }
            }
            Text {
                width: parent.width
                text: page.title
                color: Theme.text
                font.pixelSize: 34
                font.bold: true
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
            Text {
                visible: page.overview !== ""
                width: Math.min(320, parent.width)
                text: page.overview
                color: Theme.textMuted
                font.pixelSize: 14
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
            WatchButton { subtitle: "Reproduzir agora"; onClicked: page.playClicked() }
        }
    }

    // Narrow: title, synopsis and the button at the lower left.
    Column {
        visible: !page.wide
        x: 20
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20
        width: page.width / 2 - 16
        spacing: 8
        Text {
            width: parent.width
            text: page.title
            color: Theme.text
            font.pixelSize: 24
            font.bold: true
            elide: Text.ElideRight
        }
        Text {
            visible: page.overview !== ""
            width: parent.width
            text: page.overview
            color: Theme.textMuted
            font.pixelSize: 13
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
        Row {
            spacing: 10
            WatchButton { onClicked: page.playClicked() }
            Rectangle {
                visible: page.ratingText !== ""
                anchors.verticalCenter: parent.verticalCenter
                width: chip.implicitWidth + 16
                height: 28
                radius: 14
                color: Qt.rgba(1, 1, 1, 0.15)
                Row {
                    id: chip
                    anchors.centerIn: parent
                    spacing: 4
                    Icon { name: "star"; size: 16; color: Theme.accent }
                    Text { text: page.ratingText; color: Theme.text; font.pixelSize: 13 }
                }
            }
        }
    }
}

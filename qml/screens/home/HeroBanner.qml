import QtQuick
import Tuvora

// The featured title when no trending title is in the catalogue: its picture, name, category and
// an "Assistir" button that plays it. Only the button takes the focus.
Item {
    id: hero
    property var entry: ({})
    property var leave: direction => false
    signal playClicked()

    function takeFocus() {
        watch.forceActiveFocus()
    }

    clip: true
    Rectangle { anchors.fill: parent; color: "#101010"; radius: 14 }
    NetImage {
        anchors.fill: parent
        url: hero.entry.logoUrl ?? ""
        radius: 14
        placeholderIcon: "movie"
        placeholderColor: "#101010"
    }
    Rectangle {
        anchors.fill: parent
        radius: 14
        gradient: Gradient {
            GradientStop { position: 0.3; color: "transparent" }
            GradientStop { position: 1; color: "black" }
        }
    }
    Column {
        x: 28
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 24
        width: parent.width * 0.6
        spacing: 12
        Text {
            width: parent.width
            text: hero.entry.name ?? ""
            color: Theme.text
            font.pixelSize: 30
            font.bold: true
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
        Row {
            spacing: 12
            WatchButton {
                id: watch
                objectName: "heroWatch"
                onClicked: hero.playClicked()
                Keys.onUpPressed: event => { event.accepted = hero.leave(-1) }
                Keys.onDownPressed: event => { event.accepted = hero.leave(1) }
            }
            Rectangle {
                visible: (hero.entry.groupTitle ?? "") !== ""
                anchors.verticalCenter: parent.verticalCenter
                width: groupText.implicitWidth + 20
                height: 28
                radius: 14
                color: Qt.rgba(1, 1, 1, 0.15)
                Text {
                    id: groupText
                    anchors.centerIn: parent
                    text: hero.entry.groupTitle ?? ""
                    color: Theme.text
                    font.pixelSize: 13
                }
            }
        }
    }
}

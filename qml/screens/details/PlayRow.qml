import QtQuick
import Tuvora

// "Assistir" and the square information button beside it.
Row {
    property alias playButton: play
    property alias infoButton: info
    signal playRequested()
    signal infoRequested()
    spacing: 12
    DetailChip {
        id: play
        objectName: "playButton"
        primary: true
        icon: "play_arrow"
        text: "Assistir"
        bold: true
        fontSize: 16
        width: 220; height: 48
        onActivated: parent.playRequested()
    }
    DetailChip {
        id: info
        objectName: "infoButton"
        icon: "info"
        width: 48; height: 48
        onActivated: parent.infoRequested()
    }
}

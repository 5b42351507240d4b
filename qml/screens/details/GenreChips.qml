import QtQuick
import Tuvora

// The genres of a title, as quiet chips.
Flow {
    property var genres: []
    spacing: 8
    visible: genres.length > 0
    Repeater {
        model: parent.genres
        Rectangle {
            required property string modelData
            width: genreText.implicitWidth + 20; height: 28; radius: 14
            color: Qt.rgba(1, 1, 1, 0.08); border.color: Qt.rgba(1, 1, 1, 0.2)
            Text { id: genreText; anchors.centerIn: parent; text: parent.modelData; color: Theme.textMuted; font.pixelSize: 13 }
        }
    }
}

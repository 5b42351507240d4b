import QtQuick
import Tuvora

// A row of the stream information sheet: the label in a fixed column wide enough for "TPDB encontrado", then the value.
Row {
    property string label
    property string value
    property color valueColor: Theme.text
    property int maximumLineCount: 2
    property real valueWidth: 400
    spacing: 8
    Text { width: 120; text: parent.label; color: Theme.textFaint; font.pixelSize: 14 }
    Text {
        width: parent.valueWidth
        text: parent.value
        color: parent.valueColor
        font.pixelSize: 14
        wrapMode: Text.WrapAnywhere
        maximumLineCount: parent.maximumLineCount
        elide: Text.ElideRight
    }
}

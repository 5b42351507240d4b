import QtQuick
import Tuvora

// "Versões disponíveis" and one chip per copy of the title; the chosen one is red.
Column {
    id: variants
    property var labels: []
    property int selectedIndex: 0
    signal chosen(int index)
    visible: labels.length >= 2
    spacing: 10
    Text { text: "Versões disponíveis"; color: Theme.textMuted; font.pixelSize: 15; font.bold: true }
    Flow {
        width: variants.width
        spacing: 8
        Repeater {
            model: variants.labels.length >= 2 ? variants.labels : []
            DetailChip {
                required property string modelData
                required property int index
                objectName: "variantChip" + index
                text: modelData
                selected: index === variants.selectedIndex
                onActivated: variants.chosen(index)
            }
        }
    }
}

import QtQuick

// The lines of a football pitch over a card: centre line, centre circle and the two boxes, thin
// and faint so the card's texts stay readable.
Item {
    id: pitch

    readonly property color lineColor: Qt.rgba(1, 1, 1, 0.06)

    Rectangle {
        x: Math.round(pitch.width / 2)
        width: 1
        height: pitch.height
        color: pitch.lineColor
    }
    Rectangle {
        readonly property real radiusLength: 0.32 * pitch.height
        anchors.centerIn: parent
        width: 2 * radiusLength
        height: width
        radius: radiusLength
        color: "transparent"
        border.width: 1
        border.color: pitch.lineColor
    }
    Repeater {
        model: 2
        delegate: Rectangle {
            required property int index
            x: index === 0 ? -1 : pitch.width - width + 1
            y: 0.25 * pitch.height
            width: 0.10 * pitch.width + 1
            height: 0.5 * pitch.height
            color: "transparent"
            border.width: 1
            border.color: pitch.lineColor
        }
    }
}

import QtQuick
import QtQuick.Shapes

// The start-up screen's backdrop: a rhombus centred 90 pixels below the middle, 52 % of the width
// and 42 % of the height to each side, lit from its centre from very dark grey to black.
Shape {
    id: shape
    readonly property real centerX: width / 2
    readonly property real centerY: height / 2 + 90
    readonly property real halfWidth: width * 0.52
    readonly property real halfHeight: height * 0.42

    ShapePath {
        strokeWidth: -1
        fillGradient: RadialGradient {
            centerX: shape.centerX; centerY: shape.centerY
            focalX: shape.centerX; focalY: shape.centerY
            centerRadius: Math.max(shape.halfWidth, shape.halfHeight)
            focalRadius: 0
            GradientStop { position: 0; color: "#1C1C1C" }
            GradientStop { position: 1; color: "#000000" }
        }
        startX: shape.centerX; startY: shape.centerY - shape.halfHeight
        PathLine { x: shape.centerX + shape.halfWidth; y: shape.centerY }
        PathLine { x: shape.centerX; y: shape.centerY + shape.halfHeight }
        PathLine { x: shape.centerX - shape.halfWidth; y: shape.centerY }
        PathLine { x: shape.centerX; y: shape.centerY - shape.halfHeight }
    }
}

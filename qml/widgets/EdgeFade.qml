import QtQuick
import Tuvora

// A fade over the right edge of a clipped row of labels, so a cut label reads as continuing
// instead of being cut mid-word. Anchor it to the right of the clipped area.
Rectangle {
    property color backdrop: Theme.background

    width: 48
    gradient: Gradient {
        orientation: Gradient.Horizontal
        GradientStop { position: 0.0; color: Qt.rgba(backdrop.r, backdrop.g, backdrop.b, 0) }
        GradientStop { position: 1.0; color: backdrop }
    }
}

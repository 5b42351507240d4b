import QtQuick
import Tuvora

// The focus mark every focusable item wears: a light border and a faint light fill that fade in
// and out in 150 ms. Place it inside the item and bind `shown` to its focus.
Rectangle {
    property bool shown: parent ? parent.activeFocus : false

    anchors.fill: parent
    radius: 10
    color: shown ? Theme.focusFill : "transparent"
    border.width: 2
    border.color: shown ? Theme.focusBorder : "transparent"
    // Unseen, it costs the scene nothing.
    visible: color.a > 0 || border.color.a > 0

    Behavior on color { ColorAnimation { duration: Theme.focusAnimationMs } }
    Behavior on border.color { ColorAnimation { duration: Theme.focusAnimationMs } }
}

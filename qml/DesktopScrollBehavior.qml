pragma Singleton
import QtQuick
import Tuvora


// How every list and grid scrolls on the desktop: dragged with touch, mouse or trackpad like a
// touch screen (never with a pen), bouncing at both ends, with normal deceleration; focused items
// come into view in 300 ms. DesktopListView and DesktopFlickable bind these values.
QtObject {
    readonly property int boundsBehavior: Flickable.DragAndOvershootBounds
    readonly property int boundsMovement: Flickable.FollowBoundsBehavior
    readonly property real flickDeceleration: 1500
    readonly property real maximumFlickVelocity: 4000
    readonly property bool interactive: !PenPressWatcher.penDown
    readonly property int highlightMoveDuration: 300
}

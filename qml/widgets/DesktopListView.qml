import QtQuick
import Tuvora

// A ListView with the desktop scroll behaviour: the list every screen uses.
ListView {
    boundsBehavior: DesktopScrollBehavior.boundsBehavior
    boundsMovement: DesktopScrollBehavior.boundsMovement
    flickDeceleration: DesktopScrollBehavior.flickDeceleration
    maximumFlickVelocity: DesktopScrollBehavior.maximumFlickVelocity
    interactive: DesktopScrollBehavior.interactive
    highlightMoveDuration: DesktopScrollBehavior.highlightMoveDuration
    clip: true
}

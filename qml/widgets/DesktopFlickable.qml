import QtQuick
import Tuvora

// A Flickable with the desktop scroll behaviour, for content that is not a list.
Flickable {
    boundsBehavior: DesktopScrollBehavior.boundsBehavior
    boundsMovement: DesktopScrollBehavior.boundsMovement
    flickDeceleration: DesktopScrollBehavior.flickDeceleration
    maximumFlickVelocity: DesktopScrollBehavior.maximumFlickVelocity
    interactive: DesktopScrollBehavior.interactive
    clip: true
}

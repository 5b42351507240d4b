import QtQuick
import Tuvora

// A Material Design icon by its ligature name ("home", "live_tv").
Text {
    property string name
    property int size: 24

    text: name
    font.family: Theme.iconFamily
    font.pixelSize: size
    color: Theme.text
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    renderType: Text.QtRendering
}

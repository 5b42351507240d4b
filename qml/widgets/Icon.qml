import QtQuick
import Tuvora

// A Material Design icon by its ligature name ("home", "live_tv"), filled or outlined.
Text {
    property string name
    property int size: 24
    property bool outlined: false

    text: name
    font.family: outlined ? Theme.outlinedIconFamily : Theme.iconFamily
    font.pixelSize: size
    color: Theme.text
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    renderType: Text.QtRendering
}

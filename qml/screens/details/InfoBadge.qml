import QtQuick
import Tuvora

// An icon and a short text in a row of badges (rating, year, runtime, site).
Row {
    property string icon
    property string text
    property color iconColor: Theme.textMuted
    visible: text !== ""
    spacing: 6
    Icon { name: parent.icon; size: 18; color: parent.iconColor; anchors.verticalCenter: parent.verticalCenter }
    Text { text: parent.text; color: Theme.text; font.pixelSize: 15; anchors.verticalCenter: parent.verticalCenter }
}

import QtQuick
import QtQuick.Controls

// A short hint shown above its parent while the pointer rests on it.
ToolTip {
    property bool shown: false
    visible: shown
    delay: 500
}

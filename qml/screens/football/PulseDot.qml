import QtQuick
import Tuvora

// The red dot beside a live match's minute, pulsing between faint and full, 900 ms each way.
Rectangle {
    width: 8
    height: 8
    radius: 4
    color: Theme.primary

    SequentialAnimation on opacity {
        loops: Animation.Infinite
        NumberAnimation { from: 1.0; to: 0.3; duration: 900; easing.type: Easing.InOutQuad }
        NumberAnimation { from: 0.3; to: 1.0; duration: 900; easing.type: Easing.InOutQuad }
    }
}

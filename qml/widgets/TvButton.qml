import QtQuick
import QtQuick.Controls
import Tuvora

// The button the keys drive: Enter, Select and Space activate it as they are pressed, once per
// press. While `busy` (the work it started still runs) it is inert but stays enabled: a disabled
// item drops the focus, and the arrow keys would have nowhere to start from until the work ends.
Button {
    id: button
    property bool busy: false

    Keys.onPressed: event => {
        if (!KeyMap.isActivate(event.key))
            return
        // Taken even when held or busy, so Space never reaches the stock press-and-release click.
        event.accepted = true
        if (!event.isAutoRepeat && !button.busy)
            button.clicked()
    }

    // Above everything the button draws: while busy it takes the clicks and taps, and only them
    // (hovering and the wheel pass on).
    MouseArea {
        objectName: "busyGuard"
        anchors.fill: parent
        z: 1
        enabled: button.busy
        acceptedButtons: Qt.AllButtons
    }
}

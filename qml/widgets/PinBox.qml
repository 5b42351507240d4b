import QtQuick
import QtQuick.Controls
import Tuvora

// One digit of the PIN gate: digits only, at most one, shown as a large dot.
TextField {
    id: field
    required property int index
    required property var dialog

    objectName: "pinBox" + index
    width: 52
    height: 56
    maximumLength: 1
    echoMode: TextInput.Password
    passwordCharacter: "●"
    passwordMaskDelay: 0
    inputMethodHints: Qt.ImhDigitsOnly
    validator: RegularExpressionValidator { regularExpression: /[0-9]?/ }
    horizontalAlignment: TextInput.AlignHCenter
    verticalAlignment: TextInput.AlignVCenter
    color: Theme.text
    font.pixelSize: 28
    selectByMouse: false
    background: Rectangle {
        radius: 10
        color: Theme.surfaceHigh
        border.width: 2
        border.color: field.dialog.wrongPin ? Theme.error
                                            : field.activeFocus ? Theme.focusBorder : Theme.divider
        Behavior on border.color { ColorAnimation { duration: Theme.focusAnimationMs } }
    }
    onTextEdited: dialog._edited(index)
    // Backspace in an empty box steps back and takes the previous digit away, as on a keypad.
    Keys.onPressed: event => {
        if (event.key === Qt.Key_Backspace && text.length === 0 && index > 0) {
            const previous = dialog.box(index - 1)
            previous.clear()
            previous.forceActiveFocus()
            event.accepted = true
        }
    }
}

import QtQuick
import QtQuick.Controls
import Tuvora

// A labelled single-line field with a leading icon, an optional trailing button, masking, a
// validator (text → message or "") checked only when validate() is called, and an action for Enter.
Column {
    id: root
    property alias text: field.text
    property alias field: field
    property string label
    property string iconName
    property string trailingIcon
    property bool obscured: false
    property var validator: null
    property var onSubmit: null
    property string errorText: ""
    // The height the validation message adds under the field while it shows.
    readonly property real messageHeight: message.visible ? message.height + spacing : 0

    signal trailingClicked()

    function validate() {
        errorText = validator ? validator(field.text) : ""
        return errorText === ""
    }

    spacing: 6

    Item {
        width: root.width
        height: 56

        TextField {
            id: field
            anchors.fill: parent
            focus: true
            leftPadding: 48
            rightPadding: root.trailingIcon !== "" ? 52 : 16
            color: Theme.text
            font.pixelSize: 16
            placeholderText: root.label
            placeholderTextColor: Theme.textFaint
            echoMode: root.obscured ? TextInput.Password : TextInput.Normal
            selectByMouse: true
            background: Rectangle {
                radius: 10
                color: Theme.surface
                border.width: field.activeFocus ? 2 : 1
                border.color: root.errorText !== "" ? Theme.error
                                                    : field.activeFocus ? Theme.focusBorder : Theme.divider
                Behavior on border.color { ColorAnimation { duration: Theme.focusAnimationMs } }
            }
            Keys.onPressed: event => {
                if (KeyMap.isSelect(event.key) && root.onSubmit) {
                    root.onSubmit()
                    event.accepted = true
                }
            }
        }

        Icon {
            anchors.left: parent.left
            anchors.leftMargin: 14
            anchors.verticalCenter: parent.verticalCenter
            name: root.iconName
            size: 22
            color: field.activeFocus ? Theme.text : Theme.textMuted
        }

        // A sibling above the field, not its child: the text input would take its clicks.
        AbstractButton {
            id: trailing
            objectName: "trailingButton"
            visible: root.trailingIcon !== ""
            anchors.right: parent.right
            anchors.rightMargin: 6
            anchors.verticalCenter: parent.verticalCenter
            width: 44
            height: 44
            activeFocusOnTab: true
            onClicked: root.trailingClicked()
            Keys.onPressed: event => {
                if (KeyMap.isActivate(event.key) && !event.isAutoRepeat) {
                    root.trailingClicked()
                    event.accepted = true
                }
            }
            contentItem: Icon { name: root.trailingIcon; size: 22; color: Theme.textMuted }
            background: FocusFrame { shown: trailing.activeFocus }
        }
    }

    Label {
        id: message
        visible: root.errorText !== ""
        text: root.errorText
        color: Theme.error
        font.pixelSize: 13
        leftPadding: 4
    }
}

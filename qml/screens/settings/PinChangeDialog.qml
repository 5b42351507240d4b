import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tuvora

// Asks for a new four-digit adult PIN. No box has the focus when it opens: the first digit typed
// (or Down) goes to the first box. "Salvar" with fewer than four digits keeps it open with a red
// message until a box changes again; with four it stores the PIN and closes.
Dialog {
    id: dialog
    objectName: "pinChangeDialog"
    property bool incomplete: false
    // The boxes' red borders follow the same flag as the gate's wrong PIN.
    readonly property bool wrongPin: incomplete
    readonly property var boxes: [box0, box1, box2, box3]

    // The new PIN went to the catalogue state.
    signal saved()

    function box(index) { return boxes[index] }
    function enteredPin() { return boxes.map(b => b.text).join("") }

    function _edited(index) {
        const b = boxes[index]
        if (b.text.length === 1 && index < 3)
            boxes[index + 1].forceActiveFocus()
        else if (b.text.length === 0 && index > 0)
            boxes[index - 1].forceActiveFocus()
        incomplete = false
    }
    function save() {
        const pin = enteredPin()
        if (pin.length < 4) {
            incomplete = true
            return
        }
        PlaylistProvider.startSetAdultPin(pin)
        saved()
        close()
    }

    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    padding: 24
    onClosed: destroy()

    background: Rectangle { color: Theme.surface; radius: 16 }
    Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.6) }

    header: RowLayout {
        spacing: 10
        Item { Layout.preferredWidth: 14 }
        Icon { name: "lock"; color: Theme.primary; size: 26; Layout.topMargin: 20 }
        Label {
            text: "Alterar PIN +18"
            color: Theme.text
            font.pixelSize: 20
            font.bold: true
            Layout.topMargin: 20
        }
    }

    contentItem: FocusScope {
        implicitWidth: body.implicitWidth
        implicitHeight: body.implicitHeight
        focus: true
        // Nothing in the boxes has the focus yet: a digit or Down starts in the first box.
        Keys.onPressed: event => {
            if (event.text.length === 1 && event.text >= "0" && event.text <= "9") {
                box0.forceActiveFocus()
                box0.insert(0, event.text)
                dialog._edited(0)
                event.accepted = true
            } else if (event.key === Qt.Key_Down || event.key === Qt.Key_Tab) {
                box0.forceActiveFocus()
                event.accepted = true
            }
        }
        ColumnLayout {
            id: body
            anchors.fill: parent
            spacing: 18
            Label {
                text: "Digite o novo PIN de 4 dígitos (0-9)."
                color: Theme.textMuted
                font.pixelSize: 15
            }
            Row {
                Layout.alignment: Qt.AlignHCenter
                spacing: 12
                PinBox { id: box0; index: 0; dialog: dialog; KeyNavigation.down: saveButton }
                PinBox { id: box1; index: 1; dialog: dialog; KeyNavigation.down: saveButton }
                PinBox { id: box2; index: 2; dialog: dialog; KeyNavigation.down: saveButton }
                PinBox { id: box3; index: 3; dialog: dialog; KeyNavigation.down: saveButton }
            }
            Label {
                objectName: "incompleteMessage"
                visible: dialog.incomplete
                text: "Digite todos os 4 dígitos."
                color: Theme.error
                font.pixelSize: 14
                Layout.alignment: Qt.AlignHCenter
            }
        }
    }

    footer: DialogButtonBox {
        alignment: Qt.AlignRight
        background: Item {}
        padding: 16
        spacing: 8
        TextButton {
            id: cancelButton
            objectName: "cancelButton"
            text: "Cancelar"
            KeyNavigation.right: saveButton
            KeyNavigation.up: box0
            onClicked: dialog.close()
        }
        TextButton {
            id: saveButton
            objectName: "saveButton"
            text: "Salvar"
            filled: true
            KeyNavigation.left: cancelButton
            KeyNavigation.up: box3
            onClicked: dialog.save()
        }
    }
}

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tuvora

// The adult PIN gate: four masked one-digit boxes. answered(true) only for the right PIN;
// "Cancelar", Escape and a click outside all answer false.
Dialog {
    id: dialog
    objectName: "pinGateDialog"
    property string expectedPin
    property bool wrongPin: false
    property bool _accepted: false
    readonly property var boxes: [box0, box1, box2, box3]

    signal answered(bool ok)

    function box(index) { return boxes[index] }
    function enteredPin() { return boxes.map(b => b.text).join("") }

    function _validate() {
        if (enteredPin() === expectedPin) {
            _accepted = true
            close()
            return
        }
        wrongPin = true
        for (const b of boxes)
            b.clear()
        box0.forceActiveFocus()
    }

    function _edited(index) {
        wrongPin = false
        const b = boxes[index]
        if (b.text.length === 1) {
            if (index < 3) {
                boxes[index + 1].forceActiveFocus()
            } else {
                b.focus = false
                _validate()
            }
        } else if (b.text.length === 0 && index > 0) {
            boxes[index - 1].forceActiveFocus()
        }
    }

    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    padding: 24
    onOpened: box0.forceActiveFocus()
    onClosed: {
        answered(_accepted)
        destroy()
    }

    background: Rectangle { color: Theme.surface; radius: 16 }
    Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.6) }

    header: RowLayout {
        spacing: 10
        Item { Layout.preferredWidth: 14 }
        Icon { name: "lock"; color: Theme.primary; size: 26; Layout.topMargin: 20 }
        Label {
            text: "Conteúdo +18"
            color: Theme.text
            font.pixelSize: 20
            font.bold: true
            Layout.topMargin: 20
        }
    }

    contentItem: ColumnLayout {
        spacing: 18
        Label {
            text: "Digite o PIN de 4 dígitos para continuar."
            color: Theme.textMuted
            font.pixelSize: 15
        }
        Row {
            Layout.alignment: Qt.AlignHCenter
            spacing: 12
            PinBox { id: box0; index: 0; dialog: dialog }
            PinBox { id: box1; index: 1; dialog: dialog }
            PinBox { id: box2; index: 2; dialog: dialog }
            PinBox { id: box3; index: 3; dialog: dialog }
        }
        Label {
            objectName: "wrongPinMessage"
            visible: dialog.wrongPin
            text: "PIN incorreto. Tente novamente."
            color: Theme.error
            font.pixelSize: 14
            Layout.alignment: Qt.AlignHCenter
        }
    }

    footer: DialogButtonBox {
        alignment: Qt.AlignRight
        background: Item {}
        padding: 16
        TextButton {
            objectName: "cancelButton"
            text: "Cancelar"
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
            onClicked: dialog.close()
        }
    }
}

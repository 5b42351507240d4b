import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tuvora

// A yes/no question. answered(true) only for the confirm button; any other way of closing is a no.
// The safe answer, cancel, has the focus, so Enter pressed twice never confirms by accident.
Dialog {
    id: dialog
    property string heading
    property string message
    property string cancelText: "Cancelar"
    property string confirmText: "OK"
    property bool _confirmed: false

    signal answered(bool confirmed)

    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    padding: 24
    onOpened: cancelButton.forceActiveFocus()
    onClosed: {
        answered(_confirmed)
        destroy()
    }

    background: Rectangle { color: Theme.surface; radius: 16 }
    Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.6) }

    header: Label {
        text: dialog.heading
        color: Theme.text
        font.pixelSize: 20
        font.bold: true
        leftPadding: 24
        topPadding: 20
    }
    contentItem: Label {
        text: dialog.message
        color: Theme.textMuted
        font.pixelSize: 15
    }
    footer: DialogButtonBox {
        alignment: Qt.AlignRight
        background: Item {}
        padding: 16
        spacing: 8
        TextButton {
            id: cancelButton
            objectName: "cancelButton"
            text: dialog.cancelText
            KeyNavigation.right: confirmButton
            onClicked: dialog.close()
        }
        TextButton {
            id: confirmButton
            objectName: "confirmButton"
            text: dialog.confirmText
            filled: true
            KeyNavigation.left: cancelButton
            onClicked: {
                dialog._confirmed = true
                dialog.close()
            }
        }
    }
}

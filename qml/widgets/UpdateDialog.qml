import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tuvora

// Offers a newer release: "Lembrar depois" snoozes the prompt for a day, "Baixar agora" opens the
// download link. A click outside does not close it.
Dialog {
    id: dialog
    objectName: "updateDialog"
    property string currentVersion
    property string version
    property string releaseNotes
    property string downloadUrl

    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape
    padding: 24
    onOpened: downloadButton.forceActiveFocus()
    onClosed: destroy()

    background: Rectangle { color: Theme.surface; radius: 16 }
    Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.6) }

    header: Item {
        implicitHeight: headingRow.implicitHeight + 20
        Row {
            id: headingRow
            x: 24
            y: 20
            spacing: 10
            Icon {
                anchors.verticalCenter: parent.verticalCenter
                name: "system_update"
                color: Theme.primary
                size: 26
            }
            Label {
                anchors.verticalCenter: parent.verticalCenter
                text: "Atualização disponível"
                color: Theme.text
                font.pixelSize: 20
                font.bold: true
            }
        }
    }

    contentItem: ColumnLayout {
        width: 420
        spacing: 12
        Label {
            Layout.preferredWidth: 420
            text: "Versão " + dialog.version + " disponível  (atual: " + dialog.currentVersion + ")"
            color: Theme.text
            font.pixelSize: 15
            wrapMode: Text.Wrap
        }
        Label {
            visible: dialog.releaseNotes !== ""
            text: "O que há de novo:"
            color: Theme.text
            font.pixelSize: 15
            font.bold: true
        }
        Label {
            visible: dialog.releaseNotes !== ""
            Layout.preferredWidth: 420
            text: dialog.releaseNotes
            textFormat: Text.PlainText
            color: Theme.textMuted
            font.pixelSize: 14
            wrapMode: Text.Wrap
        }
    }

    footer: DialogButtonBox {
        alignment: Qt.AlignRight
        background: Item {}
        padding: 16
        spacing: 8
        TextButton {
            objectName: "laterButton"
            text: "Lembrar depois"
            KeyNavigation.right: downloadButton
            onClicked: {
                UpdatePrompt.snooze()
                if (dialog.opened)
                    dialog.close()
            }
        }
        TextButton {
            id: downloadButton
            objectName: "downloadButton"
            text: "Baixar agora"
            iconName: "download"
            filled: true
            onClicked: {
                UpdatePrompt.openDownload(dialog.downloadUrl)
                if (dialog.opened)
                    dialog.close()
            }
        }
    }
}

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tuvora

// Shown whenever the local database cannot be read: the damaged file is set aside (renamed with the
// date, never deleted) and a fresh one is started, or the program is left as it is.
Dialog {
    id: dialog
    objectName: "damagedDatabaseDialog"
    // The fresh database is in place: whoever shows the dialog carries on from there.
    signal recovered()

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(parent ? parent.width * 0.8 : 560, 560)
    modal: true
    focus: true
    closePolicy: Popup.NoAutoClose
    padding: 24
    visible: DatabaseRecovery.damaged
    onOpened: afreshButton.forceActiveFocus()

    Connections {
        target: DatabaseRecovery
        function onRecovered() {
            PlaylistProvider.clearError()
            dialog.recovered()
        }
    }

    background: Rectangle { color: Theme.surface; radius: 16 }
    Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.6) }

    header: Label {
        text: "Dados locais danificados"
        color: Theme.text
        font.pixelSize: 20
        font.bold: true
        leftPadding: 24
        topPadding: 20
    }
    contentItem: ColumnLayout {
        spacing: 12
        Label {
            Layout.fillWidth: true
            text: DatabaseRecovery.message
            color: Theme.textMuted
            font.pixelSize: 15
            wrapMode: Text.Wrap
        }
        Label {
            Layout.fillWidth: true
            text: "Para continuar, o arquivo danificado será guardado com a data no nome (nada é apagado) "
                + "e um banco de dados novo será criado. Será preciso entrar de novo e marcar outra vez "
                + "os favoritos e as categorias ocultas."
            color: Theme.textMuted
            font.pixelSize: 15
            wrapMode: Text.Wrap
        }
        Label {
            objectName: "damagedDatabaseFailure"
            Layout.fillWidth: true
            visible: DatabaseRecovery.failure !== ""
            text: DatabaseRecovery.failure
            color: Theme.error
            font.pixelSize: 14
            wrapMode: Text.Wrap
        }
        Spinner {
            Layout.alignment: Qt.AlignHCenter
            visible: DatabaseRecovery.working
            size: 28
        }
    }
    footer: DialogButtonBox {
        alignment: Qt.AlignRight
        background: Item {}
        padding: 16
        spacing: 8
        TextButton {
            id: quitButton
            objectName: "quitButton"
            text: "Sair"
            enabled: !DatabaseRecovery.working
            KeyNavigation.right: afreshButton
            onClicked: Qt.quit()
        }
        TextButton {
            id: afreshButton
            objectName: "startAfreshButton"
            text: "Começar do zero"
            filled: true
            enabled: !DatabaseRecovery.working
            KeyNavigation.left: quitButton
            onClicked: DatabaseRecovery.startAfresh()
        }
    }
}

import QtQuick
import QtQuick.Controls
import Tuvora

// The "Configurações" tab: who is signed in and where, a manual sync, the hidden categories, the
// adult PIN and the logout. Up and Down move between its rows.
FocusScope {
    id: tab
    objectName: "settingsTab"
    // The focus that reaches the tab's page goes on to its first row.
    focus: true

    // Tests replace these to answer the PIN gate and the logout question themselves.
    property var pinGate: done => PinGate.showPinGateDialog(Overlay.overlay, PlaylistProvider.adultPin, done)
    property var confirmLogout: done => {
        const dialog = confirmComponent.createObject(Overlay.overlay)
        dialog.answered.connect(done)
        dialog.open()
    }
    property alias controller: settings

    // The user confirmed "Sair da conta": the main screen runs its logout procedure.
    signal logoutConfirmed()

    function resetFocus() {
        urlRow.forceActiveFocus()
    }

    function _notice(message, durationMs) {
        const window = ApplicationWindow.window
        if (window && window.showNotice)
            window.showNotice(message, durationMs)
    }
    function _copyUrl() {
        settings.copyServerUrl()
        _notice("Copiado para a área de transferência", 2000)
    }
    function _openHiddenCategories() {
        console.log("[SettingsTab] Hidden categories")
        Navigation.push(hiddenComponent)
    }
    function _changePin() {
        pinGate(ok => {
            if (!ok)
                return
            const dialog = pinChangeComponent.createObject(Overlay.overlay)
            dialog.saved.connect(() => {
                console.log("[SettingsTab] PIN +18 changed")
                tab._notice("PIN +18 atualizado!", 4000)
            })
            dialog.open()
        })
    }
    function _logout() {
        confirmLogout(confirmed => {
            if (confirmed && tab.visible)
                tab.logoutConfirmed()
        })
    }
    // Keeps the focused row on screen, scrolling in 300 ms.
    function _reveal(item) {
        const top = item.mapToItem(column, 0, 0).y
        const bottom = top + item.height
        if (top < flick.contentY)
            flick.contentY = Math.max(0, top - 40)
        else if (bottom > flick.contentY + flick.height)
            flick.contentY = Math.min(flick.contentHeight - flick.height, bottom - flick.height + 24)
    }

    SettingsController {
        id: settings
        provider: PlaylistProvider
    }

    DesktopFlickable {
        id: flick
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.height + 32
        Behavior on contentY {
            NumberAnimation { duration: DesktopScrollBehavior.highlightMoveDuration; easing.type: Easing.OutCubic }
        }

        Column {
            id: column
            x: 8
            y: 8
            width: Math.min(flick.width - 16, 860)
            spacing: 26

            Row {
                spacing: 16
                Rectangle {
                    width: 64
                    height: 64
                    radius: 32
                    color: Theme.surfaceHigh
                    Icon { anchors.centerIn: parent; name: "person"; size: 36; color: Theme.textMuted }
                }
                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 6
                    Text {
                        objectName: "settingsUsername"
                        text: settings.username
                        color: Theme.text
                        font.pixelSize: 22
                        font.bold: true
                    }
                    Row {
                        spacing: 8
                        Rectangle {
                            width: 8; height: 8; radius: 4
                            color: "#4CAF50"
                            anchors.verticalCenter: parent.verticalCenter
                        }
                        Text {
                            width: Math.min(implicitWidth, column.width - 120)
                            text: settings.serverUrl
                            color: Theme.textMuted
                            font.pixelSize: 14
                            elide: Text.ElideRight
                        }
                    }
                }
            }

            SettingsSection {
                width: column.width
                label: "Servidor"
                SettingsRow {
                    id: urlRow
                    objectName: "serverUrlRow"
                    focus: true
                    iconName: "dns"
                    label: "URL do servidor"
                    value: settings.serverUrl
                    KeyNavigation.down: syncButton
                    onActiveFocusChanged: if (activeFocus) tab._reveal(this)
                    onActivated: tab._copyUrl()
                    SettingsChip { text: "Copiar"; tint: Theme.textMuted }
                }
                SettingsRow {
                    objectName: "usernameRow"
                    iconName: "person"
                    label: "Usuário"
                    value: settings.username
                    interactive: false
                }
                SettingsRow {
                    objectName: "lastSyncRow"
                    visible: settings.lastSyncText !== ""
                    iconName: "schedule"
                    label: "Última sincronização"
                    value: settings.lastSyncText
                    interactive: false
                }
            }

            SettingsSection {
                width: column.width
                label: "Sincronização"
                WideButton {
                    id: syncButton
                    objectName: "syncListsButton"
                    iconName: "sync"
                    busy: settings.syncing
                    text: busy ? "Sincronizando…" : "Sincronizar listas"
                    KeyNavigation.up: urlRow
                    KeyNavigation.down: hiddenRow
                    onActiveFocusChanged: if (activeFocus) tab._reveal(this)
                    onClicked: settings.sync()
                }
                Text {
                    objectName: "syncError"
                    width: parent.width
                    visible: text !== ""
                    text: settings.syncError
                    color: Theme.error
                    font.pixelSize: 14
                    wrapMode: Text.Wrap
                }
            }

            SettingsSection {
                width: column.width
                label: "Conteúdo"
                SettingsRow {
                    id: hiddenRow
                    objectName: "hiddenCategoriesRow"
                    iconName: "visibility_off"
                    iconColor: Theme.accent
                    label: "Categorias ocultas"
                    value: settings.hiddenSummary
                    KeyNavigation.up: syncButton
                    KeyNavigation.down: pinRow
                    onActiveFocusChanged: if (activeFocus) tab._reveal(this)
                    onActivated: tab._openHiddenCategories()
                    SettingsChip {
                        objectName: "hiddenBadge"
                        visible: settings.hiddenCount > 0
                        text: settings.hiddenCount
                        tint: Theme.accent
                    }
                    Icon {
                        objectName: "hiddenChevron"
                        visible: settings.hiddenCount === 0
                        name: "chevron_right"
                        color: Theme.textMuted
                    }
                }
            }

            SettingsSection {
                width: column.width
                label: "Controle Parental"
                SettingsRow {
                    id: pinRow
                    objectName: "pinRow"
                    iconName: "lock"
                    iconColor: "#FF9800"
                    label: "PIN +18"
                    value: "Toque para alterar o PIN de controle parental"
                    KeyNavigation.up: hiddenRow
                    KeyNavigation.down: logoutButton
                    onActiveFocusChanged: if (activeFocus) tab._reveal(this)
                    onActivated: tab._changePin()
                    SettingsChip { text: "Editar"; tint: "#FF9800" }
                }
            }

            SettingsSection {
                width: column.width
                label: "Conta"
                WideButton {
                    id: logoutButton
                    objectName: "logoutAccountButton"
                    iconName: "logout"
                    text: "Sair da conta"
                    KeyNavigation.up: pinRow
                    onActiveFocusChanged: if (activeFocus) tab._reveal(this)
                    onClicked: tab._logout()
                }
            }
        }
    }

    Component {
        id: confirmComponent
        ConfirmDialog {
            heading: "Sair"
            message: "Deseja encerrar a sessão atual?"
            cancelText: "Cancelar"
            confirmText: "Sair"
        }
    }
    Component {
        id: pinChangeComponent
        PinChangeDialog {}
    }
    Component {
        id: hiddenComponent
        HiddenCategoriesScreen {}
    }
}

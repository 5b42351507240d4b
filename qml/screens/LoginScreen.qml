import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tuvora

// The sign-in form: the provider's brand on the left, user name and password on the right.
Rectangle {
    id: screen
    objectName: "loginScreen"
    // The servers to try, in order (maps with "id", "name", "url"), handed unchanged to the login.
    property var dnsEntries: []
    property bool passwordHidden: true
    // How the sign-in is started; tests replace it to see what would be sent.
    property var signIn: (servers, user, password) => PlaylistProvider.startLogin(servers, user, password)

    signal signedIn()

    function _login() {
        const userOk = userField.validate()
        const passwordOk = passwordField.validate()
        if (!userOk || !passwordOk)
            return
        PlaylistProvider.clearError()
        _waiting = true
        signIn(dnsEntries, userField.text.trim(), passwordField.text)
    }
    property bool _waiting: false

    color: Theme.backgroundDeep
    Component.onCompleted: userField.field.forceActiveFocus()

    DamagedDatabaseDialog {}

    Connections {
        target: PlaylistProvider
        function onLoginFinished() {
            if (!screen._waiting)
                return
            screen._waiting = false
            if (PlaylistProvider.error === "" && PlaylistProvider.hasPlaylist)
                screen.signedIn()
        }
    }

    Row {
        anchors.fill: parent

        Rectangle {
            width: (screen.width - 1) * 5 / 9
            height: parent.height
            color: Theme.backgroundDeep
            Column {
                anchors.centerIn: parent
                spacing: 28
                AppLogo {
                    anchors.horizontalCenter: parent.horizontalCenter
                    height: 160
                    width: Math.min(420, screen.width * 0.4)
                }
                Label {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: "Sua TV, do seu jeito."
                    color: Theme.textMuted
                    font.pixelSize: 18
                }
            }
        }

        Rectangle { width: 1; height: parent.height; color: Theme.divider }

        Rectangle {
            width: (screen.width - 1) * 4 / 9
            height: parent.height
            color: Theme.panel

            ColumnLayout {
                id: form
                anchors.centerIn: parent
                width: Math.min(440, parent.width) - 96
                spacing: 0

                Label {
                    text: "Entrar"
                    color: Theme.text
                    font.pixelSize: 34
                    font.bold: true
                }
                Item { Layout.preferredHeight: 8 }
                Label {
                    text: "Informe seu usuário e senha"
                    color: Theme.textMuted
                    font.pixelSize: 14
                }
                Item { Layout.preferredHeight: 32 }
                TvTextField {
                    id: userField
                    objectName: "userField"
                    Layout.fillWidth: true
                    label: "Usuário"
                    iconName: "person"
                    validator: text => text === "" ? "Informe o usuário" : ""
                }
                Item { Layout.preferredHeight: 16 }
                TvTextField {
                    id: passwordField
                    objectName: "passwordField"
                    Layout.fillWidth: true
                    label: "Senha"
                    iconName: "lock"
                    obscured: screen.passwordHidden
                    trailingIcon: screen.passwordHidden ? "visibility" : "visibility_off"
                    validator: text => text === "" ? "Informe a senha" : ""
                    onSubmit: () => screen._login()
                    onTrailingClicked: screen.passwordHidden = !screen.passwordHidden
                }
                Item { Layout.preferredHeight: 28 }
                Rectangle {
                    objectName: "errorBox"
                    visible: PlaylistProvider.error !== ""
                    Layout.fillWidth: true
                    Layout.preferredHeight: errorRow.implicitHeight + 24
                    radius: 10
                    color: Qt.rgba(0.9, 0.1, 0.1, 0.12)
                    border.color: Theme.error
                    RowLayout {
                        id: errorRow
                        anchors.fill: parent
                        anchors.margins: 12
                        spacing: 10
                        Icon { name: "error_outline"; color: Theme.error; size: 22 }
                        Label {
                            objectName: "errorText"
                            Layout.fillWidth: true
                            text: PlaylistProvider.error
                            color: Theme.text
                            font.pixelSize: 14
                            wrapMode: Text.Wrap
                        }
                    }
                }
                Item { visible: PlaylistProvider.error !== ""; Layout.preferredHeight: 20 }
                PrimaryButton {
                    id: submitButton
                    objectName: "submitButton"
                    Layout.fillWidth: true
                    text: "Entrar"
                    busy: PlaylistProvider.isLoading
                    onClicked: screen._login()
                }
            }
        }
    }
}

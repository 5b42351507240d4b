import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tuvora

// The sign-in form: the provider's brand on the left, user name and password on the right. A focus
// scope, so the focus the screen stack gives it reaches the field that should have it.
FocusScope {
    id: screen
    objectName: "loginScreen"
    // The servers to try, in order (maps with "id", "name", "url"), handed unchanged to the login.
    property var dnsEntries: []
    property bool passwordHidden: true
    // How the sign-in is started; tests replace it to see what would be sent.
    property var signIn: (servers, user, password) => PlaylistProvider.startLogin(servers, user, password)

    signal signedIn()

    function _login() {
        // The button is disabled while a sign-in runs; Enter in the password field is too.
        if (PlaylistProvider.isLoading)
            return
        // A new attempt starts clean: no validation message beside the previous server error.
        PlaylistProvider.clearError()
        const userOk = userField.validate()
        const passwordOk = passwordField.validate()
        if (!userOk || !passwordOk)
            return
        _waiting = true
        signIn(dnsEntries, userField.text.trim(), passwordField.text)
    }
    property bool _waiting: false

    // Typing goes to the user name, or to the password when the user name is already there.
    function focusFirstField() {
        (userField.text === "" ? userField : passwordField).field.forceActiveFocus()
    }

    Component.onCompleted: focusFirstField()
    // Built by the screen stack before it is in the window: take the focus once shown.
    StackView.onActivated: {
        console.log("[LoginScreen] Shown")
        focusFirstField()
    }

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

    Rectangle {
        anchors.fill: parent
        color: Theme.backgroundDeep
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
                // Centred as it stands without messages, so a message or the error box grows the
                // form downwards instead of moving the fields under the pointer.
                readonly property real messagesHeight: userField.messageHeight + passwordField.messageHeight
                                                       + (errorBox.visible ? errorBox.boxHeight + 20 : 0)
                anchors.horizontalCenter: parent.horizontalCenter
                y: Math.max(16, (parent.height - implicitHeight + messagesHeight) / 2)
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
                    id: errorBox
                    objectName: "errorBox"
                    readonly property real boxHeight: errorRow.implicitHeight + 24
                    visible: PlaylistProvider.error !== ""
                    Layout.fillWidth: true
                    Layout.preferredHeight: boxHeight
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
                // What a long sign-in is doing (downloading, storing); the line keeps its place.
                Label {
                    objectName: "progressText"
                    Layout.fillWidth: true
                    Layout.topMargin: 12
                    horizontalAlignment: Text.AlignHCenter
                    text: PlaylistProvider.progressText
                    color: Theme.textMuted
                    font.pixelSize: 13
                }
            }
        }
    }
}

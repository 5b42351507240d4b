import QtQuick
import QtTest
import Tuvora

// The login form: validation only on submit, what is sent, and the busy button.
Item {
    id: root
    width: 1280
    height: 800

    property var sent: []

    Component {
        id: loginComponent
        LoginScreen {
            anchors.fill: parent
            dnsEntries: [{ id: 1, name: "Fechado", url: "http://127.0.0.1:9" }]
        }
    }

    TestCase {
        name: "LoginScreen"
        when: windowShown

        property var screen: null

        function init() {
            root.sent = []
            screen = createTemporaryObject(loginComponent, root)
            tryVerify(() => findChild(screen, "userField").field.activeFocus)
        }

        function recordSignIn() {
            screen.signIn = (servers, user, password) => root.sent = [servers.length, user, password]
        }

        function type(text) {
            for (const ch of text)
                keyClick(ch)
        }

        function test_validationOnlyOnSubmit() {
            recordSignIn()
            const user = findChild(screen, "userField")
            const password = findChild(screen, "passwordField")
            type("ab")
            keyClick(Qt.Key_Backspace)
            keyClick(Qt.Key_Backspace)
            compare(user.errorText, "") // nothing while typing
            keyClick(Qt.Key_Return) // Enter in the user name does not submit
            compare(user.errorText, "")
            mouseClick(findChild(screen, "submitButton"))
            compare(user.errorText, "Informe o usuário")
            compare(password.errorText, "Informe a senha")
            compare(root.sent, [])
        }

        function test_enterInThePasswordSubmitsTrimmedUserAndExactPassword() {
            recordSignIn()
            type("  ana  ")
            keyClick(Qt.Key_Tab)
            verify(findChild(screen, "passwordField").field.activeFocus)
            type(" s3nha ")
            keyClick(Qt.Key_Return)
            compare(root.sent, [1, "ana", " s3nha "])
        }

        function test_spacesOnlyUserPassesValidation() {
            recordSignIn()
            findChild(screen, "userField").text = "   "
            findChild(screen, "passwordField").text = "x"
            mouseClick(findChild(screen, "submitButton"))
            compare(root.sent, [1, "", "x"])
        }

        function test_passwordEyeFlipsMasking() {
            const field = findChild(screen, "passwordField")
            verify(field.obscured)
            compare(field.trailingIcon, "visibility")
            // Tab order: user name, password, the eye button.
            keyClick(Qt.Key_Tab)
            keyClick(Qt.Key_Tab)
            verify(findChild(field, "trailingButton").activeFocus)
            keyClick(Qt.Key_Space)
            verify(!field.obscured)
            compare(field.trailingIcon, "visibility_off")
        }

        function test_buttonBusyWhileSigningInThenError() {
            findChild(screen, "userField").text = "demo"
            findChild(screen, "passwordField").text = "demo123"
            const button = findChild(screen, "submitButton")
            mouseClick(button)
            tryVerify(() => !button.enabled && findChild(button, "buttonSpinner").visible, 2000)
            tryVerify(() => button.enabled, 20000)
            verify(!findChild(button, "buttonSpinner").visible)
            const box = findChild(screen, "errorBox")
            verify(box.visible)
            verify(findChild(box, "errorText").text !== "")
        }
    }
}

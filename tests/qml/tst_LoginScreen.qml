import QtQuick
import QtQuick.Controls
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

    Component {
        id: stackComponent
        StackView {
            anchors.fill: parent
            focus: true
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

        // Opened by the screen stack as the application does: typing goes to the user name at
        // once; with a user name there already, to the password.
        function test_openedByTheStackFocusesAField() {
            const stack = createTemporaryObject(stackComponent, root)
            stack.replace(loginComponent, { dnsEntries: [] })
            const shown = stack.currentItem
            tryVerify(() => findChild(shown, "userField").field.activeFocus)
            findChild(shown, "userField").text = "ana"
            shown.focusFirstField()
            verify(findChild(shown, "passwordField").field.activeFocus)
        }

        function test_buttonBusyWhileSigningInThenError() {
            findChild(screen, "userField").text = "demo"
            const password = findChild(screen, "passwordField")
            password.text = "demo123"
            waitForRendering(screen)
            const userTop = findChild(screen, "userField").mapToItem(root, 0, 0).y
            const button = findChild(screen, "submitButton")
            mouseClick(button)
            tryVerify(() => button.busy && findChild(button, "buttonSpinner").visible, 2000)
            // Enter in the password field while the sign-in runs starts no second one.
            recordSignIn()
            password.field.forceActiveFocus()
            keyClick(Qt.Key_Return)
            compare(root.sent, [])
            tryVerify(() => !button.busy, 20000)
            verify(!findChild(button, "buttonSpinner").visible)
            const box = findChild(screen, "errorBox")
            verify(box.visible)
            verify(findChild(box, "errorText").text !== "")
            // The error box grows the form downwards: the fields stay where they were.
            waitForRendering(screen)
            compare(findChild(screen, "userField").mapToItem(root, 0, 0).y, userTop)

            // A new attempt with an empty field: its message, and no longer the server's error.
            password.text = ""
            mouseClick(button)
            compare(password.errorText, "Informe a senha")
            verify(!box.visible)
            waitForRendering(screen)
            compare(findChild(screen, "userField").mapToItem(root, 0, 0).y, userTop)
        }
    }
}

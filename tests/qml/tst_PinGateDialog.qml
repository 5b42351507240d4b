import QtQuick
import QtQuick.Controls
import QtTest
import Tuvora

// The PIN gate's four boxes: focus moves, validation on the fourth digit, wrong PIN handling.
Item {
    id: root
    width: 800
    height: 600

    property var answers: []

    TestCase {
        name: "PinGateDialog"
        when: windowShown

        function openGate() {
            root.answers = []
            const dialog = PinGate.showPinGateDialog(root, "5827", ok => root.answers = root.answers.concat([ok]))
            tryVerify(() => dialog.opened)
            return dialog
        }

        function test_focusMovesAndRightPinOpens() {
            const dialog = openGate()
            tryVerify(() => dialog.box(0).activeFocus)
            keyClick(Qt.Key_5)
            verify(dialog.box(1).activeFocus)
            keyClick(Qt.Key_A) // not a digit: dropped, focus stays
            verify(dialog.box(1).activeFocus)
            compare(dialog.box(1).text, "")
            keyClick(Qt.Key_8)
            keyClick(Qt.Key_2)
            verify(dialog.box(3).activeFocus)
            keyClick(Qt.Key_7)
            tryCompare(root, "answers", [true])
        }

        function test_deletingADigitStepsBack() {
            const dialog = openGate()
            tryVerify(() => dialog.box(0).activeFocus)
            keyClick(Qt.Key_1)
            keyClick(Qt.Key_2)
            keyClick(Qt.Key_3)
            verify(dialog.box(3).activeFocus)
            dialog.box(2).forceActiveFocus()
            dialog.box(2).selectAll()
            keyClick(Qt.Key_Backspace)
            verify(dialog.box(1).activeFocus)
            compare(dialog.wrongPin, false)
            compare(root.answers, [])
            dialog.close()
            tryCompare(root, "answers", [false])
        }

        function test_wrongPinClearsAndRefocusesTheFirstBox() {
            const dialog = openGate()
            tryVerify(() => dialog.box(0).activeFocus)
            for (const key of [Qt.Key_1, Qt.Key_1, Qt.Key_1, Qt.Key_1])
                keyClick(key)
            verify(dialog.wrongPin)
            verify(dialog.box(0).activeFocus)
            compare(dialog.enteredPin(), "")
            const message = findChild(dialog.contentItem, "wrongPinMessage")
            verify(message.visible)
            keyClick(Qt.Key_5)
            verify(!dialog.wrongPin)
            verify(!message.visible)
            compare(root.answers, [])
            keyClick(Qt.Key_Escape)
            tryCompare(root, "answers", [false])
        }

        function test_clickOutsideAndCancelAnswerNo() {
            let dialog = openGate()
            mouseClick(root, 5, 5)
            tryCompare(root, "answers", [false])
            dialog = openGate()
            mouseClick(findChild(dialog.footer, "cancelButton"))
            tryCompare(root, "answers", [false])
        }
    }
}

import QtQuick
import QtQuick.Controls
import QtTest
import Tuvora
import "pixels.js" as Pixels

// What the small widgets really paint, read back from the rendered pixels: the PIN mask dot, the
// sync spinner and the update dialog's heading.
Item {
    id: root
    width: 900
    height: 600

    Component {
        id: busyButton
        TopBarButton { iconName: "sync"; busy: true }
    }
    Component {
        id: updateDialog
        UpdateDialog { currentVersion: "1.0.0"; version: "2.0.0" }
    }

    TestCase {
        name: "Polish"
        when: windowShown

        // The box (in window pixels) of what `painted` accepts where `item` is (its part `inset`).
        function paintedBox(item, painted, inset) {
            return Pixels.paintedBox(grabImage(root), Pixels.areaOf(item, root, inset), painted)
        }

        // A typed PIN digit shows as a dot clearly visible across the room, not a 1-2 px speck.
        function test_pinMaskDotIsLarge() {
            const dialog = PinGate.showPinGateDialog(root, "5827", () => {})
            tryVerify(() => dialog.opened && dialog.box(0).activeFocus)
            keyClick(Qt.Key_5)
            const box = dialog.box(0)
            tryVerify(() => !box.activeFocus)
            wait(Theme.focusAnimationMs + 50)
            // Inside the border.
            const dot = paintedBox(box, Pixels.bright, Qt.rect(6, 6, box.width - 12, box.height - 12))
            verify(dot.width >= 10 && dot.height >= 10, `dot ${dot.width}x${dot.height}`)
            dialog.close()
        }

        // The top bar's sync spinner is about as large as the icons beside it.
        function test_syncSpinnerIsIconSized() {
            const button = createTemporaryObject(busyButton, root)
            wait(200)
            // The faint ring counts: anything redder than the grey behind it.
            const ring = paintedBox(button, colour => colour.r - colour.g > 0.08)
            verify(ring.width >= 18 && ring.height >= 18, `spinner ${ring.width}x${ring.height}`)
        }

        // The update dialog's icon stands on the same line as its heading.
        function test_updateDialogIconInLineWithHeading() {
            const dialog = createTemporaryObject(updateDialog, root)
            dialog.open()
            tryVerify(() => dialog.opened)
            const header = dialog.header
            const icon = paintedBox(header, Pixels.red, Qt.rect(0, 0, 60, header.height))
            const heading = paintedBox(header, Pixels.bright, Qt.rect(60, 0, header.width - 60, header.height))
            verify(icon.height > 10 && heading.height > 10)
            const iconMiddle = (icon.top + icon.bottom) / 2
            const headingMiddle = (heading.top + heading.bottom) / 2
            verify(Math.abs(iconMiddle - headingMiddle) <= 3, `icon ${iconMiddle}, heading ${headingMiddle}`)
            dialog.close()
        }
    }
}

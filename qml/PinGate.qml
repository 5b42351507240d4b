pragma Singleton
import QtQuick
import Tuvora

// showPinGateDialog: asks for the adult PIN and calls done(true) only for the right one.
QtObject {
    readonly property Component _dialog: Component { PinGateDialog {} }

    function showPinGateDialog(parentItem, expectedPin, done) {
        const dialog = _dialog.createObject(parentItem, { expectedPin: expectedPin })
        dialog.answered.connect(ok => done(ok))
        dialog.open()
        return dialog
    }
}

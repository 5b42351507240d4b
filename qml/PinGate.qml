pragma Singleton
import QtQuick

// showPinGateDialog: asks for the adult PIN and calls done(true) only for the right one.
QtObject {
    // By address rather than by type name: a singleton of this module cannot import the module.
    readonly property Component _dialog: Qt.createComponent("qrc:/Tuvora/widgets/PinGateDialog.qml")

    function showPinGateDialog(parentItem, expectedPin, done) {
        const dialog = _dialog.createObject(parentItem, { expectedPin: expectedPin })
        dialog.answered.connect(ok => done(ok))
        dialog.open()
        return dialog
    }
}

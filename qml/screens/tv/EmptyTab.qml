import QtQuick
import Tuvora

// A tab whose content has not been built yet: an empty page that still takes the focus, so the
// arrow keys lead back to the sidebar.
FocusScope {
    id: tab
    objectName: "emptyTab"

    function resetFocus() {
        tab.forceActiveFocus()
    }
    function requestFocus() {
        resetFocus()
    }
}

pragma Singleton
import QtQuick
import QtQuick.Controls

// The one way screens open a page over another and come back: a page pushed here remembers the
// item that had the focus when it opened, and closing it gives the focus back to that very item.
QtObject {
    // The application's screen stack, set once by the root window.
    property StackView stack: null
    property var _returnFocus: []

    readonly property int depth: stack ? stack.depth : 0

    // A full-window player is about to open: whatever plays elsewhere (the live tab) must stop.
    signal playerOpening()

    property Component _playerComponent: Component { PlayerScreen {} }

    function push(component, properties) {
        const window = stack.Window.window
        _returnFocus.push(window ? window.activeFocusItem : null)
        return stack.push(component, properties || {})
    }

    // The one way every screen opens the full-window player over itself. args: the PlayerScreen
    // arguments (channel, variants, variantIndex, seriesInfo, seasonNumber, episodeIndex,
    // episodeDetails); what is left out takes the screen's default. pop() closes it.
    function openPlayer(args) {
        playerOpening()
        return push(_playerComponent, args)
    }

    // Closes the page on top (never the last screen) and focuses what opened it, if it still exists.
    function pop() {
        if (!stack || stack.depth <= 1)
            return
        stack.pop()
        const item = _returnFocus.pop()
        if (item)
            item.forceActiveFocus()
    }

    // A new screen in place of every screen (sign-in, logout): nothing is left to come back to.
    function replaceAll(component, properties) {
        _returnFocus = []
        return stack.replace(null, component, properties || {})
    }
}

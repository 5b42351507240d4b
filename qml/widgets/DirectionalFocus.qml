import QtQuick

// Arrow-key focus movement for pages built of ordinary focusable items: the arrow moves the focus
// to the nearest item of `scope` lying in its direction (items that take focus on Tab). Pages call
// move() from their key handler and let the key pass on when it returns false.
QtObject {
    property Item scope

    function _inside(item) {
        for (let p = item; p; p = p.parent)
            if (p === scope)
                return true
        return false
    }

    function move(key) {
        const window = scope ? scope.Window.window : null
        const current = window ? window.activeFocusItem : null
        if (!current || !_inside(current))
            return false
        const from = current.mapToItem(scope, current.width / 2, current.height / 2)
        let best = null
        let bestScore = Infinity
        let guard = 0
        for (let item = current.nextItemInFocusChain(true); item && item !== current && guard < 1000;
             item = item.nextItemInFocusChain(true), ++guard) {
            if (!item.visible || !item.enabled || !_inside(item))
                continue
            const to = item.mapToItem(scope, item.width / 2, item.height / 2)
            const dx = to.x - from.x
            const dy = to.y - from.y
            let along, across
            if (key === Qt.Key_Left) { along = -dx; across = Math.abs(dy) }
            else if (key === Qt.Key_Right) { along = dx; across = Math.abs(dy) }
            else if (key === Qt.Key_Up) { along = -dy; across = Math.abs(dx) }
            else if (key === Qt.Key_Down) { along = dy; across = Math.abs(dx) }
            else return false
            if (along < 1)
                continue
            const score = along + across * 3
            if (score < bestScore) {
                bestScore = score
                best = item
            }
        }
        if (!best)
            return false
        best.forceActiveFocus(Qt.TabFocusReason)
        return true
    }

    // Scrolls a flickable so that the item (one of its contents) is in view.
    function ensureVisible(flickable, item) {
        if (!flickable || !item)
            return
        const top = item.mapToItem(flickable.contentItem, 0, 0).y
        const bottom = top + item.height
        if (top < flickable.contentY)
            flickable.contentY = Math.max(0, top - 24)
        else if (bottom > flickable.contentY + flickable.height)
            flickable.contentY = Math.min(flickable.contentHeight - flickable.height, bottom - flickable.height + 24)
    }
}

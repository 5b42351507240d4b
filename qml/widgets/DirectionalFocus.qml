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

    function _rect(item) {
        const p = item.mapToItem(scope, 0, 0)
        return { left: p.x, top: p.y, right: p.x + item.width, bottom: p.y + item.height }
    }

    // Left and Right stay on the row (items whose height overlaps the current one); Up and Down
    // prefer items overlapping the current one's width, then the nearest ones.
    function move(key) {
        const horizontal = key === Qt.Key_Left || key === Qt.Key_Right
        if (!horizontal && key !== Qt.Key_Up && key !== Qt.Key_Down)
            return false
        const window = scope ? scope.Window.window : null
        const current = window ? window.activeFocusItem : null
        if (!current || !_inside(current))
            return false
        const from = _rect(current)
        const centre = horizontal ? (from.top + from.bottom) / 2 : (from.left + from.right) / 2
        let best = null
        let bestScore = Infinity
        let guard = 0
        for (let item = current.nextItemInFocusChain(true); item && item !== current && guard < 1000;
             item = item.nextItemInFocusChain(true), ++guard) {
            if (!item.visible || !item.enabled || !_inside(item))
                continue
            const to = _rect(item)
            let gap
            if (key === Qt.Key_Left) gap = from.left - to.right
            else if (key === Qt.Key_Right) gap = to.left - from.right
            else if (key === Qt.Key_Up) gap = from.top - to.bottom
            else gap = to.top - from.bottom
            if (gap < -1)
                continue
            const overlaps = horizontal ? to.top < from.bottom && to.bottom > from.top
                                        : to.left < from.right && to.right > from.left
            if (horizontal && !overlaps)
                continue
            const offset = Math.abs((horizontal ? (to.top + to.bottom) / 2 : (to.left + to.right) / 2) - centre)
            const score = (overlaps ? 0 : 100000) + gap * 4 + offset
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

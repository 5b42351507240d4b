.pragma library

// Reading back what a Qt Quick test's window painted.

// The rectangle (in window pixels) that `item` covers, or its part `inset` (item coordinates).
// QtTest's grabImage(item) takes the item's position in its parent for one in the window, so tests
// grab the whole window and cut the item out with this.
function areaOf(item, windowRoot, inset) {
    const corner = item.mapToItem(windowRoot, 0, 0)
    const local = inset ?? Qt.rect(0, 0, item.width, item.height)
    return Qt.rect(Math.round(corner.x + local.x), Math.round(corner.y + local.y),
                   Math.round(local.width), Math.round(local.height))
}

// The bounding box of the pixels of `image` inside `area` that `painted` accepts; width and
// height are 0 or less when there are none.
function paintedBox(image, area, painted) {
    const box = { left: Infinity, top: Infinity, right: -Infinity, bottom: -Infinity }
    for (let y = area.y; y < area.y + area.height; ++y) {
        for (let x = area.x; x < area.x + area.width; ++x) {
            if (!painted(image.pixel(x, y)))
                continue
            box.left = Math.min(box.left, x)
            box.right = Math.max(box.right, x)
            box.top = Math.min(box.top, y)
            box.bottom = Math.max(box.bottom, y)
        }
    }
    box.width = box.right - box.left + 1
    box.height = box.bottom - box.top + 1
    return box
}

function bright(colour) { return colour.r > 0.7 && colour.g > 0.7 && colour.b > 0.7 }
function red(colour) { return colour.r > 0.6 && colour.g < 0.3 && colour.b < 0.3 }

/*
 * Maps a key and a focused index to a new index or an outcome, without any state; the grid's
 * column is index % 6.
 */
#include "ui/home/home_keys.h"

int HomeKeys::stripKey(int key, int index, int count)
{
    switch (key) {
    case Qt::Key_Left:
        return index > 0 ? index - 1 : Unhandled;
    case Qt::Key_Right:
        return index + 1 < count ? index + 1 : index;
    default:
        return Unhandled;
    }
}

int HomeKeys::gridKey(int key, int index, int count)
{
    switch (key) {
    case Qt::Key_Right:
        // Index 5 is in the last column (5 % 6 = 5), so Right stays there instead of wrapping to
        // 6.
        return index % gridColumns < gridColumns - 1 && index + 1 < count ? index + 1 : index;
    case Qt::Key_Left:
        return index % gridColumns > 0 ? index - 1 : Unhandled;
    case Qt::Key_Down:
        // With 8 items, Down from 4 would land on 10, so the focus stays at 4 even though a
        // shorter second row exists.
        return index + gridColumns < count ? index + gridColumns : index;
    case Qt::Key_Up:
        return index >= gridColumns ? index - gridColumns : FocusAbove;
    default:
        return Unhandled;
    }
}

int HomeKeys::pagerKey(int key, int index, int count)
{
    switch (key) {
    case Qt::Key_Left:
        return index > 0 ? index - 1 : index;
    case Qt::Key_Right:
        return index + 1 < count ? index + 1 : index;
    default:
        return Unhandled;
    }
}

#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// Arrow-key moves of the home pages' rows, grids, banners and selector, as pure index arithmetic.
// Each answer is the focused index after the key (the same index when the key is consumed without
// a change), or one of the outcomes below.
class HomeKeys : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    enum Outcome {
        // The key is left to the enclosing item (Arrow Left at the start goes back to the sidebar).
        Unhandled = -1,
        // The focus moves to the control above (the grid's first row gives it to the selector).
        FocusAbove = -2,
    };
    Q_ENUM(Outcome)

    static constexpr int gridColumns = 6;

    using QObject::QObject;

    // A horizontal strip (category row, streaming row, category selector): Left not handled at the
    // first item, Right consumed without change at the last; other keys are not handled.
    Q_INVOKABLE static int stripKey(int key, int index, int count);
    // The open-category grid, gridColumns wide: Left not handled in the first column, Right and Down
    // consumed at the edges, Up from the first row to the selector.
    Q_INVOKABLE static int gridKey(int key, int index, int count);
    // The banner carousel: Left and Right always consumed, moving while there is a page that way.
    Q_INVOKABLE static int pagerKey(int key, int index, int count);
};

#pragma once

#include <QAbstractListModel>
#include <algorithm>

// A list model whose rows are all replaced at once without a reset: the rows both lists have change
// in place and only the rest are added or removed, so a view keeps the delegates it shows and only
// binds them to their new rows, where a reset would build every visible one again in one frame.
class InPlaceListModel : public QAbstractListModel
{
public:
    using QAbstractListModel::QAbstractListModel;

protected:
    // swap() puts `after` new rows in place of the rows shown; true when their number changed.
    template<typename Swap> bool replaceRows(int after, Swap &&swap)
    {
        const int before = rowCount();
        if (after < before) {
            beginRemoveRows({}, after, before - 1);
            swap();
            endRemoveRows();
        } else if (after > before) {
            beginInsertRows({}, before, after - 1);
            swap();
            endInsertRows();
        } else {
            swap();
        }
        if (const int kept = std::min(before, after); kept > 0)
            emit dataChanged(index(0), index(kept - 1));
        return after != before;
    }
};

/*
 * Lays the matches of up to three sections out as one flat list of rows, each holding only a kind,
 * a section, a start and a count. setResults rebuilds that list and tells the view what changed;
 * data and entryAt look the entries up in m_matches when asked. Rows and matches must therefore
 * come from the same result, or a row's range would point at the wrong entries.
 */
#include "ui/search/search_rows_model.h"

#include "providers/release_on_worker.h"

#include <QVariantMap>

namespace {

int columnsOf(SearchSection section)
{
    return section == SearchSection::Channels ? SearchRowsModel::kChannelColumns
                                              : SearchRowsModel::kPosterColumns;
}

QString headerOf(SearchSection section)
{
    switch (section) {
    case SearchSection::Channels:
        return QStringLiteral("Canais");
    case SearchSection::Movies:
        return QStringLiteral("Filmes");
    case SearchSection::Series:
        break;
    }
    return QStringLiteral("Séries");
}

} // namespace

SearchRowsModel::SearchRowsModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

void SearchRowsModel::appendSection(QList<Row> &rows, const SearchMatches &matches, SearchSection section,
                                    bool withHeader)
{
    const qsizetype count = matches.of(section).size();
    if (count == 0)
        return;
    if (withHeader)
        rows.append({HeaderRow, section});
    const int columns = columnsOf(section);
    // With 20 channels in 8 columns the rows start at 0, 8 and 16 and hold 8, 8 and 4 cells.
    for (qsizetype first = 0; first < count; first += columns)
        rows.append({GridRow, section, first, int(std::min<qsizetype>(columns, count - first))});
}

// Rows present before and after keep their place and are told their new contents; only the rows
// past the shorter list come or go. A view keeps the delegates of the rows it shows, instead of
// building every visible row again for each keystroke.
void SearchRowsModel::setResults(SearchMatches matches, Category category)
{
    QList<Row> rows;
    if (category == All) {
        for (const SearchSection section :
             {SearchSection::Channels, SearchSection::Movies, SearchSection::Series})
            appendSection(rows, matches, section, true);
    } else {
        // Category has All at 0 before the sections, so its values lie one above those of
        // SearchSection: Movies is 2 there and 1 here.
        appendSection(rows, matches, SearchSection(category - 1), false);
    }
    // An empty result gets no closing row either, so hasResults only has to ask whether there are
    // rows.
    if (!rows.isEmpty())
        rows.append({SpaceRow, rows.constLast().section});

    // Rows and matches change together: a view may read any row while it is told of a change.
    const int kept = int(std::min(rows.size(), m_rows.size()));
    // Going from 5 rows to 3 removes rows 3 and 4 while the old matches are still in place, so the
    // remaining rows stay readable.
    if (rows.size() < m_rows.size()) {
        beginRemoveRows({}, kept, int(m_rows.size()) - 1);
        m_rows.resize(kept);
        endRemoveRows();
    }
    const bool adding = rows.size() > kept;
    if (adding)
        beginInsertRows({}, kept, int(rows.size()) - 1);
    // The matches replaced may hold the last references to a large result list.
    releaseOnWorker(std::exchange(m_matches, std::move(matches)));
    m_rows = std::move(rows);
    if (adding)
        endInsertRows();
    // A kept row may now have another kind or section, so no roles are named, which tells the view
    // that all of them may have changed.
    if (kept > 0)
        emit dataChanged(index(0), index(kept - 1));
}

bool SearchRowsModel::hasResults() const
{
    return !m_rows.isEmpty();
}

int SearchRowsModel::cellCount(int row) const
{
    return row >= 0 && row < m_rows.size() && m_rows.at(row).kind == GridRow ? m_rows.at(row).count : 0;
}

std::optional<Channel> SearchRowsModel::entryAt(int row, int column) const
{
    // cellCount is 0 for headers, the closing row and rows out of range, so this test turns those
    // away too.
    if (column < 0 || column >= cellCount(row))
        return std::nullopt;
    const Row &cells = m_rows.at(row);
    return m_matches.entry(cells.section, cells.first + column);
}

int SearchRowsModel::gridRowFrom(int row, int step) const
{
    // The search starts beside the given row, so row -1 with step 1 finds the first grid row. The
    // step must not be 0, or next would not move.
    for (int next = row + step; next >= 0 && next < m_rows.size(); next += step) {
        if (m_rows.at(next).kind == GridRow)
            return next;
    }
    return -1;
}

int SearchRowsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant SearchRowsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const Row &row = m_rows.at(index.row());
    switch (role) {
    case KindRole:
        return int(row.kind);
    case TitleRole:
        return row.kind == HeaderRow ? headerOf(row.section) : QString();
    case ColumnsRole:
        return columnsOf(row.section);
    case CellsRole: {
        QVariantList cells;
        // Headers and the closing row have a count of 0 and give an empty list.
        for (qsizetype i = row.first; i < row.first + row.count; ++i) {
            const Channel &entry = m_matches.entry(row.section, i);
            cells.append(QVariantMap {{QStringLiteral("name"), entry.name},
                                      {QStringLiteral("logoUrl"), entry.logoUrl.value_or(QString())}});
        }
        return cells;
    }
    default:
        return {};
    }
}

QHash<int, QByteArray> SearchRowsModel::roleNames() const
{
    return {{KindRole, "kind"}, {TitleRole, "title"}, {CellsRole, "cells"}, {ColumnsRole, "columns"}};
}

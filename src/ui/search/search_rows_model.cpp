#include "ui/search/search_rows_model.h"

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

void SearchRowsModel::appendSection(SearchSection section, bool withHeader)
{
    const qsizetype count = m_matches.of(section).size();
    if (count == 0)
        return;
    if (withHeader)
        m_rows.append({HeaderRow, section});
    const int columns = columnsOf(section);
    for (qsizetype first = 0; first < count; first += columns)
        m_rows.append({GridRow, section, first, int(std::min<qsizetype>(columns, count - first))});
}

void SearchRowsModel::setResults(SearchMatches matches, Category category)
{
    beginResetModel();
    m_matches = std::move(matches);
    m_category = category;
    m_rows.clear();
    if (m_category == All) {
        for (const SearchSection section :
             {SearchSection::Channels, SearchSection::Movies, SearchSection::Series})
            appendSection(section, true);
    } else {
        appendSection(SearchSection(m_category - 1), false);
    }
    if (!m_rows.isEmpty())
        m_rows.append({SpaceRow, m_rows.constLast().section});
    endResetModel();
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
    if (column < 0 || column >= cellCount(row))
        return std::nullopt;
    const Row &cells = m_rows.at(row);
    return m_matches.entry(cells.section, cells.first + column);
}

int SearchRowsModel::gridRowFrom(int row, int step) const
{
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

#pragma once

#include "ui/search/search_index.h"

#include <QAbstractListModel>
#include <QVariantList>

// The result view as one list of rows: section headers, rows of grid cells and the closing space.
// A list view over it creates only the rows on screen, however many entries matched.
class SearchRowsModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Category { All, Channels, Movies, Series };
    enum Kind { HeaderRow, GridRow, SpaceRow };
    enum Role { KindRole = Qt::UserRole + 1, TitleRole, CellsRole, ColumnsRole };

    static constexpr int kChannelColumns = 8;
    static constexpr int kPosterColumns = 6;

    explicit SearchRowsModel(QObject *parent = nullptr);

    void setResults(SearchMatches matches, Category category);
    // Whether the category shows anything: for "all", whether any list has entries.
    bool hasResults() const;
    const SearchMatches &matches() const { return m_matches; }

    // Grid rows only: the number of cells, the entry of one cell, the next grid row upwards
    // (step -1) or downwards (step 1), or -1 when there is none.
    int cellCount(int row) const;
    std::optional<Channel> entryAt(int row, int column) const;
    int gridRowFrom(int row, int step) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    struct Row
    {
        Kind kind;
        SearchSection section;
        qsizetype first = 0; // grid rows: the first entry in the section's list
        int count = 0;
    };

    static void appendSection(QList<Row> &rows, const SearchMatches &matches, SearchSection section,
                              bool withHeader);

    SearchMatches m_matches;
    QList<Row> m_rows;
};

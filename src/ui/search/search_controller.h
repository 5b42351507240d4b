#pragma once

#include "providers/playlist_provider.h"
#include "ui/search/search_index.h"
#include "ui/search/search_rows_model.h"

#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <atomic>
#include <memory>

class SearchCatalogue;

// The search page's state: the query, the chosen category and the rows the result view draws.
// Matching runs on a worker over the catalogue's search index (SearchCatalogue); each query
// supersedes the ones before it, whose results are dropped even if they arrive later.
class SearchController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(PlaylistProvider *provider READ provider WRITE setProvider NOTIFY providerChanged)
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged)
    Q_PROPERTY(int category READ category WRITE setCategory NOTIFY categoryChanged)
    Q_PROPERTY(SearchRowsModel *rows READ rows CONSTANT)
    Q_PROPERTY(bool hasResults READ hasResults NOTIFY resultsChanged)
    // The query the rows show, as typed.
    Q_PROPERTY(QString resultsQuery READ resultsQuery NOTIFY resultsChanged)
    Q_PROPERTY(bool searching READ searching NOTIFY searchingChanged)

public:
    explicit SearchController(QObject *parent = nullptr);
    ~SearchController() override;

    PlaylistProvider *provider() const { return m_provider; }
    void setProvider(PlaylistProvider *provider);
    QString query() const { return m_query; }
    void setQuery(const QString &query);
    int category() const { return m_category; }
    void setCategory(int category);
    SearchRowsModel *rows() { return &m_rows; }
    bool hasResults() const { return m_rows.hasResults(); }
    QString resultsQuery() const { return m_resultsQuery; }
    bool searching() const { return m_searching; }

    Q_INVOKABLE int cellCount(int row) const { return m_rows.cellCount(row); }
    Q_INVOKABLE int gridRowFrom(int row, int step) const { return m_rows.gridRowFrom(row, step); }
    // The entry of one cell in its map form; empty for none.
    Q_INVOKABLE QVariantMap entryAt(int row, int column) const;
    // Every copy of the film in that cell outside adult categories, as maps.
    Q_INVOKABLE QVariantList movieVariantsAt(int row, int column) const;

signals:
    void providerChanged();
    void queryChanged();
    void categoryChanged();
    void resultsChanged();
    void searchingChanged();

private:
    // The hits of one needle and what they show, kept for the next keystrokes: typing on narrows
    // them down, erasing finds them again.
    struct Recent
    {
        SearchHits hits;
        SearchMatches matches;
    };
    static constexpr qsizetype kRecentCount = 8;

    void indexChanged();
    void startSearch();
    void finishSearch(quint64 generation, const QString &query, std::shared_ptr<const Recent> found);
    void show(const QString &query, const SearchMatches &matches);
    void setSearching(bool searching);
    friend struct SearchJob;

    QPointer<PlaylistProvider> m_provider;
    QString m_query;
    int m_category = SearchRowsModel::All;
    SearchRowsModel m_rows;
    QString m_resultsQuery;
    bool m_searching = false;
    QPointer<SearchCatalogue> m_catalogue;
    std::shared_ptr<const SearchIndex> m_index; // the one searched; none while the next is built
    QList<std::shared_ptr<const Recent>> m_recent; // newest first, all from m_index
    // The newest query's number, read by workers to give up on older ones.
    std::shared_ptr<std::atomic<quint64>> m_latest = std::make_shared<std::atomic<quint64>>(0);
};

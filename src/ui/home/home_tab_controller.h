#pragma once

#include "ui/home/home_categories.h"
#include "ui/home/home_page_model.h"
#include "ui/home/poster_group_model.h"
#include "ui/home/streaming_services.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class PlaylistProvider;
class HomeCatalogue;

// One home page ("all", "movies", "series", "kids" or "adult"): which sections it shows, its
// category selector and open-category grid, and its streaming row, over the application's catalogue
// state, which stays the owner of the data; the category maps come finished from HomeCatalogue.
class HomeTabController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString filter READ filter WRITE setFilter NOTIFY filterChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY stateChanged)
    // Neither films nor series outside the adult categories: the page shows only a message.
    Q_PROPERTY(bool empty READ empty NOTIFY stateChanged)
    Q_PROPERTY(HomePageModel *page READ page CONSTANT)
    Q_PROPERTY(bool hasSelector READ hasSelector NOTIFY filterChanged)
    // "Todas" followed by the page's category names.
    Q_PROPERTY(QStringList selectorNames READ selectorNames NOTIFY selectorChanged)
    Q_PROPERTY(int selectorIndex READ selectorIndex NOTIFY selectorChanged)
    // The category shown in the grid; empty while "Todas" is selected.
    Q_PROPERTY(QString openCategory READ openCategory NOTIFY selectorChanged)
    Q_PROPERTY(PosterGroupModel *grid READ grid CONSTANT)
    Q_PROPERTY(StreamingServiceModel *streaming READ streaming CONSTANT)

public:
    // Horizontal drag, in units, that moves the selector one name.
    static constexpr qreal dragStep = 80;

    explicit HomeTabController(QObject *parent = nullptr);
    ~HomeTabController() override;

    QString filter() const { return m_filter; }
    void setFilter(const QString &filter);
    bool loading() const;
    bool empty() const;
    HomePageModel *page() const { return m_page; }
    bool hasSelector() const;
    QStringList selectorNames() const;
    int selectorIndex() const;
    QString openCategory() const { return m_openCategory; }
    PosterGroupModel *grid() const { return m_grid; }
    StreamingServiceModel *streaming() const { return m_streaming; }

    // Selects name i of the selector (0 is "Todas", which closes the grid); invalid indexes do nothing.
    Q_INVOKABLE void goTo(int index);
    // Accumulates a horizontal drag of the selector; every 80 units select the next (leftwards) or
    // previous (rightwards) name.
    Q_INVOKABLE void dragBy(qreal dx);
    Q_INVOKABLE void endDrag();
    // Opacity of the k-th name after the selected one, fading from 0.55 to 0.08 at the seventh.
    Q_INVOKABLE static qreal followingOpacity(int k);
    // The see-all card and the row title: on a page with a selector, the category opens in the grid.
    // False when the page cannot show it.
    Q_INVOKABLE bool openFullCategory(const QString &name);

signals:
    void filterChanged();
    void stateChanged();
    void selectorChanged();

private:
    void onCatalogueChanged();
    const HomeCategories::CategoryMap *selectorMap() const;
    void rebuildPage();
    void refreshGrid();

    QPointer<PlaylistProvider> m_provider;
    QPointer<HomeCatalogue> m_catalogue;
    QString m_filter = QStringLiteral("all");
    HomeCategories::SharedHomeMaps m_maps;
    HomePageModel *m_page;
    PosterGroupModel *m_grid;
    StreamingServiceModel *m_streaming;
    int m_storedIndex = 0;
    QString m_openCategory;
    QString m_gridKey;
    qreal m_dragDistance = 0;
};

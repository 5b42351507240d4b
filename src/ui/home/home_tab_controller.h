#pragma once

#include "ui/home/home_categories.h"
#include "ui/home/home_page_model.h"
#include "ui/home/poster_group_model.h"
#include "ui/home/streaming_services.h"
#include "ui/home/trending_banners.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QStringList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class PlaylistProvider;
class HomeCatalogue;

// One home page ("all", "movies", "series", "kids" or "adult"): which sections it shows, its
// category selector and open-category grid, and its streaming row, over the application's catalogue
// state, which stays the owner of the data; the category maps come finished from HomeCatalogue.
class HomeTabController : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QString filter READ filter WRITE setFilter NOTIFY filterChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY stateChanged)
    // Neither films nor series outside the adult categories: the page shows only a message.
    Q_PROPERTY(bool empty READ empty NOTIFY stateChanged)
    Q_PROPERTY(HomePageModel *page READ page CONSTANT)
    Q_PROPERTY(bool hasSelector READ hasSelector NOTIFY filterChanged)
    // "Todas" followed by the page's category names.
    Q_PROPERTY(QStringList selectorNames READ selectorNames NOTIFY selectorNamesChanged)
    Q_PROPERTY(int selectorIndex READ selectorIndex NOTIFY selectorChanged)
    // The category shown in the grid; empty while "Todas" is selected.
    Q_PROPERTY(QString openCategory READ openCategory NOTIFY selectorChanged)
    Q_PROPERTY(PosterGroupModel *grid READ grid CONSTANT)
    // The open category's posters are being grouped (large categories are grouped on a worker).
    Q_PROPERTY(bool gridLoading READ gridLoading NOTIFY gridLoadingChanged)
    Q_PROPERTY(StreamingServiceModel *streaming READ streaming CONSTANT)
    Q_PROPERTY(BannerListModel *banners READ banners CONSTANT)
    // The title the plain banner shows when no trending title is in the catalogue: "name",
    // "logoUrl", "groupTitle"; empty for none.
    Q_PROPERTY(QVariantMap featured READ featured NOTIFY bannersChanged)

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
    bool gridLoading() const { return m_gridLoading; }
    StreamingServiceModel *streaming() const { return m_streaming; }
    BannerListModel *banners() const { return m_banners; }
    QVariantMap featured() const;

    void classBegin() override { }
    // The filter is known: the page's trending lists are asked for, once for the page's life.
    void componentComplete() override;

    // The trending lists as they arrived (tests and benchmarks hand them in directly).
    void setTrendingMovies(QList<TmdbTrendingItem> items);
    void setTrendingSeries(QList<TmdbTrendingItem> items);
    void setKidsTrending(QList<TmdbTrendingItem> movies, QList<TmdbTrendingItem> series);

    // Selects name i of the selector (0 is "Todas", which closes the grid); invalid indexes do nothing.
    Q_INVOKABLE void goTo(int index);
    // Accumulates a horizontal drag of the selector; every 80 units select the next (leftwards) or
    // previous (rightwards) name.
    Q_INVOKABLE void dragBy(qreal dx);
    Q_INVOKABLE void endDrag();
    // Opacity of the k-th name after the selected one, fading from 0.55 to 0.08 at the seventh.
    Q_INVOKABLE static qreal followingOpacity(int k);
    // The plain banner's button: the featured title straight to the player.
    Q_INVOKABLE QVariantMap featuredTarget() const;

signals:
    void filterChanged();
    void stateChanged();
    void selectorChanged();
    void selectorNamesChanged();
    void bannersChanged();
    void gridLoadingChanged();

private:
    void onCatalogueChanged();
    const HomeCategories::CategoryMap *selectorMap() const;
    void rebuildPage();
    void refreshGrid();
    void setGridLoading(bool loading);
    void rebuildBanners();
    std::optional<Channel> featuredEntry() const;

    QPointer<PlaylistProvider> m_provider;
    QPointer<HomeCatalogue> m_catalogue;
    QString m_filter = QStringLiteral("all");
    HomeCategories::SharedHomeMaps m_maps;
    HomePageModel *m_page;
    PosterGroupModel *m_grid;
    StreamingServiceModel *m_streaming;
    BannerListModel *m_banners;
    QList<TmdbTrendingItem> m_trendingMovies;
    QList<TmdbTrendingItem> m_trendingSeries;
    QList<TmdbTrendingItem> m_kidsMovies;
    QList<TmdbTrendingItem> m_kidsSeries;
    bool m_trendingMoviesLoaded = false;
    bool m_trendingSeriesLoaded = false;
    bool m_kidsRequested = false;
    int m_storedIndex = 0;
    QString m_openCategory;
    QString m_gridKey;
    quint64 m_gridGeneration = 0;
    bool m_gridLoading = false;
    qreal m_dragDistance = 0;
};
